#include "distributions/fisher_f.h"

#include <cfloat>
#include <cmath>

#include "distributions/gamma_beta.h"
#include "distributions/normal.h"
#include "distributions/quantile_search.h"

namespace stavik {

namespace {

constexpr double kBracketFactor = 0.1;

// Start value of the quantile search: a normal-theory approximation of ln(F) / 2.
double FQuantileStart(int df1, int df2, double p) {
  const double z = NormalQuantile(p);
  const double h = 2 / (1.0 / df2 + 1.0 / df1);
  const double lambda = (z * z - 3) / 6;
  const double w = z * std::sqrt(h + lambda) / h -
                   (1.0 / df1 - 1.0 / df2) * (lambda + 0.8333333333333334 - 0.6666666666666666 / h);
  // exp(2 * w) underflows for p far below 1e-100 with small df; a bracket of zero width
  // could never be widened, so the start is kept positive.
  return std::fmax(std::exp(2 * w), DBL_MIN);
}

// FCdf for df1, df2 >= 1, given ln_inverse_beta = LnInverseBeta(df2 / 2, df1 / 2).
double FCdfWith(int df1, int df2, double x, double ln_inverse_beta) {
  // The beta argument is 1 or more only while df1 * x + df2 stays positive; a strongly negative
  // x would turn it negative and the probability into 1.
  if (!(x > 0)) return 0;
  const double y = df2 / (static_cast<double>(df1) * x + df2);
  return 1 - detail::IncBetaWith(df2 / 2.0, df1 / 2.0, y, ln_inverse_beta);
}

}  // namespace

double FCdf(int df1, int df2, double x) {
  if (df1 < 1 || df2 < 1) return 0;
  return FCdfWith(df1, df2, x, detail::LnInverseBeta(df2 / 2.0, df1 / 2.0));
}

double FDensity(int df1, int df2, double x) {
  if (!(x > 0) || df1 < 1 || df2 < 1) return 0;
  const double n1 = df1, n2 = df2;
  return std::exp(LnGamma((n1 + n2) / 2) - LnGamma(n1 / 2) - LnGamma(n2 / 2) +
                  (n1 / 2) * std::log(n1 / n2) + (n1 / 2 - 1) * std::log(x) -
                  ((n1 + n2) / 2) * std::log(n1 * x / n2 + 1));
}

double FQuantile(int df1, int df2, double p) {
  if (!(p > 0 && p < 1) || df1 < 1 || df2 < 1) return 0;
  const double s0 = FQuantileStart(df1, df2, p);
  const double ln_inverse_beta = detail::LnInverseBeta(df2 / 2.0, df1 / 2.0);
  const auto cdf = [df1, df2, ln_inverse_beta](double x) {
    return FCdfWith(df1, df2, x, ln_inverse_beta);
  };
  // As for chi-square: widening may take the bracket below 0, but an F value is never negative.
  const double x = detail::SearchQuantile(cdf, p, std::fmax(s0 - kBracketFactor * s0, 0),
                                          s0 + kBracketFactor * s0);
  return std::fmax(x, 0);
}

}  // namespace stavik
