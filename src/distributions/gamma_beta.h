#pragma once

// The special functions beneath every cumulative probability of the calculator: the logarithm of
// the gamma function, the regularized lower incomplete gamma function and the regularized
// incomplete beta function. Pure functions; outside their domains they return fixed values.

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

}  // namespace stavik
