#include "platform/base/user_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/base/cp1252.h"

namespace stavik {

namespace {

constexpr std::array<nl_item, 12> kShortMonthItems = {ABMON_1, ABMON_2,  ABMON_3,  ABMON_4,
                                                      ABMON_5, ABMON_6,  ABMON_7,  ABMON_8,
                                                      ABMON_9, ABMON_10, ABMON_11, ABMON_12};
constexpr std::array<nl_item, 12> kLongMonthItems = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                                     MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};

// The locale's text in Windows-1252, or nothing when it is empty or has characters outside it
// (Cyrillic or Greek month names would come out as question marks).
std::optional<std::string> LocaleText(locale_t locale, nl_item item, bool utf8) {
  const char* text = nl_langinfo_l(item, locale);
  if (text == nullptr || *text == '\0') return std::nullopt;
  if (!utf8) {
    // Other single-byte code sets are taken only when plain ASCII, which every one agrees on.
    for (const char* c = text; *c != '\0'; ++c) {
      if (static_cast<unsigned char>(*c) >= 0x80) return std::nullopt;
    }
    return std::string(text);
  }
  constexpr char kNoSuchCharacter = '\x01';
  std::string converted = Utf8ToCp1252(text, kNoSuchCharacter);
  if (converted.find(kNoSuchCharacter) != std::string::npos) return std::nullopt;
  return converted;
}

// All twelve names, or none: a calendar half in English would be worse than one in English.
void ReadMonths(locale_t locale, const std::array<nl_item, 12>& items, bool utf8,
                std::array<std::string, 12>& names) {
  std::array<std::string, 12> read;
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::optional<std::string> text = LocaleText(locale, items[i], utf8);
    if (!text) return;
    read[i] = std::move(*text);
  }
  names = std::move(read);
}

}  // namespace

UserLocale ReadUserLocale(const char* name) {
  UserLocale facts;
  locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK | LC_CTYPE_MASK, name, locale_t{});
  if (locale == locale_t{}) return facts;
  const std::string_view codeset = nl_langinfo_l(CODESET, locale);
  const bool utf8 = codeset == "UTF-8" || codeset == "utf8";
  const char* radix = nl_langinfo_l(RADIXCHAR, locale);
  if (radix != nullptr && std::string_view(radix) == ",") facts.decimal_separator = ',';
  ReadMonths(locale, kShortMonthItems, utf8, facts.short_months);
  ReadMonths(locale, kLongMonthItems, utf8, facts.long_months);
  freelocale(locale);
  return facts;
}

}  // namespace stavik
