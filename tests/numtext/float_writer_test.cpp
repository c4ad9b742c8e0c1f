/*
 * FloatToText(width, decimals, value) writes fixed notation, right-aligned in width and never cut,
 * when decimals is zero or more. A negative decimals value selects an exponent form whose mantissa
 * digits depend on the width. NaN, infinities and exponents that do not fit give ten asterisks.
 */
#include "numtext/float_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace stavik {
namespace {

// width may be negative; decimals below zero selects the exponent form.
struct WriteCase {
  int width;
  int decimals;
  double value;
  std::string expected;
};

class FloatToTextTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FloatToTextTest, Writes) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(FloatToText(c.width, c.decimals, c.value), c.expected)
      << c.width << ", " << c.decimals << ", " << c.value;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Rounding goes by the decimal spelling: 2.675 gives 2.68 and 0.05 gives 0.1. A carry may add an
// integer digit, as 999.96 becoming 1000.0. Negative zero is written without a sign.
INSTANTIATE_TEST_SUITE_P(
    FixedNotation, FloatToTextTest,
    ::testing::Values(WriteCase{1, 2, 1, "1.00"}, WriteCase{1, 0, 0, "0"},
                      WriteCase{1, 3, 0, "0.000"}, WriteCase{8, 2, -3.14159, "   -3.14"},
                      WriteCase{3, 2, 123.456, "123.46"},  // wider than the field: no cut
                      WriteCase{-8, 1, 2.5, "2.5"},        // negative width: no padding
                      WriteCase{1, 0, 2.5, "3"},           // halves round away from zero
                      WriteCase{1, 0, -2.5, "-3"}, WriteCase{1, 2, 2.675, "2.68"},
                      WriteCase{1, 1, 0.05, "0.1"}, WriteCase{1, 2, 0.004, "0.00"},
                      WriteCase{1, 1, 999.96, "1000.0"},
                      WriteCase{1, 0, 1e20, "100000000000000000000"}, WriteCase{1, 2, -0.0, "0.00"},
                      WriteCase{1, 4, 1e-5, "0.0000"}, WriteCase{1, 6, 1.5e-5, "0.000015"},
                      // From 1e36 on: exponent form, not shortened, two digits below width 10.
                      WriteCase{1, 2, 1e36, " 1.0E+0036"}, WriteCase{1, 2, -2.5e300, "-2.5E+0300"},
                      WriteCase{1, 2, kInfinity, "**********"},
                      WriteCase{1, 2, std::numeric_limits<double>::quiet_NaN(), "**********"}));

// Width 10 leaves room for four significant digits: a sign slot, which holds a space for positive
// values, then a mantissa and a two-digit exponent. So 1e99 still fits, while 1e100 and 1e-120
// give stars. Width 14 gives 8 digits, and width 30 stops at 18 digits, padded with 7 spaces.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, FloatToTextTest,
    ::testing::Values(WriteCase{10, -2, 1234.5, " 1.235E+03"},
                      WriteCase{10, -2, -0.001, "-1.000E-03"}, WriteCase{10, -2, 0, " 0.000E+00"},
                      WriteCase{10, -2, 1e150, "**********"},
                      WriteCase{10, -2, 1e-120, "**********"},
                      WriteCase{10, -2, 9.99999, " 1.000E+01"},  // carry into the exponent
                      WriteCase{10, -2, 1e99, " 1.000E+99"}, WriteCase{10, -2, 1e100, "**********"},
                      WriteCase{1, -2, 1.5e6, " 1.5E+06"},       // narrow fields keep two digits
                      WriteCase{-10, -2, 1234.5, " 1.235E+03"},  // the sign of the width is ignored
                      WriteCase{14, -2, 1.0 / 3, " 3.3333333E-01"},
                      WriteCase{
                          30, -2, 0.1,
                          std::string(7, ' ') + "1.00000000000000000E-01"},  // at most 18 digits
                      WriteCase{10, -2, -kInfinity, "**********"},
                      WriteCase{10, -1, 1234.5, " 1.235E+03"}));  // other negative decimals

// Extreme widths and decimal counts are clamped, so the text length stays bounded instead of
// growing with the argument.
TEST(FloatToText, AbsurdArgumentsStayBounded) {
  EXPECT_LE(FloatToText(std::numeric_limits<int>::max(), 2, 1).size(), 1000u);
  EXPECT_LE(FloatToText(std::numeric_limits<int>::min(), -2, 1).size(), 1000u);
  EXPECT_LE(FloatToText(1, std::numeric_limits<int>::max(), 1).size(), 500u);
}

}  // namespace
}  // namespace stavik
