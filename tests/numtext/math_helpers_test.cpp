/*
 * Log10 must be exact enough that its floor is the exact power for every power of ten from 1e-300
 * to 1e300, and it throws EMathError for zero, negative values and NaN. FloorInt rounds toward
 * minus infinity into int64, saturates at the type limits and maps NaN to 0.
 */
#include "numtext/math_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace stavik {
namespace {

TEST(Log10, PowersOfTenAreExact) {
  for (int power = -300; power <= 300; ++power) {
    EXPECT_EQ(FloorInt(Log10(std::pow(10.0, power))), power) << power;
  }
  EXPECT_NEAR(Log10(2), 0.30102999566398120, 1e-16);
}

TEST(Log10, NonPositiveArgumentsRaise) {
  for (const double bad : {0.0, -0.0, -1.0, -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    // Only EMathError is caught, so an exception of another type escapes and fails the test, and
    // returning normally is reported by ADD_FAILURE. The message text must match exactly.
    try {
      Log10(bad);
      ADD_FAILURE() << "no error for " << bad;
    } catch (const EMathError& error) {
      EXPECT_STREQ(error.what(), "logarithm: invalid argument");
    }
  }
}

TEST(FloorInt, TableOfCases) {
  struct Case {
    double value;
    std::int64_t expected;
  };
  const Case cases[] = {
      {2.5, 2},
      {-2.5, -3},
      {2.0, 2},
      {-2.0, -2},
      {0.7, 0},
      {-0.2, -1},
      {-0.0, 0},
      {1e300, std::numeric_limits<std::int64_t>::max()},
      {-1e300, std::numeric_limits<std::int64_t>::min()},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {4503599627370497.0, 4503599627370497},  // beyond 2^52 every double is whole
  };
  for (const Case& c : cases) EXPECT_EQ(FloorInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace stavik
