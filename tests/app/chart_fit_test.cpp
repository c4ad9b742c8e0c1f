// The chart range of a side: the tab's own range whenever the answer fits it, otherwise the
// range that shows the density, the hatched area and every marker.

#include "app/chart_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace stavik {
namespace {

SidePlot PlotOf(Family family, int df1, int df2, std::initializer_list<double> markers) {
  SidePlot p;
  p.distribution = {family, df1, df2};
  for (double m : markers) p.AddMarker(m);
  return p;
}

TEST(ChartFit, KeepsTheTabsRangeWhenEverythingFitsAndWidensOtherwise) {
  struct Case {
    const char* name;
    SidePlot plot;
    ChartRange fixed, expected;
  };
  const ChartRange normal{-5, 0, 5, 0.5}, chi{0, 0, 20, 0.4}, t{-8, 0, 8, 0.5}, f{0, 0, 8, 0.9};
  const Case cases[] = {
      // The windows's start values all keep their tab's range.
      {"normal at start", PlotOf(Family::kNormal, 0, 0, {1.644854}), normal, normal},
      {"chi-square at start", PlotOf(Family::kChiSq, 5, 0, {11.0705}), chi, chi},
      {"t at start", PlotOf(Family::kT, 5, 0, {2.015, -2.015}), t, t},
      {"F at start", PlotOf(Family::kF, 5, 5, {7.146, 0.1399}), f, f},
      {"chi-square with one df, unbounded at 0", PlotOf(Family::kChiSq, 1, 0, {3.84}), chi, chi},
      // Quantiles 0.005 and 0.995: 27.99 and 79.49, in steps of 10; the peak 0.0399 at 48.
      {"chi-square df 50 at 60", PlotOf(Family::kChiSq, 50, 0, {60}), chi, {20, 0, 80, 0.05}},
      // The 95 % quantile 25 lies beyond 20; up to 32.8, in steps of 5; the peak 0.078 at 13.
      {"chi-square df 15 at 22", PlotOf(Family::kChiSq, 15, 0, {22}), chi, {0, 0, 35, 0.1}},
      // Only the peak (1.99 near 1) does not fit: the height alone grows.
      {"F(100, 100)", PlotOf(Family::kF, 100, 100, {1.39}), f, {0, 0, 8, 2.5}},
      // Heavy tails: twice the 95 % quantile (37.0, not the 99.5 % quantile 198.5); F(1, 2)
      // grows without bound at 0, so the height stays.
      {"F(1, 2) critical value", PlotOf(Family::kF, 1, 2, {18.51}), f, {0, 0, 40, 0.9}},
      // Twice the 95 % quantile is 12.6; the marker and a fortieth to spare, symmetric.
      {"t(1) critical value at 0.01", PlotOf(Family::kT, 1, 0, {31.82}), t, {-40, 0, 40, 0.4}},
      {"normal marker at 6", PlotOf(Family::kNormal, 0, 0, {6}), normal, {-8, 0, 8, 0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartRange r = FitChartRange(c.plot, c.fixed);
    EXPECT_DOUBLE_EQ(r.x_low, c.expected.x_low);
    EXPECT_DOUBLE_EQ(r.x_high, c.expected.x_high);
    EXPECT_DOUBLE_EQ(r.y_low, c.expected.y_low);
    EXPECT_DOUBLE_EQ(r.y_high, c.expected.y_high);
  }
}

// The largest inputs still give a finite range with a bounded number of samples.
TEST(ChartFit, HugeMarkersGiveAFiniteRangeAndFewSamples) {
  for (double m : {1e300, 1.7e308, -1.7e308}) {
    SCOPED_TRACE(m);
    const ChartRange r = FitChartRange(PlotOf(Family::kNormal, 0, 0, {m}), {-5, 0, 5, 0.5});
    EXPECT_TRUE(std::isfinite(r.x_low) && std::isfinite(r.x_high));
    EXPECT_LT(r.x_low, r.x_high);
    EXPECT_LE((r.x_high - r.x_low) * SamplesPerUnit(r.x_high - r.x_low), 801);
  }
}

TEST(ChartFit, RoundStepsAndHeights) {
  const double steps[][2] = {{51.5, 10}, {28.2, 5}, {127.3, 25}, {12, 2}, {16, 5}, {0.9, 0.2}};
  for (const auto& [span, step] : steps) EXPECT_DOUBLE_EQ(RoundStep(span), step) << span;
  const double ups[][2] = {{0.0439, 0.05}, {2.2, 2.5}, {0.35, 0.4}, {0.5, 0.5}, {7.1, 8}, {9, 10}};
  for (const auto& [v, up] : ups) EXPECT_DOUBLE_EQ(RoundUp(v), up) << v;
}

// Forty samples per unit on the tabs' ranges (all 20 wide at most), at most 800 on wider ones.
TEST(ChartFit, SamplingStepFollowsTheRange) {
  EXPECT_EQ(SamplesPerUnit(10), 40);
  EXPECT_EQ(SamplesPerUnit(20), 40);
  EXPECT_EQ(SamplesPerUnit(60), 800.0 / 60);
  EXPECT_EQ(SamplesPerUnit(2e300), 800 / 2e300);
}

}  // namespace
}  // namespace stavik
