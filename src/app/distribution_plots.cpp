#include "app/distribution_plots.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "app/chart_words.h"
#include "distributions/distributions.h"

namespace stavik {

namespace {

// Sample numbers i stand for x = i / 40.
double SampleX(int i) {
  return double(i) / DistributionPlots::kSamplesPerUnit;
}

// The sample number nearest to x (ties to even). Limited to x within +-2500, far beyond the
// ranges of the window's charts (20 at most), so that the conversion is always defined and a
// plot never grows past a few hundred thousand items.
int NearestSample(double x) {
  constexpr double kLimit = 100000;
  const double scaled = x * DistributionPlots::kSamplesPerUnit;
  if (!(scaled > -kLimit)) return int(-kLimit);
  if (!(scaled < kLimit)) return int(kLimit);
  return int(std::nearbyint(scaled));
}

struct Samples {
  int first, last;
};

// What one plot draws: the density, the samples it hatches and draws, where the curve starts,
// and the markers.
template <class Density, class Hatched>
void Plot(PlotChart& chart, Density f, Samples samples, Hatched hatched, double curve_start,
          std::initializer_list<double> markers) {
  chart.ClearGraph();
  chart.SetDataColor(DistributionPlots::kHatchColor);
  for (int i = samples.first; i <= samples.last; ++i) {
    const double x = SampleX(i);
    if (hatched(x)) chart.Line(x, 0, x, f(x));
  }
  chart.SetDataColor(DistributionPlots::kCurveColor);
  chart.MoveTo(curve_start, f(curve_start));
  for (int i = samples.first; i <= samples.last; ++i) {
    const double x = SampleX(i);
    chart.DrawTo(x, f(x));
  }
  chart.SetDataColor(DistributionPlots::kMarkerColor);
  for (double m : markers) chart.Line(m, 0, m, f(m) + DistributionPlots::kMarkerOvershoot);
  chart.ShowGraph();
}

// The samples of the chart's whole x range, and those from the first one right of 0 (densities
// on the positive axis only).
Samples WholeRange(const PlotChart& chart) {
  return {NearestSample(chart.RangeLowX()), NearestSample(chart.RangeHighX())};
}
Samples PositiveRange(const PlotChart& chart) {
  return {1, NearestSample(chart.RangeHighX())};
}

// Where the curves of the positive densities start: the first sample, where they are finite.
constexpr double kPositiveStart = 1.0 / DistributionPlots::kSamplesPerUnit;

// The lower bound of a two-sided hatch; none for one tail.
std::optional<double> Lower(bool one_sided, double low) {
  if (one_sided) return std::nullopt;
  return low;
}

}  // namespace

DistributionPlots::DistributionPlots(PlotChart& prob, PlotChart& crit, Translate translate)
    : prob_(prob), crit_(crit), translate_(std::move(translate)) {}

void DistributionPlots::PlotNormalProb(bool one_sided, double x) {
  auto hatched = [&](double xi) { return xi > x || (!one_sided && xi < -x); };
  const double start = prob_.RangeLowX();
  Describe(prob_, {"Standard normal density",
                   {},
                   Lower(one_sided, -x),
                   x,
                   NormalCdf(-x) + (one_sided ? 0 : NormalCdf(-x))});
  if (one_sided) return Plot(prob_, NormalDensity, WholeRange(prob_), hatched, start, {x});
  Plot(prob_, NormalDensity, WholeRange(prob_), hatched, start, {x, -x});
}

void DistributionPlots::PlotNormalCrit(bool one_sided, double x) {
  auto hatched = [&](double xi) { return xi > x || (!one_sided && xi < -x); };
  const double start = crit_.RangeLowX();
  Describe(crit_, {"Standard normal density",
                   {},
                   Lower(one_sided, -x),
                   x,
                   NormalCdf(-x) + (one_sided ? 0 : NormalCdf(-x))});
  if (one_sided) return Plot(crit_, NormalDensity, WholeRange(crit_), hatched, start, {x});
  Plot(crit_, NormalDensity, WholeRange(crit_), hatched, start, {x, -x});
}

void DistributionPlots::PlotChiSqProb(int df, double x) {
  auto f = [df](double xi) { return ChiSqDensity(df, xi); };
  auto hatched = [&](double xi) { return xi > x; };
  Describe(prob_, {"Chi-square density", {df}, std::nullopt, x, 1 - ChiSqCdf(df, x)});
  if (x > 0) return Plot(prob_, f, PositiveRange(prob_), hatched, kPositiveStart, {x});
  Plot(prob_, f, PositiveRange(prob_), hatched, kPositiveStart, {});
}

void DistributionPlots::PlotChiSqCrit(int df, bool one_sided, double low, double high) {
  auto f = [df](double xi) { return ChiSqDensity(df, xi); };
  auto hatched = [&](double xi) { return xi > high || (!one_sided && xi < low); };
  Describe(crit_, {"Chi-square density",
                   {df},
                   Lower(one_sided, low),
                   high,
                   1 - ChiSqCdf(df, high) + (one_sided ? 0 : ChiSqCdf(df, low))});
  if (one_sided) return Plot(crit_, f, PositiveRange(crit_), hatched, kPositiveStart, {high});
  Plot(crit_, f, PositiveRange(crit_), hatched, kPositiveStart, {high, low});
}

// The t probability plot keeps its own range, -6 to 6 behind a straight start from -8, whatever
// the chart shows.
void DistributionPlots::PlotTProb(int df, double x) {
  auto f = [df](double xi) { return TDensity(df, xi); };
  auto hatched = [&](double xi) { return xi > x; };
  Describe(prob_, {"Student's t density", {df}, std::nullopt, x, TCdf(df, -x)});
  Plot(prob_, f, {-6 * kSamplesPerUnit, 6 * kSamplesPerUnit}, hatched, -8, {x});
}

void DistributionPlots::PlotTCrit(int df, bool one_sided, double x) {
  auto f = [df](double xi) { return TDensity(df, xi); };
  auto hatched = [&](double xi) { return xi > x || (!one_sided && xi < -x); };
  const double start = crit_.RangeLowX();
  Describe(crit_, {"Student's t density",
                   {df},
                   Lower(one_sided, -x),
                   x,
                   TCdf(df, -x) + (one_sided ? 0 : TCdf(df, -x))});
  if (one_sided) return Plot(crit_, f, WholeRange(crit_), hatched, start, {x});
  Plot(crit_, f, WholeRange(crit_), hatched, start, {x, -x});
}

void DistributionPlots::PlotFProb(int df1, int df2, double x) {
  auto f = [df1, df2](double xi) { return FDensity(df1, df2, xi); };
  auto hatched = [&](double xi) { return xi > x; };
  Describe(prob_, {"F density", {df1, df2}, std::nullopt, x, 1 - FCdf(df1, df2, x)});
  if (x > 0) return Plot(prob_, f, PositiveRange(prob_), hatched, kPositiveStart, {x});
  Plot(prob_, f, PositiveRange(prob_), hatched, kPositiveStart, {});
}

void DistributionPlots::PlotFCrit(int df1, int df2, bool one_sided, double low, double high) {
  auto f = [df1, df2](double xi) { return FDensity(df1, df2, xi); };
  auto hatched = [&](double xi) { return (!one_sided && xi < low) || xi > high; };
  Describe(crit_, {"F density",
                   {df1, df2},
                   Lower(one_sided, low),
                   high,
                   1 - FCdf(df1, df2, high) + (one_sided ? 0 : FCdf(df1, df2, low))});
  const bool mark_high = high > 0;
  const bool mark_low = !one_sided && low > 0;
  const Samples samples = PositiveRange(crit_);
  if (mark_high && mark_low) return Plot(crit_, f, samples, hatched, kPositiveStart, {high, low});
  if (mark_high) return Plot(crit_, f, samples, hatched, kPositiveStart, {high});
  if (mark_low) return Plot(crit_, f, samples, hatched, kPositiveStart, {low});
  Plot(crit_, f, samples, hatched, kPositiveStart, {});
}

void DistributionPlots::Describe(PlotChart& chart, const ChartWords& words) {
  chart.SetDescription(DescribeChart(words, translate_));
}

void DistributionPlots::SetProbChartInvalid(bool invalid) {
  SetInvalid(prob_, invalid);
}

void DistributionPlots::SetCritChartInvalid(bool invalid) {
  SetInvalid(crit_, invalid);
}

// Greyed, with the notice boxed at the middle of the plot area; or white and black again. The
// chart shows the change with its next ShowGraph.
void DistributionPlots::SetInvalid(PlotChart& chart, bool invalid) {
  chart.SetChartColor(invalid ? kInvalidChartColor : kValidChartColor);
  chart.SetFrameAndScaleColor(invalid ? kInvalidFrameColor : kValidFrameColor);
  if (!invalid) return chart.HideNotice();
  NoticeLabel notice;
  notice.caption = translate_("MSG_invalid_parameters");
  chart.SetDescription(notice.caption);
  notice.border = kNoticeBorder;
  notice.background = kNoticeBackground;
  notice.x = (chart.RangeLowX() + chart.RangeHighX()) / 2;
  notice.y = (chart.RangeLowY() + chart.RangeHighY()) / 2;
  chart.ShowNotice(notice);
}

void DistributionPlots::ClearGraph(CalcChart chart) {
  Chart(chart).ClearGraph();
}

void DistributionPlots::ShowGraph(CalcChart chart) {
  Chart(chart).ShowGraph();
}

}  // namespace stavik
