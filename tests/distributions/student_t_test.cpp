/*
 * Checks TCdf, TDensity, TQuantile and TQuantileApprox against known values and Boost.Math's
 * students_t over the shared degrees of freedom and probabilities from oracle.h. It pins the
 * behaviour for non-positive degrees of freedom and out-of-range p, keeps extreme-tail quantiles
 * finite and on the correct side of zero, and compares INT_MAX degrees of freedom with the normal
 * limit.
 */
#include "distributions/student_t.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/students_t.hpp>
#include <cfloat>
#include <climits>
#include <cmath>

#include "oracle.h"

namespace stavik {
namespace {

using testing::kCdfTolerance;
using testing::kDegreesOfFreedom;
using testing::kProbabilities;
using testing::QuantileTolerance;

TEST(TQuantile, KnownValues) {
  EXPECT_NEAR(TQuantile(5, 0.95), 2.01505, 5e-6);
  EXPECT_NEAR(TQuantile(5, 0.975), 2.57058, 5e-6);
  // With one degree of freedom the quantile is tan(pi (p - 0.5)), here tan(0.475 pi), about
  // 12.7062, hence the wider bound.
  EXPECT_NEAR(TQuantile(1, 0.975), 12.7062, 5e-5);
  // The approximation differs from the exact 2.01505 by about 8e-5 and is antisymmetric in p.
  EXPECT_NEAR(TQuantileApprox(5, 0.95), 2.01497, 5e-6);
  EXPECT_NEAR(TQuantileApprox(5, 0.05), -2.01497, 5e-6);
}

TEST(TCdf, KnownValues) {
  EXPECT_NEAR(1 - TCdf(5, 2), 0.050970, 5e-7);
  // Cauchy case: 0.5 + atan(1) / pi = 0.75.
  EXPECT_NEAR(TCdf(1, 1), 0.75, 5e-10);
  // Exactly one half at t = 0 for every listed df, INT_MAX included.
  for (int df : {1, 2, 7, 1000, INT_MAX}) EXPECT_EQ(TCdf(df, 0), 0.5) << df;
}

TEST(TDensity, KnownValues) {
  EXPECT_NEAR(TDensity(5, 0), 0.379607, 5e-7);
  EXPECT_NEAR(TDensity(3, -1.7), boost::math::pdf(boost::math::students_t(3), -1.7), 1e-9);
}

TEST(TQuantile, OutsideTheDomainIsZero) {
  for (double p : {0.0, 1.0, 1 - 1e-20, 2.0, std::nan("")}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(TQuantile(5, p), 0);
    EXPECT_EQ(TQuantileApprox(5, p), 0);
  }
  // Non-positive df, down to INT_MIN, make both quantile functions return 0.
  for (int df : {0, -1, INT_MIN}) {
    SCOPED_TRACE(df);
    EXPECT_EQ(TQuantile(df, 0.95), 0);
    EXPECT_EQ(TQuantileApprox(df, 0.95), 0);
  }
}

TEST(TCdf, NoDegreesOfFreedomGivesOneHalf) {
  // The limit as df shrinks to 0: all probability moves out to the infinities, evenly.
  for (int df : {0, -1, INT_MIN}) {
    for (double t : {-5.0, 0.0, 3.0}) {
      EXPECT_EQ(TCdf(df, t), 0.5) << df << " " << t;
      EXPECT_EQ(TDensity(df, t), 0) << df << " " << t;
    }
  }
}

TEST(TCdf, AgreesWithBoost) {
  for (int df : kDegreesOfFreedom) {
    const boost::math::students_t dist(df);
    for (double p : kProbabilities) {
      // The CDF is evaluated at Boost's quantile, so its expected value is p itself.
      const double t = boost::math::quantile(dist, p);
      SCOPED_TRACE(::testing::Message() << "df=" << df << " t=" << t);
      EXPECT_NEAR(TCdf(df, t), p, kCdfTolerance);
    }
  }
}

TEST(TQuantile, AgreesWithBoost) {
  for (int df : kDegreesOfFreedom) {
    const boost::math::students_t dist(df);
    for (double p : kProbabilities) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " p=" << p);
      const double exact = boost::math::quantile(dist, p);
      // The bound adds the rounding of p near 1 divided by Boost's density at the quantile, as
      // oracle.h defines.
      EXPECT_NEAR(TQuantile(df, p), exact, QuantileTolerance(exact, boost::math::pdf(dist, exact)));
    }
  }
}

TEST(TQuantile, ExtremeProbabilitiesStayFiniteAndOnTheirSide) {
  for (int df : {1, 2, 30, INT_MAX}) {
    for (double tail : {1e-12, 1e-100, 1e-300, 5e-324}) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " tail=" << tail);
      const double low = TQuantile(df, tail);
      ASSERT_TRUE(std::isfinite(low));
      EXPECT_LT(low, 0);
      // The low side is bounded only from above by tail + 1e-8, since at 5e-324 the CDF may not
      // resolve the tail itself.
      EXPECT_LT(TCdf(df, low), tail + 1e-8);
    }
    // On the upper side only finiteness and sign are required.
    const double high = TQuantile(df, 1 - DBL_EPSILON / 2);
    ASSERT_TRUE(std::isfinite(high)) << df;
    EXPECT_GT(high, 0) << df;
  }
}

TEST(T, HugeDegreesOfFreedomApproachTheNormal) {
  // Within 1e-9 of the normal limit, and exact against Boost (once 1e-5 off).
  const boost::math::students_t dist(INT_MAX);
  EXPECT_NEAR(TQuantile(INT_MAX, 0.975), boost::math::quantile(dist, 0.975), 1e-14);
  EXPECT_NEAR(TCdf(INT_MAX, 1), boost::math::cdf(dist, 1.0), 1e-14);
  EXPECT_NEAR(TDensity(INT_MAX, 0), boost::math::pdf(dist, 0.0), 1e-14);
  EXPECT_NEAR(TDensity(INT_MAX, 0), 0.3989422804014327, 1e-9);
}

TEST(TCdf, HugeStatisticsGiveTheLimits) {
  for (int df : {1, 5, INT_MAX}) {
    for (double t : {1e200, DBL_MAX}) {
      EXPECT_EQ(TCdf(df, t), 1) << df << " " << t;
      // With one df the lower tail 1 / (pi |t|) is still a double (see far_tails_test.cpp).
      if (df > 1) {
        EXPECT_EQ(TCdf(df, -t), 0) << df << " " << t;
      }
      // The density underflows to exactly 0 for every listed df.
      EXPECT_EQ(TDensity(df, t), 0) << df << " " << t;
    }
  }
}

}  // namespace
}  // namespace stavik
