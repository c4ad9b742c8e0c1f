// The charts' pictures in words, as each plot leaves them for screen readers.

#include "app/chart_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/distribution_plots.h"

namespace stavik {
namespace {

// Keeps only what a plot says about itself.
class DescribedChart : public PlotChart {
 public:
  void ClearGraph() override {}
  void ShowGraph() override {}
  void SetDataColor(Color) override {}
  void MoveTo(double, double) override {}
  void DrawTo(double, double) override {}
  void Line(double, double, double, double) override {}
  double RangeLowX() const override { return 0; }
  double RangeHighX() const override { return 20; }
  double RangeLowY() const override { return 0; }
  double RangeHighY() const override { return 0.4; }
  void SetChartColor(Color) override {}
  void SetFrameAndScaleColor(Color) override {}
  void ShowNotice(const NoticeLabel&) override {}
  void HideNotice() override {}
  void SetDescription(const std::string& text) override { description = text; }
  std::string description;
};

std::string Same(std::string_view key) {
  return key == "MSG_invalid_parameters" ? "Invalid parameters" : std::string(key);
}

struct Case {
  const char* what;
  std::function<void(DistributionPlots&)> plot;
  bool on_prob_chart;
  const char* words;
};

TEST(ChartWords, EachPlotSaysItsDensityTailsAndArea) {
  const Case cases[] = {
      {"the example of the chi-square tab", [](auto& p) { p.PlotChiSqProb(5, 7.5); }, true,
       "Chi-square density, 5 degrees of freedom; upper tail beyond 7.5 hatched; area 0.18603"},
      {"a one-sided normal probability", [](auto& p) { p.PlotNormalProb(true, 1); }, true,
       "Standard normal density; upper tail beyond 1 hatched; area 0.15866"},
      {"two-sided normal critical values", [](auto& p) { p.PlotNormalCrit(false, 1.959964); },
       false,
       "Standard normal density; tails below -1.95996 and beyond 1.95996 hatched; area 0.05"},
      {"two-sided chi-square critical values",
       [](auto& p) { p.PlotChiSqCrit(5, false, 0.831212, 12.8325); }, false,
       "Chi-square density, 5 degrees of freedom; tails below 0.831212 and beyond 12.8325 "
       "hatched; area 0.05"},
      {"one degree of freedom is singular", [](auto& p) { p.PlotTProb(1, 1); }, true,
       "Student's t density, 1 degree of freedom; upper tail beyond 1 hatched; area 0.25"},
      {"two degrees of freedom for F", [](auto& p) { p.PlotFProb(5, 5, 2); }, true,
       "F density, 5 and 5 degrees of freedom; upper tail beyond 2 hatched; area 0.23251"},
      {"F critical values on one side", [](auto& p) { p.PlotFCrit(3, 10, true, 0, 3.70826); },
       false,
       "F density, 3 and 10 degrees of freedom; upper tail beyond 3.70826 hatched; area 0.05"},
      // The whole positive axis lies beyond a negative statistic: the area is all of it.
      {"a statistic left of the density", [](auto& p) { p.PlotChiSqProb(3, -1); }, true,
       "Chi-square density, 3 degrees of freedom; upper tail beyond -1 hatched; area 1"},
      // Two tails of a negative bound overlap; the area cannot exceed the whole.
      {"overlapping tails", [](auto& p) { p.PlotNormalProb(false, -1); }, true,
       "Standard normal density; tails below 1 and beyond -1 hatched; area 1"},
      {"an invalid chart says why", [](auto& p) { p.SetProbChartInvalid(true); }, true,
       "Invalid parameters"},
  };
  for (const Case& c : cases) {
    DescribedChart prob, crit;
    DistributionPlots plots(prob, crit, Same);
    c.plot(plots);
    EXPECT_EQ((c.on_prob_chart ? prob : crit).description, c.words) << c.what;
    EXPECT_EQ((c.on_prob_chart ? crit : prob).description, "") << c.what;
  }
}

TEST(ChartWords, EveryWordGoesThroughTheTranslator) {
  auto upper = [](std::string_view key) {
    std::string text(key);
    for (char& ch : text) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  };
  EXPECT_EQ(DescribeChart({"F density", {2, 7}, 0.5, 4, 0.25}, upper),
            "F DENSITY, 2 AND 7 DEGREES OF FREEDOM; TAILS BELOW 0.5 AND BEYOND 4 HATCHED; "
            "AREA 0.25");
}

}  // namespace
}  // namespace stavik
