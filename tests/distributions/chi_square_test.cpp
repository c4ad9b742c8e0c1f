#include "distributions/chi_square.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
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

TEST(ChiSqQuantile, KnownValues) {
  EXPECT_NEAR(ChiSqQuantile(5, 0.95), 11.0705, 5e-5);
  EXPECT_NEAR(ChiSqQuantile(5, 0.025), 0.83121, 5e-6);
  EXPECT_NEAR(ChiSqQuantile(5, 0.975), 12.8325, 5e-5);
  EXPECT_NEAR(ChiSqQuantile(1, 0.95), 3.84146, 5e-6);
  EXPECT_NEAR(ChiSqQuantileApprox(5, 0.95), 11.0439, 5e-5);
}

TEST(ChiSqCdf, KnownValues) {
  EXPECT_NEAR(1 - ChiSqCdf(5, 2), 0.849145, 5e-7);
  EXPECT_EQ(ChiSqCdf(5, 0), 0);
  EXPECT_EQ(ChiSqCdf(5, -3), 0);
}

TEST(ChiSqDensity, KnownValues) {
  EXPECT_NEAR(ChiSqDensity(2, 1), 0.303265, 5e-7);
  EXPECT_EQ(ChiSqDensity(2, 0), 0);
  EXPECT_EQ(ChiSqDensity(2, -1), 0);
  EXPECT_NEAR(ChiSqDensity(7, 4.5), boost::math::pdf(boost::math::chi_squared(7), 4.5), 1e-9);
}

TEST(ChiSqQuantile, OutsideTheDomainIsZero) {
  for (double p : {0.0, 1.0, 1 - 1e-20, -1.0, std::nan("")}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(ChiSqQuantile(5, p), 0);
    EXPECT_EQ(ChiSqQuantileApprox(5, p), 0);
  }
  for (int df : {0, -1, INT_MIN}) {
    SCOPED_TRACE(df);
    EXPECT_EQ(ChiSqQuantile(df, 0.95), 0);
    EXPECT_EQ(ChiSqQuantileApprox(df, 0.95), 0);
  }
}

TEST(ChiSqCdf, AgreesWithBoost) {
  for (int df : kDegreesOfFreedom) {
    const boost::math::chi_squared chi(df);
    for (double p : kProbabilities) {
      const double x = boost::math::quantile(chi, p);
      SCOPED_TRACE(::testing::Message() << "df=" << df << " x=" << x);
      EXPECT_NEAR(ChiSqCdf(df, x), p, kCdfTolerance);
    }
  }
}

TEST(ChiSqQuantile, AgreesWithBoost) {
  for (int df : kDegreesOfFreedom) {
    const boost::math::chi_squared chi(df);
    for (double p : kProbabilities) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " p=" << p);
      const double exact = boost::math::quantile(chi, p);
      EXPECT_NEAR(ChiSqQuantile(df, p), exact,
                  QuantileTolerance(exact, boost::math::pdf(chi, exact)));
    }
  }
}

TEST(ChiSqQuantile, SmallHalvedSignificanceLevelsEndNearZero) {
  // The lower two-sided value for a tiny alpha: any x whose probability is within 1e-8 of p
  // ends the search, so the answer is a small non-negative number.
  for (int df : {1, 2, 5, 30}) {
    for (double p : {1e-9, 1e-20, 1e-300, 5e-324}) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " p=" << p);
      const double x = ChiSqQuantile(df, p);
      ASSERT_TRUE(std::isfinite(x));
      EXPECT_LT(ChiSqCdf(df, x), 1e-8 + p);
    }
  }
}

TEST(ChiSq, HugeDegreesOfFreedomStayNearTheNormalLimit) {
  // For large df the chi-square value is close to df + z * sqrt(2 df).
  const int df = INT_MAX;
  const double spread = std::sqrt(2.0 * df);
  EXPECT_NEAR(ChiSqQuantile(df, 0.95), df + 1.644854 * spread, 0.01 * spread);
  EXPECT_NEAR(ChiSqQuantile(df, 0.025), df - 1.959964 * spread, 0.01 * spread);
  EXPECT_NEAR(ChiSqCdf(df, df + 2 * spread), 0.97725, 1e-3);
  EXPECT_NEAR(ChiSqDensity(df, df), 1 / (spread * std::sqrt(2 * M_PI)), 1e-4 / spread);
}

TEST(ChiSqCdf, LargeDegreesOfFreedomAgreeWithBoost) {
  // Far beyond any table: the prefactor is formed around its peak, so that no terms near
  // df * ln(df) cancel (they once cost up to 4e-5 here), and from two million degrees of freedom
  // on the uniform asymptotic expansion stands in for the series and the continued fraction.
  struct Case {
    int df;
    double tolerance;
  };
  for (const Case& c : {Case{10'000, 1e-13}, Case{1'000'000, 1e-12}, Case{INT_MAX, 1e-12}}) {
    const boost::math::chi_squared chi(c.df);
    for (double z : {-3.0, -1.0, 0.0, 0.5, 2.0, 3.5}) {
      const double x = c.df + z * std::sqrt(2.0 * c.df);
      SCOPED_TRACE(::testing::Message() << "df=" << c.df << " x=" << x);
      EXPECT_NEAR(ChiSqCdf(c.df, x), boost::math::cdf(chi, x), c.tolerance);
    }
  }
}

}  // namespace
}  // namespace stavik
