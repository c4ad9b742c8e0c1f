/*
 * Computes a * b / c in 64 bits, rounding half away from zero; a zero divisor or an out-of-range
 * result gives -1.
 */
#include "platform/gfx/mul_div.h"

#include <cstdint>
#include <limits>

namespace stavik {

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = std::int64_t(a) * std::int64_t(b);
  const std::int64_t divisor = c;
  // Round the magnitude, then restore the sign: halves go away from zero.
  const std::uint64_t abs_product =
      product < 0 ? std::uint64_t(0) - std::uint64_t(product) : std::uint64_t(product);
  const std::uint64_t abs_divisor =
      divisor < 0 ? std::uint64_t(0) - std::uint64_t(divisor) : std::uint64_t(divisor);
  // For MulDiv(5, 3, 2): (15 + 1) / 2 = 8. For MulDiv(-5, 3, 2) the magnitude is still 8, and the
  // sign then makes it -8.
  const std::uint64_t magnitude = (abs_product + abs_divisor / 2) / abs_divisor;
  const bool negative = (product < 0) != (divisor < 0);
  // A negative result may be one larger in magnitude, so INT_MIN is still returned.
  if (magnitude > std::uint64_t(std::numeric_limits<int>::max()) + (negative ? 1u : 0u)) {
    return -1;
  }
  return negative ? int(-std::int64_t(magnitude)) : int(magnitude);
}

}  // namespace stavik
