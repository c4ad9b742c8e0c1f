#pragma once

// The bracket-and-bisect search shared by the chi-square, t and F quantiles: widen the start
// bracket until the cumulative probability at its ends lies on either side of p, then bisect
// until the probability at the midpoint is within 1e-8 of p. Its result is then polished
// (PolishQuantile) until it is as precise as the probability itself: 1e-8 on the probability is
// 1e-8 / density on the quantile, which in a thin tail changes the digits shown.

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

// The tail probability of a quantile polish at a point u, the logarithm of u times the magnitude
// of its derivative (the density), and the derivative of the density's logarithm, which turns a
// Newton step into a Halley step. u times the density is the derivative of the tail along ln(u),
// which the steps in a tail need, and the power term of the special functions beneath (so it
// costs no logarithm of its own). It enters by its logarithm because far out in a power-law tail
// the density is below the smallest normal double (1e-323 at F = 2e215 with df 1 and 1) while
// the tail is not: as a double it would keep only a few bits, and the steps taken from it would
// stop the polish at a relative 1e-5.
struct TailPoint {
  double tail = 0;
  double ln_scaled_density = -HUGE_VAL;
  double log_density_slope = 0;
};

// Beyond this many polish steps the probability cannot be resolved any further (it is 0 or 1
// throughout, or noisy at the level of its last bits); the last point is the answer.
constexpr int kMaxPolishSteps = 100;

// A Halley step that changes the tail probability by this relative amount leaves an error of
// about its cube, a Newton step one of about its square: either way the next point is exact to
// the last bits, and the polish ends without evaluating it. After the search one step is
// usually all it takes.
constexpr double kHalleyConverged = 1e-5;
constexpr double kNewtonConverged = 1e-8;

// The next point to try inside the bracket [lo, hi] of a positive variable (hi may be infinite),
// splitting it geometrically while its ends lie orders of magnitude apart.
inline double SplitBracket(double lo, double hi) {
  constexpr double kJump = 1e8;
  if (std::isinf(hi)) return lo > 0 ? std::fmin(lo * kJump, DBL_MAX) : 1;
  if (lo == 0) return hi / kJump;
  if (hi > 4 * lo) return std::sqrt(lo) * std::sqrt(hi);
  return lo / 2 + hi / 2;
}

// Carries a quantile on from the search's result u to the precision of the probability: finds
// u > 0 where tail(u).tail equals target, the tail falling as u grows when `decreasing`, rising
// otherwise. Near the centre it takes Halley steps on the probability; in a tail, on the logarithm
// of the probability over the logarithm of u, which are exact for the power-law and nearly so for
// the exponential tails of these distributions, so even a start far out in the tail comes in
// within a few steps. A step that would leave the bracket of points seen on either side splits it
// instead, so the polish always ends.
template <typename TailFn>
double PolishQuantile(const TailFn& tail, bool decreasing, double target, double u) {
  double lo = 0, hi = HUGE_VAL;
  for (int step = 0; step < kMaxPolishSteps; ++step) {
    if (!(u > lo && u < hi)) u = SplitBracket(lo, hi);
    const TailPoint point = tail(u);
    const double t = point.tail;
    if (std::fabs(t - target) <= 4 * DBL_EPSILON * target) return u;
    if (decreasing == (t > target)) {
      lo = u;
    } else {
      hi = u;
    }
    const double sign = decreasing ? -1 : 1;
    double next = NAN;
    bool converged = false;
    if (t > 0 && std::isfinite(point.ln_scaled_density)) {
      // With g the function whose root is sought, g' its slope and c = g'' / g', Newton's step
      // is -g / g' and Halley's that over 1 + step * c / 2.
      double slope = 0, step = 0, curvature = 0;
      if (t > 0.1 && target > 0.1) {
        slope = sign * std::exp(point.ln_scaled_density) / u;  // g = tail - target in u
        step = -(t - target) / slope;
        curvature = point.log_density_slope;
      } else {
        // g = ln(tail / target) in ln(u), whose slope u density / tail is formed from the
        // logarithms, so that it holds its precision where the density is subnormal.
        const double ln_t = std::log(t);
        slope = sign * std::exp(point.ln_scaled_density - ln_t);
        // ln(tail / target) from the ratio: as the difference of two logarithms near -690 it
        // would be off by 1e-13, and so would the quantile.
        const double ratio = t / target;
        const double log_ratio =
            std::isfinite(ratio) && ratio > 0 ? std::log(ratio) : ln_t - std::log(target);
        step = -log_ratio / slope;
        curvature = 1 + u * point.log_density_slope - slope;
      }
      const bool halley = std::fabs(step * curvature) < 1;
      if (halley) step /= 1 + step * curvature / 2;
      // The relative change of the tail probability the step expects.
      const double change =
          t > 0.1 && target > 0.1 ? std::fabs(step * slope) / target : std::fabs(step * slope);
      converged = change < (halley ? kHalleyConverged : kNewtonConverged);
      if (t > 0.1 && target > 0.1) {
        next = u + step;
      } else {
        next = u * std::exp(std::fmin(std::fmax(step, -1500), 1500));
      }
    }
    if (!(next > lo && next < hi)) {
      next = SplitBracket(lo, hi);
    } else if (converged) {
      return next;
    }
    if (next == u || !(next > lo && next < hi)) return u;  // the bracket cannot shrink further
    u = next;
  }
  return u;
}

}  // namespace stavik::detail
