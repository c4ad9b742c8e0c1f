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

namespace detail {

// The same functions with the logarithms of gamma that depend only on the shape parameters
// passed in, so that a quantile search, which calls them with fixed shapes, works them out once.
// The results are identical to those of IncGammaP and IncBeta.

// P(a, x), given ln_gamma_a = LnGamma(a).
double IncGammaPWith(double a, double x, double ln_gamma_a);

// -ln(B(a, b)), formed from LnGamma as IncBeta forms it.
double LnInverseBeta(double a, double b);

// I_x(a, b), given ln_inverse_beta = LnInverseBeta(a, b).
double IncBetaWith(double a, double b, double x, double ln_inverse_beta);

}  // namespace detail

}  // namespace stavik
