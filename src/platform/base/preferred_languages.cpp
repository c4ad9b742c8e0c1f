/*
 * Reads the locale and the LANGUAGE list through a lookup function, so tests can supply their own
 * environment. Add trims each entry and keeps only the first occurrence of each name.
 */
#include "platform/base/preferred_languages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace stavik {
namespace {

std::string_view Value(const EnvironmentLookup& lookup, const char* name) {
  const char* value = lookup(name);
  return value ? std::string_view(value) : std::string_view();
}

void Add(std::vector<std::string>& languages, std::string_view entry) {
  // "de_AT.UTF-8@euro" is cut to "de_AT", which adds "de_AT" and then "de".
  entry = entry.substr(0, entry.find_first_of(".@"));
  if (entry.empty() || entry == "C" || entry == "POSIX") return;
  auto add_once = [&languages](std::string_view language) {
    if (std::find(languages.begin(), languages.end(), language) == languages.end()) {
      languages.emplace_back(language);
    }
  };
  add_once(entry);
  add_once(entry.substr(0, entry.find('_')));
}

}  // namespace

std::vector<std::string> PreferredLanguages(const EnvironmentLookup& lookup) {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Value(lookup, name);
    if (!locale.empty()) break;
  }
  // With LANG=de_AT.UTF-8 and LANGUAGE=fr:de, the result is fr, de, de_AT; the locale's "de" is
  // already present.
  const std::string_view plain = locale.substr(0, locale.find_first_of(".@"));
  if (plain.empty() || plain == "C" || plain == "POSIX") return {};

  std::vector<std::string> languages;
  std::string_view list = Value(lookup, "LANGUAGE");
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    Add(languages, list.substr(0, colon));
    // Empty items, as between "::", are dropped by Add.
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  Add(languages, locale);
  return languages;
}

std::vector<std::string> PreferredLanguages() {
  return PreferredLanguages([](const char* name) { return std::getenv(name); });
}

}  // namespace stavik
