#pragma once

// Student's t distribution with df degrees of freedom. For df below 1, which is no
// distribution, the cumulative probability is 0.5 everywhere (its limit as df shrinks to 0), the
// density is 0 and the quantiles are 0.

namespace stavik {

// Probability that a t variable is at most t.
double TCdf(int df, double t);

// t density at t.
double TDensity(int df, double t);

// Cornish-Fisher start value of the quantile (Abramowitz and Stegun 26.7.5); 0 when p is not
// inside (0, 1) or df < 1.
double TQuantileApprox(int df, double p);

// t with TCdf(df, t) = p to 1e-8; 0 when p is not inside (0, 1) or df < 1.
double TQuantile(int df, double p);

// The upper critical value: t with a probability of alpha beyond it, taken from alpha itself
// rather than from 1 - alpha; 0 when alpha is not inside (0, 1) or df < 1.
double TQuantileUpper(int df, double alpha);

}  // namespace stavik
