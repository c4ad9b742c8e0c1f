/*
 * Checks the hexadecimal, octal and binary writers, which write the lowest-order digits of a
 * 32-bit value's bit pattern, left-padded with zeros to the requested count. A count below 1
 * becomes 1. Counts beyond the full width clamp to 8, 11 and 32 digits, so -1 never gains extra
 * leading digits.
 */
#include "numtext/digit_writers.h"

#include <gtest/gtest.h>

#include <string>

namespace stavik {
namespace {

TEST(DigitWriters, TableOfCases) {
  struct Case {
    // A plain function pointer, so one table can drive all three writers, which share the same
    // signature.
    std::string (*writer)(std::int32_t, int);
    std::int32_t value;
    int count;
    std::string expected;
  };
  const Case cases[] = {
      {IntToHexDigits, -1, 8, "FFFFFFFF"},
      {IntToHexDigits, 4096, 3, "000"},  // only the lowest-order digits
      {IntToHexDigits, 255, 4, "00FF"},
      {IntToHexDigits, 0xABCD, 0, "D"},  // a count of 0 means 1
      {IntToHexDigits, 0x1234, -3, "4"},
      {IntToHexDigits, -1, 20, "FFFFFFFF"},  // clamped to 8
      {IntToOctDigits, -1, 11, "37777777777"},
      {IntToOctDigits, 8, 3, "010"},
      {IntToOctDigits, -1, 99, "37777777777"},
      {IntToBinDigits, 5, 4, "0101"},
      {IntToBinDigits, INT32_MIN, 32, "1" + std::string(31, '0')},
      {IntToBinDigits, -1, 40, std::string(32, '1')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.writer(c.value, c.count), c.expected) << c.value << " / " << c.count;
  }
}

}  // namespace
}  // namespace stavik
