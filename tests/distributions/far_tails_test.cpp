// The distributions where their arguments approach the ends of the doubles: t beyond 1e154,
// where t^2 overflows; F values beyond DBL_MAX / df1, where df1 x does; and quantiles whose
// density is subnormal although their tail probability is not. Held against closed forms worked
// out in long double (Cauchy, t with 2 df, F with 2 df on either side) and against Boost.Math.

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cfloat>
#include <climits>
#include <cmath>
#include <numbers>

#include "distributions/distributions.h"

namespace stavik {
namespace {

using Long = long double;
constexpr Long kPi = std::numbers::pi_v<Long>;

// A relative tolerance, widened by a few units of the smallest subnormal for subnormal values.
void ExpectRelative(double ours, Long exact, double relative) {
  const double tolerance = relative * static_cast<double>(std::fabs(exact)) + 2 * DBL_TRUE_MIN;
  EXPECT_NEAR(ours, static_cast<double>(exact), tolerance);
}

TEST(FarTails, ChiSquareBeyondAHugeMultipleOfItsDfIsOne) {
  // From df 2,000,000 on the uniform expansion serves, whose (x - df)^2 overflowed beyond
  // 1.34e154 df and made the probability 0.
  const struct {
    int df;
    double x;
  } kCases[] = {{1'999'998, 1e300},   {2'000'000, 1e162}, {10'000'000, 1.4e161},
                {100'000'000, 1e300}, {INT_MAX, 3e163},   {INT_MAX, DBL_MAX}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "df=" << c.df << " x=" << c.x);
    EXPECT_EQ(ChiSqCdf(c.df, c.x), 1);
    EXPECT_EQ(ChiSqDensity(c.df, c.x), 0);
  }
}

TEST(FarTails, ChiSquareWithHugeDfToTheLastDigits) {
  // The uniform expansion with its first correction term alone was 7e-13 off at the peak with
  // df 2,000,000 and 1.5e-11 relative on the lower tail eight spreads below it.
  for (int df : {2'000'000, 2'000'002, 10'000'000, 100'000'000, INT_MAX}) {
    const boost::math::chi_squared_distribution<Long> dist(df);
    const double spread = std::sqrt(2.0 * df);
    for (double z : {-8.0, -6.0, -3.0, -1.0, 0.0, 1.0, 3.0, 6.0}) {
      const double x = df + z * spread;
      SCOPED_TRACE(::testing::Message() << "df=" << df << " x=" << x);
      const Long exact = boost::math::cdf(dist, Long{x});
      // The lower tail to 1e-13 relative, the upper one to what 1 - p keeps.
      EXPECT_NEAR(ChiSqCdf(df, x), static_cast<double>(exact),
                  z <= 0 ? 1e-13 * static_cast<double>(exact) : 2e-16);
    }
  }
}

// The probability below -|t|: atan(1 / |t|) / pi with one degree of freedom, and
// (1 - |t| / sqrt(t^2 + 2)) / 2 = 1 / (s (s + |t|)) with s = sqrt(t^2 + 2) with two.
Long ExactTLowerTail(int df, double t) {
  const Long size = std::fabs(static_cast<Long>(t));
  if (df == 1) return std::atan(1 / size) / kPi;
  const Long s = std::sqrt(size * size + 2);
  return 1 / (s * (s + size));
}

TEST(FarTails, TCdfWithOneAndTwoDegreesOfFreedom) {
  // t^2 overflows from 1.34e154 on, which made these 0; they are doubles down to 1.8e-309 with
  // one df and 5e-324 with two.
  constexpr double kT[] = {1e100, 1e150, 1.2e150, 1e152, 1.3e154, 1.35e154,
                           1e155, 1e161, 1e200,   1e300, DBL_MAX};
  for (int df : {1, 2}) {
    for (double t : kT) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " t=" << t);
      const Long exact = ExactTLowerTail(df, t);
      ExpectRelative(TCdf(df, -t), exact, 1e-13);
      EXPECT_EQ(TCdf(df, t), 1);
    }
  }
}

TEST(FarTails, TCdfInvertsTQuantile) {
  // TQuantile(1, 1e-200) was -3.18e199 while TCdf at it was 0.
  const struct {
    int df;
    double p;
  } kCases[] = {{1, 1e-149}, {1, 1e-160}, {1, 1e-200}, {1, 1e-300},
                {1, 1e-308}, {2, 1e-300}, {2, 1e-305}, {2, 2e-308}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "df=" << c.df << " p=" << c.p);
    EXPECT_NEAR(TCdf(c.df, TQuantile(c.df, c.p)), c.p, 1e-12 * c.p);
  }
}

TEST(FarTails, TQuantileWithTwoDegreesOfFreedom) {
  // t = (1 - 2 alpha) / sqrt(2 alpha (1 - alpha)). Around 1e-216 the density at t is subnormal,
  // and the quantile was 1e-6 off.
  for (double alpha : {1e-100, 1e-150, 1e-200, 1e-216, 1e-230, 1e-250, 1e-300, 1e-307}) {
    SCOPED_TRACE(alpha);
    const Long a = alpha;
    const Long exact = (1 - 2 * a) / std::sqrt(2 * a * (1 - a));
    ExpectRelative(TQuantileUpper(2, alpha), exact, 1e-13);
    ExpectRelative(TQuantile(2, alpha), -exact, 1e-13);
  }
}

TEST(FarTails, TQuantileWhereTheDensityIsSubnormal) {
  // For each df some of these tails put a subnormal density at the quantile (near 1e-258 for
  // df 5, near 1e-290 for df 10).
  for (int df = 3; df <= 10; ++df) {
    const boost::math::students_t_distribution<Long> dist(df);
    for (int k = 200; k <= 306; k += 2) {
      const double alpha = std::pow(10.0, -k);
      SCOPED_TRACE(::testing::Message() << "df=" << df << " alpha=" << alpha);
      const Long exact = boost::math::quantile(boost::math::complement(dist, Long{alpha}));
      ExpectRelative(TQuantileUpper(df, alpha), exact, 1e-12);
    }
  }
}

TEST(FarTails, FQuantileWithOneAndOneDegreesOfFreedom) {
  // F = t^2 with one df: the upper quantile is cot(pi alpha / 2)^2. At 1.3e-108 the density at
  // 2.4e215 is subnormal, and the value was 2.3682282703e215.
  for (double alpha : {1e-100, 1.3081774742601741e-108, 1e-120, 1e-150, 1e-154}) {
    SCOPED_TRACE(alpha);
    const Long cot = 1 / std::tan(kPi * alpha / 2);
    ExpectRelative(FQuantileUpper(1, 1, alpha), cot * cot, 1e-13);
  }
}

TEST(FarTails, FQuantileWithTwoNumeratorDegreesOfFreedom) {
  // The upper tail is (1 + 2 x / df2)^(-df2 / 2), so x = df2 / 2 (alpha^(-2 / df2) - 1); with
  // df2 <= 10 the density at it is subnormal somewhere in this range.
  for (int df2 = 1; df2 <= 10; ++df2) {
    for (int k = 100; k <= 306; k += 3) {
      const double alpha = std::pow(10.0, -k);
      SCOPED_TRACE(::testing::Message() << "df2=" << df2 << " alpha=" << alpha);
      const Long exact = df2 / Long{2} * (std::pow(Long{alpha}, Long{-2} / df2) - 1);
      if (exact > DBL_MAX) {
        EXPECT_TRUE(std::isinf(FQuantileUpper(2, df2, alpha)));
      } else {
        ExpectRelative(FQuantileUpper(2, df2, alpha), exact, 1e-13);
      }
    }
  }
}

// The F quantile with two denominator df and the tail alpha above it: the upper tail is
// 1 - (1 - w)^(df1 / 2) with w = 2 / (df1 x + 2).
Long ExactFUpperWithTwoDenominatorDf(int df1, double alpha) {
  const Long w = -std::expm1(std::log1p(-Long{alpha}) * 2 / df1);
  return 2 * (1 - w) / (w * df1);
}

TEST(FarTails, FQuantileWhereDf1TimesTheValueOverflows) {
  // These once gave "no finite value". Beyond df1 x = 1e290 df2 the tail is formed without
  // logarithms on its value, and the quantile is exact to a few units in the last place (it was
  // 5e-14 off at 1e-300 while the polish took logarithms of the tail and the target apart).
  const struct {
    int df1;
    double alpha;
    double relative;
  } kCases[] = {{INT_MAX, 1e-300, 1e-14}, {INT_MAX, 1e-290, 1e-14}, {100'000'000, 1e-299, 1e-14},
                {100, 2.9e-307, 1e-14},   {100, 1e-300, 1e-14},     {2, 1e-300, 1e-14},
                {INT_MAX, 1e-200, 1e-13}, {5, 1e-250, 1e-13}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "df1=" << c.df1 << " alpha=" << c.alpha);
    ExpectRelative(FQuantileUpper(c.df1, 2, c.alpha),
                   ExactFUpperWithTwoDenominatorDf(c.df1, c.alpha), c.relative);
  }
}

TEST(FarTails, FQuantileJustBeyondTheLargestDoubleIsInfinite) {
  // With df (2^31 - 1, 1) the value is about 2 / (pi alpha^2): 3.98e308 at 4e-155, 1.30e308 at
  // 7e-155. At the largest double the tail lies within a factor of 2 of the target there.
  EXPECT_TRUE(std::isinf(FQuantileUpper(INT_MAX, 1, 4e-155)));
  EXPECT_TRUE(std::isinf(FQuantileUpper(INT_MAX, 1, 1e-160)));
  const double finite = FQuantileUpper(INT_MAX, 1, 7e-155);
  EXPECT_NEAR(finite, 2 / (std::numbers::pi * 7e-155 * 7e-155), 1e-8 * finite);
  EXPECT_TRUE(std::isinf(FQuantileUpper(5, 2, 1e-309)));
}

TEST(FarTails, FLowerQuantileWhereDf1TimesTheValueIsTiny) {
  // The lower tail is 1 - (1 + 2 x / df2)^(-df2 / 2), so x = df2 / 2 (expm1(-2 / df2 ln(1 - p)));
  // df1 x / (df1 x + df2) was subnormal here, and the value 1.2e-11 off at 1e-307.
  for (int df2 : {1'000'000, INT_MAX}) {
    for (double p : {1e-300, 1e-305, 1e-307}) {
      SCOPED_TRACE(::testing::Message() << "df2=" << df2 << " p=" << p);
      const Long exact = df2 / Long{2} * std::expm1(Long{-2} / df2 * std::log1p(-Long{p}));
      ExpectRelative(FQuantile(2, df2, p), exact, 1e-13);
      ExpectRelative(FCdf(2, df2, static_cast<double>(exact)), p, 1e-13);
    }
  }
}

}  // namespace
}  // namespace stavik
