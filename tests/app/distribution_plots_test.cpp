// The plot operations on a recording chart: hatch lines by count and position, curves, markers,
// colours, the fixed range of the t probability plot, and the notice state.

#include "app/distribution_plots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "distributions/distributions.h"
#include "translation/babelfish.h"

namespace stavik {
namespace {

// Records what a plot puts into the display list, with the colour it was added in.
class RecordingChart : public PlotChart {
 public:
  // One display-list entry. A line uses both points, while MoveTo and DrawTo fill only x1 and y1
  // and leave the rest 0.
  struct Item {
    enum Kind { kLine, kMoveTo, kDrawTo } kind;
    Color color;
    double x1, y1, x2, y2;
  };

  // The range is fixed at construction; y runs from 0 to 0.5 unless given.
  RecordingChart(double x_low, double x_high, double y_low = 0, double y_high = 0.5)
      : x_low_(x_low), x_high_(x_high), y_low_(y_low), y_high_(y_high) {}

  // Counting clears lets tests check that every plot starts from an empty list.
  void ClearGraph() override {
    items.clear();
    ++clears;
  }
  void ShowGraph() override { ++shows; }
  void SetDataColor(Color c) override { color_ = c; }
  void MoveTo(double x, double y) override { items.push_back({Item::kMoveTo, color_, x, y, 0, 0}); }
  void DrawTo(double x, double y) override { items.push_back({Item::kDrawTo, color_, x, y, 0, 0}); }
  void Line(double x1, double y1, double x2, double y2) override {
    items.push_back({Item::kLine, color_, x1, y1, x2, y2});
  }
  double RangeLowX() const override { return x_low_; }
  double RangeHighX() const override { return x_high_; }
  double RangeLowY() const override { return y_low_; }
  double RangeHighY() const override { return y_high_; }
  void SetChartColor(Color c) override { chart_color = c; }
  void SetFrameAndScaleColor(Color c) override { frame_color = c; }
  // The last notice is kept for inspection, and HideNotice resets it.
  void ShowNotice(const NoticeLabel& n) override { notice = n; }
  void HideNotice() override { notice.reset(); }

  // The x positions of the lines of one colour, in order.
  std::vector<double> LinesOf(Color c) const {
    // Only x1 is collected, since hatch lines and markers are vertical.
    std::vector<double> xs;
    for (const Item& i : items)
      if (i.kind == Item::kLine && i.color == c) xs.push_back(i.x1);
    return xs;
  }
  // Every move and draw, in order, is the density curve.
  std::vector<Item> Curve() const {
    std::vector<Item> curve;
    for (const Item& i : items)
      if (i.kind != Item::kLine) curve.push_back(i);
    return curve;
  }

  std::vector<Item> items;
  int clears = 0, shows = 0;
  Color chart_color = 0xFFFFFF, frame_color = 0;
  std::optional<NoticeLabel> notice;

 private:
  Color color_ = 0;
  double x_low_, x_high_, y_low_, y_high_;
};

// Hatch lines and markers are told apart only by their colour.
constexpr Color kRed = DistributionPlots::kHatchColor;
constexpr Color kGrey = DistributionPlots::kMarkerColor;

// Sample positions i / 40 for i in [first, last].
std::vector<double> Samples(int first, int last) {
  std::vector<double> xs;
  // Dividing the integer index by 40.0 gives the exact doubles that EXPECT_EQ compares; for
  // example Samples(66, 200) gives the 135 values 1.65 to 5.0.
  for (int i = first; i <= last; ++i) xs.push_back(i / 40.0);
  return xs;
}
std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Fixture {
  // Both charts get the same range. They are declared before plots, which holds references to
  // them, and the translator is the identity.
  Fixture(double x_low, double x_high) : prob(x_low, x_high), crit(x_low, x_high) {}
  RecordingChart prob, crit;
  DistributionPlots plots{prob, crit, [](std::string_view key) { return std::string(key); }};
};

TEST(DistributionPlots, OneSidedNormalCriticalPlotOnMinusFiveToFive) {
  Fixture f(-5, 5);
  f.plots.PlotNormalCrit(true, 1.644854);
  const RecordingChart& c = f.crit;
  EXPECT_EQ(c.clears, 1);
  EXPECT_EQ(c.shows, 1);
  const std::vector<double> hatch = c.LinesOf(kRed);
  // At 40 samples per unit the first sample at or above 1.644854 is 66 / 40 = 1.65, and the last
  // is 200 / 40 = 5.0.
  ASSERT_EQ(hatch.size(), 135u);
  EXPECT_EQ(hatch, Samples(66, 200));  // 1.65 .. 5.0
  for (const auto& item : c.items) {
    if (item.color != kRed) continue;
    // Each hatch line rises vertically from 0 to the density at its sample.
    EXPECT_EQ(item.y1, 0);
    EXPECT_EQ(item.x2, item.x1);
    EXPECT_DOUBLE_EQ(item.y2, NormalDensity(item.x1));
  }
  const auto curve = c.Curve();
  // 10 units at 40 per unit give 401 samples from -5 to 5, after a MoveTo to -5.
  ASSERT_EQ(curve.size(), 402u);  // the start and 401 samples
  EXPECT_EQ(curve[0].kind, RecordingChart::Item::kMoveTo);
  EXPECT_EQ(curve[0].x1, -5);
  EXPECT_EQ(curve[1].x1, -5);
  EXPECT_EQ(curve.back().x1, 5);
  for (const auto& item : curve) EXPECT_EQ(item.color, DistributionPlots::kCurveColor);
  ASSERT_EQ(c.LinesOf(kGrey), std::vector<double>{1.644854});
  // The marker is added last and reaches 0.1 above the density at the critical value.
  EXPECT_DOUBLE_EQ(c.items.back().y2, NormalDensity(1.644854) + 0.1);
  EXPECT_EQ(c.items.back().y1, 0);
  EXPECT_EQ(f.prob.clears, 0);  // the other chart is not touched
}

// The hatched samples and the markers of each plot, on the ranges the tabs give.
TEST(DistributionPlots, HatchesAndMarkersOfEveryPlot) {
  // A range, a plot call, the chart it draws on, and the hatch and marker x positions expected
  // there.
  struct Case {
    const char* name;
    double x_low, x_high;
    void (*plot)(DistributionPlots&);
    bool on_prob;
    std::vector<double> hatch, markers;
  };
  // Hatches skip the sample at 0 and markers skip a value of 0. The lower hatch run comes before
  // the upper one, while markers list the upper value first. The t probability plot hatches only
  // within -6 to 6 whatever the chart range, so a marker at -7 lies outside it.
  const Case cases[] = {
      {"normal crit two-sided",
       -5,
       5,
       [](auto& p) { p.PlotNormalCrit(false, 1.959964); },
       false,
       Join(Samples(-200, -79), Samples(79, 200)),
       {1.959964, -1.959964}},
      {"normal prob",
       -8,
       8,
       [](auto& p) { p.PlotNormalProb(true, 1); },
       true,
       Samples(41, 320),
       {1}},
      {"chi-square prob",
       0,
       20,
       [](auto& p) { p.PlotChiSqProb(5, 2); },
       true,
       Samples(81, 800),
       {2}},
      {"chi-square prob at 0",
       0,
       20,
       [](auto& p) { p.PlotChiSqProb(5, 0); },
       true,
       Samples(1, 800),
       {}},
      {"chi-square crit one-sided",
       0,
       20,
       [](auto& p) { p.PlotChiSqCrit(5, true, 0.83121, 11.0705); },
       false,
       Samples(443, 800),
       {11.0705}},
      {"chi-square crit two-sided",
       0,
       20,
       [](auto& p) { p.PlotChiSqCrit(5, false, 0.83121, 12.8325); },
       false,
       Join(Samples(1, 33), Samples(514, 800)),
       {12.8325, 0.83121}},
      {"t prob, fixed range",
       -8,
       8,
       [](auto& p) { p.PlotTProb(5, 2); },
       true,
       Samples(81, 240),
       {2}},
      {"t prob, fixed on another range",
       -5,
       5,
       [](auto& p) { p.PlotTProb(5, -7); },
       true,
       Samples(-240, 240),
       {-7}},
      {"t crit two-sided",
       -8,
       8,
       [](auto& p) { p.PlotTCrit(5, false, 2.57058); },
       false,
       Join(Samples(-320, -103), Samples(103, 320)),
       {2.57058, -2.57058}},
      {"F prob", 0, 8, [](auto& p) { p.PlotFProb(5, 5, 2); }, true, Samples(81, 320), {2}},
      {"F prob at 0", 0, 8, [](auto& p) { p.PlotFProb(5, 5, 0); }, true, Samples(1, 320), {}},
      {"F crit two-sided",
       0,
       8,
       [](auto& p) { p.PlotFCrit(5, 5, false, 0.139931, 7.14638); },
       false,
       Join(Samples(1, 5), Samples(286, 320)),
       {7.14638, 0.139931}},
      {"F crit one-sided ignores the lower value",
       0,
       8,
       [](auto& p) { p.PlotFCrit(5, 5, true, 0.139931, 5.05033); },
       false,
       Samples(203, 320),
       {5.05033}},
      {"F crit marks only values above 0",
       0,
       8,
       [](auto& p) { p.PlotFCrit(5, 5, false, 0, 7.14638); },
       false,
       Samples(286, 320),
       {7.14638}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture per case keeps every chart's display list and counters separate.
    Fixture f(c.x_low, c.x_high);
    c.plot(f.plots);
    const RecordingChart& chart = c.on_prob ? f.prob : f.crit;
    EXPECT_EQ(chart.LinesOf(kRed), c.hatch);
    EXPECT_EQ(chart.LinesOf(kGrey), c.markers);
    // Each plot shows its chart exactly once.
    EXPECT_EQ(chart.shows, 1);
  }
}

TEST(DistributionPlots, CurvesFollowTheRangeExceptTheTProbabilityPlot) {
  Fixture f(0, 20);
  f.plots.PlotChiSqProb(5, 2);
  auto curve = f.prob.Curve();
  // The chi-square curve begins at sample 1, 0.025, and ends at 20, which makes 801 entries.
  EXPECT_EQ(curve.front().x1, 0.025);  // the start, then samples 1 .. 800
  EXPECT_EQ(curve.size(), 801u);
  EXPECT_EQ(curve.back().x1, 20);

  Fixture t(-5, 5);
  t.plots.PlotTProb(5, 2);
  curve = t.prob.Curve();
  // The t curve moves to -8 and then draws the 481 samples -6 to 6 wherever the chart's range
  // lies.
  ASSERT_EQ(curve.size(), 482u);  // from -8 straight to -6, then -6 .. 6
  EXPECT_EQ(curve[0].x1, -8);
  EXPECT_DOUBLE_EQ(curve[0].y1, TDensity(5, -8));
  EXPECT_EQ(curve[1].x1, -6);
  EXPECT_EQ(curve.back().x1, 6);
}

// Each plot starts from an empty display list, so nothing piles up over many runs.
TEST(DistributionPlots, EveryPlotStartsFromACleanChart) {
  Fixture f(-5, 5);
  f.plots.PlotNormalProb(true, 1);
  const std::size_t once = f.prob.items.size();
  for (int i = 0; i < 3; ++i) f.plots.PlotNormalProb(true, 1);
  EXPECT_EQ(f.prob.items.size(), once);
  // Four plots give four clears and an unchanged list size.
  EXPECT_EQ(f.prob.clears, 4);
}

TEST(DistributionPlots, NoticeGreysTheChartAndValidRunsRestoreIt) {
  Fixture f(0, 20);
  // Assigning replaces the chart object in place, so the reference held by plots now sees a y
  // range of 0 to 0.4.
  f.crit = RecordingChart(0, 20, 0, 0.4);
  f.plots.SetCritChartInvalid(true);
  ASSERT_TRUE(f.crit.notice.has_value());
  EXPECT_EQ(f.crit.notice->caption, "MSG_invalid_parameters");
  EXPECT_EQ(f.crit.notice->border, 0x808080u);
  EXPECT_EQ(f.crit.notice->background, 0xF0FBFFu);
  // The notice sits at the middle of the range: (0 + 20) / 2 and 0.4 / 2.
  EXPECT_DOUBLE_EQ(f.crit.notice->x, 10);
  EXPECT_DOUBLE_EQ(f.crit.notice->y, 0.2);
  EXPECT_EQ(f.crit.chart_color, 0xDDDDDDu);
  EXPECT_EQ(f.crit.frame_color, 0x808080u);
  // Raising the notice on the critical chart leaves the probability chart without one.
  EXPECT_FALSE(f.prob.notice.has_value());

  // Clearing the invalid state hides the notice and brings back the chart and frame colours.
  f.plots.SetCritChartInvalid(false);
  EXPECT_FALSE(f.crit.notice.has_value());
  EXPECT_EQ(f.crit.chart_color, 0xFFFFFFu);
  EXPECT_EQ(f.crit.frame_color, 0u);
}

// The notice's text comes from the translator: translated when the file has the key, the key
// itself when it does not.
TEST(DistributionPlots, NoticeTextIsTheTranslationOrTheKey) {
  // One translation file holds the notice's key, and the other is empty.
  for (const char* file : {"[MSG_invalid_parameters]=Ung\xFCltige Parameter|$$\n", ""}) {
    TBabelfish2000 translator;
    std::istringstream in(file);
    translator.LoadTranslations(in);
    RecordingChart prob(-5, 5), crit(-5, 5);
    DistributionPlots plots(prob, crit,
                            [&](std::string_view key) { return translator.TranslateText(key); });
    plots.SetProbChartInvalid(true);
    // *file is non-zero only for the file that holds the key.
    EXPECT_EQ(prob.notice->caption, *file ? "Ung\xFCltige Parameter" : "MSG_invalid_parameters");
  }
}

TEST(DistributionPlots, HugeRangesAreSampledWithinBounds) {
  Fixture f(-1e300, 1e300);
  // The marker at 1e300 is the range's upper end, so no sample lies beyond it.
  f.plots.PlotNormalCrit(true, 1e300);  // nothing to hatch; the loop stays finite
  EXPECT_TRUE(f.crit.LinesOf(kRed).empty());
  EXPECT_EQ(f.crit.shows, 1);
}

}  // namespace
}  // namespace stavik
