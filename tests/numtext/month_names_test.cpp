/*
 * ShortMonthName and LongMonthName look up a 1-based month in replaceable global tables that start
 * in English, and they give empty text outside 1 to 12. Each setter replaces all twelve names at
 * once, so every test restores the English names before it ends.
 */
#include "numtext/month_names.h"

#include <gtest/gtest.h>

namespace stavik {
namespace {

TEST(ShortMonthName, EnglishUntilReplacedAndEmptyOutOfRange) {
  EXPECT_EQ(ShortMonthName(1), "Jan");
  EXPECT_EQ(ShortMonthName(12), "Dec");
  EXPECT_EQ(ShortMonthName(0), "");
  EXPECT_EQ(ShortMonthName(13), "");

  // The English list is kept so the table can be put back after the replacement.
  const std::array<std::string, 12> english = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  SetShortMonthNames({"jan", "f\xE9v", "mar", "avr", "mai", "juin", "juil", "ao\xFBt", "sep", "oct",
                      "nov",
                      "d\xE9"
                      "c"});
  EXPECT_EQ(ShortMonthName(2), "f\xE9v");
  EXPECT_EQ(ShortMonthName(12),
            "d\xE9"
            "c");
  SetShortMonthNames(english);
  EXPECT_EQ(ShortMonthName(8), "Aug");
}

TEST(LongMonthName, EnglishUntilReplacedAndEmptyOutOfRange) {
  EXPECT_EQ(LongMonthName(1), "January");
  EXPECT_EQ(LongMonthName(9), "September");
  EXPECT_EQ(LongMonthName(0), "");
  EXPECT_EQ(LongMonthName(13), "");
  // The current names are copied before replacing them, so the restore puts back exactly what was
  // there.
  std::array<std::string, 12> names;
  for (int i = 0; i < 12; ++i) names[static_cast<std::size_t>(i)] = LongMonthName(i + 1);
  SetLongMonthNames({"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli", "August",
                     "September", "Oktober", "November", "Dezember"});
  EXPECT_EQ(LongMonthName(3), "M\xE4rz");
  SetLongMonthNames(names);
  EXPECT_EQ(LongMonthName(3), "March");
}

}  // namespace
}  // namespace stavik
