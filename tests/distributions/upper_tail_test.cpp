// The upper critical values taken from alpha itself, held against Boost.Math's complement
// quantiles: for every alpha down to the smallest the calculator accepts, and every df, they are
// right to a relative 1e-12, where 1 - alpha would have kept a tiny alpha only to a few digits.

#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cfloat>
#include <climits>
#include <cmath>

#include "distributions/distributions.h"

namespace stavik {
namespace {

constexpr double kAlphas[] = {0.975, 0.6,   0.05,  1e-3,  1e-6,   1e-9,
                              1e-12, 1e-15, 1e-17, 1e-50, 1e-100, 1e-300};
constexpr int kDegrees[] = {1, 2, 5, 30, 1010, 100'000, 10'000'000, INT_MAX};
constexpr double kRelative = 1e-12;

// The oracle works in long double: in double, Boost's chi-square quantile at df 2^31 - 1 and
// alpha 1e-300 is itself 1e-11 off. Where Boost's root finding gives up (F with a small df2 far
// out in the tail) our value must still be a finite positive number.
template <typename Dist, typename Ours>
void ExpectUpperTail(const Dist& dist, Ours ours, double relative = kRelative) {
  for (double alpha : kAlphas) {
    SCOPED_TRACE(::testing::Message() << "alpha=" << alpha);
    const double value = ours(alpha);
    long double exact = 0;
    try {
      exact = boost::math::quantile(boost::math::complement(dist, static_cast<long double>(alpha)));
    } catch (const boost::math::evaluation_error&) {
      EXPECT_TRUE(std::isfinite(value) && value > 0) << value;
      continue;
    }
    if (exact > DBL_MAX) {
      EXPECT_TRUE(std::isinf(value)) << value;  // beyond the doubles: no number to show
      continue;
    }
    EXPECT_NEAR(value, static_cast<double>(exact),
                relative * std::fabs(static_cast<double>(exact)));
  }
}

TEST(UpperTail, NormalQuantileUpper) {
  ExpectUpperTail(boost::math::normal_distribution<long double>(),
                  [](double a) { return NormalQuantileUpper(a); });
}

TEST(UpperTail, ChiSqQuantileUpper) {
  for (int df : kDegrees) {
    SCOPED_TRACE(df);
    ExpectUpperTail(boost::math::chi_squared_distribution<long double>(df),
                    [df](double a) { return ChiSqQuantileUpper(df, a); });
  }
}

TEST(UpperTail, TQuantileUpper) {
  for (int df : kDegrees) {
    SCOPED_TRACE(df);
    ExpectUpperTail(boost::math::students_t_distribution<long double>(df),
                    [df](double a) { return TQuantileUpper(df, a); });
  }
}

TEST(UpperTail, TinyAlphasWithOneDegreeOfFreedom) {
  // Far beyond 1e150 t is the Cauchy quantile 1 / (pi alpha); below 1e-308 it overflows.
  EXPECT_NEAR(TQuantileUpper(1, 1e-300), 3.183098861837907e299, 1e-12 * 3.183098861837907e299);
  EXPECT_NEAR(TQuantileUpper(1, 1e-149), 3.183098861837907e148, 1e-12 * 3.183098861837907e148);
  EXPECT_TRUE(std::isinf(TQuantileUpper(1, 1e-320)));
}

TEST(UpperTail, FBeyondTheLargestDoubleIsInfinite) {
  // With df 1 and 1 the value is about 4 / (pi alpha)^2: 4e599 at 1e-300.
  EXPECT_TRUE(std::isinf(FQuantileUpper(1, 1, 1e-300)));
  EXPECT_NEAR(FQuantileUpper(1, 1, 1e-150), 4.052847345693511e299, 1e-12 * 4.052847345693511e299);
}

TEST(UpperTail, FQuantileUpper) {
  for (int df1 : {1, 5, 30, 1000, 100'000, INT_MAX}) {
    for (int df2 : {1, 5, 30, 1000, 100'000, INT_MAX}) {
      SCOPED_TRACE(::testing::Message() << "df1=" << df1 << " df2=" << df2);
      // The tail probability with df1 = 2^31 - 1 at 1e-300 is good to 3e-11, which the power-law
      // tail of exponent df2 / 2 turns into 2e-12 on the value.
      ExpectUpperTail(
          boost::math::fisher_f_distribution<long double>(df1, df2),
          [df1, df2](double a) { return FQuantileUpper(df1, df2, a); }, 2 * kRelative);
    }
  }
}

}  // namespace
}  // namespace stavik
