#pragma once
// Decimal digits of a double for the number writers. Rounding works on the shortest decimal
// text that reads back as the same double, half away from zero, so that 2.675 written with two
// decimals gives "2.68" as a user expects, and 1234.5 with four digits gives "1235".

#include <string>

namespace stavik {

struct DecimalDigits {
  std::string digits;  // significant digits, the first non-zero unless the value is 0 ("0")
  int exponent = 0;    // the value is d1.d2d3... times ten to this power
};

// `magnitude` must be finite and not negative.
DecimalDigits ShortestDigits(double magnitude);

// Exactly `count` (at least 1) significant digits, rounded half away from zero; a carry out of
// the first digit ("9.99" to "10.0") raises the exponent.
DecimalDigits RoundToSignificant(DecimalDigits number, int count);

// Unsigned fixed-point text of `magnitude` (finite, not negative) with `decimals` (at least 0)
// decimals, rounded half away from zero: "0.05", "12", "1234.500".
std::string FixedPointText(double magnitude, int decimals);

}  // namespace stavik
