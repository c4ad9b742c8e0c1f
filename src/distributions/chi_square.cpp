#include "distributions/chi_square.h"

#include <cmath>
#include <numbers>

#include "distributions/gamma_beta.h"
#include "distributions/normal.h"
#include "distributions/quantile_search.h"

namespace stavik {

namespace {

constexpr double kWilsonHilferty = 0.2222222222222222;  // 2/9
constexpr double kBracketFactor = 0.2;
constexpr double kMinStartMagnitude = 0.1;

}  // namespace

double ChiSqCdf(int df, double x) {
  return IncGammaP(df / 2.0, x / 2);
}

double ChiSqDensity(int df, double x) {
  if (!(x > 0) || df < 1) return 0;
  // The derivative of P(df / 2, x / 2): its prefactor (x/2)^a e^(-x/2) / gamma(a), over x. A
  // chart asks for hundreds of points of one df in a row: its shape is worked out once.
  thread_local int shape_df = 0;
  thread_local detail::GammaShape shape;
  if (df != shape_df) {
    shape = detail::MakeGammaShape(df / 2.0);
    shape_df = df;
  }
  return detail::IncGammaPrefactor(shape, x / 2) / x;
}

double ChiSqQuantileApprox(int df, double p) {
  if (!(p > 0 && p < 1) || df < 1) return 0;
  const double z = detail::NormalQuantileSearch(p);
  const double c = kWilsonHilferty / df;
  const double r = z * std::sqrt(c) + (1 - c);
  const double x0 = df * r * r * r;
  return x0 < 0 ? 0 : x0;
}

namespace {

// The quantile with the probability `tail` below it (`lower`) or above it, for tail <= 0.5: the
// smaller tail, which keeps its relative precision however small it is.
double ChiSqQuantileFromTail(int df, bool lower, double tail) {
  // The normal quantile with the same tail starts the search: from 1 - tail it would be lost.
  const double z = lower ? detail::NormalQuantileSearch(tail) : -detail::NormalQuantileSearch(tail);
  const double c = kWilsonHilferty / df;
  const double r = z * std::sqrt(c) + (1 - c);
  const double s0 = std::fmax(df * r * r * r, 0);
  const double w = std::fmax(std::fabs(s0), kMinStartMagnitude);
  const detail::GammaShape shape = detail::MakeGammaShape(df / 2.0);
  // The search needs a rising function: the upper tail enters it negated.
  const auto cdf = [&shape, lower](double x) {
    const detail::Tails tails = detail::IncGammaTails(shape, x / 2, detail::kCoarsePrecision);
    return lower ? tails.lower : -tails.upper;
  };
  // The bracket may be widened below 0, where the probability is 0; for a tiny p that already
  // lies within the tolerance, and a chi-square value is never negative.
  const double x = detail::SearchQuantile(cdf, lower ? tail : -tail, s0 - kBracketFactor * w,
                                          s0 + kBracketFactor * w);
  const auto point = [&shape, lower](double v) {
    const detail::Tails tails = detail::IncGammaTails(shape, v / 2);
    // The density is the prefactor over v.
    return detail::TailPoint{lower ? tails.lower : tails.upper, tails.ln_prefactor,
                             (shape.a - 1) / v - 0.5};
  };
  return detail::PolishQuantile(point, !lower, tail, x);
}

}  // namespace

double ChiSqQuantile(int df, double p) {
  if (!(p > 0 && p < 1) || df < 1) return 0;
  // 1 - p is exact for p above one half.
  return p <= 0.5 ? ChiSqQuantileFromTail(df, true, p) : ChiSqQuantileFromTail(df, false, 1 - p);
}

double ChiSqQuantileUpper(int df, double alpha) {
  if (!(alpha > 0 && alpha < 1) || df < 1) return 0;
  return alpha <= 0.5 ? ChiSqQuantileFromTail(df, false, alpha)
                      : ChiSqQuantileFromTail(df, true, 1 - alpha);
}

}  // namespace stavik
