#include "distributions/student_t.h"

#include <cmath>
#include <numbers>

#include "distributions/gamma_beta.h"
#include "distributions/normal.h"
#include "distributions/quantile_search.h"

namespace stavik {

namespace {

constexpr double kBracketFactor = 0.1;
constexpr double kMinStartMagnitude = 0.1;

// TCdf for df >= 1, given ln_inverse_beta = LnInverseBeta(df / 2, 0.5).
double TCdfWith(int df, double t, double ln_inverse_beta) {
  const double y = df / (t * t + df);  // 0 once t * t overflows
  const double half_tail = 0.5 * detail::IncBetaWith(df / 2.0, 0.5, y, ln_inverse_beta);
  return t > 0 ? 1 - half_tail : half_tail;
}

}  // namespace

double TCdf(int df, double t) {
  if (df < 1) return 0.5;
  return TCdfWith(df, t, detail::LnInverseBeta(df / 2.0, 0.5));
}

double TDensity(int df, double t) {
  if (df < 1) return 0;
  const double n = df;
  return std::exp(LnGamma((n + 1) / 2) - std::log(std::sqrt(n * std::numbers::pi)) -
                  LnGamma(n / 2) - ((n + 1) / 2) * std::log(1 + t * t / n));
}

double TQuantileApprox(int df, double p) {
  if (!(p > 0 && p < 1) || df < 1) return 0;
  const bool lower = p < 0.5;
  const double z = NormalQuantile(lower ? 1 - p : p);
  const double s = z * z;
  const double n = df;
  const double n2 = n * n, n3 = n2 * n, n4 = n3 * n;
  const double a0 = 92160 * n4 + 23040 * n3 + 2880 * n2 - 3600 * n - 945;
  const double a1 = 23040 * n3 + 15360 * n2 + 4080 * n - 1920;
  const double a2 = 4800 * n2 + 4560 * n + 1482;
  const double a3 = 720 * n + 776;
  const double r = z * (a0 + s * (a1 + s * (a2 + s * (a3 + 79 * s)))) / (92160 * n4);
  return lower ? -r : r;
}

double TQuantile(int df, double p) {
  if (!(p > 0 && p < 1) || df < 1) return 0;
  const double s0 = TQuantileApprox(df, p);
  const double w = std::fmax(std::fabs(s0), kMinStartMagnitude);
  const double ln_inverse_beta = detail::LnInverseBeta(df / 2.0, 0.5);
  const auto cdf = [df, ln_inverse_beta](double t) { return TCdfWith(df, t, ln_inverse_beta); };
  return detail::SearchQuantile(cdf, p, s0 - kBracketFactor * w, s0 + kBracketFactor * w);
}

}  // namespace stavik
