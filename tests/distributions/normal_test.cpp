/*
 * Checks NormalCdf, NormalDensity, NormalQuantile and NormalQuantileApprox against known values
 * and Boost.Math's standard normal, using the shared tolerances from oracle.h. It covers
 * saturation for huge statistics, the 0 returned for probabilities outside the open interval (0,
 * 1), full precision for tiny probabilities, and finite quantiles next to 1.
 */
#include "distributions/normal.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <cfloat>
#include <cmath>

#include "oracle.h"

namespace stavik {
namespace {

using testing::kCdfTolerance;
using testing::kProbabilities;
using testing::kQuantileRelTolerance;

TEST(NormalCdf, KnownValues) {
  // Compared exactly: at the centre the result must be one half to the bit.
  EXPECT_EQ(NormalCdf(0), 0.5);
  EXPECT_NEAR(NormalCdf(1), 0.8413447, 5e-8);
  EXPECT_NEAR(1 - NormalCdf(1), 0.1586553, 5e-8);
}

TEST(NormalCdf, AgreesWithBoost) {
  const boost::math::normal normal;
  // The step 0.125 is exact in binary, so the loop hits -8, 0 and 8 exactly and makes 129
  // evaluations.
  for (double z = -8; z <= 8; z += 0.125) {
    SCOPED_TRACE(z);
    EXPECT_NEAR(NormalCdf(z), boost::math::cdf(normal, z), kCdfTolerance);
  }
}

TEST(NormalCdf, HugeStatisticsGiveTheLimits) {
  // 0.5 * z * z overflows beyond 1.3e154.
  for (double z : {40.0, 1e154, 1e200, DBL_MAX, HUGE_VAL}) {
    SCOPED_TRACE(z);
    EXPECT_EQ(NormalCdf(z), 1);
    EXPECT_EQ(NormalCdf(-z), 0);
  }
}

TEST(NormalDensity, KnownValuesAndTails) {
  // 1 / sqrt(2 pi) compared exactly, not within a tolerance.
  EXPECT_EQ(NormalDensity(0), 0.3989422804014327);
  EXPECT_NEAR(NormalDensity(1.5), boost::math::pdf(boost::math::normal(), 1.5), 1e-15);
  // Far out the density underflows to exactly 0 on both sides rather than becoming NaN.
  EXPECT_EQ(NormalDensity(1e200), 0);
  EXPECT_EQ(NormalDensity(-DBL_MAX), 0);
}

TEST(NormalQuantile, KnownValues) {
  EXPECT_NEAR(NormalQuantile(0.95), 1.64485, 5e-6);
  EXPECT_NEAR(NormalQuantile(0.975), 1.95996, 5e-6);
  EXPECT_NEAR(NormalQuantile(0.05), -1.64485, 5e-6);
  EXPECT_NEAR(NormalQuantile(0.5), 0, 1e-8);
}

TEST(NormalQuantile, OutsideTheOpenIntervalIsZero) {
  // 1 - 1e-20 rounds to exactly 1.0 and so counts as outside; NaN must also give 0, not propagate.
  for (double p : {0.0, 1.0, 1.5, -0.5, 1 - 1e-20, std::nan("")}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(NormalQuantile(p), 0);
    EXPECT_EQ(NormalQuantileApprox(p), 0);
  }
}

TEST(NormalQuantile, AgreesWithBoost) {
  const boost::math::normal normal;
  for (double p : kProbabilities) {
    SCOPED_TRACE(p);
    const double exact = boost::math::quantile(normal, p);
    // The 1e-8 floor covers p = 0.5, where exact is 0 and a purely relative bound would demand an
    // exact zero.
    EXPECT_NEAR(NormalQuantile(p), exact,
                std::fmax(kQuantileRelTolerance * std::fabs(exact), 1e-8));
  }
}

TEST(NormalQuantileApprox, StaysWithinItsPublishedError) {
  const boost::math::normal normal;
  for (double p : {1e-15, 0.001, 0.2, 0.5, 0.8, 0.999, 1 - 1e-15}) {
    SCOPED_TRACE(p);
    // An absolute bound of 4.5e-4 applies from 1e-15 to 1 - 1e-15.
    EXPECT_NEAR(NormalQuantileApprox(p), boost::math::quantile(normal, p), 4.5e-4);
  }
}

TEST(NormalQuantile, TinyProbabilitiesAreExact) {
  // The search alone cannot resolve these (it once ended up to 10% off below 1e-17); the polish
  // after it works on the tail probability, which keeps its relative precision down to the
  // smallest doubles.
  const boost::math::normal normal;
  for (double p : {1e-9, 1e-12, 1e-15, 1e-20, 1e-100, 1e-300, DBL_MIN}) {
    SCOPED_TRACE(p);
    const double z = NormalQuantile(p);
    const double exact = boost::math::quantile(normal, p);
    EXPECT_NEAR(z, exact, 1e-12 * std::fabs(exact));
  }
  // 5e-324 is the smallest subnormal; here only finiteness is required.
  EXPECT_TRUE(std::isfinite(NormalQuantile(5e-324)));
}

TEST(NormalQuantile, ProbabilitiesNextToOneStayFinite) {
  // 1 - DBL_EPSILON / 2 is the largest double below 1; the quantile there must stay finite and
  // between 5 and 9.
  for (double p : {1 - 1e-9, 1 - 1e-12, 1 - 1e-15, 1 - DBL_EPSILON / 2}) {
    SCOPED_TRACE(p);
    const double z = NormalQuantile(p);
    ASSERT_TRUE(std::isfinite(z));
    EXPECT_GT(z, 5);
    EXPECT_LT(z, 9);
  }
}

}  // namespace
}  // namespace stavik
