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
// (0.05 high shows 0.01, 0.02, ...).
int YDecimals(const ChartRange& r, const ChartRange& fixed) {
  if (r.y_high == fixed.y_high) return 1;
  const int decimals = int(std::ceil(-std::log10(RoundStep(r.y_high - r.y_low))));
  return std::clamp(decimals, 1, 8);
}

// The left margin holds labels of up to three decimals; each further one widens it by a digit,
// and narrowing the labels gives the width back, so the tabs' ranges keep the chart's own margin.
constexpr int kMarginDecimals = 3;
constexpr int kDigitWidth = 6;

void SetRange(TCustomRChart& chart, const ChartRange& r, const ChartRange& fixed) {
  if (RangeOf(chart) != r) chart.SetRange(1, r.x_low, r.y_low, r.x_high, r.y_high);
  const int y_decimals = YDecimals(r, fixed);
  const int old_decimals = chart.ScaleY(1).DecPlaces();
  if (old_decimals == y_decimals) return;
  const int widen = std::max(y_decimals, kMarginDecimals) - std::max(old_decimals, kMarginDecimals);
  if (widen != 0) chart.SetMarginLeft(chart.MarginLeft() + widen * kDigitWidth);
  chart.ScaleY(1).SetDecPlaces(y_decimals);
}

// Sample i stands for x = i / per_unit, so that the hatch lines keep their places when the range
// moves. A range holds at most this many samples (the wide ones hold far fewer).
constexpr long kMaxSamples = 4000;

void DrawSamples(TCustomRChart& chart, const SidePlot& plot, const ChartRange& r,
                 const ChartRange& fixed) {
  const Distribution& d = plot.distribution;
  const double per_unit = SamplesPerUnit(r.x_high - r.x_low);
  // The densities on the positive axis start at the first sample right of 0, where they are
  // finite; the others at the left end of the range.
  // The densities on the positive axis start at the first sample right of 0, where they are
  // finite; the others at the left end of the range. Sample numbers are doubles: far out (a
  // chi-square with two thousand million degrees of freedom) they pass any integer type's range.
  const double low_sample = std::nearbyint(r.x_low * per_unit);
  const double first = d.Positive() ? std::max(1.0, low_sample) : low_sample;
  const double span = std::nearbyint(r.x_high * per_unit) - first;
  const long count =
      std::isfinite(span) ? long(std::clamp(span, -1.0, double(kMaxSamples))) + 1 : 0;
  auto x_of = [per_unit, first](long k) { return (first + double(k)) / per_unit; };

  // Each sample's density once, for its hatch line and the curve.
  thread_local std::vector<double> density;
  density.clear();
  for (long k = 0; k < count; ++k) density.push_back(d.Density(x_of(k)));

  chart.ClearGraph();
  chart.SetDataColor(SideChartLook::kHatch);
  for (long k = 0; k < count; ++k) {
    const double x = x_of(k);
    if (x < plot.hatch_below || x > plot.hatch_above) chart.Line(x, 0, x, density[k]);
  }
  chart.SetDataColor(SideChartLook::kCurve);
  const double start = d.Positive() ? x_of(0) : r.x_low;
  chart.MoveTo(start, d.Density(start));
  for (long k = 0; k < count; ++k) chart.DrawTo(x_of(k), density[k]);
  chart.SetDataColor(SideChartLook::kMarker);
  const double overshoot =
      r.y_high == fixed.y_high ? SideChartLook::kMarkerOvershoot : (r.y_high - r.y_low) / 5;
  for (int i = 0; i < plot.marker_count; ++i) {
    const double m = plot.markers[i];
    chart.Line(m, 0, m, d.Density(m) + overshoot);
  }
  chart.ShowGraph();
}

}  // namespace

// The range and the look at once (they are the chart's settings, which anyone may read); the
// samples when the chart is shown: a tab switched past computes none.
void DrawSidePlot(TCustomRChart& chart, const SidePlot& plot, const ChartRange& fixed) {
  const ChartRange r = FitChartRange(plot, fixed);
  SetRange(chart, r, fixed);
  SetLook(chart, true);
  chart.DrawWhenShown([plot, r, fixed](TCustomRChart& c) { DrawSamples(c, plot, r, fixed); });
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
