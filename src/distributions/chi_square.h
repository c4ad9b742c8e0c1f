#pragma once

// The chi-square distribution with df degrees of freedom. For df below 1, which is no
// distribution, the cumulative probability and the density are 0 and the quantiles are 0.

namespace stavik {

// Probability that a chi-square variable is at most x; 0 for x not greater than 0.
double ChiSqCdf(int df, double x);

// Chi-square density at x; 0 for x not greater than 0.
double ChiSqDensity(int df, double x);

// Wilson-Hilferty start value of the quantile; 0 when p is not inside (0, 1) or df < 1.
double ChiSqQuantileApprox(int df, double p);

// x with ChiSqCdf(df, x) = p to 1e-8; 0 when p is not inside (0, 1) or df < 1.
double ChiSqQuantile(int df, double p);

// The upper critical value: x with ChiSqCdf(df, x) = 1 - alpha, taken from alpha itself rather
// than from 1 - alpha, which keeps a tiny alpha only to a few digits or rounds it to 1; 0 when
// alpha is not inside (0, 1) or df < 1.
double ChiSqQuantileUpper(int df, double alpha);

}  // namespace stavik
