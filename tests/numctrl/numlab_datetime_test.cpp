// Date-time patterns of the numeric label.

#include "numctrl/numlab_datetime.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace stavik {
namespace {

// One table row: a pattern, a day count whose whole part picks the date and whose fraction picks
// the time of day, and the text that pattern must give for it.
struct PatternCase {
  const char* pattern;
  double value;
  const char* expected;
};

// Serial 0 is 30 December 1899 and 38000 is 14 January 2004. Worked case: 1.25 is one day later,
// 31.12.1899, plus a quarter day, 06:00:00. For -1.25 the whole part -1 gives 29.12.1899 and the
// 0.25 is still added forward as 06:00.
TEST(NumLabDateTime, Patterns) {
  const PatternCase cases[] = {
      {"mmm-dd, yyyy", 38000, "Jan-14, 2004"},
      {"mm/dd/yyyy", 0, "12/30/1899"},
      {"d.m.yy", 38000, "14.1.04"},
      {"dddd, d mmmm yyyy", 38000.5, "Wednesday, 14 January 2004"},
      {"ddd", 45000.75, "Wed"},
      {"DD.MM.YYYY HH:NN:SS", 1.25, "31.12.1899 06:00:00"},
      {"dd.mm.yyyy hh:nn", -1.25, "29.12.1899 06:00"},  // the fraction counts forward
      {"h:n:s", 45000 + 3723.0 / 86400, "1:2:3"},
      {"hh:mm", 0.75 + 5.0 / 1440, "18:05"},  // m after an hour is the minute
      {"h:mm am/pm", 0.75, "6:00 pm"},
      {"hh AM/PM", 0.25, "06 AM"},
      {"h a/p", 0, "12 a"},
      {"h:nn:ss.zzz", 0.5 + 0.123 / 86400, "12:00:00.123"},
      {"'Day' d \"of\" m", 38000, "Day 14 of 1"},
      {"'am/pm' hh", 0.75, "am/pm 18"},  // quoted markers do not switch the clock
      {"yyyy-mm-dd", -693593, "0001-01-01"},
      {"yyyy-mm-dd", 2958465.99, "9999-12-31"},
      {"dd hh:nn:ss", 0.99999999999, "31 00:00:00"},  // rounds to the next midnight
      {"'unclosed", 0, "unclosed"},
      {"", 38000, ""},
  };
  // ASSERT stops the row before the optional is dereferenced, so an empty result never reaches
  // *text.
  for (const PatternCase& c : cases) {
    const auto text = FormatDateTimePattern(c.pattern, c.value);
    ASSERT_TRUE(text.has_value()) << c.pattern << " " << c.value;
    EXPECT_EQ(*text, c.expected) << c.pattern << " " << c.value;
  }
}

// The table above maps -693593 to 0001-01-01 and 2958465.99 to 9999-12-31, so one day past either
// end, huge values, NaN and infinity must all give an empty optional, not text.
TEST(NumLabDateTime, NoDateOutsideTheYearsOneToNineThousandNineHundredNinetyNine) {
  for (double value :
       {-693594.0, 2958466.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(FormatDateTimePattern("yyyy", value).has_value()) << value;
  }
}

}  // namespace
}  // namespace stavik
