#pragma once

// The bracket-and-bisect search shared by the chi-square, t and F quantiles: widen the start
// bracket until the cumulative probability at its ends lies on either side of p, then bisect
// until the probability at the midpoint is within 1e-8 of p.

#include <cfloat>
#include <cmath>

namespace stavik::detail {

constexpr double kQuantileTolerance = 1e-8;

// The bracket grows by half its width in each pass and its ends are held within the finite
// doubles, so after about 1800 passes every cumulative probability has reached its limit (0 on
// the left, 1 on the right) and the widening ends by itself; this cap only guards a start
// bracket of zero width.
constexpr int kMaxWideningPasses = 4000;

// From any finite bracket, halving reaches two adjacent doubles in fewer than 2100 steps. A
// probability that cannot be resolved to the tolerance (it jumps across p, or is p's neighbour
// in the far tail) would otherwise keep the bisection going for ever.
constexpr int kMaxBisectionSteps = 2200;

// Finds x with cdf(x) = p, starting from the bracket [lo, hi]. Expects p inside (0, 1).
template <typename Cdf>
double SearchQuantile(const Cdf& cdf, double p, double lo, double hi) {
  // A bound of 0 counts as not set; the tightest bound seen on each side of p while widening.
  double saved_hi = 0;
  double saved_lo = 0;
  // A bound that did not move keeps its probability; only a moved bound is evaluated again.
  double cl = cdf(lo);
  double ch = cdf(hi);
  for (int pass = 0; pass < kMaxWideningPasses; ++pass) {
    const bool widen_lo = cl >= p;
    const bool widen_hi = ch <= p;
    if (!widen_lo && !widen_hi) break;
    if (widen_lo) {
      saved_hi = lo;
      lo = std::fmax(lo - std::fabs(hi - lo) / 2, -DBL_MAX);
    }
    if (widen_hi) {
      saved_lo = hi;
      hi = std::fmin(hi + std::fabs(hi - lo) / 2, DBL_MAX);
    }
    if (widen_lo) cl = cdf(lo);
    if (widen_hi) ch = cdf(hi);
  }
  if (saved_hi != 0) hi = saved_hi;
  if (saved_lo != 0) lo = saved_lo;

  double mid = lo;
  for (int step = 0; step < kMaxBisectionSteps; ++step) {
    mid = lo / 2 + hi / 2;  // the same as (lo + hi) / 2, but cannot overflow
    const double v = cdf(mid);
    if (std::fabs(v - p) < kQuantileTolerance) break;
    if (mid == lo || mid == hi) break;  // nothing left to halve
    if (v > p) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return mid;
}

}  // namespace stavik::detail
