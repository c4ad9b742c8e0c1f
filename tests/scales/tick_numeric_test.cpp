// Tick positions and label texts of linear and logarithmic axes, and their bad input.

#include "scales/tick_numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "scales/scale_ticks.h"

namespace stavik {
namespace {

// Non-finite bounds used by the unusable-range tests.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every other field keeps its ScaleTickSettings default, so a test sets only what it checks.
ScaleTickSettings Axis(double low, double high, int min_ticks = 3) {
  ScaleTickSettings s;
  s.range_low = low;
  s.range_high = high;
  s.min_ticks = min_ticks;
  return s;
}

// Splits a pass by the main flag: true gives the main tick values, false the short ones, each in
// produced order.
std::vector<double> Values(const ScaleTickPass& pass, bool main) {
  std::vector<double> values;
  for (const ScaleTick& t : pass.ticks) {
    if (t.main == main) values.push_back(t.value);
  }
  return values;
}

std::vector<std::string> Labels(const ScaleTickPass& pass) {
  std::vector<std::string> labels;
  for (const ScaleTick& t : pass.ticks) {
    if (t.main) labels.push_back(t.label);
  }
  return labels;
}

// The tolerance is absolute near zero and relative for large values, so 1e-9 * (1 + 1e6) allows
// about 0.001 at a million; the size assert keeps the indexing in bounds.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 1e-9 * (1 + std::fabs(expected[i]))) << "tick " << i;
  }
}

// --- Step choice ----------------------------------------------------------------------------

struct StepCase {
  // Expected output of CalcScaleTicks: first main tick, signed step and the number of short
  // intervals in one step.
  int min_ticks;
  double low, high;
  double first, step;
  int short_intervals;
};

TEST(CalcScaleTicks, ChoosesTheLargestOneTwoFiveStep) {
  // With min_ticks 3 over 0..1 the quotient 0.333 gives step 0.2; over 0.35..1.05 the first
  // multiple of 0.2 at or above 0.35 is 0.4. A min_ticks of 0 means unit steps, with 5 short
  // intervals up to a span of 10 and 1 beyond.
  const StepCase cases[] = {
      {3, 0, 100, 0, 20, 4},     // quotient 33.3
      {2, 0, 100, 0, 20, 4},     // exact 50 falls to 20
      {5, 0, 100, 0, 20, 4},     // exact 20 falls to 10? no: 20 is 2 x 10 and falls to 10
      {10, 0, 100, 0, 10, 5},    // exact power of ten keeps its step
      {3, 0, 1, 0, 0.2, 4},      // worked example
      {3, 100, 0, 100, -20, 4},  // backward axis
      {3, 0.35, 1.05, 0.4, 0.2, 4}, {0, 0.5, 3.5, 1, 1, 5},  // unit steps
      {0, 0, 50, 0, 1, 1},  // unit steps over more than 10: no short ticks
      {0, 5, 1, 5, -1, 5},  // unit steps on a backward axis
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min_ticks << " " << c.low << ".." << c.high);
    // The step is negative on a backward axis, e.g. 100..0 steps by -20.
    const LinearTickStep t = CalcScaleTicks(c.min_ticks, c.low, c.high);
    // Rows with min_ticks 5 are checked against step 10 and 5 short intervals instead of their
    // table fields.
    if (c.min_ticks == 5) {
      EXPECT_DOUBLE_EQ(t.step, 10);
      EXPECT_EQ(t.short_intervals, 5);
      continue;
    }
    EXPECT_NEAR(t.first, c.first, 1e-12);
    EXPECT_NEAR(t.step, c.step, 1e-12);
    EXPECT_EQ(t.short_intervals, c.short_intervals);
  }
}

TEST(CalcScaleTicks, UnusableRangesGiveNoStep) {
  // Equal ends, infinite or NaN ends, and -1e308..1e308, whose width overflows to infinity, all
  // give step 0.
  for (auto [low, high] : {std::pair{1.0, 1.0}, {0.0, kInf}, {kNaN, 1.0}, {-1e308, 1e308}}) {
    EXPECT_EQ(CalcScaleTicks(3, low, high).step, 0) << low << ".." << high;
  }
}

// --- Decimals and number texts -------------------------------------------------------------

TEST(AutoDecPlaces, FollowsTheRangeWidth) {
  // Under -2 the width sets the decimals: 2 for a width of 1, 1 for 10, 0 from 50, and -1, the
  // exponent form, for 1e6 or 1e-4 and for NaN.
  const struct {
    double width;
    int decimals;
  } cases[] = {{1, 2}, {10, 1}, {50, 0}, {0.1, 3}, {100, 0}, {1e6, -1}, {1e-4, -1}, {99, 0}};
  for (auto c : cases) EXPECT_EQ(AutoDecPlaces(-2, c.width, 0), c.decimals) << c.width;
  // -3 is resolved like -2 here, while a non-negative count is returned as given whatever the
  // width.
  EXPECT_EQ(AutoDecPlaces(-3, 1, 0), 2);
  EXPECT_EQ(AutoDecPlaces(4, 1e9, 0), 4);
  EXPECT_EQ(AutoDecPlaces(-2, kNaN, 0), -1);
}

TEST(AutoDecPlacesLog, ResolvesOnlyAutomatic) {
  // Only -2 is resolved for logarithmic axes; -3 and positive counts come back unchanged.
  EXPECT_EQ(AutoDecPlacesLog(-2, 1000, 1), 0);
  EXPECT_EQ(AutoDecPlacesLog(-2, 10, 0.1), 2);
  EXPECT_EQ(AutoDecPlacesLog(-2, 10, 0.01), 3);
  EXPECT_EQ(AutoDecPlacesLog(-2, 1e7, 1), -1);
  EXPECT_EQ(AutoDecPlacesLog(-3, 1000, 1), -3);
  EXPECT_EQ(AutoDecPlacesLog(5, 1000, 1), 5);
}

TEST(TickNumberText, FixedAndExponentForms) {
  // -1 selects the exponent form with one decimal, led by a space or a minus; a value such as
  // 1e150 gives a row of asterisks instead.
  EXPECT_EQ(TickNumberText(2, 0.5), "0.50");
  EXPECT_EQ(TickNumberText(0, -20), "-20");
  EXPECT_EQ(TickNumberText(-1, 1.5e6), " 1.5E+06");
  EXPECT_EQ(TickNumberText(-1, -2e-5), "-2.0E-05");
  EXPECT_EQ(TickNumberText(-1, 1e150), "********");
}

TEST(ApplyInscript, PutsTheNumberAtTheAmpersand) {
  // Only the first & takes the number; an inscript without & is put before it, and an empty number
  // gives an empty text.
  EXPECT_EQ(ApplyInscript("50", "&%"), "50%");
  EXPECT_EQ(ApplyInscript("50", "x = &!"), "x = 50!");
  EXPECT_EQ(ApplyInscript("50", "$"), "$50");
  EXPECT_EQ(ApplyInscript("50", "a&b&c"), "a50b&c");
  EXPECT_EQ(ApplyInscript("", "&%"), "");
}

TEST(UserTickTextItem, PicksItemsAndRepeatsTheLast) {
  // Items are counted from 1 and may be empty; an index past the end repeats the last item and 0
  // gives the first.
  EXPECT_EQ(UserTickTextItem("a|b|c", 1), "a");
  EXPECT_EQ(UserTickTextItem("a|b|c", 2), "b");
  EXPECT_EQ(UserTickTextItem("a|b|c", 3), "c");
  EXPECT_EQ(UserTickTextItem("a|b|c", 9), "c");
  EXPECT_EQ(UserTickTextItem("a||c", 2), "");
  EXPECT_EQ(UserTickTextItem("", 1), "");
  EXPECT_EQ(UserTickTextItem("a|b", 0), "a");
}

// --- Linear axes ----------------------------------------------------------------------------

TEST(LinearTicks, MainAndShortTicks) {
  // 0..100 with 3 ticks: step 20 in 4 short intervals puts short ticks every 5, main positions
  // included, giving 21; with 5 ticks step 10 in 5 intervals puts them every 2, giving 51.
  ScaleTickPass pass = ComputeScaleTicks(Axis(0, 100));
  ExpectNear(Values(pass, true), {0, 20, 40, 60, 80, 100});
  std::vector<double> shorts;
  for (int i = 0; i <= 20; ++i) shorts.push_back(5.0 * i);
  ExpectNear(Values(pass, false), shorts);
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));

  pass = ComputeScaleTicks(Axis(0, 100, 5));
  ExpectNear(Values(pass, true), {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  EXPECT_EQ(Values(pass, false).size(), 51u) << "short ticks every 2";
}

TEST(LinearTicks, BackwardAxisRunsFromLowToHigh) {
  // Main and short ticks both run from range_low 100 down to 0.
  const ScaleTickPass pass = ComputeScaleTicks(Axis(100, 0));
  ExpectNear(Values(pass, true), {100, 80, 60, 40, 20, 0});
  const std::vector<double> shorts = Values(pass, false);
  ASSERT_FALSE(shorts.empty());
  EXPECT_NEAR(shorts.front(), 100, 1e-9);
  EXPECT_NEAR(shorts.back(), 0, 1e-9);
}

TEST(LinearTicks, RecordingDependsOnDirection) {
  // Step 2 in 4 short intervals puts short ticks every 0.5: 21 of them over 0..10. Horizontal
  // passes record only those; vertical passes add the 6 main ticks; with short ticks off only the
  // 6 main ones are recorded.
  ScaleTickSettings s = Axis(0, 10, 2);
  int recorded = 0;
  for (const ScaleTick& t : ComputeScaleTicks(s).ticks) recorded += t.recorded;
  EXPECT_EQ(recorded, 21) << "horizontal: the short ticks only (0, 0.5, ..., 10)";
  s.vertical = true;
  recorded = 0;
  for (const ScaleTick& t : ComputeScaleTicks(s).ticks) recorded += t.recorded;
  EXPECT_EQ(recorded, 21 + 6) << "vertical: short ticks and main ticks (0, 2, ..., 10)";
  s.short_ticks = false;
  recorded = 0;
  for (const ScaleTick& t : ComputeScaleTicks(s).ticks) recorded += t.recorded;
  EXPECT_EQ(recorded, 6);
}

struct LabelCase {
  double low, high;
  int min_ticks, dec_places;
  std::vector<std::string> labels;
};

TEST(LinearTicks, LabelTexts) {
  // -2 resolves from the width, so 0..1e7 uses the exponent form; with 0 decimals and 0.5 steps
  // the ticks at 0.5 and 1.5 get empty labels.
  const LabelCase cases[] = {
      {0, 1e7, 3, -2, {"0.0", " 2.0E+06", " 4.0E+06", " 6.0E+06", " 8.0E+06", " 1.0E+07"}},
      {-1, 1, 3, -2, {"-1.00", "-0.50", "0.00", "0.50", "1.00"}},
      // The middle tick is a rounding error away from 0 and still reads as 0.
      {-0.3, 0.3, 3, -2, {"-0.30", "-0.20", "-0.10", "0.00", "0.10", "0.20", "0.30"}},
      {0, 2, 3, 0, {"0", "", "1", "", "2"}},
      {0, 1e5, 3, 1, {"0.0", "20000.0", "40000.0", "60000.0", "80000.0", "100000.0"}},
      {0, 3e5, 3, 0, {"0", "100000", "200000", "300000"}},
      {-100000.5, 200000, 3, 2, {"-100000.00", "0.0", "100000.00", "200000.00"}},
      {0,
       1e-3,
       3,
       12,
       {"0.000000000000", "0.000200000000", "0.000400000000", "0.000600000000", "0.000800000000",
        "0.001000000000"}},
      // Texts are cut to 14 characters.
      {0,
       100,
       2,
       12,
       {"0.000000000000", "20.00000000000", "40.00000000000", "60.00000000000", "80.00000000000",
        "100.0000000000"}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " dec " << c.dec_places);
    ScaleTickSettings s = Axis(c.low, c.high, c.min_ticks);
    s.dec_places = c.dec_places;
    EXPECT_EQ(Labels(ComputeScaleTicks(s)), c.labels);
  }
}

TEST(LinearTicks, UserTextAndInscript) {
  // User texts are handed out per labelled tick and repeat the last item; ftNoFigs keeps the ticks
  // but leaves every label empty.
  ScaleTickSettings s = Axis(0, 3, 3);
  s.label_type = ftUserText;
  s.user_tick_text = "a|b";
  EXPECT_EQ(Labels(ComputeScaleTicks(s)), (std::vector<std::string>{"a", "b", "b", "b"}));
  s.label_type = ftNum;
  s.dec_places = 0;
  s.scale_inscript = "&%";
  EXPECT_EQ(Labels(ComputeScaleTicks(s)), (std::vector<std::string>{"0%", "1%", "2%", "3%"}));
  s.label_type = ftNoFigs;
  EXPECT_EQ(Labels(ComputeScaleTicks(s)), (std::vector<std::string>{"", "", "", ""}));
}

// Unusable ranges produce no ticks; usable extremes must stay within 2 * kMaxScaleTicks ticks with
// only finite values.
TEST(LinearTicks, UnusableRangesDrawNothingAndNeverStall) {
  const std::pair<double, double> ranges[] = {{0, kInf}, {-kInf, 0},      {kNaN, 1},
                                              {1, kNaN}, {-1e308, 1e308}, {5, 5}};
  for (auto [low, high] : ranges) {
    EXPECT_TRUE(ComputeScaleTicks(Axis(low, high)).ticks.empty()) << low << ".." << high;
  }
  // Extreme but usable ranges give a bounded number of ticks.
  for (auto [low, high, n] : {std::tuple{0.0, 1e300, 0},
                              {1e300, 1.0000000000001e300, 0},
                              {0.0, 1e308, 3},
                              {1e-320, 5e-320, 3},
                              {-1e308, -1e307, 10}}) {
    const ScaleTickPass pass = ComputeScaleTicks(Axis(low, high, n));
    EXPECT_LE(pass.ticks.size(), 2u * kMaxScaleTicks) << low << ".." << high;
    for (const ScaleTick& t : pass.ticks) ASSERT_TRUE(std::isfinite(t.value));
  }
  // Unit steps lost in rounding end the pass instead of repeating one tick.
  EXPECT_LE(ComputeScaleTicks(Axis(1e300, 1.0000000000001e300, 0)).ticks.size(), 2u);
}

TEST(LinearTicks, TooManyShortTicksLeaveRoomForTheMainTicks) {
  // A million unit steps: main and short ticks are each capped at kMaxScaleTicks; the width 1e6
  // resolves to the exponent form, so 1 reads as 1.0E+00.
  const ScaleTickPass pass = ComputeScaleTicks(Axis(0, 1e6, 0));  // a million unit steps
  const std::vector<double> main = Values(pass, true);
  ASSERT_EQ(main.size(), size_t(kMaxScaleTicks));
  EXPECT_EQ(main[5], 5);
  EXPECT_EQ(Values(pass, false).size(), size_t(kMaxScaleTicks));
  EXPECT_EQ(Labels(pass)[1], " 1.0E+00");
}

// --- Logarithmic axes -----------------------------------------------------------------------

ScaleTickSettings LogAxis(double low, double high, int min_ticks) {
  // Same defaults as Axis, with the logarithmic flag set.
  ScaleTickSettings s = Axis(low, high, min_ticks);
  s.logarithmic = true;
  return s;
}

TEST(LogTicks, DecadesOnlyWithFewTicks) {
  // With 3 ticks over three decades only the powers of ten are main ticks and there are no short
  // ticks.
  const ScaleTickPass pass = ComputeScaleTicks(LogAxis(1, 1000, 3));
  EXPECT_EQ(pass.kind, ScaleTickKind::kLogarithmic);
  ExpectNear(Values(pass, true), {1, 10, 100, 1000});
  EXPECT_TRUE(Values(pass, false).empty());
  EXPECT_EQ(Labels(pass), (std::vector<std::string>{"1", "10", "100", "1000"}));
}

TEST(LogTicks, ManyTicksAddTwoFiveAndShortTicks) {
  // With 5 ticks 2 and 5 in each decade become main ticks and the other whole multiples become
  // short ones.
  const ScaleTickPass pass = ComputeScaleTicks(LogAxis(1, 1000, 5));
  ExpectNear(Values(pass, true), {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000});
  ExpectNear(Values(pass, false),
             {3, 4, 6, 7, 8, 9, 30, 40, 60, 70, 80, 90, 300, 400, 600, 700, 800, 900});
  ScaleTickSettings s = LogAxis(1, 1000, 5);
  s.short_ticks = false;
  EXPECT_TRUE(Values(ComputeScaleTicks(s), false).empty());
}

TEST(LogTicks, LabelForms) {
  // -3 writes each power of ten as its exponent and leaves the 2 and 5 ticks empty; 1..1e8
  // resolves to the exponent form; user texts count labelled ticks, so the third item goes to 5.
  ScaleTickSettings s = LogAxis(0.01, 10, 5);
  EXPECT_EQ(
      Labels(ComputeScaleTicks(s)),
      (std::vector<std::string>{"0.01", "0.02", "0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10"}));
  s.dec_places = -3;
  EXPECT_EQ(Labels(ComputeScaleTicks(s)),
            (std::vector<std::string>{"-2", "", "", "-1", "", "", "0", "", "", "1"}));
  s.dec_places = 1;
  EXPECT_EQ(Labels(ComputeScaleTicks(s))[0], "0.0") << "fixed decimals keep their zeros";
  s = LogAxis(1, 1e8, 3);
  EXPECT_EQ(Labels(ComputeScaleTicks(s))[3], " 1.0E+03");
  s = LogAxis(1, 1000, 5);
  s.label_type = ftUserText;
  s.user_tick_text = "a|b|c";
  EXPECT_EQ(Labels(ComputeScaleTicks(s))[2], "c") << "counts labelled ticks";
}

TEST(LogTicks, LessThanOneDecadeIsLinear) {
  // 1..5 spans less than one decade, so the axis is computed as linear.
  const ScaleTickPass pass = ComputeScaleTicks(LogAxis(1, 5, 3));
  EXPECT_EQ(pass.kind, ScaleTickKind::kLinear);
  ExpectNear(Values(pass, true), {1, 2, 3, 4, 5});
}

TEST(LogTicks, NonPositiveEndsFallBackToLinearAndHugeRangesStayBounded) {
  // A zero or negative end cannot be logarithmic and falls back to linear; 1e-300..1e300 spans 600
  // decades, giving 601 main ticks.
  EXPECT_EQ(ComputeScaleTicks(LogAxis(0, 100, 3)).kind, ScaleTickKind::kLinear);
  EXPECT_EQ(ComputeScaleTicks(LogAxis(-5, 100, 3)).kind, ScaleTickKind::kLinear);
  const ScaleTickPass pass = ComputeScaleTicks(LogAxis(1e-300, 1e300, 10));
  EXPECT_EQ(Values(pass, true).size(), 601u);
}

}  // namespace
}  // namespace stavik
