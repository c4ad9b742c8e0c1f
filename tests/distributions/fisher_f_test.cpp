/*
 * Tests the F distribution's quantile, cdf and density in several ways. They are checked against
 * tabled values and against Boost.Math over the shared grid of degrees of freedom and
 * probabilities. The edges covered are zero or negative degrees of freedom, probabilities at or
 * outside 0 and 1, negative statistics, and degrees of freedom up to INT_MAX. ExactFQuantile
 * supplies the reference quantile. The cdf tests feed that quantile back through FCdf and expect
 * the original probability.
 */
#include "distributions/fisher_f.h"

#include <gtest/gtest.h>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/tools/roots.hpp>
#include <cfloat>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "oracle.h"

namespace stavik {
namespace {

using testing::kCdfTolerance;
using testing::kDegreesOfFreedom;
using testing::kProbabilities;
using testing::QuantileTolerance;

// Boost's F quantile gives up on some arguments (df1 = df2 = 10 at p = 0.5, where its Newton
// iteration finds no root); there a plain bisection on Boost's own probability stands in.
double ExactFQuantile(int df1, int df2, double p) {
  const boost::math::fisher_f dist(df1, df2);
  try {
    return boost::math::quantile(dist, p);
  } catch (const std::exception&) {
    const auto excess = [&](double x) { return boost::math::cdf(dist, x) - p; };
    // The bracket from 0 to 1e6 assumes the quantile lies below 1e6. The tolerance bisects to
    // double precision.
    const auto [lo, hi] =
        boost::math::tools::bisect(excess, 0.0, 1e6, boost::math::tools::eps_tolerance<double>());
    // The result is the midpoint of the final bracket.
    return lo / 2 + hi / 2;
  }
}

TEST(FQuantile, KnownValues) {
  EXPECT_NEAR(FQuantile(5, 5, 0.95), 5.05033, 5e-6);
  EXPECT_NEAR(FQuantile(5, 5, 0.025), 0.139931, 5e-7);
  EXPECT_NEAR(FQuantile(5, 5, 0.975), 7.14638, 5e-6);
}

TEST(FCdf, KnownValues) {
  // 0.232511 is the upper tail above 2.
  EXPECT_NEAR(1 - FCdf(5, 5, 2), 0.232511, 5e-7);
  EXPECT_EQ(FCdf(5, 5, 0), 0);
  EXPECT_EQ(FCdf(3, 8, -0.5), 0);
}

TEST(FCdf, StronglyNegativeValuesStayZero) {
  // Below -df2 / df1 the beta argument turns negative; that must not become a probability of 1.
  for (double x : {-2.0, -1e10, -DBL_MAX}) {
    EXPECT_EQ(FCdf(5, 1, x), 0) << x;
    // With df1 = 1000 the threshold -df2 / df1 is -0.001, so every x here lies far below it.
    EXPECT_EQ(FCdf(1000, 1, x), 0) << x;
  }
}

TEST(FDensity, KnownValues) {
  EXPECT_NEAR(FDensity(5, 5, 1), 0.424413, 5e-7);
  EXPECT_NEAR(FDensity(3, 12, 2.5), boost::math::pdf(boost::math::fisher_f(3, 12), 2.5), 1e-9);
  // Not passed by the callers, but no infinity or NaN at or below 0.
  for (int df1 : {1, 2, 3}) EXPECT_EQ(FDensity(df1, 4, 0), 0) << df1;
  EXPECT_EQ(FDensity(5, 5, -1), 0);
}

TEST(FQuantile, OutsideTheDomainIsZero) {
  for (double p : {0.0, 1.0, 1 - 1e-20, -3.0, std::nan("")}) {
    EXPECT_EQ(FQuantile(5, 5, p), 0) << p;
  }
  for (int df : {0, -1, INT_MIN}) {
    EXPECT_EQ(FQuantile(df, 5, 0.95), 0) << df;
    EXPECT_EQ(FQuantile(5, df, 0.95), 0) << df;
  }
}

TEST(FCdf, NoDegreesOfFreedomGivesZero) {
  for (int df : {0, -1, INT_MIN}) {
    EXPECT_EQ(FCdf(df, 5, 2), 0) << df;
    EXPECT_EQ(FCdf(5, df, 2), 0) << df;
    EXPECT_EQ(FDensity(df, 5, 2), 0) << df;
    EXPECT_EQ(FDensity(5, df, 2), 0) << df;
  }
}

TEST(FCdf, AgreesWithBoost) {
  for (int df1 : kDegreesOfFreedom) {
    for (int df2 : kDegreesOfFreedom) {
      for (double p : kProbabilities) {
        // Each x is the reference quantile for p, so a pass means FCdf recovers p within
        // kCdfTolerance.
        const double x = ExactFQuantile(df1, df2, p);
        SCOPED_TRACE(::testing::Message() << "df1=" << df1 << " df2=" << df2 << " x=" << x);
        EXPECT_NEAR(FCdf(df1, df2, x), p, kCdfTolerance);
      }
    }
  }
}

TEST(FQuantile, AgreesWithBoost) {
  for (int df1 : kDegreesOfFreedom) {
    for (int df2 : kDegreesOfFreedom) {
      const boost::math::fisher_f dist(df1, df2);
      for (double p : kProbabilities) {
        SCOPED_TRACE(::testing::Message() << "df1=" << df1 << " df2=" << df2 << " p=" << p);
        const double exact = ExactFQuantile(df1, df2, p);
        // QuantileTolerance receives the exact quantile and Boost's density there.
        EXPECT_NEAR(FQuantile(df1, df2, p), exact,
                    QuantileTolerance(exact, boost::math::pdf(dist, exact)));
      }
    }
  }
}

TEST(FQuantile, ExtremeProbabilitiesStayFinite) {
  // exp(2 w) of the start value underflows for the tiniest p with few degrees of freedom.
  for (int df1 : {1, 5, 1000, INT_MAX}) {
    for (int df2 : {1, 5, 1000, INT_MAX}) {
      // 1 - DBL_EPSILON / 2 is the largest double below 1.
      for (double p : {5e-324, 1e-300, 1e-20, 1 - 1e-12, 1 - DBL_EPSILON / 2}) {
        SCOPED_TRACE(::testing::Message() << "df1=" << df1 << " df2=" << df2 << " p=" << p);
        const double x = FQuantile(df1, df2, p);
        ASSERT_TRUE(std::isfinite(x));
        EXPECT_GE(x, 0);
        // The bound of 1e-8 is absolute, so for the tiniest p it checks only that the cdf stays
        // near zero.
        EXPECT_NEAR(FCdf(df1, df2, x), p, 1e-8);
      }
    }
  }
}

TEST(F, HugeDegreesOfFreedomConcentrateAtOne) {
  // With both degrees of freedom at INT_MAX the distribution is so narrow that the 0.95 quantile
  // sits just above 1, as the cdf checks at 1.001 and 0.999 show.
  EXPECT_NEAR(FQuantile(INT_MAX, INT_MAX, 0.95), ExactFQuantile(INT_MAX, INT_MAX, 0.95), 1e-13);
  EXPECT_NEAR(FCdf(INT_MAX, INT_MAX, 1.001), 1, 1e-6);
  EXPECT_NEAR(FCdf(INT_MAX, INT_MAX, 0.999), 0, 1e-6);
}

TEST(FCdf, LargeDegreesOfFreedomAgreeWithBoost) {
  struct Case {
    int df1, df2;
  };
  // The cases include extremely unequal pairs, with one side at INT_MAX and the other small.
  for (const Case& c : {Case{10'000, 10'000}, Case{1'000'000, 1'000'000}, Case{INT_MAX, INT_MAX},
                        Case{INT_MAX, 5}, Case{3, INT_MAX}}) {
    const boost::math::fisher_f dist(c.df1, c.df2);
    for (double p : {0.001, 0.1, 0.5, 0.9, 0.999}) {
      const double x = ExactFQuantile(c.df1, c.df2, p);
      SCOPED_TRACE(::testing::Message() << "df1=" << c.df1 << " df2=" << c.df2 << " x=" << x);
      EXPECT_NEAR(FCdf(c.df1, c.df2, x), p, 1e-11);  // once 2e-6, from cancelling logarithms
    }
  }
}

}  // namespace
}  // namespace stavik
