#pragma once

// The special functions beneath every cumulative probability of the calculator: the logarithm of
// the gamma function, the regularized lower incomplete gamma function and the regularized
// incomplete beta function. Pure functions; outside their domains they return fixed values, and
// every finite argument gives a number (never NaN).

#include <cfloat>
#include <cmath>

namespace stavik {

// ln(gamma(x)); 0 when x is not positive.
double LnGamma(double x);

// The series of the lower incomplete gamma function, without its prefactor. Meant for x < a + 1.
double IncGammaSeries(double a, double x);

// The continued fraction of the upper incomplete gamma function, without its prefactor. Meant for
// x >= a + 1.
double IncGammaContFrac(double a, double x);

// Regularized lower incomplete gamma function P(a, x); 0 when a or x is not positive, 1 for an
// infinite x.
double IncGammaP(double a, double x);

// The continued fraction of the incomplete beta function, without its prefactor.
double IncBetaContFrac(double a, double b, double x);

// Regularized incomplete beta function I_x(a, b); 0 for x < 0, 1 for x > 1, 0 when a or b is not
// positive.
double IncBeta(double a, double b, double x);

namespace detail {

// Relative tolerances of the series and continued fractions: the full one for every probability
// that is shown, the coarse one while a quantile search only brackets its root.
constexpr double kFullPrecision = 4 * DBL_EPSILON;
constexpr double kCoarsePrecision = 1e-8;

// A probability and its complement, each formed directly where it is the smaller one, so that a
// tail probability keeps its relative precision however far out it lies. `prefactor` is the
// power term of the function (x^a e^-x / gamma(a), or x^a (1 - x)^b / B(a, b)), from which the
// densities follow; `ln_prefactor` is its logarithm, which stays exact where the power term
// itself underflows or leaves only a few bits in a subnormal double.
struct Tails {
  double lower = 0;
  double upper = 1;
  double prefactor = 0;
  double ln_prefactor = -HUGE_VAL;
};

// ln(1 + u) - u, accurate also for small u.
double Log1pMinusX(double u);

// ln(gamma(a + b)) - ln(gamma(a)) without the cancellation of two huge logarithms.
double LnGammaRatio(double a, double b);

// What a shape parameter of the incomplete gamma function fixes, worked out once per search.
struct GammaShape {
  double a = 0;
  double ln_norm = 0;  // the constant part of the logarithm of the prefactor
};
GammaShape MakeGammaShape(double a);

// P(a, x) and Q(a, x) to the relative tolerance `tolerance`.
Tails IncGammaTails(const GammaShape& shape, double x, double tolerance = kFullPrecision);

// The prefactor of IncGammaTails alone, to the last bit the same, without the series or the
// continued fraction: all a density needs.
double IncGammaPrefactor(const GammaShape& shape, double x);

// The same for the incomplete beta function; y is 1 - x, passed separately because the callers
// can form it without rounding when x is close to 1.
struct BetaShape {
  double a = 0, b = 0;
  double x0 = 0, y0 = 0;  // a / (a + b) and b / (a + b), where the power term peaks
  double ln_norm = 0;
};
BetaShape MakeBetaShape(double a, double b);

// I_x(a, b) and 1 - I_x(a, b) for x in [0, 1], y = 1 - x.
Tails IncBetaTails(const BetaShape& shape, double x, double y, double tolerance = kFullPrecision);

// The prefactor of IncBetaTails alone, as IncGammaPrefactor.
double IncBetaPrefactor(const BetaShape& shape, double x, double y);

// The same for an x = mantissa * 2^exponent so close to 0 that b x is below 1e-17 (x below
// 1e-290, say), passed in two parts because it may lie below the smallest double: there
// (1 - x)^b and the continued fraction are 1 to the last bit, and I_x(a, b) = x^a / (a B(a, b)).
// Only the logarithm of x enters it, so a tiny x keeps its full precision, and so does a tail
// that is a normal double although x is not (a t beyond 1e154 with df 1 or 2).
Tails IncBetaTailsNearZero(const BetaShape& shape, double mantissa, int exponent);

}  // namespace detail

}  // namespace stavik
