/*
 * Tests ReadUserLocale, which reports the decimal separator and month names of a named locale, or
 * of the user's locale when no name is given. It is checked against the C locales, against an
 * unknown name that falls back to English defaults, and for leaving the process locale untouched.
 */
#include "platform/base/user_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace stavik {
namespace {

TEST(MonthNamesTest, CLocaleGivesEnglishAbbreviations) {
  const auto& names = ReadUserLocale("C").short_months;
  EXPECT_EQ(names[0], "Jan");
  EXPECT_EQ(names[4], "May");
  EXPECT_EQ(names[11], "Dec");
}

TEST(UserLocale, TheCLocalesWriteDecimalsWithAPointAndEnglishMonths) {
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    const UserLocale facts = ReadUserLocale(name);
    EXPECT_EQ(facts.decimal_separator, '.') << name;
    EXPECT_EQ(facts.long_months[8], "September") << name;
  }
}

// An unknown name does not throw; it gives the same point separator and English names as the C
// locale.
TEST(UserLocale, AnUnknownLocaleGivesTheDefaults) {
  const UserLocale facts = ReadUserLocale("xx_NOWHERE.UTF-8");
  EXPECT_EQ(facts.decimal_separator, '.');
  EXPECT_EQ(facts.short_months[1], "Feb");
  EXPECT_EQ(facts.long_months[11], "December");
}

// After the read, the process locale must still be "C", so printf keeps formatting 1.5 with a
// point.
TEST(UserLocale, ReadingTheUsersLocaleLeavesTheProcessLocaleAlone) {
  ReadUserLocale();
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "C");
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  EXPECT_EQ(std::string(text), "1.5");
}

}  // namespace
}  // namespace stavik
