#include "numtext/math_helpers.h"

#include <cmath>
#include <limits>

namespace stavik {

double Log10(double value) {
  if (!(value > 0)) throw EMathError("logarithm: invalid argument");
  // std::log10 rather than ln(x) / ln(10): the quotient misses exact powers of ten by one unit
  // in the last place (ln(1000) / ln(10) = 2.9999999999999996), and every caller floors the
  // result to find a decade.
  return std::log10(value);
}

std::int64_t FloorInt(double value) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (std::isnan(value)) return 0;
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (value >= kTwoTo63) return Limits::max();
  if (value < -kTwoTo63) return Limits::min();
  auto rounded = std::llround(value);
  if (static_cast<double>(rounded) > value) --rounded;
  return rounded;
}

}  // namespace stavik
