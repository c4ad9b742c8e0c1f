#pragma once

// Shared by the tests that hold the distributions against Boost.Math.

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace stavik::testing {

inline constexpr int kDegreesOfFreedom[] = {1, 2, 3, 5, 10, 30, 100, 1000};
inline constexpr double kProbabilities[] = {0.0005, 0.001, 0.005, 0.01,  0.025, 0.05,
                                            0.1,    0.25,  0.5,   0.75,  0.9,   0.95,
                                            0.975,  0.99,  0.995, 0.999, 0.9995};

inline constexpr double kCdfTolerance = 1e-7;
inline constexpr double kQuantileRelTolerance = 1e-6;

// The quantiles are polished to the precision of the probability they invert: relative 1e-12,
// plus for p close to 1 the rounding of the probability there (1e-16) over the density.
inline double QuantileTolerance(double exact, double density) {
  return 1e-12 * std::fabs(exact) + 4 * DBL_EPSILON / density;
}

}  // namespace stavik::testing
