#include "app/side_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/rchart.h"

namespace stavik {

namespace {

ChartRange RangeOf(const TCustomRChart& c) {
  return {c.ScaleX(1).RangeLow(), c.ScaleY(1).RangeLow(), c.ScaleX(1).RangeHigh(),
          c.ScaleY(1).RangeHigh()};
}

// Every change of the chart's settings repaints the whole chart, axes and all: what already is
// as asked is left alone.
void SetLook(TCustomRChart& chart, bool valid) {
  const Color back = valid ? SideChartLook::kValidChart : SideChartLook::kInvalidChart;
  const Color frame = valid ? SideChartLook::kValidFrame : SideChartLook::kInvalidFrame;
  if (chart.ChartColor() != back) chart.SetChartColor(back);
  if (chart.ChartFrameColor() != frame) chart.SetChartFrameColor(frame);
  for (TScaleProps* scale :
       {static_cast<TScaleProps*>(&chart.ScaleX(1)), static_cast<TScaleProps*>(&chart.ScaleY(1))}) {
    if (scale->ColorScale() != frame) scale->SetColorScale(frame);
    scale->GetFont().SetColor(frame);
  }
  TTextLabel& notice = chart.TextLabels(1);
  if (valid && notice.Visible()) notice.SetVisible(false);
}

// The y axis's decimals: one on the tabs' own heights; on a fitted one those of its round step
// (0.05 high shows 0.01, 0.02, ...), automatic where more than three would crowd the margin.
int YDecimals(const ChartRange& r, const ChartRange& fixed) {
  if (r.y_high == fixed.y_high) return 1;
  const int decimals = std::max(1, int(std::ceil(-std::log10(RoundStep(r.y_high - r.y_low)))));
  return decimals > 3 ? -2 : decimals;
}

void SetRange(TCustomRChart& chart, const ChartRange& r, const ChartRange& fixed) {
  if (RangeOf(chart) != r) chart.SetRange(1, r.x_low, r.y_low, r.x_high, r.y_high);
  const int y_decimals = YDecimals(r, fixed);
  if (chart.ScaleY(1).DecPlaces() != y_decimals) chart.ScaleY(1).SetDecPlaces(y_decimals);
}

// Sample i stands for x = i / per_unit; the nearest sample to x, held within +-1e6 samples.
long NearestSample(double x, double per_unit) {
  const double scaled = std::clamp(x * per_unit, -1e6, 1e6);
  return std::lround(std::nearbyint(scaled));
}

}  // namespace

void DrawSidePlot(TCustomRChart& chart, const SidePlot& plot, const ChartRange& fixed) {
  const ChartRange r = FitChartRange(plot, fixed);
  SetRange(chart, r, fixed);
  SetLook(chart, true);
  const Distribution& d = plot.distribution;
  const double per_unit = SamplesPerUnit(r.x_high - r.x_low);
  // The densities on the positive axis start at the first sample right of 0, where they are
  // finite; the others at the left end of the range.
  const long first = d.Positive() ? std::max(1L, NearestSample(r.x_low, per_unit))
                                  : NearestSample(r.x_low, per_unit);
  const long last = NearestSample(r.x_high, per_unit);
  auto x_of = [per_unit](long i) { return double(i) / per_unit; };

  // Each sample's density once, for its hatch line and the curve.
  thread_local std::vector<double> density;
  density.clear();
  for (long i = first; i <= last; ++i) density.push_back(d.Density(x_of(i)));

  chart.ClearGraph();
  chart.SetDataColor(SideChartLook::kHatch);
  for (long i = first; i <= last; ++i) {
    const double x = x_of(i);
    if (x < plot.hatch_below || x > plot.hatch_above) chart.Line(x, 0, x, density[i - first]);
  }
  chart.SetDataColor(SideChartLook::kCurve);
  const double start = d.Positive() ? x_of(first) : r.x_low;
  chart.MoveTo(start, d.Density(start));
  for (long i = first; i <= last; ++i) chart.DrawTo(x_of(i), density[i - first]);
  chart.SetDataColor(SideChartLook::kMarker);
  const double overshoot =
      r.y_high == fixed.y_high ? SideChartLook::kMarkerOvershoot : (r.y_high - r.y_low) / 5;
  for (int i = 0; i < plot.marker_count; ++i) {
    const double m = plot.markers[i];
    chart.Line(m, 0, m, d.Density(m) + overshoot);
  }
  chart.ShowGraph();
}

void DrawSideInvalid(TCustomRChart& chart, const std::string& notice) {
  chart.ClearGraph();
  SetLook(chart, false);
  const ChartRange r = RangeOf(chart);
  TTextLabel& label = chart.TextLabels(1);
  label.SetCaption(notice);
  label.SetColorBorder(SideChartLook::kNoticeBorder);
  label.SetColorBkg(SideChartLook::kNoticeBackground);
  label.SetMode(tlBox);
  label.SetAttachToData(tlamBoth);
  label.SetPosX((r.x_low + r.x_high) / 2);
  label.SetPosY((r.y_low + r.y_high) / 2);
  label.SetVerticalAlignment(vaCenter);
  label.SetVisible(true);
  chart.ShowGraph();
}

}  // namespace stavik
