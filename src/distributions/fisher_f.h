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

}  // namespace stavik
