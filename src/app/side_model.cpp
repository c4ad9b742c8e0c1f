#include "app/side_model.h"

#include <algorithm>
#include <cmath>

#include "distributions/distributions.h"
#include "distributions/gamma_beta.h"
#include "numtext/float_reader.h"

namespace stavik {

namespace {

bool IsProbability(double p) {
  return p > 0 && p < 1;
}

// The chi-square density, from its power term (t/2)^a e^(-t/2) / gamma(a) with a = df / 2, written
// around the mode as exp(a (ln(1 + u) - u) + ln_norm) with u = t / (2a) - 1, so that no huge terms
// cancel at large df. The library's density also forms the incomplete gamma function on the way,
// which costs a plot of 800 samples most of a key press at large df; this one agrees with it to
// about 1e-12.
double ChiSqPlotDensity(int df, double x) {
  if (!(x > 0) || df < 1) return 0;
  const double a = df / 2.0;
  // ln(a^a e^-a / gamma(a)): directly for small a, from Stirling's series for larger ones.
  const double ln_norm =
      a < 10 ? a * std::log(a) - a - LnGamma(a)
             : 0.5 * std::log(a) - 0.91893853320467274178 -
                   (1 / (12 * a) - 1 / (360 * a * a * a) + 1 / (1260 * std::pow(a, 5)));
  const double u = x / 2 / a - 1;
  return std::exp(a * detail::Log1pMinusX(u) + ln_norm) / x;
}

}  // namespace

double Distribution::Density(double x) const {
  switch (family) {
    case Family::kNormal:
      return NormalDensity(x);
    case Family::kChiSq:
      return ChiSqPlotDensity(df1, x);
    case Family::kT:
      return TDensity(df1, x);
    case Family::kF:
      return FDensity(df1, df2, x);
  }
  return 0;
}

double Distribution::Lower(double x) const {
  switch (family) {
    case Family::kNormal:
      return NormalCdf(x);
    case Family::kChiSq:
      return ChiSqCdf(df1, x);
    case Family::kT:
      return TCdf(df1, x);
    case Family::kF:
      return FCdf(df1, df2, x);
  }
  return 0;
}

// Each upper tail keeps its relative precision far out, where 1 - Lower would leave only zeros:
// the symmetric ones by reflection, chi-square from the complement the incomplete gamma function
// forms itself, F as the lower tail of 1 / X, which is F with the degrees of freedom swapped.
double Distribution::Upper(double x) const {
  switch (family) {
    case Family::kNormal:
      return NormalCdf(-x);
    case Family::kT:
      return TCdf(df1, -x);
    case Family::kChiSq:
      if (!(x > 0)) return 1;
      if (std::isinf(x)) return 0;
      return detail::IncGammaTails(detail::MakeGammaShape(df1 / 2.0), x / 2).upper;
    case Family::kF:
      if (!(x > 0)) return 1;
      if (std::isinf(x)) return 0;
      return FCdf(df2, df1, 1 / x);
  }
  return 0;
}

// The symmetric ones reflect the upper quantile, exact for the tiniest p; the others search the
// smaller tail, from which the other end is formed exactly (1 - p is exact for p >= 0.5).
double Distribution::LowerQuantile(double p) const {
  switch (family) {
    case Family::kNormal:
      return -NormalQuantileUpper(p);
    case Family::kT:
      return -TQuantileUpper(df1, p);
    case Family::kChiSq:
      return p <= 0.5 ? ChiSqQuantile(df1, p) : ChiSqQuantileUpper(df1, 1 - p);
    case Family::kF:
      return p <= 0.5 ? FQuantile(df1, df2, p) : FQuantileUpper(df1, df2, 1 - p);
  }
  return 0;
}

double Distribution::UpperQuantile(double a) const {
  switch (family) {
    case Family::kNormal:
      return NormalQuantileUpper(a);
    case Family::kT:
      return TQuantileUpper(df1, a);
    case Family::kChiSq:
      return ChiSqQuantileUpper(df1, a);
    case Family::kF:
      return FQuantileUpper(df1, df2, a);
  }
  return 0;
}

std::optional<double> Distribution::Peak() const {
  switch (family) {
    case Family::kNormal:
      return NormalDensity(0);
    case Family::kT:
      return TDensity(df1, 0);
    case Family::kChiSq:
      if (df1 < 2) return std::nullopt;
      // The mode is df - 2; with two degrees of freedom the density falls from 1/2 at 0.
      return df1 == 2 ? 0.5 : ChiSqDensity(df1, Mode());
    case Family::kF: {
      if (df1 < 2) return std::nullopt;
      if (df1 == 2) return 1.0;  // falling from 1 at 0
      return FDensity(df1, df2, Mode());
    }
  }
  return std::nullopt;
}

double Distribution::Mode() const {
  switch (family) {
    case Family::kNormal:
    case Family::kT:
      return 0;
    case Family::kChiSq:
      return std::max(df1 - 2.0, 0.0);
    case Family::kF:
      return df1 > 2 ? (df1 - 2.0) / df1 * (df2 / (df2 + 2.0)) : 0;
  }
  return 0;
}

std::optional<double> ReadNumber(std::string_view text) {
  if (!IsFloatText(text, true, dsBoth)) return std::nullopt;
  int position = 1;
  return ReadFloatText(text, true, dsBoth, position);
}

std::optional<int> DegreesOfFreedom(std::optional<double> value) {
  constexpr double kLargest = 2147483647.0;
  if (!value || !(*value >= 1 && *value <= kLargest) || *value != std::nearbyint(*value)) {
    return std::nullopt;
  }
  return int(*value);
}

namespace {

// A marker on an axis that has one; chi-square and F have none at or left of 0.
void Mark(SidePlot& plot, double x) {
  if (!plot.distribution.Positive() || x > 0) plot.AddMarker(x);
}

}  // namespace

SideResult ProbabilitySide(const Distribution& d, std::optional<double> x, Tail tail) {
  SideResult r;
  r.plot.distribution = d;
  if (!x || std::isnan(*x) || (d.Positive() && !(*x >= 0))) return r;
  const double s = *x;
  SidePlot& plot = r.plot;
  switch (tail) {
    case Tail::kUpper:
      r.value = d.Upper(s);
      plot.hatch_above = s;
      Mark(plot, s);
      break;
    case Tail::kLower:
      r.value = d.Lower(s);
      plot.hatch_below = s;
      Mark(plot, s);
      break;
    case Tail::kTwoSided:
      if (!d.Positive()) {
        const double a = std::fabs(s);
        r.value = 2 * d.Upper(a);
        plot.hatch_below = -a;
        plot.hatch_above = a;
        Mark(plot, a);
        Mark(plot, -a);
      } else {
        const double lower = d.Lower(s);
        const double upper = d.Upper(s);
        r.value = 2 * std::min(lower, upper);
        // The opposite tail with the same probability; none when that probability is 0.
        if (upper <= lower) {
          plot.hatch_above = s;
          if (upper > 0) plot.hatch_below = d.LowerQuantile(upper);
        } else {
          plot.hatch_below = s;
          if (lower > 0) plot.hatch_above = d.UpperQuantile(lower);
        }
        if (std::isfinite(plot.hatch_above)) Mark(plot, plot.hatch_above);
        if (std::isfinite(plot.hatch_below)) Mark(plot, plot.hatch_below);
      }
      break;
  }
  r.valid = std::isfinite(r.value);
  return r;
}

SideResult CriticalSide(const Distribution& d, std::optional<double> alpha, Tail tail) {
  SideResult r;
  r.plot.distribution = d;
  r.level_in_range = alpha && IsProbability(*alpha);
  if (!r.level_in_range) return r;
  SidePlot& plot = r.plot;
  switch (tail) {
    case Tail::kUpper:
      r.value = plot.hatch_above = d.UpperQuantile(*alpha);
      Mark(plot, r.value);
      break;
    case Tail::kLower:
      r.value = plot.hatch_below = d.LowerQuantile(*alpha);
      Mark(plot, r.value);
      break;
    case Tail::kTwoSided: {
      // Halving the smallest doubles gives 0, which has no critical value.
      const double half = *alpha / 2;
      if (!IsProbability(half)) return r;
      r.value = plot.hatch_above = d.UpperQuantile(half);
      r.low_value = plot.hatch_below = d.LowerQuantile(half);
      Mark(plot, r.value);
      Mark(plot, *r.low_value);
      break;
    }
  }
  // A critical value beyond the largest double (t or F far out) has nothing to show.
  r.valid = std::isfinite(r.value) && (!r.low_value || std::isfinite(*r.low_value));
  return r;
}

}  // namespace stavik
