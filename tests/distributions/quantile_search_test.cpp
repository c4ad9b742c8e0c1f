// The searches' own promise, independent of any oracle: the probability at the returned quantile
// is within 1e-8 of the p asked for, wherever the start value lands; after the polish it is p to
// the last bits, also with the largest degrees of freedom (where one step between neighbouring
// doubles moves the probability by up to 3e-12).

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "distributions/distributions.h"

namespace stavik {
namespace {

constexpr int kDegrees[] = {1, 2, 5, 30, 1000, 100'000};
constexpr double kProbabilities[] = {1e-6, 0.0005, 0.025, 0.3, 0.5, 0.7, 0.975, 0.9995, 1 - 1e-6};
constexpr double kTolerance = 1e-8;

TEST(QuantileSearch, ChiSquareAndTMeetTheTolerance) {
  for (int df : kDegrees) {
    for (double p : kProbabilities) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " p=" << p);
      EXPECT_NEAR(ChiSqCdf(df, ChiSqQuantile(df, p)), p, kTolerance);
      EXPECT_NEAR(TCdf(df, TQuantile(df, p)), p, kTolerance);
    }
  }
}

TEST(QuantileSearch, FMeetsTheTolerance) {
  // FCdf works through y = df2 / (df1 x + df2), which rounds to 1 once df1 x / df2 falls below
  // 1e-16: with df2 / df1 of 1e5 the probability jumps from 0 to 3e-6 at x = 1e-11, and a p
  // below that cannot be met. Up to 1000 degrees of freedom the steps stay below the tolerance.
  constexpr int kFDegrees[] = {1, 2, 5, 30, 1000};
  for (int df1 : kFDegrees) {
    for (int df2 : kFDegrees) {
      for (double p : kProbabilities) {
        SCOPED_TRACE(::testing::Message() << "df1=" << df1 << " df2=" << df2 << " p=" << p);
        EXPECT_NEAR(FCdf(df1, df2, FQuantile(df1, df2, p)), p, kTolerance);
      }
    }
  }
}

TEST(QuantileSearch, HugeDegreesOfFreedomComeClose) {
  for (double p : kProbabilities) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(ChiSqCdf(INT_MAX, ChiSqQuantile(INT_MAX, p)), p, 1e-11);
    EXPECT_NEAR(TCdf(INT_MAX, TQuantile(INT_MAX, p)), p, 1e-14);
    EXPECT_NEAR(FCdf(INT_MAX, INT_MAX, FQuantile(INT_MAX, INT_MAX, p)), p, 1e-11);
    EXPECT_NEAR(FCdf(3, INT_MAX, FQuantile(3, INT_MAX, p)), p, 1e-14);
  }
}

TEST(QuantileSearch, TIsSymmetric) {
  for (int df : {1, 3, 30}) {
    for (double p : {0.0005, 0.05, 0.3}) {
      EXPECT_NEAR(TQuantile(df, p), -TQuantile(df, 1 - p), 1e-6 * std::fabs(TQuantile(df, p)))
          << df << " " << p;
    }
  }
}

}  // namespace
}  // namespace stavik
