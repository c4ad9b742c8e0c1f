#include "distributions/gamma_beta.h"

#include <cmath>

namespace stavik {

namespace {

constexpr double kGammaSeries[6] = {76.18009173,  -86.50532033,  24.01409822,
                                    -1.231739516, 0.00120858003, -0.00000536382};
constexpr double kSqrtTwoPi = 2.5066282746310005;
constexpr double kTolerance = 1e-8;

// Both continued fractions converge within 100 iterations while the shape parameters stay below
// a few thousand (the degrees of freedom of any printed table), and then these limits are never
// reached. Larger shapes need more: about 6200 iterations for the gamma fraction and 3700 for the
// beta fraction at 2^30, half the largest 32-bit degrees of freedom. Stopping at 100 there would
// leave the fraction unconverged and the probability wrong by up to one half, or outside [0, 1].
constexpr int kGammaContFracLimit = 20000;  // the counter runs from 1 while below this
constexpr int kBetaContFracLimit = 20000;

// The series needs about 4 * sqrt(a) terms near x = a, so this cap is never reached for any
// shape the distributions pass (a <= 2^30); it only keeps a huge a, where a + 1 rounds back to
// a and the terms shrink too slowly, from running on practically for ever.
constexpr long kMaxSeriesTerms = 1'000'000;

}  // namespace

double LnGamma(double x) {
  if (!(x > 0)) return 0;
  double ser = 1;
  for (int j = 0; j < 6; ++j) ser += kGammaSeries[j] / (x + j);
  return (x - 0.5) * std::log(x + 4.5) - x - 4.5 + std::log(kSqrtTwoPi * ser);
}

double IncGammaSeries(double a, double x) {
  double term = 1 / a;
  double sum = term;
  double ap = a;
  for (long n = 0; n < kMaxSeriesTerms; ++n) {
    ap += 1;
    term *= x / ap;
    sum += term;
    if (!(std::fabs(term) >= std::fabs(sum) * kTolerance)) break;  // also ends on NaN
  }
  return sum;
}

double IncGammaContFrac(double a, double x) {
  double g_old = 0, g = 0;
  double a0 = 1, a1 = x, b0 = 0, b1 = 1, fac = 1;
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
      if (std::fabs((g - g_old) / g) < kTolerance) break;
      g_old = g;
    }
  }
  return g;
}

double IncGammaP(double a, double x) {
  return detail::IncGammaPWith(a, x, LnGamma(a));
}

double detail::IncGammaPWith(double a, double x, double ln_gamma_a) {
  if (!(x > 0) || !(a > 0)) return 0;
  if (std::isinf(x)) return 1;
  const bool use_series = x < a + 1;
  const double e = std::exp(a * std::log(x) - x - ln_gamma_a);
  // A prefactor that underflows makes the whole correction vanish; skipping it also keeps a
  // huge x away from the continued fraction, whose recurrences would overflow.
  if (e == 0) return use_series ? 0 : 1;
  if (use_series) return e * IncGammaSeries(a, x);
  return 1 - e * IncGammaContFrac(a, x);
}

double IncBetaContFrac(double a, double b, double x) {
  const double qab = a + b, qap = a + 1, qam = a - 1;
  double am = 1, bm = 1, az = 1;
  double bz = 1 - qab * x / qap;
  for (int m = 1; m <= kBetaContFracLimit; ++m) {
    const double tem = 2.0 * m;
    double d = m * (b - m) * x / ((qam + tem) * (a + tem));
    const double ap = az + d * am;
    const double bp = bz + d * bm;
    d = -(a + m) * (qab + m) * x / ((a + tem) * (qap + tem));
    const double app = ap + d * az;
    const double bpp = bp + d * bz;
    const double a_old = az;
    am = ap / bpp;
    bm = bp / bpp;
    az = app / bpp;
    bz = 1;
    if (std::fabs(az - a_old) < std::fabs(az) * kTolerance) break;
  }
  return az;
}

double IncBeta(double a, double b, double x) {
  return detail::IncBetaWith(a, b, x, detail::LnInverseBeta(a, b));
}

double detail::LnInverseBeta(double a, double b) {
  return LnGamma(a + b) - LnGamma(a) - LnGamma(b);
}

double detail::IncBetaWith(double a, double b, double x, double ln_inverse_beta) {
  if (x < 0) return 0;
  if (x > 1) return 1;
  if (!(a > 0) || !(b > 0)) return 0;
  const bool lower_fraction = x < (a + 1) / (a + b + 2);
  double bt = 0;
  if (x != 0 && x != 1) {
    bt = std::exp(ln_inverse_beta + a * std::log(x) + b * std::log(1 - x));
  }
  // As in the incomplete gamma function: a vanished prefactor leaves the fraction out of it.
  if (bt == 0) return lower_fraction ? 0 : 1;
  if (lower_fraction) return bt * IncBetaContFrac(a, b, x) / a;
  return 1 - bt * IncBetaContFrac(b, a, 1 - x) / b;
}

}  // namespace stavik
