#pragma once

// Fisher's F distribution with df1 (numerator) and df2 (denominator) degrees of freedom. When a
// df is below 1, which is no distribution, the cumulative probability, the density and the
// quantile are 0.

namespace stavik {

// Probability that an F variable is at most x; 0 for x not greater than 0.
double FCdf(int df1, int df2, double x);

// F density at x; 0 for x not greater than 0 (the callers pass positive x only).
double FDensity(int df1, int df2, double x);

// x with FCdf(df1, df2, x) = p to 1e-8; 0 when p is not inside (0, 1) or a df is below 1.
double FQuantile(int df1, int df2, double p);

// The upper critical value: x with FCdf(df1, df2, x) = 1 - alpha, taken from alpha itself rather
// than from 1 - alpha, which keeps a tiny alpha only to a few digits or rounds it to 1; 0 when
// alpha is not inside (0, 1) or a df is below 1.
double FQuantileUpper(int df1, int df2, double alpha);

}  // namespace stavik
