// A side's plot on a chart of its own: hatch lines by count and position, the curve, markers,
// colours, sampling on wide ranges, and the grey chart with its notice.

#include "app/side_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/tab_sides.h"
#include "chart/rchart.h"
#include "distributions/distributions.h"

namespace stavik {
namespace {

constexpr Color kRed = SideChartLook::kHatch;
constexpr Color kGrey = SideChartLook::kMarker;

// A chart on the fixed range, with the plot of the side `handler` for the field texts drawn.
struct Drawn {
  Drawn(const char* handler, const std::vector<std::string>& texts, Tail tail, ChartRange range)
      : fixed(range) {
    chart.SetRange(1, range.x_low, range.y_low, range.x_high, range.y_high);
    std::vector<std::optional<double>> numbers;
    for (const std::string& t : texts) numbers.push_back(ReadNumber(t));
    result = FindTabSide(handler)->compute(numbers, tail);
    DrawSidePlot(chart, result.plot, fixed);
  }
  // The x positions of the lines of one colour, in order.
  std::vector<double> LinesOf(Color c) const {
    std::vector<double> xs;
    for (const TDisplayItem& i : chart.Items().Items())
      if (i.kind == ikLine && i.color == c) xs.push_back(i.x1);
    return xs;
  }
  std::vector<TDisplayItem> Curve() const {
    std::vector<TDisplayItem> curve;
    for (const TDisplayItem& i : chart.Items().Items())
      if (i.kind != ikLine) curve.push_back(i);
    return curve;
  }

  TRChart chart{nullptr};
  ChartRange fixed;
  SideResult result;
};

// Sample positions i / 40 for i in [first, last].
std::vector<double> Samples(int first, int last) {
  std::vector<double> xs;
  for (int i = first; i <= last; ++i) xs.push_back(i / 40.0);
  return xs;
}
std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr ChartRange kNormal{-5, 0, 5, 0.5}, kChi{0, 0, 20, 0.4}, kT{-8, 0, 8, 0.5},
    kF{0, 0, 8, 0.9};

TEST(SideChart, OneSidedNormalCriticalPlotOnMinusFiveToFive) {
  const Drawn d("niCritZProbChange", {"0.05"}, Tail::kUpper, kNormal);
  const std::vector<double> hatch = d.LinesOf(kRed);
  ASSERT_EQ(hatch.size(), 135u);
  EXPECT_EQ(hatch, Samples(66, 200));  // 1.65 .. 5.0
  for (const TDisplayItem& item : d.chart.Items().Items()) {
    if (item.color != kRed) continue;
    EXPECT_EQ(item.y1, 0);
    EXPECT_EQ(item.x2, item.x1);
    EXPECT_NEAR(item.y2, NormalDensity(item.x1), 1e-15);
  }
  const auto curve = d.Curve();
  ASSERT_EQ(curve.size(), 402u);  // the start and 401 samples
  EXPECT_EQ(curve[0].kind, ikMoveTo);
  EXPECT_EQ(curve[0].x1, -5);
  EXPECT_EQ(curve[1].x1, -5);
  EXPECT_EQ(curve.back().x1, 5);
  for (const auto& item : curve) EXPECT_EQ(item.color, SideChartLook::kCurve);
  const double z = d.result.value;
  ASSERT_EQ(d.LinesOf(kGrey), std::vector<double>{z});
  EXPECT_DOUBLE_EQ(d.chart.Items().Items().back().y2, NormalDensity(z) + 0.1);
  EXPECT_EQ(d.chart.Items().Items().back().y1, 0);
  EXPECT_EQ(d.chart.ChartColor(), SideChartLook::kValidChart);
}

// The hatched samples and the markers of each plot, on the ranges the tabs give.
TEST(SideChart, HatchesAndMarkersOfEveryPlot) {
  struct Case {
    const char* handler;
    std::vector<std::string> texts;
    Tail tail;
    ChartRange range;
    std::vector<double> hatch;
    int markers;
  };
  const Case cases[] = {
      {"niCritZProbChange",
       {"0.05"},
       Tail::kTwoSided,
       kNormal,
       Join(Samples(-200, -79), Samples(79, 200)),
       2},
      {"niProbZCritChange", {"1"}, Tail::kUpper, kT, Samples(41, 320), 1},
      {"niProbZCritChange", {"1"}, Tail::kLower, kT, Samples(-320, 39), 1},
      {"niProbXdfChange", {"5", "2"}, Tail::kUpper, kChi, Samples(81, 800), 1},
      {"niProbXdfChange", {"5", "0"}, Tail::kUpper, kChi, Samples(1, 800), 0},
      {"niCritXDFChange", {"5", "0.05"}, Tail::kUpper, kChi, Samples(443, 800), 1},
      {"niCritXDFChange",
       {"5", "0.05"},
       Tail::kTwoSided,
       kChi,
       Join(Samples(1, 33), Samples(514, 800)),
       2},
      {"niProbTDFChange", {"5", "2"}, Tail::kUpper, kT, Samples(81, 320), 1},
      {"niProbTDFChange", {"5", "-7"}, Tail::kUpper, kT, Samples(-279, 320), 1},
      {"niCritTDFChange",
       {"5", "0.05"},
       Tail::kTwoSided,
       kT,
       Join(Samples(-320, -103), Samples(103, 320)),
       2},
      {"niProbFdf1Change", {"5", "5", "2"}, Tail::kUpper, kF, Samples(81, 320), 1},
      {"niProbFdf1Change", {"5", "5", "0"}, Tail::kUpper, kF, Samples(1, 320), 0},
      {"niCritFdf1Change",
       {"5", "5", "0.05"},
       Tail::kTwoSided,
       kF,
       Join(Samples(1, 5), Samples(286, 320)),
       2},
      {"niCritFdf1Change", {"5", "5", "0.05"}, Tail::kLower, kF, Samples(1, 7), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + " " + c.texts.back());
    const Drawn d(c.handler, c.texts, c.tail, c.range);
    EXPECT_EQ(d.LinesOf(kRed), c.hatch);
    EXPECT_EQ(int(d.LinesOf(kGrey).size()), c.markers);
    EXPECT_EQ(d.chart.ScaleX(1).RangeLow(), c.range.x_low);  // every one fits its tab
    EXPECT_EQ(d.chart.ScaleX(1).RangeHigh(), c.range.x_high);
  }
}

// On a fitted range the samples follow the range: at most 800 intervals, one hatch line each.
TEST(SideChart, WideRangesKeepOneHatchLinePerSample) {
  const Drawn d("niProbXdfChange", {"20000", "20100"}, Tail::kUpper, kChi);
  const double low = d.chart.ScaleX(1).RangeLow(), high = d.chart.ScaleX(1).RangeHigh();
  EXPECT_GT(low, 19000);
  EXPECT_LT(high, 21000);
  const auto curve = d.Curve();
  EXPECT_LE(curve.size(), 802u);
  EXPECT_GE(curve.size(), 700u);
  const std::vector<double> hatch = d.LinesOf(kRed);
  ASSERT_FALSE(hatch.empty());
  EXPECT_GT(hatch.front(), 20100);
  const double step = (high - low) / 800;
  for (std::size_t i = 1; i < hatch.size(); ++i) EXPECT_NEAR(hatch[i] - hatch[i - 1], step, 1e-6);
}

// Each plot starts from an empty display list, so nothing piles up over many runs.
TEST(SideChart, EveryPlotStartsFromACleanChart) {
  Drawn d("niProbZCritChange", {"1"}, Tail::kUpper, kNormal);
  const std::size_t once = d.chart.ItemCount();
  for (int i = 0; i < 3; ++i) DrawSidePlot(d.chart, d.result.plot, d.fixed);
  EXPECT_EQ(d.chart.ItemCount(), once);
}

TEST(SideChart, NoticeGreysTheChartAndValidRunsRestoreIt) {
  Drawn d("niCritXDFChange", {"5", "0.05"}, Tail::kUpper, kChi);
  DrawSideInvalid(d.chart, "Invalid parameters");
  const TTextLabel& notice = d.chart.TextLabels(1);
  EXPECT_TRUE(notice.Visible());
  EXPECT_EQ(notice.Caption(), "Invalid parameters");
  EXPECT_EQ(notice.ColorBorder(), 0x808080u);
  EXPECT_EQ(notice.ColorBkg(), 0xF0FBFFu);
  EXPECT_DOUBLE_EQ(notice.PosX(), 10);
  EXPECT_DOUBLE_EQ(notice.PosY(), 0.2);
  EXPECT_EQ(d.chart.ChartColor(), 0xDDDDDDu);
  EXPECT_EQ(d.chart.ChartFrameColor(), 0x808080u);
  EXPECT_EQ(d.chart.ScaleX(1).ColorScale(), 0x808080u);
  EXPECT_EQ(d.chart.ItemCount(), 0u);

  DrawSidePlot(d.chart, d.result.plot, d.fixed);
  EXPECT_FALSE(d.chart.TextLabels(1).Visible());
  EXPECT_EQ(d.chart.ChartColor(), 0xFFFFFFu);
  EXPECT_EQ(d.chart.ChartFrameColor(), 0u);
  EXPECT_EQ(d.chart.ScaleY(1).ColorScale(), 0u);
}

// Far out on the axis the samples are still drawn: with the largest count of degrees of freedom
// the sample numbers pass any 32-bit range.
TEST(SideChart, TheLargestDegreesOfFreedomDrawTheirCurveAndTail) {
  const Drawn d("niCritXDFChange", {"2147483647", "0.05"}, Tail::kUpper, kChi);
  EXPECT_GT(d.chart.ScaleX(1).RangeLow(), 2.1e9);
  EXPECT_GE(d.Curve().size(), 700u);
  EXPECT_FALSE(d.LinesOf(kRed).empty());
}

// Labels of the tiny heights of wide densities (0.000002) get the margin their digits need, and
// the tab's own range gives it back.
TEST(SideChart, TheLeftMarginFollowsTheYLabelsDecimals) {
  Drawn d("niCritXDFChange", {"5", "0.05"}, Tail::kUpper, kChi);
  const int margin = d.chart.MarginLeft();
  const SideResult wide =
      FindTabSide("niCritXDFChange")
          ->compute(std::vector<std::optional<double>>{2147483647.0, 0.05}, Tail::kUpper);
  DrawSidePlot(d.chart, wide.plot, d.fixed);
  EXPECT_GT(d.chart.MarginLeft(), margin);
  DrawSidePlot(d.chart, d.result.plot, d.fixed);
  EXPECT_EQ(d.chart.MarginLeft(), margin);
}

TEST(SideChart, HugeRangesAreSampledWithinBounds) {
  const Drawn d("niCritZProbChange", {"0.05"}, Tail::kUpper, {-1e300, 0, 1e300, 0.5});
  EXPECT_LE(d.Curve().size(), 802u);
  EXPECT_EQ(d.chart.ScaleX(1).RangeHigh(), 1e300);
}

}  // namespace
}  // namespace stavik
