#pragma once

// Shared by the tests that hold the distributions against Boost.Math.

#include <algorithm>
#include <cmath>

namespace stavik::testing {

inline constexpr int kDegreesOfFreedom[] = {1, 2, 3, 5, 10, 30, 100, 1000};
inline constexpr double kProbabilities[] = {0.0005, 0.001, 0.005, 0.01,  0.025, 0.05,
                                            0.1,    0.25,  0.5,   0.75,  0.9,   0.95,
                                            0.975,  0.99,  0.995, 0.999, 0.9995};

inline constexpr double kCdfTolerance = 1e-7;
inline constexpr double kQuantileRelTolerance = 1e-6;

// The quantile searches stop once the probability at the midpoint is within 1e-8 of p, so the
// quantile itself may be off by up to 1e-8 divided by the density there. In thin tails (p of 0.01
// or below, or 0.999 and above, with few degrees of freedom) that exceeds 1e-6 of the quantile,
// up to 4e-5 for chi-square with one degree of freedom at p = 0.0005: there the bound the search
// can reach is tested instead, with a margin for the curvature of the probability.
inline double QuantileTolerance(double exact, double density) {
  constexpr double kSearchTolerance = 1e-8;
  return std::max(kQuantileRelTolerance * std::fabs(exact), 1.5 * kSearchTolerance / density);
}

}  // namespace stavik::testing
