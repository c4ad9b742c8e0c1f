#include "distributions/normal.h"

#include <cmath>

#include "distributions/gamma_beta.h"

namespace stavik {

namespace {

constexpr double kInvSqrtTwoPi = 0.3989422804014327;
constexpr double kTolerance = 1e-8;
constexpr double kBracketFactor = 0.1;
constexpr double kMinStartMagnitude = 0.1;

// NormalCdf of a strongly negative z is 0.5 * (1 - P) with P close to 1, so below p of about
// 1e-9 it cannot meet the relative tolerance, and below about 1e-17 it is 0 throughout the
// bracket. The bracket is at least 0.02 wide and at most about 8 (|z| stays below 38), so 100
// halvings take it far below the spacing of doubles: the search then returns the last midpoint.
constexpr int kMaxBisectionSteps = 100;

}  // namespace

double NormalDensity(double x) {
  return std::exp(-0.5 * x * x) * kInvSqrtTwoPi;
}

double NormalCdf(double z) {
  static const double ln_gamma_half = LnGamma(0.5);  // the quantile search calls this often
  const double h = 0.5 * z * z;  // infinite for |z| beyond 1.3e154; IncGammaP gives 1 there
  const double p = detail::IncGammaPWith(0.5, h, ln_gamma_half);
  return z > 0 ? 0.5 * (1 + p) : 0.5 * (1 - p);
}

double NormalQuantileApprox(double p) {
  if (!(p > 0 && p < 1)) return 0;
  // The tail beyond the quantile, 1 - q, is taken straight from p rather than formed as
  // 1 - (1 - p), which is 0 for p below 1e-16 and would make the logarithm infinite.
  const double tail = p >= 0.5 ? 1 - p : p;
  const double sign = p >= 0.5 ? 1 : -1;
  const double t2 = -2 * std::log(tail);
  const double t = std::sqrt(t2);
  const double r = t - (2.515517 + 0.802853 * t + 0.010328 * t2) /
                           (1 + 1.432788 * t + 0.189269 * t2 + 0.001308 * t2 * t);
  return sign * r;
}

double NormalQuantile(double p) {
  if (!(p > 0 && p < 1)) return 0;
  const double z0 = NormalQuantileApprox(p);
  const double w = std::fmax(std::fabs(z0), kMinStartMagnitude);
  // The approximation's error is far below 0.01, so the root lies inside this bracket.
  double lo = z0 - kBracketFactor * w;
  double hi = z0 + kBracketFactor * w;
  double mid = z0;
  for (int step = 0; step < kMaxBisectionSteps; ++step) {
    mid = (hi + lo) / 2;
    const double f = NormalCdf(mid);
    if (std::fabs(f - p) / p < kTolerance) break;
    if (f > p) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return mid;
}

}  // namespace stavik
