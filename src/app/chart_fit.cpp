#include "app/chart_fit.h"

#include <algorithm>
#include <cmath>

#include "distributions/distributions.h"

namespace stavik {

namespace {

// Markers beyond this are held here for the range, so that its arithmetic stays finite; the
// largest inputs lie at 1.7e308.
constexpr double kLargestEnd = 1e300;

double Held(double x) {
  return std::clamp(x, -kLargestEnd, kLargestEnd);
}

// The largest density on [low, high]: the peak where the mode lies inside, else the density at
// the end nearer the mode (every density here rises to its mode and falls after it).
std::optional<double> PeakWithin(const Distribution& d, double low, double high) {
  const double mode = d.Mode();
  if (mode < low) return d.Density(low);
  if (mode > high) return d.Density(high);
  return d.Peak();
}

// The quantile at p for a range's ends, where a few parts in a thousand do not show once the
// ends are rounded to steps: the start values of the quantile searches without the searches,
// which take most of a key press at large degrees of freedom. F has no start value of its own.
double RangeQuantile(const Distribution& d, double p) {
  switch (d.family) {
    case Family::kNormal:
      return NormalQuantileApprox(p);
    case Family::kChiSq:
      return ChiSqQuantileApprox(d.df1, p);
    case Family::kT:
      return TQuantileApprox(d.df1, p);
    case Family::kF:
      break;
  }
  return p <= 0.5 ? d.LowerQuantile(p) : d.UpperQuantile(1 - p);
}

}  // namespace

double SamplesPerUnit(double span) {
  constexpr double kPerUnit = 40;
  constexpr double kMostSamples = 800;
  if (!(span > 0)) return kPerUnit;
  return std::min(kPerUnit, kMostSamples / span);
}

double RoundStep(double span) {
  if (!(span > 0) || !std::isfinite(span)) return 1;
  const double raw = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0}) {
    if (raw <= m * power * 1.25) return m * power;
  }
  return 10 * power;
}

double RoundUp(double v) {
  if (!(v > 0) || !std::isfinite(v)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0}) {
    if (v <= m * power * (1 + 1e-12)) return m * power;
  }
  return 10 * power;
}

ChartRange FitChartRange(const SidePlot& plot, const ChartRange& fixed) {
  const Distribution& d = plot.distribution;
  auto inside = [&](double x) { return x >= fixed.x_low && x <= fixed.x_high; };
  // The 5 % and 95 % quantiles lie inside exactly when at most 5 % lies beyond each end: two
  // cumulative probabilities, far cheaper than two quantile searches.
  bool x_fits = d.Lower(fixed.x_low) <= 0.05 && d.Upper(fixed.x_high) <= 0.05;
  for (int i = 0; i < plot.marker_count; ++i) x_fits = x_fits && inside(plot.markers[i]);
  const std::optional<double> peak = d.Peak();
  if (x_fits && (!peak || *peak <= fixed.y_high)) return fixed;

  ChartRange r = fixed;
  if (!x_fits) {
    // Heavy tails (t and F with few degrees of freedom) reach far before 99.5 %: the density's
    // part ends at twice the 95 % quantile at most, which still shows the curve to near zero.
    double high = std::min(RangeQuantile(d, 0.995), 2 * RangeQuantile(d, 0.95));
    double low = d.Positive() ? RangeQuantile(d, 0.005) : -high;
    // A marker keeps a little room from the frame, where it would hide in the frame's line.
    double marker_low = low, marker_high = high;
    for (int i = 0; i < plot.marker_count; ++i) {
      marker_low = std::min(marker_low, Held(plot.markers[i]));
      marker_high = std::max(marker_high, Held(plot.markers[i]));
    }
    const double room = (marker_high - marker_low) / 40;
    if (marker_low < low) low = marker_low - room;
    if (marker_high > high) high = marker_high + room;
    if (d.Positive()) {
      low = std::max(low, 0.0);
    } else {
      high = std::max(high, -low);
      low = -high;
    }
    const double step = RoundStep(high - low);
    r.x_low = std::floor(low / step) * step;
    r.x_high = std::ceil(high / step) * step;
    if (!(r.x_high > r.x_low)) r.x_high = r.x_low + step;
  }
  const std::optional<double> shown_peak = PeakWithin(d, r.x_low, r.x_high);
  if (shown_peak && *shown_peak > 0) r.y_high = RoundUp(*shown_peak * 1.1);
  return r;
}

}  // namespace stavik
