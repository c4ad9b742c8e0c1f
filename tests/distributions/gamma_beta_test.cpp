/*
 * Checks LnGamma, IncGammaP and IncBeta against known values and Boost.Math's lgamma, gamma_p and
 * ibeta, including inputs outside each domain, the points where the evaluation switches method,
 * and arguments large or small enough to saturate at 0 or 1. It also requires that the prefactor
 * functions used alone return bit for bit the prefactor that the tail routines compute for the
 * same shape object and x.
 */
#include "distributions/gamma_beta.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace stavik {
namespace {

TEST(LnGamma, KnownValues) {
  EXPECT_NEAR(LnGamma(1), 0, 1e-9);
  EXPECT_NEAR(LnGamma(2), 0, 1e-9);
  EXPECT_NEAR(LnGamma(0.5), 0.5723649, 5e-8);
  // A non-positive argument yields exactly 0, not an infinity or NaN.
  EXPECT_EQ(LnGamma(-1), 0);
  EXPECT_EQ(LnGamma(0), 0);
}

TEST(LnGamma, AgreesWithBoost) {
  for (double x : {0.5, 1.5, 3.0, 7.5, 50.0, 500.0, 1e6, 1.073741824e9}) {
    SCOPED_TRACE(x);
    const double exact = boost::math::lgamma(x);
    // The bound turns relative once |exact| passes 1: at x = 500 lgamma is about 2605, so the
    // allowed error is about 2.6e-6.
    EXPECT_NEAR(LnGamma(x), exact, 1e-9 * std::fmax(1, std::fabs(exact)));
  }
}

TEST(IncGammaP, OutsideTheDomainIsZero) {
  EXPECT_EQ(IncGammaP(2, 0), 0);
  EXPECT_EQ(IncGammaP(2, -1), 0);
  EXPECT_EQ(IncGammaP(0, 3), 0);
  EXPECT_EQ(IncGammaP(-1, 3), 0);
}

TEST(IncGammaP, AgreesWithBoostOnBothSidesOfTheSwitch) {
  // x < a + 1 takes the series, x >= a + 1 the continued fraction.
  struct Case {
    double a, x;
  };
  // Besides the pairs that straddle a + 1, the cases reach far tails: {0.5, 700} lies next to 1,
  // while {250, 1e-3} and {3, 1e-200} are vanishingly small.
  const Case cases[] = {{0.5, 0.01}, {0.5, 1.4999}, {0.5, 1.5},  {0.5, 1.5001}, {0.5, 20},
                        {1, 1.9},    {1, 2},        {2.5, 3.4},  {2.5, 3.5},    {2.5, 10},
                        {15, 15.9},  {15, 16},      {15, 40},    {500, 480},    {500, 501},
                        {500, 540},  {0.5, 700},    {250, 1e-3}, {3, 1e-200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "a=" << c.a << " x=" << c.x);
    EXPECT_NEAR(IncGammaP(c.a, c.x), boost::math::gamma_p(c.a, c.x), 1e-8);
  }
}

TEST(IncGammaP, HugeArgumentsReachTheLimits) {
  // The saturated results must be exact: 1 for huge or infinite x, and 0 when a dwarfs x or x is
  // subnormal.
  EXPECT_EQ(IncGammaP(0.5, 1e300), 1);
  EXPECT_EQ(IncGammaP(0.5, INFINITY), 1);
  EXPECT_EQ(IncGammaP(1e9, 1e3), 0);
  EXPECT_EQ(IncGammaP(3, 1e-320), 0);
}

TEST(IncBeta, FixedValuesAtAndBeyondTheEnds) {
  // Worked value: with integer shapes I_0.4(2, 3) = 6(0.16)(0.36) + 4(0.064)(0.6) + 0.0256 =
  // 0.5248.
  EXPECT_NEAR(IncBeta(2, 3, 0.4), 0.5248, 1e-9);
  EXPECT_EQ(IncBeta(2, 3, 0), 0);
  EXPECT_EQ(IncBeta(2, 3, 1), 1);
  EXPECT_EQ(IncBeta(2, 3, -0.1), 0);
  EXPECT_EQ(IncBeta(2, 3, 1.1), 1);
  // A non-positive shape in either place gives 0 whatever x is.
  EXPECT_EQ(IncBeta(0, 3, 0.5), 0);
  EXPECT_EQ(IncBeta(2, -1, 0.5), 0);
}

TEST(IncBeta, AgreesWithBoostOnBothSidesOfTheSwitch) {
  // x < (a + 1) / (a + b + 2) takes the fraction directly, above it the mirrored one.
  struct Case {
    double a, b, x;
  };
  // For (2, 3) the switch lies at 3/7, so 0.4 falls below it, 3.0 / 7 lands on it and 0.9 above
  // it; for (500, 500) it is 501 / 1002 = 0.5, straddled by 0.48 and 0.52.
  const Case cases[] = {{0.5, 0.5, 0.01},    {0.5, 0.5, 0.5},   {0.5, 0.5, 0.999999},
                        {2, 3, 0.4},         {2, 3, 3.0 / 7},   {2, 3, 0.9},
                        {250, 0.5, 0.995},   {0.5, 250, 1e-5},  {500, 500, 0.48},
                        {500, 500, 0.52},    {2.5, 0.5, 1e-12}, {5, 5, 0.5},
                        {1e3, 1e3, 0.500001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "a=" << c.a << " b=" << c.b << " x=" << c.x);
    EXPECT_NEAR(IncBeta(c.a, c.b, c.x), boost::math::ibeta(c.a, c.b, c.x), 1e-8);
  }
}

// Densities take the prefactor alone; it must be the tails' own to the last bit, on both sides
// of every switch: small and large (asymptotic) shapes, the ends, and beyond them.
TEST(Prefactor, IsTheTailsOwnToTheLastBit) {
  const double shapes[] = {0.5, 1, 2.5, 30, 170, 5e3, 1e6, 1e9};
  const double xs[] = {0, 1e-300, 1e-5, 0.3, 1, 2.5, 29, 31, 171, 5e3, 1.2e6, 1e12, HUGE_VAL};
  for (double a : shapes) {
    // The shape object is built once per a and reused for every x and every b.
    const detail::GammaShape gamma = detail::MakeGammaShape(a);
    for (double x : xs) {
      EXPECT_EQ(detail::IncGammaPrefactor(gamma, x), detail::IncGammaTails(gamma, x).prefactor)
          << "a " << a << " x " << x;
    }
    for (double b : shapes) {
      const detail::BetaShape beta = detail::MakeBetaShape(a, b);
      for (double x : {0.0, 1e-300, 1e-6, 0.01, a / (a + b), 0.5, 0.99, 1 - 1e-12, 1.0}) {
        // x and 1 - x are passed separately; at x = 1e-300 the complement rounds to exactly 1.
        EXPECT_EQ(detail::IncBetaPrefactor(beta, x, 1 - x),
                  detail::IncBetaTails(beta, x, 1 - x).prefactor)
            << "a " << a << " b " << b << " x " << x;
      }
    }
  }
}

}  // namespace
}  // namespace stavik
