#include "distributions/normal.h"

#include <cmath>
#include <numbers>

#include "distributions/quantile_search.h"

namespace stavik {

namespace {

constexpr double kInvSqrtTwoPi = 0.3989422804014327;
constexpr double kLnInvSqrtTwoPi = -0.91893853320467274178;
constexpr double kTolerance = 1e-8;
constexpr double kBracketFactor = 0.1;
constexpr double kMinStartMagnitude = 0.1;

// Close to 1 the probability is resolved only to the spacing of doubles there, so for p above
// 1 - 1e-8 or so the relative tolerance cannot be met. The bracket is at least 0.02 wide and at
// most about 8 (|z| stays below 38), so 100 halvings take it far below the spacing of doubles:
// the search then returns the last midpoint, and the polish after it finishes the work.
constexpr int kMaxNormalBisectionSteps = 100;

// The probability beyond |z| on one side, 0.5 * Q(1/2, z^2 / 2), formed directly so that it
// keeps its relative precision far out in the tail (as 0.5 * (1 - P) it would be lost to
// rounding below about 1e-9). Q(1/2, h) is the complementary error function of sqrt(h), which
// the standard library gives to the last bit in a fraction of the time the continued fraction
// takes, and every quantile search starts from this distribution.
double NormalTail(double z) {
  return 0.5 * std::erfc(std::fabs(z) / std::numbers::sqrt2);
}

}  // namespace

double NormalDensity(double x) {
  return std::exp(-0.5 * x * x) * kInvSqrtTwoPi;
}

double NormalCdf(double z) {
  if (std::isnan(z)) return z;
  const double tail = NormalTail(z);
  return z > 0 ? 1 - tail : tail;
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

double detail::NormalQuantileSearch(double p) {
  if (!(p > 0 && p < 1)) return 0;
  const double z0 = NormalQuantileApprox(p);
  const double w = std::fmax(std::fabs(z0), kMinStartMagnitude);
  // The approximation's error is far below 0.01, so the root lies inside this bracket.
  double lo = z0 - kBracketFactor * w;
  double hi = z0 + kBracketFactor * w;
  double mid = z0;
  for (int step = 0; step < kMaxNormalBisectionSteps; ++step) {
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

double NormalQuantile(double p) {
  if (!(p > 0 && p < 1)) return 0;
  const double mid = detail::NormalQuantileSearch(p);
  if (p == 0.5) return 0;
  // Then polished on |z| and the tail beyond it, the smaller one, to the last digits.
  const auto tail = [](double u) {
    return detail::TailPoint{NormalTail(u), std::log(u) - 0.5 * u * u + kLnInvSqrtTwoPi, -u};
  };
  const double u = detail::PolishQuantile(tail, true, std::fmin(p, 1 - p), std::fabs(mid));
  return p < 0.5 ? -u : u;
}

double NormalQuantileUpper(double alpha) {
  // By symmetry the value with alpha above it is minus the one with alpha below it.
  return -NormalQuantile(alpha);
}

}  // namespace stavik
