// Critical values far out in the tails and at large degrees of freedom, held against Boost.Math
// to nearly the precision of a double. A quantile can be no more precise than the probability it
// inverts: that is exact to a few units in the last place of the tail probability, which for a p
// close to 1 is 1 - p with an absolute error of 1e-16, so there the tolerance is that error over
// the density.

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

constexpr double kTails[] = {0.025, 1e-3, 1e-6, 1e-9, 1e-12};
constexpr int kDegrees[] = {1, 2, 5, 30, 1010, 100'000, 10'000'000, INT_MAX};
constexpr double kRelative = 1e-12;

// The tolerance for the quantile at p: relative, plus what rounding p near 1 costs.
template <typename Dist>
double Tolerance(const Dist& dist, double p, double exact) {
  const double rounding = p > 0.5 ? 4 * DBL_EPSILON / boost::math::pdf(dist, exact) : 0;
  return kRelative * std::fabs(exact) + rounding;
}

template <typename Dist, typename Ours>
void ExpectBothTails(const Dist& dist, Ours ours) {
  for (double alpha : kTails) {
    for (double p : {alpha, 1 - alpha}) {
      SCOPED_TRACE(::testing::Message() << "p=" << p);
      const double exact = boost::math::quantile(dist, p);
      EXPECT_NEAR(ours(p), exact, Tolerance(dist, p, exact));
    }
  }
}

TEST(TailAccuracy, NormalQuantile) {
  ExpectBothTails(boost::math::normal(), [](double p) { return NormalQuantile(p); });
}

TEST(TailAccuracy, ChiSquareQuantile) {
  for (int df : kDegrees) {
    SCOPED_TRACE(df);
    ExpectBothTails(boost::math::chi_squared(df), [df](double p) { return ChiSqQuantile(df, p); });
  }
}

TEST(TailAccuracy, TQuantile) {
  for (int df : kDegrees) {
    SCOPED_TRACE(df);
    ExpectBothTails(boost::math::students_t(df), [df](double p) { return TQuantile(df, p); });
  }
}

TEST(TailAccuracy, FQuantile) {
  for (int df1 : {1, 5, 30, 1000, 100'000}) {
    for (int df2 : {1, 5, 30, 1000, 100'000}) {
      SCOPED_TRACE(::testing::Message() << "df1=" << df1 << " df2=" << df2);
      ExpectBothTails(boost::math::fisher_f(df1, df2),
                      [df1, df2](double p) { return FQuantile(df1, df2, p); });
    }
  }
}

TEST(TailAccuracy, ValuesOnceShownWrong) {
  // Each once showed a wrong digit in the window.
  EXPECT_NEAR(ChiSqQuantile(2, 1 - 1e-6), 27.631021115928547, 1e-9);  // 1 - 1e-6 is rounded
  EXPECT_NEAR(NormalQuantile(1 - 1e-7), 5.199337582290661, 1e-10);
  EXPECT_NEAR(TQuantile(5, 1 - 1e-6), 24.771, 5e-4);
  EXPECT_NEAR(FQuantile(5, 5, 1 - 1e-6), 492.88, 5e-3);
  EXPECT_NEAR(ChiSqQuantile(1010, 0.0125), 911.95454, 5e-6);
}

TEST(HugeDegreesOfFreedom, ProbabilitiesStayWithinOneTenMillionth) {
  // The prefactors were differences of logarithms of gamma near 1e10, and 1 - y rounded away for
  // the t: TCdf(INT_MAX, 0.001) was 0.5003896 and chi-square near 2^31 off by 4e-5.
  EXPECT_NEAR(TCdf(INT_MAX, 0.001), 0.50039894221391, 1e-10);
  // 2,000,000 is where the uniform expansion takes over from the series and fractions.
  for (int df : {1'000'000, 1'999'998, 2'000'000, 10'000'000, 100'000'000, 1 << 30, INT_MAX}) {
    const boost::math::chi_squared chi(df);
    const boost::math::students_t t(df);
    const boost::math::fisher_f f(df, df);
    const double spread = std::sqrt(2.0 * df);
    for (double z : {-6.0, -3.0, -1.0, 0.0, 0.5, 2.0, 5.0}) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " z=" << z);
      const double x = df + z * spread;
      EXPECT_NEAR(ChiSqCdf(df, x), boost::math::cdf(chi, x), 1e-10);
      EXPECT_NEAR(TCdf(df, z), boost::math::cdf(t, z), 1e-10);
      const double fx = 1 + z * 2 / std::sqrt(1.0 * df);
      EXPECT_NEAR(FCdf(df, df, fx), boost::math::cdf(f, fx), 1e-10);
    }
    EXPECT_NEAR(ChiSqDensity(df, df), boost::math::pdf(chi, df), 1e-10 / spread);
    EXPECT_NEAR(TDensity(df, 1), boost::math::pdf(t, 1.0), 1e-12);
  }
}

}  // namespace
}  // namespace stavik
