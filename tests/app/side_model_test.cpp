// Every side of every tab as a pure function: the texts of its fields and its choice of tail in,
// its results and validity out, checked against R (pnorm, pchisq, pt, pf with lower.tail, the
// two-sided rules, and the q functions).

#include "app/side_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/tab_sides.h"
#include "distributions/distributions.h"

namespace stavik {
namespace {

constexpr Tail kUp = Tail::kUpper;
constexpr Tail kLow = Tail::kLower;
constexpr Tail kTwo = Tail::kTwoSided;

// Runs the side whose change handler is `handler` on the field texts, as the window reads them.
SideResult RunSide(const char* handler, const std::vector<std::string>& texts, Tail tail) {
  const TabSide* side = FindTabSide(handler);
  EXPECT_NE(side, nullptr) << handler;
  std::vector<std::optional<double>> numbers;
  for (const std::string& t : texts) numbers.push_back(ReadNumber(t));
  return side->compute(numbers, tail);
}

struct Case {
  const char* handler;
  std::vector<std::string> texts;
  Tail tail;
  double value;
  double low_value;  // two-sided critical sides only
};

void ExpectCase(const Case& c, double tolerance) {
  const SideResult r = RunSide(c.handler, c.texts, c.tail);
  ASSERT_TRUE(r.valid);
  EXPECT_NEAR(r.value, c.value, tolerance * std::fabs(c.value));
  if (c.tail == kTwo && std::string(c.handler).starts_with("niCrit")) {
    ASSERT_TRUE(r.low_value.has_value());
    EXPECT_NEAR(*r.low_value, c.low_value, tolerance * std::fabs(c.low_value));
  } else {
    EXPECT_FALSE(r.low_value.has_value());
  }
}

// Reference values from R 4 (options(digits = 17)).
TEST(TabSides, EveryTailAndTestGivesRsValue) {
  const Case cases[] = {
      // pnorm(1, lower.tail = FALSE), pnorm(1), 2 * pnorm(-1), pnorm(5, lower.tail = FALSE)
      {"niProbZCritChange", {"1.00"}, kUp, 0.15865525393145705, 0},
      {"niProbZCritChange", {"1.00"}, kLow, 0.84134474606854293, 0},
      {"niProbZCritChange", {"-1.00"}, kTwo, 0.31731050786291409, 0},
      {"niProbZCritChange", {"5"}, kUp, 2.8665157187919391e-07, 0},
      // pchisq(2, 5, lower.tail = FALSE), pchisq(2, 5), 2 * min(both), pchisq(60, 50, FALSE)
      {"niProbXdfChange", {"5", "2.00"}, kUp, 0.84914503608460967, 0},
      {"niProbXdfChange", {"5", "2.00"}, kLow, 0.15085496391539036, 0},
      {"niProbXdfChange", {"5", "2.00"}, kTwo, 0.30170992783078071, 0},
      {"niProbXdfChange", {"50", "60"}, kUp, 0.15724202723839162, 0},
      {"niProbXdfChange", {"1", "0.1"}, kTwo, 0.49634073190830141, 0},
      // pt(2, 5, lower.tail = FALSE), pt(2, 5), 2 * pt(-2, 5), pt(-2, 5, lower.tail = FALSE)
      {"niProbTDFChange", {"5", "2.00"}, kUp, 0.05096973941492914, 0},
      {"niProbTDFChange", {"5", "2.00"}, kLow, 0.9490302605850709, 0},
      {"niProbTDFChange", {"5", "2.00"}, kTwo, 0.10193947882985828, 0},
      {"niProbTDFChange", {"5", "-2.00"}, kUp, 0.9490302605850709, 0},
      // pf(2, 5, 5, lower.tail = FALSE), pf(2, 5, 5), 2 * min(both), 2 * pf(0.3, 5, 5),
      // 2 * pf(10, 3, 4, lower.tail = FALSE)
      {"niProbFdf1Change", {"5", "5", "2.00"}, kUp, 0.23251131913037854, 0},
      {"niProbFdf1Change", {"5", "5", "2.00"}, kLow, 0.76748868086962152, 0},
      {"niProbFdf1Change", {"5", "5", "2.00"}, kTwo, 0.46502263826075707, 0},
      {"niProbFdf1Change", {"5", "5", "0.30"}, kTwo, 0.21241819739236062, 0},
      {"niProbFdf1Change", {"3", "4", "10"}, kTwo, 0.049820546793652123, 0},
      // qnorm(0.05, lower.tail = FALSE), qnorm(0.05), and the same for chi-square, t and F
      {"niCritZProbChange", {"0.05"}, kUp, 1.6448536269514726, 0},
      {"niCritZProbChange", {"0.05"}, kLow, -1.6448536269514726, 0},
      {"niCritZProbChange", {"0.10"}, kTwo, 1.6448536269514726, -1.6448536269514726},
      {"niCritXDFChange", {"5", "0.05"}, kUp, 11.070497693516351, 0},
      {"niCritXDFChange", {"5", "0.05"}, kLow, 1.145476226061769, 0},
      {"niCritXDFChange", {"5", "0.05"}, kTwo, 12.832501994030029, 0.8312116134866625},
      {"niCritXDFChange", {"5", "0.999"}, kLow, 20.515005652432876, 0},
      {"niCritTDFChange", {"5", "0.05"}, kUp, 2.0150483733330233, 0},
      {"niCritTDFChange", {"5", "0.05"}, kLow, -2.0150483733330233, 0},
      {"niCritFdf1Change", {"5", "5", "0.05"}, kUp, 5.0503290576326449, 0},
      {"niCritFdf1Change", {"5", "5", "0.05"}, kLow, 0.19800689986500664, 0},
      {"niCritFdf1Change", {"5", "5", "0.05"}, kTwo, 7.1463818287328316, 0.13993095022986157},
      {"niCritFdf1Change", {"5", "5", "0.99"}, kLow, 10.96702065090799, 0},
      // qf(0.005, 1, 1, lower.tail = FALSE) and qchisq at 20,000 degrees of freedom
      {"niCritFdf1Change", {"1", "1", "0.01"}, kTwo, 16210.722720219745, 6.1687564290480168e-05},
      {"niCritXDFChange", {"20000", "0.01"}, kTwo, 20518.921896068026, 19488.59121914591},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + " " + c.texts.back() + " tail " +
                 std::to_string(int(c.tail)));
    ExpectCase(c, 1e-9);
  }
}

// An empty or sign-only statistic is no number on any tab (it once counted as 0 on the
// chi-square, t and F tabs); so is an unfinished one.
TEST(TabSides, EmptyOrSignOnlyStatisticIsInvalidOnEveryTab) {
  for (const char* text : {"", "-", "+", "1.5e", " "}) {
    SCOPED_TRACE(std::string("'") + text + "'");
    for (Tail tail : {kUp, kLow, kTwo}) {
      EXPECT_FALSE(RunSide("niProbZCritChange", {text}, tail).valid);
      EXPECT_FALSE(RunSide("niProbXdfChange", {"5", text}, tail).valid);
      EXPECT_FALSE(RunSide("niProbTDFChange", {"5", text}, tail).valid);
      EXPECT_FALSE(RunSide("niProbFdf1Change", {"5", "5", text}, tail).valid);
      EXPECT_FALSE(RunSide("niCritZProbChange", {text}, tail).valid);
      EXPECT_FALSE(RunSide("niCritXDFChange", {"5", text}, tail).valid);
      EXPECT_FALSE(RunSide("niCritTDFChange", {"5", text}, tail).valid);
      EXPECT_FALSE(RunSide("niCritFdf1Change", {"5", "5", text}, tail).valid);
    }
  }
}

// Degrees of freedom are whole numbers from 1 to 2,147,483,647. Beyond, the side has no answer
// (it once computed with 2,147,483,647 while the field showed the number typed).
TEST(TabSides, DegreesOfFreedomBeyondTheLargestCountAreInvalid) {
  struct DfCase {
    const char* df;
    bool valid;
  };
  const DfCase cases[] = {{"2147483647", true}, {"2147483648", false}, {"99999999999", false},
                          {"1", true},          {"0", false},          {"-3", false},
                          {"", false},          {"-", false},          {"0.4", false}};
  for (const DfCase& c : cases) {
    SCOPED_TRACE(c.df);
    for (Tail tail : {kUp, kLow, kTwo}) {
      EXPECT_EQ(RunSide("niProbXdfChange", {c.df, "2"}, tail).valid, c.valid);
      EXPECT_EQ(RunSide("niCritXDFChange", {c.df, "0.05"}, tail).valid, c.valid);
      EXPECT_EQ(RunSide("niProbTDFChange", {c.df, "2"}, tail).valid, c.valid);
      EXPECT_EQ(RunSide("niCritTDFChange", {c.df, "0.05"}, tail).valid, c.valid);
      for (int which = 0; which < 2; ++which) {
        std::vector<std::string> dfs = {"5", "5"};
        dfs[which] = c.df;
        EXPECT_EQ(RunSide("niProbFdf1Change", {dfs[0], dfs[1], "2"}, tail).valid, c.valid);
        EXPECT_EQ(RunSide("niCritFdf1Change", {dfs[0], dfs[1], "0.05"}, tail).valid, c.valid);
      }
    }
  }
  // The largest count still answers: pchisq(2147483647 + 0.5, 2147483647) is near 1/2.
  const SideResult r = RunSide("niProbXdfChange", {"2147483647", "2147483647"}, kUp);
  EXPECT_NEAR(r.value, 0.5, 1e-3);
}

TEST(TabSides, LevelOutsideTheOpenUnitIntervalHasNoCriticalValue) {
  struct LevelCase {
    const char* alpha;
    Tail tail;
    int df;
    bool in_range;
    bool valid;  // for the normal and chi-square
    bool t_and_f_valid;
  };
  // 0 and 1 are no levels; half the smallest double is 0; with one degree of freedom t and F
  // at 1e-320 lie beyond the largest double.
  const LevelCase cases[] = {
      {"0", kUp, 5, false, false, false},        {"1", kTwo, 5, false, false, false},
      {"-0.5", kLow, 5, false, false, false},    {"7", kUp, 5, false, false, false},
      {"4.9e-324", kTwo, 5, true, false, false}, {"1e-320", kUp, 1, true, true, false},
      {"0,1", kUp, 5, true, true, true},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.alpha);
    const std::string df = std::to_string(c.df);
    const SideResult z = RunSide("niCritZProbChange", {c.alpha}, c.tail);
    EXPECT_EQ(z.level_in_range, c.in_range);
    EXPECT_EQ(z.valid, c.valid);
    EXPECT_EQ(RunSide("niCritXDFChange", {df, c.alpha}, c.tail).valid, c.valid);
    EXPECT_EQ(RunSide("niCritTDFChange", {df, c.alpha}, c.tail).valid, c.t_and_f_valid);
    EXPECT_EQ(RunSide("niCritFdf1Change", {df, df, c.alpha}, c.tail).valid, c.t_and_f_valid);
  }
}

// 1 - alpha (one-sided) or 1 - alpha / 2 (two-sided) must stay below 1, else the quantile of 1
// would show 0 as the critical value. The values come from Boost.Math in long double.
TEST(TabSides, TinyLevelsGiveTheirCriticalValuesInAllDigits) {
  struct TinyCase {
    const char* alpha;
    Tail tail;
    double z, x, t, f;
    double x_low, f_low;  // two-sided only
  };
  const TinyCase cases[] = {
      {"1e-17", kUp, 8.4937932241095981, 89.177881174317013, 3939.6234445579057, 12416508.307928158,
       0, 0},
      {"1e-17", kTwo, 8.5739440767208828, 90.610949706858236, 4525.4391213627701,
       16383681.392928451, 3.8837253057600907e-07, 6.1036343176913919e-08},
      {"1e-12", kUp, 7.0344838253011319, 65.238636213367845, 393.95695957760377, 124163.6687916499,
       0, 0},
      {"1e-300", kUp, 37.047096299361199, 1400.6405856530269, 1.5683925590993378e+60,
       1.9678841755505359e+120, 0, 0},
  };
  for (const TinyCase& c : cases) {
    SCOPED_TRACE(c.alpha);
    const Case runs[] = {{"niCritZProbChange", {c.alpha}, c.tail, c.z, -c.z},
                         {"niCritXDFChange", {"5", c.alpha}, c.tail, c.x, c.x_low},
                         {"niCritTDFChange", {"5", c.alpha}, c.tail, c.t, -c.t},
                         {"niCritFdf1Change", {"5", "5", c.alpha}, c.tail, c.f, c.f_low}};
    for (const Case& run : runs) ExpectCase(run, 1e-12);
  }
}

TEST(TabSides, NegativeStatisticsAreInvalidOnThePositiveAxisOnly) {
  EXPECT_FALSE(RunSide("niProbXdfChange", {"5", "-0.5"}, kUp).valid);
  EXPECT_FALSE(RunSide("niProbFdf1Change", {"5", "5", "-2"}, kLow).valid);
  EXPECT_TRUE(RunSide("niProbTDFChange", {"5", "-2"}, kUp).valid);
  EXPECT_TRUE(RunSide("niProbZCritChange", {"-1,5"}, kUp).valid);  // a comma separates decimals too
}

// What the charts are asked to hatch and mark for each tail.
TEST(TabSides, PlotsHatchTheAreaOfTheAnswer) {
  struct PlotCase {
    const char* handler;
    std::vector<std::string> texts;
    Tail tail;
    double below, above;
    std::vector<double> markers;
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const PlotCase cases[] = {
      {"niProbZCritChange", {"1"}, kUp, -kInf, 1, {1}},
      {"niProbZCritChange", {"1"}, kLow, 1, kInf, {1}},
      {"niProbZCritChange", {"-1"}, kTwo, -1, 1, {1, -1}},
      {"niProbXdfChange", {"5", "0"}, kUp, -kInf, 0, {}},  // no marker at 0
      // The chi-square upper tail beyond 20 is tiny: the lower one of the same size is hatched
      // too, up to qchisq(pchisq(20, 5, lower.tail = FALSE), 5).
      {"niProbXdfChange", {"5", "20"}, kTwo, 0.2304803403, 20, {20, 0.2304803403}},
      {"niCritXDFChange",
       {"5", "0.05"},
       kTwo,
       0.8312116134866625,
       12.832501994030029,
       {12.832501994030029, 0.8312116134866625}},
      {"niCritFdf1Change",
       {"5", "5", "0.05"},
       kLow,
       0.19800689986500664,
       kInf,
       {0.19800689986500664}},
  };
  for (const PlotCase& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + " " + c.texts.back());
    const SideResult r = RunSide(c.handler, c.texts, c.tail);
    ASSERT_TRUE(r.valid);
    auto near = [](double a, double b) { return a == b || std::fabs(a - b) < 1e-4 * std::fabs(b); };
    EXPECT_PRED2(near, r.plot.hatch_below, c.below);
    EXPECT_PRED2(near, r.plot.hatch_above, c.above);
    ASSERT_EQ(r.plot.marker_count, int(c.markers.size()));
    for (int i = 0; i < r.plot.marker_count; ++i) {
      EXPECT_NEAR(r.plot.markers[i], c.markers[i], 1e-4 * std::max(1.0, c.markers[i]));
    }
  }
}

// The plots' chi-square density, formed without the incomplete gamma function, agrees with the
// library's density.
TEST(TabSides, PlotDensityAgreesWithTheChiSquareDensity) {
  for (int df : {1, 2, 3, 5, 19, 20, 21, 50, 20000, 200001, 2147483647}) {
    for (double q : {0.001, 0.3, 0.9, 1.0, 1.1, 3.0, 30.0}) {
      const double x = q * df;
      const double expected = ChiSqDensity(df, x);
      const double got = Distribution{Family::kChiSq, df, 0}.Density(x);
      if (expected < 1e-300) {
        EXPECT_LT(got, 1e-290) << df << " " << x;
      } else {
        EXPECT_NEAR(got, expected, 1e-10 * expected) << df << " " << x;
      }
    }
  }
  EXPECT_EQ((Distribution{Family::kChiSq, 5}.Density(0)), 0);
  EXPECT_EQ((Distribution{Family::kChiSq, 5}.Density(-1)), 0);
}

// The table names every side once, with its controls in the order its function reads them.
TEST(TabSides, EverySideIsNamedOnce) {
  int sides[4][2] = {};
  for (const TabSide& side : TabSides()) {
    ++sides[side.tab][side.critical];
    EXPECT_EQ(FindTabSide(side.handler), &side);
    EXPECT_TRUE(side.compute);
  }
  for (auto& tab : sides) {
    EXPECT_EQ(tab[0], 1);
    EXPECT_EQ(tab[1], 1);
  }
  EXPECT_EQ(FindTabSide("noSuchChange"), nullptr);
}

}  // namespace
}  // namespace stavik
