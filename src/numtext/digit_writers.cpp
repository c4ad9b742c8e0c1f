/*
 * Turns a 32-bit value into a fixed count of hexadecimal, octal or binary digits through one
 * shared writer. Each public function fixes only the digit width in bits and the largest count.
 */
#include "numtext/digit_writers.h"

#include <algorithm>

namespace stavik {

namespace {

constexpr char kDigitTable[] = "0123456789ABCDEF";

// `bits` is the width of one digit: 4, 3 or 1.
std::string WriteDigits(std::int32_t value, int count, int bits, int max_count) {
  count = std::clamp(count, 1, max_count);
  auto rest = static_cast<std::uint32_t>(value);
  const std::uint32_t mask = (1u << bits) - 1;
  std::string text(static_cast<std::size_t>(count), '0');
  // Fills from the right, `bits` bits per digit, and stops once no bits remain, leaving the
  // prefilled zeros. Higher digits beyond the count are dropped.
  for (auto it = text.rbegin(); it != text.rend() && rest != 0; ++it, rest >>= bits) {
    *it = kDigitTable[rest & mask];
  }
  return text;
}

}  // namespace

std::string IntToHexDigits(std::int32_t value, int count) {
  return WriteDigits(value, count, 4, 8);
}

std::string IntToOctDigits(std::int32_t value, int count) {
  return WriteDigits(value, count, 3, 11);
}

std::string IntToBinDigits(std::int32_t value, int count) {
  return WriteDigits(value, count, 1, 32);
}

}  // namespace stavik
