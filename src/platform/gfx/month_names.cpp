/*
 * Reads the abbreviated month names from the current locale once, through nl_langinfo. It converts
 * them from UTF-8 to Windows-1252 when the codeset is UTF-8, and falls back, month by month, to
 * the English name wherever the locale gives none.
 */
#include "platform/gfx/month_names.h"

#include <langinfo.h>

#include <cstring>

#include "platform/base/cp1252.h"

namespace stavik {

namespace {

constexpr std::array<const char*, 12> kEnglishMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr std::array<nl_item, 12> kAbbreviatedMonthItems = {ABMON_1, ABMON_2,  ABMON_3,  ABMON_4,
                                                            ABMON_5, ABMON_6,  ABMON_7,  ABMON_8,
                                                            ABMON_9, ABMON_10, ABMON_11, ABMON_12};

std::array<std::string, 12> ReadMonthNames() {
  std::array<std::string, 12> names;
  const char* codeset = nl_langinfo(CODESET);
  // Only these two exact codeset spellings count as UTF-8.
  const bool utf8 = codeset != nullptr &&
                    (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const char* text = nl_langinfo(kAbbreviatedMonthItems[i]);
    if (text == nullptr || *text == '\0') {
      names[i] = kEnglishMonths[i];
    } else if (utf8) {
      names[i] = Utf8ToCp1252(text);
    } else {
      // Single-byte locales other than UTF-8 are taken as they are; for Latin-1 and the
      // ASCII C locale that is the same text in Windows-1252.
      names[i] = text;
    }
  }
  return names;
}

}  // namespace

const std::array<std::string, 12>& AbbreviatedMonthNames() {
  // The function-local static is built on the first call. Later locale changes are not picked up.
  static const std::array<std::string, 12> names = ReadMonthNames();
  return names;
}

}  // namespace stavik
