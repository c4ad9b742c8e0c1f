// Every argument the calculator can pass must give a prompt, finite answer: statistics across
// the whole double range, degrees of freedom across the whole 32-bit range, probabilities down
// to the smallest double and up to the largest below 1.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "distributions/distributions.h"

namespace stavik {
namespace {

constexpr int kDegrees[] = {INT_MIN, -5, 0, 1, 2, 3, 1000, 10'000'000, INT_MAX};
constexpr double kStatistics[] = {-DBL_MAX, -1e200, -1e10, -1,   -1e-300, 0,     5e-324, 1e-300,
                                  1e-10,    1,      2,     1e10, 1e154,   1e200, DBL_MAX};
constexpr double kProbabilities[] = {5e-324, 1e-300, 1e-100, 1e-20,     1e-12,
                                     1e-9,   0.0005, 0.5,    1 - 1e-12, 1 - DBL_EPSILON / 2};

void ExpectProbability(double value) {
  EXPECT_TRUE(value >= 0 && value <= 1) << value;
}

void ExpectDensity(double value) {
  EXPECT_TRUE(std::isfinite(value) && value >= 0) << value;
}

TEST(ExtremeArguments, NormalFunctions) {
  for (double x : kStatistics) {
    SCOPED_TRACE(x);
    ExpectProbability(NormalCdf(x));
    ExpectDensity(NormalDensity(x));
  }
  for (double p : kProbabilities) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(std::isfinite(NormalQuantile(p)));
  }
}

TEST(ExtremeArguments, ChiSquareAndT) {
  for (int df : kDegrees) {
    for (double x : kStatistics) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " x=" << x);
      ExpectProbability(ChiSqCdf(df, x));
      ExpectDensity(ChiSqDensity(df, x));
      ExpectProbability(TCdf(df, x));
      ExpectDensity(TDensity(df, x));
    }
    for (double p : kProbabilities) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " p=" << p);
      EXPECT_TRUE(std::isfinite(ChiSqQuantile(df, p)));
      EXPECT_TRUE(std::isfinite(TQuantile(df, p)));
    }
  }
}

TEST(ExtremeArguments, F) {
  for (int df1 : kDegrees) {
    for (int df2 : kDegrees) {
      for (double x : kStatistics) {
        SCOPED_TRACE(::testing::Message() << "df1=" << df1 << " df2=" << df2 << " x=" << x);
        ExpectProbability(FCdf(df1, df2, x));
        ExpectDensity(FDensity(df1, df2, x));
      }
      for (double p : kProbabilities) {
        SCOPED_TRACE(::testing::Message() << "df1=" << df1 << " df2=" << df2 << " p=" << p);
        EXPECT_TRUE(std::isfinite(FQuantile(df1, df2, p)));
      }
    }
  }
}

TEST(ExtremeArguments, CumulativeProbabilitiesNeverFallAsTheStatisticGrows) {
  // A quantile search relies on this; the continued fractions switch sides inside these ranges.
  for (int df : {1, 2, 5, 30, 1000}) {
    double chi = 0, t = 0, f = 0;
    for (double x = 0.01; x < 200; x *= 1.01) {
      SCOPED_TRACE(::testing::Message() << "df=" << df << " x=" << x);
      const double next_chi = ChiSqCdf(df, x), next_t = TCdf(df, x - 20), next_f = FCdf(df, 7, x);
      EXPECT_GE(next_chi, chi - 1e-12);
      EXPECT_GE(next_t, t - 1e-12);
      EXPECT_GE(next_f, f - 1e-12);
      chi = next_chi, t = next_t, f = next_f;
    }
  }
}

TEST(ExtremeArguments, NotANumberEndsPromptly) {
  EXPECT_EQ(IncGammaP(NAN, 1), 0);
  EXPECT_EQ(IncGammaP(1, NAN), 0);
  EXPECT_EQ(NormalQuantile(NAN), 0);
  EXPECT_EQ(ChiSqQuantile(3, NAN), 0);
  EXPECT_EQ(TQuantile(3, NAN), 0);
  EXPECT_EQ(FQuantile(3, 4, NAN), 0);
  // A NaN statistic gives a NaN or a fixed value, but the call returns.
  (void)IncBeta(2, 3, NAN);
  (void)TCdf(3, NAN);
  (void)FCdf(3, 4, NAN);
  (void)IncGammaSeries(1e20, 1e20);  // a + 1 rounds to a: the terms barely shrink
}

}  // namespace
}  // namespace stavik
