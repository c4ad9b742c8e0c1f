// Ticks and labels of time axes (seconds) and date/time axes (day numbers).

#include "scales/tick_datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "numtext/dt_label.h"
#include "scales/scale_ticks.h"

namespace stavik {
namespace {

// Day numbers count whole days from 30 December 1899 as day 0, as the calendar cases below confirm
// both ways, and fractions of a day give the time of day; the date/time axes below are built as
// offsets from this day.
constexpr double kJan1st2024 = 45292;  // day number of 1 January 2024

// Only the range, the minimum tick count and the label type are set; every other field keeps its
// ScaleTickSettings default, so tests change date_format, short_ticks or vertical on the returned
// copy before computing.
ScaleTickSettings TimeAxis(double low, double high, int min_ticks, TFigType type) {
  ScaleTickSettings s;
  s.range_low = low;
  s.range_high = high;
  s.min_ticks = min_ticks;
  s.label_type = type;
  return s;
}

// Only main ticks carry labels worth checking, so short ticks are skipped and the order is the
// order in which the pass produced them.
std::vector<std::string> Labels(const ScaleTickPass& pass) {
  std::vector<std::string> labels;
  for (const ScaleTick& t : pass.ticks) {
    if (t.main) labels.push_back(t.label);
  }
  return labels;
}

// date_line is the second text a main tick of a date/time axis may carry; an empty string means no
// date is written under that tick.
std::vector<std::string> DateLines(const ScaleTickPass& pass) {
  std::vector<std::string> lines;
  for (const ScaleTick& t : pass.ticks) {
    if (t.main) lines.push_back(t.date_line);
  }
  return lines;
}

// Each short tick (main false) adds 1 through the bool-to-int conversion.
int CountShort(const ScaleTickPass& pass) {
  int n = 0;
  for (const ScaleTick& t : pass.ticks) n += !t.main;
  return n;
}

// --- Calendar -------------------------------------------------------------------------------

TEST(CivilDates, DayNumbersBothWays) {
  // Each case is checked in both directions, so the two conversions must invert each other; the
  // set covers day 0, a negative day, the leap day 29 February 2024 and the ends 1 January 0001
  // and 31 December 9999.
  const struct {
    long long day;
    long long year;
    int month, dd;
  } cases[] = {{0, 1899, 12, 30},   {1, 1899, 12, 31},       {2, 1900, 1, 1},
               {45292, 2024, 1, 1}, {45351, 2024, 2, 29},    {45657, 2024, 12, 31},
               {-693593, 1, 1, 1},  {2958465, 9999, 12, 31}, {-1, 1899, 12, 29}};
  for (auto c : cases) {
    const CivilDate date = CivilFromDayNumber(c.day);
    EXPECT_EQ(date.year, c.year) << c.day;
    EXPECT_EQ(date.month, c.month) << c.day;
    EXPECT_EQ(date.day, c.dd) << c.day;
    EXPECT_EQ(DayNumberFromCivil(c.year, c.month, c.dd), c.day);
  }
}

// --- Texts ----------------------------------------------------------------------------------

TEST(TimeTickText, ClockTimes) {
  // The first argument adds milliseconds; 3725.5 s splits into 1 h (3600) + 2 min (120) + 5.5 s.
  // Non-negative values start with a space where negative ones start with a minus, so labels keep
  // one width.
  EXPECT_EQ(TimeTickText(true, 3725.5), " 01:02:05.500");
  EXPECT_EQ(TimeTickText(false, 30), " 00:00:30");
  EXPECT_EQ(TimeTickText(false, -90), "-00:01:30");
  EXPECT_EQ(TimeTickText(false, 100 * 3600.0), " 100:00:00") << "hours do not wrap";
  EXPECT_EQ(TimeTickText(true, 0.005), " 00:00:00.005");
  // A tick a rounding error below a whole unit is written as that unit.
  EXPECT_EQ(TimeTickText(false, 59.999999999), " 00:01:00");
  EXPECT_EQ(TimeTickText(true, 0.9999999999), " 00:00:01.000");
  // A value a rounding error below zero rounds to zero and is written with the space, not with a
  // minus.
  EXPECT_EQ(TimeTickText(false, -1e-12), " 00:00:00");
  EXPECT_EQ(TimeTickText(false, std::numeric_limits<double>::quiet_NaN()), "*");
}

TEST(DateTickText, OrdersSeparatorsAndParts) {
  TDTLabel f;
  // The default TDTLabel writes day, month name and four-digit year joined by '-'; in the braced
  // flags a false first entry leaves the day out.
  EXPECT_EQ(DateTickText(f, 45657, {}), "31-Dec-2024");
  EXPECT_EQ(DateTickText(f, 45657, {false, true, true}), "Dec-2024");
  f.SetMonthName(false);
  f.SetDateOrder(doYYMMDD);
  f.SetDateSeparator('/');
  EXPECT_EQ(DateTickText(f, 45657, {}), "2024/12/31");
  f.SetDateOrder(doMMDDYY);
  f.SetYearLength(ylYY);
  EXPECT_EQ(DateTickText(f, 45657, {}), "12/31/24");
  f.SetYearLength(ylNone);
  EXPECT_EQ(DateTickText(f, 45657, {}), "12/31");
  EXPECT_EQ(DateTickText(f, 45657, {false, true, true}), "12");
  f.SetYearLength(ylYYYY);
  EXPECT_EQ(DateTickText(f, -693593, {}), "01/01/0001");
  // The day fraction is rounded to milliseconds, which here reaches the next midnight, so the date
  // moves to 1 January 2025.
  EXPECT_EQ(DateTickText(f, 45657.9999999999, {}), "01/01/2025") << "rounded to milliseconds";
}

// --- Time axes ------------------------------------------------------------------------------

TEST(TimeTicks, TwoMinutesInThirtySecondSteps) {
  // Over 120 s with at least 3 ticks the main step is 30 s; short ticks come every 5 s and, by the
  // count, sit on the main positions too: 120 / 5 + 1 = 25.
  const ScaleTickPass pass = ComputeScaleTicks(TimeAxis(0, 120, 3, ftTime));
  EXPECT_EQ(pass.kind, ScaleTickKind::kTime);
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{" 00:00:00", " 00:00:30", " 00:01:00",
                                                    " 00:01:30", " 00:02:00"}));
  EXPECT_EQ(CountShort(pass), 25) << "every 5 s";
}

TEST(TimeTicks, MillisecondsBelowOneSecondSteps) {
  // A 0.5 s step is below one second, so the labels switch to the millisecond form.
  const ScaleTickPass pass = ComputeScaleTicks(TimeAxis(0, 1.5, 3, ftTime));
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{" 00:00:00.000", " 00:00:00.500",
                                                    " 00:00:01.000", " 00:00:01.500"}));
}

TEST(TimeTicks, BackwardAxisKeepsBothEnds) {
  // A reversed range still yields ticks running from range_low to range_high with both ends
  // labelled.
  const ScaleTickPass pass = ComputeScaleTicks(TimeAxis(120, 0, 3, ftTime));
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{" 00:02:00", " 00:01:30", " 00:01:00",
                                                    " 00:00:30", " 00:00:00"}));
}

// Neither 1e6 s nor 0.001 s finds a step in the time table, so the pass is computed as a plain
// linear axis and its labels are numbers, not clock times.
TEST(TimeTicks, StepsOutsideTheTableFallBackToNumbers) {
  ScaleTickSettings s = TimeAxis(0, 1e6, 3, ftTime);
  s.dec_places = 4;
  ScaleTickPass pass = ComputeScaleTicks(s);
  EXPECT_EQ(pass.kind, ScaleTickKind::kLinear);
  EXPECT_EQ(Labels(pass).front(), "0.0");
  pass = ComputeScaleTicks(TimeAxis(0, 0.001, 3, ftTime));
  EXPECT_EQ(pass.kind, ScaleTickKind::kLinear);
}

// --- Date/time axes -----------------------------------------------------------------------

TEST(DateTimeTicks, TenDaysInThreeDaySteps) {
  // The range runs from the 2nd to the 12th of January; main ticks on the 4th, 7th and 10th leave
  // the 11 days less those three, which gives the 8 short ticks.
  ScaleTickSettings s = TimeAxis(kJan1st2024 + 1, kJan1st2024 + 11, 3, ftDateTime);
  const ScaleTickPass pass = ComputeScaleTicks(s);
  EXPECT_EQ(pass.kind, ScaleTickKind::kDateTime);
  // Counted from 1 January in steps of 3: the 1st (before the range), 4th, 7th, 10th.
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{"04-Jan-2024", "07-Jan-2024", "10-Jan-2024"}));
  EXPECT_EQ(CountShort(pass), 8) << "every other day of the 2nd .. 12th";
}

TEST(DateTimeTicks, HoursWithDateLines) {
  TDTLabel format;
  // From 18:00 on 1 January to 12:00 on 2 January. The settings hold a pointer to format, so each
  // later change to format is picked up by the next ComputeScaleTicks(s); format must outlive
  // those calls.
  ScaleTickSettings s = TimeAxis(kJan1st2024 + 0.75, kJan1st2024 + 1.5, 3, ftDateTime);
  s.date_format = &format;
  s.short_ticks = false;
  ScaleTickPass pass = ComputeScaleTicks(s);
  // r = 0.25 days = 6 hours.
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{"18:00", "00:00", "06:00", "12:00"}));
  EXPECT_EQ(DateLines(pass), (std::vector<std::string>{"01-Jan-2024", "02-Jan-2024", "", ""}));
  // dtOnePerChart keeps only the first date line, dtAllTicks writes one under every tick and
  // dtNone writes none.
  format.SetDateForTime(dtOnePerChart);
  EXPECT_EQ(DateLines(ComputeScaleTicks(s)), (std::vector<std::string>{"01-Jan-2024", "", "", ""}));
  format.SetDateForTime(dtAllTicks);
  EXPECT_EQ(DateLines(ComputeScaleTicks(s))[3], "02-Jan-2024");
  format.SetDateForTime(dtNone);
  EXPECT_EQ(DateLines(ComputeScaleTicks(s))[0], "");

  // With tfAMPM 18:00 reads 6pm and midnight reads 12am; tfHHhMM writes a whole hour as the hour
  // followed by h.
  format.SetTimeFormat(tfAMPM);
  EXPECT_EQ(Labels(ComputeScaleTicks(s)), (std::vector<std::string>{"6pm", "12am", "6am", "12pm"}));
  format.SetTimeFormat(tfHHhMM);
  EXPECT_EQ(Labels(ComputeScaleTicks(s))[0], "18h");
}

TEST(DateTimeTicks, ShortTicksBetweenHours) {
  // A quarter day is 6 hours; three ticks give 2-hour main steps, and 1-hour short ticks fall at
  // 1, 3 and 5 o'clock.
  ScaleTickSettings s = TimeAxis(kJan1st2024, kJan1st2024 + 0.25, 3, ftDateTime);
  const ScaleTickPass pass = ComputeScaleTicks(s);
  // r = 2 hours: step 2 h, short step 1 h.
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{"00:00", "02:00", "04:00", "06:00"}));
  EXPECT_EQ(CountShort(pass), 3);
}

TEST(DateTimeTicks, SecondsMinutesAndHundredths) {
  TDTLabel format;
  format.SetDateForTime(dtNone);
  // 90 s from noon in 30 s steps; dtNone keeps the date lines empty.
  ScaleTickSettings s =
      TimeAxis(kJan1st2024 + 0.5, kJan1st2024 + 0.5 + 90.0 / 86400, 3, ftDateTime);
  s.date_format = &format;
  EXPECT_EQ(Labels(ComputeScaleTicks(s)),
            (std::vector<std::string>{"12:00:00", "12:00:30", "12:01:00", "12:01:30"}));
  format.SetTimeFormat(tfHHhMM);
  EXPECT_EQ(Labels(ComputeScaleTicks(s))[1], "12h00:30");
  format.SetTimeFormat(tfAMPM);
  EXPECT_EQ(Labels(ComputeScaleTicks(s))[1], "12:00.30pm");
  format.SetTimeFormat(tfHHMMSS);

  // One hour: 20-minute steps, although the range end is a rounding error short of it.
  s.range_high = kJan1st2024 + 0.5 + 1.0 / 24;
  // One hour split for at least 3 ticks gives 20-minute steps, written without seconds.
  EXPECT_EQ(Labels(ComputeScaleTicks(s)),
            (std::vector<std::string>{"12:00", "12:20", "12:40", "13:00"}));

  s.range_high = kJan1st2024 + 0.5 + 1.5 / 86400;  // 1.5 s on a vertical axis: hundredths
  // Only a vertical axis accepts steps below one second; the same range on a horizontal axis gives
  // kBelowOneSecond, as the messages test shows.
  s.vertical = true;
  const ScaleTickPass pass = ComputeScaleTicks(s);
  ASSERT_EQ(pass.message, ScaleMessage::kNone);
  EXPECT_EQ(Labels(pass).at(1), "12:00:00.500");
}

TEST(DateTimeTicks, MonthsAndYears) {
  // 2024 is a leap year, so 366 days reach 1 January 2025. With short ticks off the first main
  // tick is May; with them on January appears too, and the 13 month starts less the 4 main ones
  // give 9 short ticks.
  ScaleTickSettings s = TimeAxis(kJan1st2024, kJan1st2024 + 366, 3, ftDateTime);
  s.short_ticks = false;
  // r = 122 days: months, 4 months per tick, starting in May.
  EXPECT_EQ(Labels(ComputeScaleTicks(s)),
            (std::vector<std::string>{"May-2024", "Sep-2024", "Jan-2025"}));
  s.short_ticks = true;
  const ScaleTickPass pass = ComputeScaleTicks(s);
  EXPECT_EQ(Labels(pass),
            (std::vector<std::string>{"Jan-2024", "May-2024", "Sep-2024", "Jan-2025"}));
  EXPECT_EQ(CountShort(pass), 9);

  // Ten years in 2-year steps; the format pointer then switches the year to two digits.
  s.range_high = kJan1st2024 + 3653;  // ten years
  s.short_ticks = false;
  EXPECT_EQ(Labels(ComputeScaleTicks(s)),
            (std::vector<std::string>{"2024", "2026", "2028", "2030", "2032", "2034"}));
  TDTLabel format;
  format.SetYearLength(ylYY);
  s.date_format = &format;
  EXPECT_EQ(Labels(ComputeScaleTicks(s))[1], "26");
}

TEST(DateTimeTicks, YearsStopAt9999) {
  // The range reaches past day 2958465 (31 December 9999), so the last tick must stay at or before
  // it.
  ScaleTickSettings s = TimeAxis(2900000, 3000000, 3, ftDateTime);
  const ScaleTickPass pass = ComputeScaleTicks(s);
  ASSERT_FALSE(pass.ticks.empty());
  EXPECT_EQ(Labels(pass).back(), "9950");
  EXPECT_LE(pass.ticks.back().value, 2958465);
}

TEST(DateTimeTicks, UnusableRangesGiveMessages) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Ranges running high to low, starting one day before 1 January 0001, ending past 9999, or not
  // finite are all refused and give no ticks.
  for (auto [low, high] : {std::pair{10.0, 5.0},
                           {-693594.0, 0.0},
                           {0.0, 3000001.0},
                           {nan, 1.0},
                           {0.0, std::numeric_limits<double>::infinity()}}) {
    const ScaleTickPass pass = ComputeScaleTicks(TimeAxis(low, high, 3, ftDateTime));
    EXPECT_EQ(pass.message, ScaleMessage::kInvalidDateTime) << low << ".." << high;
    EXPECT_TRUE(pass.ticks.empty());
  }
  // 0.00001 day is 0.864 s: too short for a horizontal axis, drawn in hundredths on a vertical
  // one; 0.0000001 day (0.00864 s) is refused even when vertical.
  ScaleTickSettings s = TimeAxis(10.5, 10.50001, 3, ftDateTime);
  EXPECT_EQ(ComputeScaleTicks(s).message, ScaleMessage::kBelowOneSecond);
  s.vertical = true;
  const ScaleTickPass vertical = ComputeScaleTicks(s);
  EXPECT_EQ(vertical.message, ScaleMessage::kNone);
  EXPECT_FALSE(vertical.ticks.empty()) << "hundredths of a second";
  s.range_high = 10.5000001;
  EXPECT_EQ(ComputeScaleTicks(s).message, ScaleMessage::kBelowOneSecond);
}

TEST(DateTimeTicks, UnitStepsCountAsOneInterval) {
  // A minimum of 0 ticks over ten years must still give ticks and no message.
  ScaleTickSettings s = TimeAxis(kJan1st2024, kJan1st2024 + 3650, 0, ftDateTime);
  const ScaleTickPass pass = ComputeScaleTicks(s);
  EXPECT_EQ(pass.message, ScaleMessage::kNone);
  EXPECT_FALSE(pass.ticks.empty());
}

}  // namespace
}  // namespace stavik
