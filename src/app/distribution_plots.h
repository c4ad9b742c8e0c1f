#pragma once
// The plot requests of the calculation handlers, carried out on the two charts: each plot draws
// the density of its distribution, hatches the area that the answer refers to with vertical red
// lines at every 1/40 of an x unit, and marks the statistic or critical values with grey lines
// reaching 0.1 above the curve. An invalid side greys its chart and shows a boxed notice.

#include <functional>
#include <string>
#include <string_view>

#include "app/calc_interfaces.h"
#include "app/plot_chart.h"

namespace stavik {

struct ChartWords;

class DistributionPlots : public PlotSink {
 public:
  // Looks a text up by its key (the translator's rule: a missing key gives the key itself).
  using Translate = std::function<std::string(std::string_view key)>;

  static constexpr Color kHatchColor = 0x0000FF;   // red
  static constexpr Color kCurveColor = 0x800000;   // navy
  static constexpr Color kMarkerColor = 0x808080;  // grey
  static constexpr Color kValidChartColor = 0xFFFFFF;
  static constexpr Color kInvalidChartColor = 0xDDDDDD;
  static constexpr Color kValidFrameColor = 0x000000;
  static constexpr Color kInvalidFrameColor = 0x808080;
  static constexpr Color kNoticeBorder = 0x808080;
  static constexpr Color kNoticeBackground = 0xF0FBFF;
  // Samples per x unit.
  static constexpr int kSamplesPerUnit = 40;
  // How far a marker reaches above the curve.
  static constexpr double kMarkerOvershoot = 0.1;

  // The charts are borrowed: `prob` is the probability side's, `crit` the critical side's.
  DistributionPlots(PlotChart& prob, PlotChart& crit, Translate translate);

  void PlotNormalProb(bool one_sided, double x) override;
  void PlotNormalCrit(bool one_sided, double x) override;
  void PlotChiSqProb(int df, double x) override;
  void PlotChiSqCrit(int df, bool one_sided, double low, double high) override;
  void PlotTProb(int df, double x) override;
  void PlotTCrit(int df, bool one_sided, double x) override;
  void PlotFProb(int df1, int df2, double x) override;
  void PlotFCrit(int df1, int df2, bool one_sided, double low, double high) override;
  void SetProbChartInvalid(bool invalid) override;
  void SetCritChartInvalid(bool invalid) override;
  void ClearGraph(CalcChart chart) override;
  void ShowGraph(CalcChart chart) override;

 private:
  PlotChart& Chart(CalcChart chart) { return chart == CalcChart::kProb ? prob_ : crit_; }
  void SetInvalid(PlotChart& chart, bool invalid);
  // Puts the plot into words for screen readers.
  void Describe(PlotChart& chart, const ChartWords& words);

  PlotChart& prob_;
  PlotChart& crit_;
  Translate translate_;
};

}  // namespace stavik
