#include "distributions/student_t.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "distributions/gamma_beta.h"
#include "distributions/normal.h"
#include "distributions/quantile_search.h"

namespace stavik {

namespace {

constexpr double kBracketFactor = 0.1;
constexpr double kMinStartMagnitude = 0.1;
constexpr double kCauchyFarTail = 1e-150;

detail::BetaShape TShape(int df) {
  return detail::MakeBetaShape(df / 2.0, 0.5);
}

// The probability beyond |t| on one side, 0.5 * I_y(df / 2, 1/2) with y = df / (t^2 + df), and
// the density at t. 1 - y = t^2 / (t^2 + df) is formed on its own: from y it would round to 0
// once t^2 is below df * 1e-16, which with a huge df is where all the probability lies.
detail::TailPoint TTail(const detail::BetaShape& shape, int df, double t, double tolerance) {
  const double t2 = t * t;
  if (std::isinf(t2)) return {0, 0};
  const double n = df;
  const detail::Tails tails = detail::IncBetaTails(shape, n / (t2 + n), t2 / (t2 + n), tolerance);
  // The derivative of the tail is the prefactor over |t|; at t = 0 both vanish.
  const double density = t == 0 ? 0 : tails.prefactor / std::fabs(t);
  return {0.5 * tails.lower, density, -(n + 1) * std::fabs(t) / (n + t2)};
}

// With one degree of freedom the quantile beyond a tail below 1e-150 lies beyond 1e149, where
// t^2 and the tail's arguments leave the doubles; there the Cauchy quantile cot(pi alpha) is
// 1 / (pi alpha) to the last bit, infinite for an alpha below 1e-308.
double CauchyFarTail(double alpha) {
  return 1 / (std::numbers::pi * alpha);
}

}  // namespace

double TCdf(int df, double t) {
  if (df < 1) return 0.5;
  if (std::isnan(t)) return t;
  const double half_tail = TTail(TShape(df), df, t, detail::kFullPrecision).tail;
  return t > 0 ? 1 - half_tail : half_tail;
}

double TDensity(int df, double t) {
  if (df < 1) return 0;
  const double n = df;
  // The ratio of gamma functions is formed directly: as a difference of two logarithms near
  // 1e10 it would lose the last five digits for the largest df.
  return std::exp(detail::LnGammaRatio(n / 2, 0.5) - std::log(std::sqrt(n * std::numbers::pi)) -
                  ((n + 1) / 2) * std::log1p(t * t / n));
}

double TQuantileApprox(int df, double p) {
  if (!(p > 0 && p < 1) || df < 1) return 0;
  const bool lower = p < 0.5;
  const double z = detail::NormalQuantileSearch(lower ? 1 - p : p);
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
  // The search stays within the doubles: below 1e-308 the value would be -infinity.
  if (df == 1 && p < kCauchyFarTail) return -std::fmin(CauchyFarTail(p), DBL_MAX);
  const double s0 = TQuantileApprox(df, p);
  const double w = std::fmax(std::fabs(s0), kMinStartMagnitude);
  const detail::BetaShape shape = TShape(df);
  const auto cdf = [&shape, df](double t) {
    const double half_tail = TTail(shape, df, t, detail::kCoarsePrecision).tail;
    return t > 0 ? 1 - half_tail : half_tail;
  };
  const double t = detail::SearchQuantile(cdf, p, s0 - kBracketFactor * w, s0 + kBracketFactor * w);
  if (p == 0.5) return 0;
  // The polish works on |t| and the tail beyond it, the smaller one, by symmetry the same
  // function on either side.
  const auto tail = [&shape, df](double u) { return TTail(shape, df, u, detail::kFullPrecision); };
  const double u = detail::PolishQuantile(tail, true, std::fmin(p, 1 - p), std::fabs(t));
  return p < 0.5 ? -u : u;
}

double TQuantileUpper(int df, double alpha) {
  if (!(alpha > 0 && alpha < 1) || df < 1) return 0;
  // Not held within the doubles: a critical value that cannot be represented is no number.
  if (df == 1 && alpha < kCauchyFarTail) return CauchyFarTail(alpha);
  // By symmetry the value with alpha above it is minus the one with alpha below it.
  return -TQuantile(df, alpha);
}

}  // namespace stavik
