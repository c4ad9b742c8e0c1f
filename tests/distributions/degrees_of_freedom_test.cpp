/*
 * Checks how a real degrees-of-freedom value becomes an int. It is rounded to nearest with ties to
 * even, clamped to INT_MIN or INT_MAX beyond the int range, and NaN gives 0.
 */
#include "distributions/degrees_of_freedom.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace stavik {
namespace {

TEST(ToDegreesOfFreedom, RoundsToNearestWithTiesToEven) {
  struct Case {
    double value;
    int expected;
  };
  // 2147483646.5 is exactly representable as a double, so its tie goes to the even value
  // 2147483646.
  const Case cases[] = {{5, 5},   {4.4, 4},  {4.6, 5},   {0.5, 0}, {1.5, 2},
                        {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {0.3, 0}, {2147483646.5, 2147483646}};
  for (const Case& c : cases) EXPECT_EQ(ToDegreesOfFreedom(c.value), c.expected) << c.value;
}

TEST(ToDegreesOfFreedom, ClampsBeyondTheIntegerRange) {
  // 2147483647.4 rounds to INT_MAX itself, and every value above it clamps there.
  EXPECT_EQ(ToDegreesOfFreedom(2147483647.4), INT_MAX);
  EXPECT_EQ(ToDegreesOfFreedom(2147483648.0), INT_MAX);
  EXPECT_EQ(ToDegreesOfFreedom(1e10), INT_MAX);
  EXPECT_EQ(ToDegreesOfFreedom(DBL_MAX), INT_MAX);
  EXPECT_EQ(ToDegreesOfFreedom(INFINITY), INT_MAX);
  EXPECT_EQ(ToDegreesOfFreedom(-1e300), INT_MIN);
  EXPECT_EQ(ToDegreesOfFreedom(-INFINITY), INT_MIN);
  EXPECT_EQ(ToDegreesOfFreedom(NAN), 0);
}

}  // namespace
}  // namespace stavik
