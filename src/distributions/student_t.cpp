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

// Beyond this |t| the beta argument y = df / (t^2 + df) is df / t^2 to the last bit and below
// 1e-290, and t^2 overflows from 1.34e154 on; the tail is then formed from the logarithm of y,
// which keeps it exact where it is still a double (down to 1.8e-309 with df 1, 5e-324 with df 2).
constexpr double kFarT = 1e150;

// Both tails beyond |t| together, I_y(df / 2, 1/2) with y = df / (t^2 + df), as `lower`. 1 - y =
// t^2 / (t^2 + df) is formed on its own: from y it would round to 0 once t^2 is below
// df * 1e-16, which with a huge df is where all the probability lies.
detail::Tails TwoTails(const detail::BetaShape& shape, int df, double t, double tolerance) {
  const double n = df;
  const double size = std::fabs(t);
  if (std::isinf(size)) return {0, 1, 0};
  if (size > kFarT) {
    int exponent = 0;
    const double mantissa = std::frexp(size, &exponent);  // t^2 = mantissa^2 2^(2 exponent)
    return detail::IncBetaTailsNearZero(shape, n / (mantissa * mantissa), -2 * exponent);
  }
  const double t2 = t * t;
  return detail::IncBetaTails(shape, n / (t2 + n), t2 / (t2 + n), tolerance);
}

// The probability beyond |t| on one side.
double HalfTail(const detail::BetaShape& shape, int df, double t, double tolerance) {
  return 0.5 * TwoTails(shape, df, t, tolerance).lower;
}

// The same with what the quantile polish needs of the density at t.
detail::TailPoint TTail(const detail::BetaShape& shape, int df, double t) {
  const detail::Tails tails = TwoTails(shape, df, t, detail::kFullPrecision);
  const double n = df;
  const double size = std::fabs(t);
  // The derivative of the tail is the prefactor over |t|; at t = 0 both vanish. The slope of the
  // density's logarithm, (n + 1) |t| / (n + t^2), is written so that t^2 cannot overflow.
  const double ln_scaled_density = t == 0 ? -HUGE_VAL : tails.ln_prefactor;
  return {0.5 * tails.lower, ln_scaled_density, -(n + 1) / (size + n / size)};
}

// With one degree of freedom the quantile beyond a tail below 1e-150 lies beyond 1e149; there the
// Cauchy quantile cot(pi alpha) is 1 / (pi alpha) to the last bit, and needs no search, infinite
// for an alpha below 1e-308.
double CauchyFarTail(double alpha) {
  return 1 / (std::numbers::pi * alpha);
}

}  // namespace

double TCdf(int df, double t) {
  if (df < 1) return 0.5;
  if (std::isnan(t)) return t;
  const double half_tail = HalfTail(TShape(df), df, t, detail::kFullPrecision);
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
    const double half_tail = HalfTail(shape, df, t, detail::kCoarsePrecision);
    return t > 0 ? 1 - half_tail : half_tail;
  };
  const double t = detail::SearchQuantile(cdf, p, s0 - kBracketFactor * w, s0 + kBracketFactor * w);
  if (p == 0.5) return 0;
  // The polish works on |t| and the tail beyond it, the smaller one, by symmetry the same
  // function on either side.
  const auto tail = [&shape, df](double u) { return TTail(shape, df, u); };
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
