#pragma once

// The standard normal distribution: density, cumulative probability and quantile.

namespace stavik {

// Standard normal density at x.
double NormalDensity(double x);

// Probability that a standard normal variable is at most z; 0 and 1 in the far tails.
double NormalCdf(double z);

// Rational start value for the quantile (Abramowitz and Stegun 26.2.23), absolute error below
// 4.5e-4; 0 when p is not inside (0, 1).
double NormalQuantileApprox(double p);

// z with NormalCdf(z) = p as precisely as NormalCdf resolves p (the bisection to a relative 1e-8,
// then polished); 0 when p is not inside (0, 1).
double NormalQuantile(double p);

// The upper critical value: z with a probability of alpha beyond it, taken from alpha itself
// rather than from 1 - alpha, which keeps a tiny alpha only to a few digits or rounds it to 1;
// 0 when alpha is not inside (0, 1).
double NormalQuantileUpper(double alpha);

namespace detail {

// The bisection alone, good to a relative 1e-8 on the probability: the start values of the other
// quantiles need no more.
double NormalQuantileSearch(double p);

}  // namespace detail

}  // namespace stavik
