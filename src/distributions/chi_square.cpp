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
  const double half = df / 2.0;
  return std::exp((half - 1) * std::log(x) - x / 2 - half * std::numbers::ln2 - LnGamma(half));
}

double ChiSqQuantileApprox(int df, double p) {
  if (!(p > 0 && p < 1) || df < 1) return 0;
  const double z = NormalQuantile(p);
  const double c = kWilsonHilferty / df;
  const double r = z * std::sqrt(c) + (1 - c);
  const double x0 = df * r * r * r;
  return x0 < 0 ? 0 : x0;
}

double ChiSqQuantile(int df, double p) {
  if (!(p > 0 && p < 1) || df < 1) return 0;
  const double s0 = ChiSqQuantileApprox(df, p);
  const double w = std::fmax(std::fabs(s0), kMinStartMagnitude);
  const double a = df / 2.0;
  const double ln_gamma_a = LnGamma(a);
  const auto cdf = [a, ln_gamma_a](double x) {
    return detail::IncGammaPWith(a, x / 2, ln_gamma_a);
  };
  // The bracket may be widened below 0, where the probability is 0; for a tiny p that already
  // lies within the tolerance, and a chi-square value is never negative.
  return std::fmax(detail::SearchQuantile(cdf, p, s0 - kBracketFactor * w, s0 + kBracketFactor * w),
                   0);
}

}  // namespace stavik
