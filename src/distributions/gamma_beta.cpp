#include "distributions/gamma_beta.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace stavik {

namespace {

constexpr double kLnSqrtTwoPi = 0.91893853320467274178;  // ln(sqrt(2 pi))
constexpr double kSqrtTwoPi = 2.5066282746310005;

// Below this argument ln(gamma) is reached by the recurrence from above it; from it on the
// Stirling series with these terms is exact to the last bit.
constexpr double kStirlingFrom = 10;
constexpr double kStirlingTerms[] = {1.0 / 12,   -1.0 / 360,        1.0 / 1260, -1.0 / 1680,
                                     1.0 / 1188, -691.0 / 360360.0, 1.0 / 156,  -3617.0 / 122400};

// From this shape on (degrees of freedom of two million and more) the series and fractions need
// thousands of terms; the uniform asymptotic expansion (Temme) with its first correction terms is
// then exact to about 1e-12 and costs a handful of operations. Below it nothing changes.
constexpr double kLargeShape = 1e6;

// Both continued fractions converge within a few hundred iterations for the degrees of freedom of
// any printed table and within about ten thousand below kLargeShape; the limits only end calls
// with arguments far outside the fractions' ranges, which the public pieces accept.
constexpr int kGammaContFracLimit = 100'000;  // the counter runs from 1 while below this
constexpr int kBetaContFracLimit = 100'000;

// The series needs about 8 * sqrt(a) terms near x = a for the full precision; the cap only keeps
// a huge a, where a + 1 rounds back to a, from running on practically for ever.
constexpr long kMaxSeriesTerms = 1'000'000;

// The Stirling error mu(x) = ln(gamma(x)) - ((x - 1/2) ln x - x + ln(sqrt(2 pi))).
double StirlingError(double x) {
  if (x >= kStirlingFrom) {
    const double r = 1 / x, r2 = r * r;
    double sum = 0;
    for (int k = std::size(kStirlingTerms) - 1; k >= 0; --k) sum = sum * r2 + kStirlingTerms[k];
    return sum * r;
  }
  return LnGamma(x) - ((x - 0.5) * std::log(x) - x + kLnSqrtTwoPi);
}

// ln(1 + u) - u + u^2 / 2, without the cancellation of its terms for small u.
double Log1pMinusXPlusHalfSquare(double u) {
  if (std::fabs(u) < 0.1) {
    // u^3/3 - u^4/4 + u^5/5 - ...: for |u| < 0.1 the terms beyond u^18 are below the last bit.
    constexpr int kLast = 18;
    double sum = 0;
    for (int k = kLast; k >= 3; --k) sum = sum * u + (k % 2 == 1 ? 1.0 : -1.0) / k;
    return sum * u * u * u;
  }
  return detail::Log1pMinusX(u) + u * u / 2;
}

// The correction term of the uniform expansions of both incomplete functions: with xi the
// standardized distance from the peak and w its signed root deviance, the bracket
// 1/xi - 1/w (in the units of each), formed from w^2 - xi^2 so that it stays exact near the peak.
double UniformCorrection(double difference_of_squares, double xi, double w) {
  return difference_of_squares / ((w + xi) * xi * w);
}

// ln(v / v0) - (v / v0 - 1) for v, v0 > 0 with s = v - v0: through s near the peak, where the
// logarithm is nearly linear, and through the ratio away from it, where s / v0 rounds to -1
// once v is tiny beside v0.
double LogRatioMinusLinear(double v, double v0, double s) {
  const double r = v / v0;
  if (r > 0.5 && r < 2) return detail::Log1pMinusX(s / v0);
  return std::log(r) - s / v0;
}

double Clamp01(double v) {
  return std::fmin(std::fmax(v, 0.0), 1.0);
}

double SeriesSum(double a, double x, double tolerance) {
  double term = 1 / a;
  double sum = term;
  double ap = a;
  for (long n = 0; n < kMaxSeriesTerms; ++n) {
    ap += 1;
    term *= x / ap;
    sum += term;
    // The terms left shrink at least by x / (ap + 1) each, so their sum is below
    // term * x / (ap + 1 - x): stop once that is negligible.
    if (ap + 1 > x && !(term * x >= sum * tolerance * (ap + 1 - x))) break;  // also ends on NaN
  }
  return sum;
}

double GammaContFrac(double a, double x, double tolerance) {
  double g_old = 0, g = 0;
  double a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1;
  // The recurrences are homogeneous: starting them scaled by 1 / x keeps a huge x from
  // overflowing them in the first step.
  if (x > 1) fac = 1 / x;
  for (int n = 1; n < kGammaContFracLimit; ++n) {
    const double ana = n - a;
    a0 = (a1 + a0 * ana) * fac;
    b0 = (b1 + b0 * ana) * fac;
    const double anf = n * fac;
    a1 = x * a0 + anf * a1;
    b1 = x * b0 + anf * b1;
    if (a1 != 0) {
      fac = 1 / a1;
      g = b1 * fac;
      if (!(std::fabs((g - g_old) / g) >= tolerance)) break;  // also ends on NaN
      g_old = g;
    }
  }
  return g;
}

// The fraction for I_x(a, b), given y = 1 - x as well: for an x close to 1 (a much larger than b)
// its terms 1 - qab x / qap and 1 + d below are small differences of terms near 1, formed from y
// instead, so that they keep the digits that x alone has lost to rounding.
double BetaContFrac(double a, double b, double x, double y, double tolerance) {
  const double qab = a + b, qap = a + 1, qam = a - 1;
  const bool near_one = y < 0.5;
  double am = 1, bm = 1, az = 1;
  double bz = near_one ? (1 - b + qab * y) / qap : 1 - qab * x / qap;
  for (int m = 1; m <= kBetaContFracLimit; ++m) {
    const double tem = 2.0 * m;
    const double d = m * (b - m) * x / ((qam + tem) * (a + tem));
    const double ap = az + d * am;
    const double bp = bz + d * bm;
    const double den = (a + tem) * (qap + tem);
    // 1 + d2 for the second step's d2 = -(a + m) (qab + m) x / den, expanded with x = 1 - y.
    const double one_plus_d =
        near_one ? (a * (tem + 1 - b) + m * (3.0 * m + 2 - b) + (a + m) * (qab + m) * y) / den
                 : 1 - (a + m) * (qab + m) * x / den;
    const double app = az * one_plus_d + d * am;
    const double bpp = bz * one_plus_d + d * bm;
    const double a_old = az;
    am = ap / bpp;
    bm = bp / bpp;
    az = app / bpp;
    bz = 1;
    if (!(std::fabs(az - a_old) >= std::fabs(az) * tolerance)) break;  // also ends on NaN
  }
  return az;
}

// The probabilities with the power term given by its logarithm.
detail::Tails MakeTails(double lower, double upper, double ln_prefactor) {
  return {lower, upper, std::exp(ln_prefactor), ln_prefactor};
}

double LnGammaPrefactor(const detail::GammaShape& shape, double x) {
  const double a = shape.a;
  // For a large shape a ln(x) - x - ln(gamma(a)) is a small difference of huge terms; written
  // around the peak x = a it has none.
  if (a < kStirlingFrom) return a * std::log(x) - x + shape.ln_norm;
  return a * LogRatioMinusLinear(x, a, x - a) + shape.ln_norm;
}

// Temme's uniform expansion of P and Q for a large shape, with its first two correction terms
// C0(eta) + C1(eta) / a. With only C0 the tails were 7e-13 off near the peak at a = 1e6, 1.5e-11
// relative further out.
detail::Tails GammaAsymptotic(const detail::GammaShape& shape, double x) {
  const double a = shape.a;
  const double u = (x - a) / a;
  // Formed without u^2, which overflows for an x beyond 1e154 a and would make both tails NaN.
  const double l = detail::Log1pMinusX(u);
  const double eta = std::copysign(std::sqrt(-2 * l), u);
  const double peak = std::exp(a * l);
  double r = 0;
  if (peak != 0) {
    // Then a eta^2 / 2 < 745, so |eta| < 0.04 and |u| < 0.04: C0 = 1/u - 1/eta is formed without
    // cancellation, and C1 = 1/eta^3 - 1/u^3 - 1/u^2 - 1/(12 u), which would cancel to nothing,
    // is its Taylor series in eta, of which the terms left out stay below 1e-11 of it.
    const double c0 =
        u == 0 ? -1.0 / 3 : UniformCorrection(-2 * Log1pMinusXPlusHalfSquare(u), u, eta);
    const double c1 =
        -1.0 / 540 + eta * (-1.0 / 288 + eta * (1.0 / 378 + eta * (-77.0 / 77760 + eta / 4860)));
    r = peak / (kSqrtTwoPi * std::sqrt(a)) * (c0 + c1 / a);
  }
  const double arg = eta * std::sqrt(a / 2);
  return MakeTails(Clamp01(0.5 * std::erfc(-arg) - r), Clamp01(0.5 * std::erfc(arg) + r),
                   LnGammaPrefactor(shape, x));
}

double LnBetaPrefactor(const detail::BetaShape& shape, double x, double y) {
  const double a = shape.a, b = shape.b;
  if (a + b < kStirlingFrom) return shape.ln_norm + a * std::log(x) + b * std::log(y);
  // Around the peak: a ln(x / x0) + b ln(y / y0) with the linear terms cancelled exactly.
  const double s = x <= y ? x - shape.x0 : shape.y0 - y;
  return shape.ln_norm + a * LogRatioMinusLinear(x, shape.x0, s) +
         b * LogRatioMinusLinear(y, shape.y0, -s);
}

// The uniform expansion of the incomplete beta function for two large shapes, in the same form
// as the gamma one (which is its limit for b much larger than a).
detail::Tails BetaAsymptotic(const detail::BetaShape& shape, double x, double y) {
  const double a = shape.a, b = shape.b, x0 = shape.x0, y0 = shape.y0;
  const double s = x <= y ? x - x0 : y0 - y;
  const double spread = std::sqrt(x0 * y0);
  const double xi = s / spread;
  const double u1 = s / x0, u2 = -s / y0;
  const double l1 = detail::Log1pMinusX(u1), l2 = detail::Log1pMinusX(u2);
  const double w = std::copysign(std::sqrt(std::fmax(-2 * (x0 * l1 + y0 * l2), 0.0)), s);
  const double squares =
      -2 * (x0 * Log1pMinusXPlusHalfSquare(u1) + y0 * Log1pMinusXPlusHalfSquare(u2));
  const double bracket = s == 0 ? (x0 - y0) / (3 * spread) : UniformCorrection(squares, xi, w);
  const double sqrt_n = std::sqrt(a) * std::sqrt(1 + b / a);  // sqrt(a + b) without overflow
  const double peak = std::exp(a * l1 + b * l2);
  const double r = peak == 0 ? 0 : peak / (kSqrtTwoPi * sqrt_n) * bracket;
  const double arg = w * sqrt_n / std::numbers::sqrt2;
  return MakeTails(Clamp01(0.5 * std::erfc(-arg) - r), Clamp01(0.5 * std::erfc(arg) + r),
                   LnBetaPrefactor(shape, x, y));
}

}  // namespace

double LnGamma(double x) {
  if (!(x > 0)) return 0;
  if (x >= kStirlingFrom) return (x - 0.5) * std::log(x) - x + kLnSqrtTwoPi + StirlingError(x);
  // gamma(x) = gamma(x + k) / (x (x + 1) ... (x + k - 1)).
  double product = 1;
  while (x < kStirlingFrom) {
    product *= x;
    x += 1;
  }
  return LnGamma(x) - std::log(product);
}

double IncGammaSeries(double a, double x) {
  return SeriesSum(a, x, detail::kFullPrecision);
}

double IncGammaContFrac(double a, double x) {
  return GammaContFrac(a, x, detail::kFullPrecision);
}

double IncGammaP(double a, double x) {
  return detail::IncGammaTails(detail::MakeGammaShape(a), x).lower;
}

double IncBetaContFrac(double a, double b, double x) {
  return BetaContFrac(a, b, x, 1 - x, detail::kFullPrecision);
}

double IncBeta(double a, double b, double x) {
  if (x < 0) return 0;
  if (x > 1) return 1;
  return detail::IncBetaTails(detail::MakeBetaShape(a, b), x, 1 - x).lower;
}

double detail::Log1pMinusX(double u) {
  if (u <= -1) return -HUGE_VAL;
  if (std::fabs(u) < 0.1) return Log1pMinusXPlusHalfSquare(u) - u * u / 2;
  return std::log1p(u) - u;
}

double detail::LnGammaRatio(double a, double b) {
  if (a < kStirlingFrom) return LnGamma(a + b) - LnGamma(a);
  // (a + b - 1/2) ln(a + b) - (a - 1/2) ln(a) - b, regrouped so that no huge terms cancel.
  return (a - 0.5) * std::log1p(b / a) + b * std::log(a + b) - b + StirlingError(a + b) -
         StirlingError(a);
}

detail::GammaShape detail::MakeGammaShape(double a) {
  GammaShape shape;
  shape.a = a;
  if (!(a > 0)) return shape;
  shape.ln_norm =
      a < kStirlingFrom ? -LnGamma(a) : 0.5 * std::log(a) - kLnSqrtTwoPi - StirlingError(a);
  return shape;
}

detail::Tails detail::IncGammaTails(const GammaShape& shape, double x, double tolerance) {
  const double a = shape.a;
  if (!(x > 0) || !(a > 0)) return {0, 1, 0};
  if (std::isinf(x)) return {1, 0, 0};
  if (a >= kLargeShape) return GammaAsymptotic(shape, x);
  const double ln_e = LnGammaPrefactor(shape, x);
  const double e = std::exp(ln_e);
  const bool use_series = x < a + 1;
  // A prefactor that underflows makes the whole correction vanish; skipping it also keeps a
  // huge x away from the continued fraction.
  if (e == 0) return use_series ? Tails{0, 1, 0, ln_e} : Tails{1, 0, 0, ln_e};
  if (use_series) {
    const double lower = Clamp01(e * SeriesSum(a, x, tolerance));
    return {lower, 1 - lower, e, ln_e};
  }
  const double upper = Clamp01(e * GammaContFrac(a, x, tolerance));
  return {1 - upper, upper, e, ln_e};
}

double detail::IncGammaPrefactor(const GammaShape& shape, double x) {
  if (!(x > 0) || !(shape.a > 0) || std::isinf(x)) return 0;
  return std::exp(LnGammaPrefactor(shape, x));
}

detail::BetaShape detail::MakeBetaShape(double a, double b) {
  BetaShape shape;
  shape.a = a;
  shape.b = b;
  if (!(a > 0) || !(b > 0)) return shape;
  const double n = a + b;
  shape.x0 = std::isinf(n) ? 1 / (1 + b / a) : a / n;
  shape.y0 = std::isinf(n) ? 1 / (1 + a / b) : b / n;
  if (n < kStirlingFrom) {
    shape.ln_norm = LnGamma(n) - LnGamma(a) - LnGamma(b);
  } else {
    // -ln(B(a, b)) less a ln(x0) + b ln(y0), the power term's value at its peak.
    shape.ln_norm = 0.5 * (std::log(shape.x0) + std::log(b)) - kLnSqrtTwoPi + StirlingError(n) -
                    StirlingError(a) - StirlingError(b);
  }
  return shape;
}

detail::Tails detail::IncBetaTails(const BetaShape& shape, double x, double y, double tolerance) {
  const double a = shape.a, b = shape.b;
  if (!(x > 0) || !(a > 0) || !(b > 0)) return {0, 1, 0};
  if (!(y > 0)) return {1, 0, 0};
  if (std::fmin(a, b) >= kLargeShape) return BetaAsymptotic(shape, x, y);
  const double ln_bt = LnBetaPrefactor(shape, x, y);
  const double bt = std::exp(ln_bt);
  // Compared through the smaller of x and y, which carries the more precise value.
  const bool lower_fraction = x <= y ? x < (a + 1) / (a + b + 2) : y > (b + 1) / (a + b + 2);
  // As in the incomplete gamma function: a vanished prefactor leaves the fraction out of it.
  if (bt == 0) return lower_fraction ? Tails{0, 1, 0, ln_bt} : Tails{1, 0, 0, ln_bt};
  if (lower_fraction) {
    const double lower = Clamp01(bt * BetaContFrac(a, b, x, y, tolerance) / a);
    return {lower, 1 - lower, bt, ln_bt};
  }
  const double upper = Clamp01(bt * BetaContFrac(b, a, y, x, tolerance) / b);
  return {1 - upper, upper, bt, ln_bt};
}

double detail::IncBetaPrefactor(const BetaShape& shape, double x, double y) {
  if (!(x > 0) || !(shape.a > 0) || !(shape.b > 0) || !(y > 0)) return 0;
  return std::exp(LnBetaPrefactor(shape, x, y));
}

detail::Tails detail::IncBetaTailsNearZero(const BetaShape& shape, double mantissa, int exponent) {
  const double a = shape.a, b = shape.b;
  if (!(mantissa > 0) || !(a > 0) || !(b > 0)) return {0, 1, 0};
  // -ln(B(a, b)), from the logarithm of the power term at its peak, a ln(x0) + b ln(y0) less
  // ln(B(a, b)), with x0 = 1 / (1 + b / a) and y0 = 1 / (1 + a / b).
  const double ln_inv_beta = a + b < kStirlingFrom
                                 ? shape.ln_norm
                                 : shape.ln_norm + a * std::log1p(b / a) + b * std::log1p(a / b);
  const double ln_prefactor = ln_inv_beta + a * (std::log(mantissa) + exponent * std::numbers::ln2);
  constexpr double kBelowSubnormals = -746;  // exp of less is 0
  if (ln_prefactor - std::log(a) < kBelowSubnormals) return {0, 1, 0, ln_prefactor};
  // x^a = mantissa^a 2^(a exponent), with the whole power of 2 applied last by ldexp, so that
  // neither the logarithm's rounding nor an early underflow costs digits. The probability is a
  // double only while a is about 1 or less, so the factors before ldexp stay moderate.
  const double power = a * exponent;
  const double whole = std::floor(power);
  const double factor = std::pow(mantissa, a) * std::exp2(power - whole) * std::exp(ln_inv_beta);
  const int shift = static_cast<int>(std::fmin(std::fmax(whole, -10'000), 10'000));
  const double lower = std::ldexp(factor / a, shift);
  return {lower, 1 - lower, std::ldexp(factor, shift), ln_prefactor};
}

}  // namespace stavik
