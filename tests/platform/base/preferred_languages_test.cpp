/*
 * Tests that PreferredLanguages builds its ordered language list from the locale environment
 * variables. The From helper hands it a lookup over a fixed map instead of the real environment.
 * Each case shows how a locale value is cut down to its language and territory, and which variable
 * wins. It also shows how LANGUAGE entries are put ahead of the locale, and how a plain C or POSIX
 * locale, or no locale at all, empties the list.
 */
#include "platform/base/preferred_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace stavik {
namespace {

// Absent names yield nullptr. The map lives for the whole call, so the returned c_str() pointers
// stay valid while PreferredLanguages reads them.
std::vector<std::string> From(std::map<std::string, std::string> environment) {
  return PreferredLanguages([&environment](const char* name) -> const char* {
    auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  });
}

using Languages = std::vector<std::string>;

TEST(PreferredLanguages, FollowTheLocaleVariablesInOrder) {
  EXPECT_EQ(From({}), Languages{});
  EXPECT_EQ(From({{"LANG", "de_DE.UTF-8"}}), (Languages{"de_DE", "de"}));
  EXPECT_EQ(From({{"LANG", "de_AT@euro"}}), (Languages{"de_AT", "de"}));
  EXPECT_EQ(From({{"LANG", "de"}}), Languages{"de"});
  // LC_ALL before LC_MESSAGES before LANG; an empty value counts as unset.
  EXPECT_EQ(From({{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}}),
            (Languages{"en_US", "en"}));
  EXPECT_EQ(From({{"LC_ALL", ""}, {"LC_MESSAGES", "de_CH"}, {"LANG", "fr_FR"}}),
            (Languages{"de_CH", "de"}));
}

TEST(PreferredLanguages, LanguageListComesFirstUnlessTheLocaleIsPlain) {
  EXPECT_EQ(From({{"LANGUAGE", "fr:de_DE:de"}, {"LANG", "en_GB.UTF-8"}}),
            (Languages{"fr", "de_DE", "de", "en_GB", "en"}));
  // Empty entries between colons are skipped, and the "de" that LANG's de_DE would add is not
  // repeated, so only two entries remain.
  EXPECT_EQ(From({{"LANGUAGE", ":de::"}, {"LANG", "de_DE"}}), (Languages{"de", "de_DE"}));
  // The C locale asks for the program's own texts, whatever LANGUAGE says.
  EXPECT_EQ(From({{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}), Languages{});
  EXPECT_EQ(From({{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}), Languages{});
  // With no locale variable set, LANGUAGE is ignored just as it is for the C locale.
  EXPECT_EQ(From({{"LANGUAGE", "de"}}), Languages{});
}

}  // namespace
}  // namespace stavik
