#include "distributions/fisher_f.h"

#include <cfloat>
#include <cmath>

#include "distributions/gamma_beta.h"
#include "distributions/normal.h"
#include "distributions/quantile_search.h"

namespace stavik {

namespace {

constexpr double kBracketFactor = 0.1;

// Start value of the quantile search from the normal quantile z with the same tail: a
// normal-theory approximation of ln(F) / 2.
double FQuantileStart(int df1, int df2, double z) {
  const double h = 2 / (1.0 / df2 + 1.0 / df1);
  const double lambda = (z * z - 3) / 6;
  const double w = z * std::sqrt(h + lambda) / h -
                   (1.0 / df1 - 1.0 / df2) * (lambda + 0.8333333333333334 - 0.6666666666666666 / h);
  // exp(2 * w) underflows for a tail far below 1e-100 with small df and overflows for such an
  // upper tail; a bracket of zero width could never be widened, and one beyond the largest
  // double could not be split, so the start is kept positive and finite.
  return std::fmin(std::fmax(std::exp(2 * w), DBL_MIN), DBL_MAX / 4);
}

detail::BetaShape FShape(int df1, int df2) {
  return detail::MakeBetaShape(df2 / 2.0, df1 / 2.0);
}

// Once df1 x is beyond 1e290 df2, the beta argument y = df2 / (df1 x + df2) is df2 / (df1 x) to
// the last bit and lies below 1e-290, where it would be subnormal or 0 as a double, or df1 x
// would overflow; below 1e-290 df2 the same holds for 1 - y = df1 x / (df1 x + df2). The tail
// is then formed from the tiny argument's mantissa and binary exponent, taken from x.
constexpr double kFarScale = 1e290;

// FCdf for df1, df2 >= 1 as both tails, 1 - I_y(df2 / 2, df1 / 2) with y = df2 / (df1 x + df2),
// and the power term of the beta function, x times the density. 1 - y = df1 x / (df1 x + df2) is
// formed on its own: from y it would round to 0 for a tiny x, where the lower tail lies.
detail::Tails FTails(const detail::BetaShape& shape, int df1, int df2, double x, double tolerance) {
  // The beta argument is 1 or more only while df1 * x + df2 stays positive; a strongly negative
  // x would turn it negative and the probability into 1.
  if (!(x > 0)) return {0, 1, 0};
  if (std::isinf(x)) return {1, 0, 0};
  const double n1 = df1, n2 = df2;
  const double scaled = n1 * x;
  const bool far_above = !(scaled <= kFarScale * n2);
  if (far_above || scaled < n2 / kFarScale) {
    int exponent = 0;
    const double mantissa = std::frexp(x, &exponent);  // x = mantissa 2^exponent
    if (far_above) {
      const detail::Tails beta =
          detail::IncBetaTailsNearZero(shape, n2 / (n1 * mantissa), -exponent);
      return {beta.upper, beta.lower, beta.prefactor, beta.ln_prefactor};
    }
    // The lower tail is I_(1 - y)(df1 / 2, df2 / 2), with the parameters of the shape swapped:
    // a rare case, which may well work the swapped shape out each time.
    return detail::IncBetaTailsNearZero(detail::MakeBetaShape(shape.b, shape.a), n1 * mantissa / n2,
                                        exponent);
  }
  const double sum = scaled + n2;
  const detail::Tails beta = detail::IncBetaTails(shape, n2 / sum, scaled / sum, tolerance);
  return {beta.upper, beta.lower, beta.prefactor, beta.ln_prefactor};
}

}  // namespace

double FCdf(int df1, int df2, double x) {
  if (df1 < 1 || df2 < 1) return 0;
  if (std::isnan(x)) return x;
  return FTails(FShape(df1, df2), df1, df2, x, detail::kFullPrecision).lower;
}

double FDensity(int df1, int df2, double x) {
  if (!(x > 0) || df1 < 1 || df2 < 1) return 0;
  // Formed from the power term of the incomplete beta function, which stays exact for huge
  // degrees of freedom, where the logarithms of the gamma functions would cancel to 1e-5. A
  // chart asks for hundreds of points of one pair of df in a row: its shape is worked out once.
  thread_local int shape_df1 = 0, shape_df2 = 0;
  thread_local detail::BetaShape shape;
  if (df1 != shape_df1 || df2 != shape_df2) {
    shape = FShape(df1, df2);
    shape_df1 = df1;
    shape_df2 = df2;
  }
  if (std::isinf(x)) return 0;
  const double n1 = df1, n2 = df2;
  const double scaled = n1 * x;
  // Far out FTails forms the power term from the argument's parts; the common case needs the
  // term alone, not the tails.
  if (!(scaled <= kFarScale * n2) || scaled < n2 / kFarScale) {
    return FTails(shape, df1, df2, x, detail::kFullPrecision).prefactor / x;
  }
  const double sum = scaled + n2;
  return detail::IncBetaPrefactor(shape, n2 / sum, scaled / sum) / x;
}

namespace {

// The quantile with the probability `tail` below it (`lower`) or above it, for tail <= 0.5: the
// smaller tail, which keeps its relative precision however small it is.
double FQuantileFromTail(int df1, int df2, bool lower, double tail) {
  // The normal quantile with the same tail starts the search: from 1 - tail it would be lost.
  const double z = lower ? detail::NormalQuantileSearch(tail) : -detail::NormalQuantileSearch(tail);
  const double s0 = FQuantileStart(df1, df2, z);
  const detail::BetaShape shape = FShape(df1, df2);
  // The search needs a rising function: the upper tail enters it negated.
  const auto cdf = [&shape, df1, df2, lower](double x) {
    const detail::Tails tails = FTails(shape, df1, df2, x, detail::kCoarsePrecision);
    return lower ? tails.lower : -tails.upper;
  };
  // As for chi-square: widening may take the bracket below 0, but an F value is never negative.
  const double x = detail::SearchQuantile(
      cdf, lower ? tail : -tail, std::fmax(s0 - kBracketFactor * s0, 0), s0 + kBracketFactor * s0);
  const double n1 = df1, n2 = df2;
  const auto point = [&shape, df1, df2, n1, n2, lower](double v) {
    const detail::Tails tails = FTails(shape, df1, df2, v, detail::kFullPrecision);
    // (n1 / 2 - 1) / v - (n1 + n2) / 2 * n1 / (n1 v + n2), without the product n1 v, which
    // can overflow.
    const double log_density_slope = (n1 / 2 - 1) / v - (n1 + n2) / 2 / (v + n2 / n1);
    return detail::TailPoint{lower ? tails.lower : tails.upper, tails.ln_prefactor,
                             log_density_slope};
  };
  const double value = detail::PolishQuantile(point, !lower, tail, x);
  // With small df the upper quantile of a tiny tail can lie beyond the largest double (beyond
  // 1e300 at 1e-300 for df 1 and 1); the polish then stops at that edge with a tail far from the
  // target or, when the value lies just beyond it, still above the target by less than a factor
  // of 2. Either way the value is not a number that can be shown.
  const double reached = point(value).tail;
  if (!lower &&
      (!(reached <= 2 * tail && reached >= tail / 2) || (value == DBL_MAX && reached > tail))) {
    return HUGE_VAL;
  }
  return value;
}

}  // namespace

double FQuantile(int df1, int df2, double p) {
  if (!(p > 0 && p < 1) || df1 < 1 || df2 < 1) return 0;
  // 1 - p is exact for p above one half.
  return p <= 0.5 ? FQuantileFromTail(df1, df2, true, p)
                  : FQuantileFromTail(df1, df2, false, 1 - p);
}

double FQuantileUpper(int df1, int df2, double alpha) {
  if (!(alpha > 0 && alpha < 1) || df1 < 1 || df2 < 1) return 0;
  return alpha <= 0.5 ? FQuantileFromTail(df1, df2, false, alpha)
                      : FQuantileFromTail(df1, df2, true, 1 - alpha);
}

}  // namespace stavik
