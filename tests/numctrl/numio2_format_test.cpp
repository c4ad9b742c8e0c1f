/*
 * Checks the four text functions of the number field. NumIO2TextFits decides whether a text fits a
 * format, separator mode and number of places. Float and integer formats also accept numbers still
 * being typed. NumIO2TextValue reads a text as a double by format. NumIO2ValueMatchesText tells
 * whether that value is exactly the number shown. NumIO2ValueText writes a value by format. The
 * last tests chain writing, fitting and reading so that whatever a field writes can be edited and
 * read back.
 */
#include "numctrl/numio2_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace stavik {
namespace {

// One fit check: format, separator mode, places after the separator, the text, and whether it must
// be accepted.
struct FitCase {
  TInFormat format;
  TDecPSep separator;
  int places;
  const char* text;
  bool fits;
};

class NumIO2TextFitsTest : public testing::TestWithParam<FitCase> {};

TEST_P(NumIO2TextFitsTest, AcceptsOnlyTextsOfTheFormat) {
  const FitCase& c = GetParam();
  // The braces build the format description from format, separator and places, in that order.
  EXPECT_EQ(NumIO2TextFits(c.text, {c.format, c.separator, c.places}), c.fits)
      << "text \"" << c.text << "\" format " << int(c.format);
}

// "1E5000" is complete but beyond a double, so it is refused. dsDot refuses a comma and dsComma a
// dot, while dsBoth takes either. Fixed point needs a separator: "100" fails, while ".125" with 3
// places passes. Hex refuses the "$" prefix, which only the dynamic format takes. There "$", "%"
// and "&" pick hex, binary and octal, so "%102" and "&8" fail. A prefix must come first, so "2$"
// fails.
INSTANTIATE_TEST_SUITE_P(
    AllFormats, NumIO2TextFitsTest,
    testing::Values(
        // Exponent form: only complete numbers.
        FitCase{itExp, dsBoth, 2, "1E5", true}, FitCase{itExp, dsBoth, 2, "1E", false},
        FitCase{itExp, dsBoth, 2, " 1.235E+03", true}, FitCase{itExp, dsBoth, 2, "-", false},
        FitCase{itExp, dsBoth, 2, "1E5000", false}, FitCase{itExp, dsDot, 2, "1,5", false},
        // Float: numbers still being typed, no exponent.
        FitCase{itFloat, dsBoth, 2, "-", true}, FitCase{itFloat, dsBoth, 2, "1.", true},
        FitCase{itFloat, dsBoth, 2, "-.5", true}, FitCase{itFloat, dsBoth, 2, "1,5", true},
        FitCase{itFloat, dsDot, 2, "1,5", false}, FitCase{itFloat, dsComma, 2, "1.5", false},
        FitCase{itFloat, dsBoth, 2, "1.2.3", false}, FitCase{itFloat, dsBoth, 2, "1e5", false},
        FitCase{itFloat, dsBoth, 2, "", false}, FitCase{itFloat, dsBoth, 2, "1.0x", false},
        // Fixed point: exactly `places` characters after the first separator.
        FitCase{itFixPoint, dsBoth, 2, "1.00", true}, FitCase{itFixPoint, dsBoth, 2, "-1.00", true},
        FitCase{itFixPoint, dsBoth, 2, "1.0", false},
        FitCase{itFixPoint, dsBoth, 2, "1.005", false},
        FitCase{itFixPoint, dsBoth, 2, "100", false}, FitCase{itFixPoint, dsBoth, 3, ".125", true},
        FitCase{itFixPoint, dsComma, 2, "1,70", true}, FitCase{itFixPoint, dsDot, 2, "1,70", false},
        // Integers: a lone sign passes so that typing can begin with it.
        FitCase{itInt, dsBoth, 2, "-", true}, FitCase{itInt, dsBoth, 2, "+12", true},
        FitCase{itInt, dsBoth, 2, "1-", false}, FitCase{itInt, dsBoth, 2, "1.5", false},
        // Digit formats.
        FitCase{itHex, dsBoth, 2, "FFab09", true}, FitCase{itHex, dsBoth, 2, "G", false},
        FitCase{itHex, dsBoth, 2, "$1F", false}, FitCase{itOct, dsBoth, 2, "17", true},
        FitCase{itOct, dsBoth, 2, "8", false}, FitCase{itBin, dsBoth, 2, "1010", true},
        FitCase{itBin, dsBoth, 2, "102", false},
        // Dynamic: a prefix picks the base; a prefix alone is not a number yet.
        FitCase{itDynamic, dsBoth, 2, "$1F", true}, FitCase{itDynamic, dsBoth, 2, "$", false},
        FitCase{itDynamic, dsBoth, 2, "%101", true}, FitCase{itDynamic, dsBoth, 2, "%102", false},
        FitCase{itDynamic, dsBoth, 2, "&17", true}, FitCase{itDynamic, dsBoth, 2, "&8", false},
        FitCase{itDynamic, dsBoth, 2, "&", false}, FitCase{itDynamic, dsBoth, 2, "-2.5", true},
        FitCase{itDynamic, dsBoth, 2, "2$", false}, FitCase{itDynamic, dsBoth, 2, "", false}));

struct ValueCase {
  TInFormat format;
  const char* text;
  double value;
};

class NumIO2TextValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(NumIO2TextValueTest, ReadsTheTextByFormat) {
  const ValueCase& c = GetParam();
  // EXPECT_DOUBLE_EQ allows a difference of up to four units in the last place.
  EXPECT_DOUBLE_EQ(NumIO2TextValue(c.text, c.format), c.value) << "text \"" << c.text << "\"";
}

// Reading takes no separator mode, so "1,5" still reads as 1.5. Integers clamp to 32 bits, so
// "2147483648" gives 2147483647. Hex "FFFFFFFF" reads as 32-bit two's complement, −1. Octal 17 is
// 1 × 8 + 7 = 15 and binary 101 is 4 + 1 = 5. An empty text or a lone sign or prefix reads as 0.
INSTANTIATE_TEST_SUITE_P(
    AllFormats, NumIO2TextValueTest,
    testing::Values(
        ValueCase{itFloat, "2.5", 2.5}, ValueCase{itFloat, "1,5", 1.5}, ValueCase{itFloat, "-", 0},
        ValueCase{itFloat, "", 0}, ValueCase{itExp, " 1.235E+03", 1235},
        ValueCase{itFixPoint, "-1.70", -1.7}, ValueCase{itInt, "-42", -42}, ValueCase{itInt, "", 0},
        // A lone sign is no number yet; digits beyond 32 bits saturate.
        ValueCase{itInt, "-", 0}, ValueCase{itInt, "+", 0},
        ValueCase{itInt, "2147483648", 2147483647}, ValueCase{itInt, "-2147483648", -2147483648.0},
        ValueCase{itInt, "-99999999999999999999999999", -2147483648.0},
        ValueCase{itHex, "FFFFFFFF", -1}, ValueCase{itHex, "1f", 31}, ValueCase{itOct, "17", 15},
        ValueCase{itBin, "101", 5}, ValueCase{itDynamic, "$1F", 31},
        ValueCase{itDynamic, "%101", 5}, ValueCase{itDynamic, "&17", 15},
        ValueCase{itDynamic, "2.5", 2.5}, ValueCase{itDynamic, "", 0}, ValueCase{itDynamic, "$", 0},
        ValueCase{itDynamic, "%", 0}));

struct MatchCase {
  TInFormat format;
  const char* text;
  bool matches;
};

// A decimal number beyond the largest double.
const std::string kFourHundredNines(400, '9');

class NumIO2ValueMatchesTextTest : public testing::TestWithParam<MatchCase> {};

// Whether the value read is the number the text shows: a field that cannot hold what was typed
// must say so rather than compute with the nearest number it can hold.
TEST_P(NumIO2ValueMatchesTextTest, OnlyNumbersTheFormatHolds) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(NumIO2ValueMatchesText(c.text, c.format), c.matches) << "text \"" << c.text << "\"";
}

// A plus sign and leading zeros do not change the number, so "+0002147483647" still matches.
// "99999999999" fails as an integer but matches as a float, which holds it exactly. "1E400" fails
// because it overflows a double.
INSTANTIATE_TEST_SUITE_P(
    AllFormats, NumIO2ValueMatchesTextTest,
    testing::Values(MatchCase{itInt, "2147483647", true}, MatchCase{itInt, "2147483648", false},
                    MatchCase{itInt, "-2147483648", true}, MatchCase{itInt, "-2147483649", false},
                    MatchCase{itInt, "+0002147483647", true},
                    MatchCase{itInt, "99999999999", false}, MatchCase{itInt, "0", true},
                    MatchCase{itInt, "", false}, MatchCase{itInt, "-", false},
                    MatchCase{itFloat, "+", false}, MatchCase{itFloat, ".", false},
                    MatchCase{itFloat, "-,", false}, MatchCase{itFloat, "1.", true},
                    MatchCase{itFloat, "-.5", true},
                    MatchCase{itFloat, kFourHundredNines.c_str(), false},
                    MatchCase{itFloat, "99999999999", true}, MatchCase{itExp, "1E400", false},
                    MatchCase{itHex, "A", true}, MatchCase{itDynamic, "$", false},
                    MatchCase{itDynamic, "$1F", true}, MatchCase{itDynamic, "%", false}));

struct WriteCase {
  TInFormat format;
  TDecPSep separator;
  int places;
  double value;
  const char* text;
};

class NumIO2ValueTextTest : public testing::TestWithParam<WriteCase> {};

TEST_P(NumIO2ValueTextTest, WritesTheValueByFormat) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(NumIO2ValueText(c.value, {c.format, c.separator, c.places}), c.text);
}

// The exponent form starts with a blank and shows three decimals and a two-digit signed exponent.
// Float also uses `places`, so 1 becomes "1.00". Integers round half to even, so 2.5 becomes "2"
// and 3.5 becomes "4". 1e300 clamps to the 64-bit maximum, unlike the 32-bit clamp when reading.
// Hex, octal and binary pad to 8, 11 and 32 digits; octal 8 is "10". Dynamic writes decimal.
INSTANTIATE_TEST_SUITE_P(
    AllFormats, NumIO2ValueTextTest,
    testing::Values(
        WriteCase{itExp, dsBoth, 2, 1234.5, " 1.235E+03"},
        WriteCase{itExp, dsComma, 2, 1234.5, " 1,235E+03"},
        WriteCase{itFloat, dsBoth, 2, 1, "1.00"}, WriteCase{itFixPoint, dsDot, 3, -0.5, "-0.500"},
        WriteCase{itFloat, dsComma, 2, 1.5, "1,50"}, WriteCase{itInt, dsBoth, 2, 2.5, "2"},
        WriteCase{itInt, dsBoth, 2, 3.5, "4"}, WriteCase{itInt, dsBoth, 2, -7.2, "-7"},
        WriteCase{itInt, dsBoth, 2, 1e300, "9223372036854775807"},
        WriteCase{itDynamic, dsBoth, 2, 31, "31"}, WriteCase{itHex, dsBoth, 2, -1, "FFFFFFFF"},
        WriteCase{itHex, dsBoth, 2, 255, "000000FF"}, WriteCase{itOct, dsBoth, 2, 8, "00000000010"},
        WriteCase{itBin, dsBoth, 2, 5, "00000000000000000000000000000101"}));

// Whatever a field writes must be editable again under its own separator mode.
TEST(NumIO2ValueText, WrittenTextFitsItsOwnFormat) {
  // The loops cover 3 separator modes × 8 formats × 3 values = 72 texts. The tolerance of 1.0 lets
  // the integer formats write 1234.5 as 1234 and still pass.
  for (TDecPSep separator : {dsDot, dsComma, dsBoth}) {
    for (TInFormat format : {itExp, itFloat, itFixPoint, itInt, itHex, itOct, itBin, itDynamic}) {
      const NumIO2Format f{format, separator, 2};
      for (double value : {0.0, -1.0, 1234.5}) {
        const std::string text = NumIO2ValueText(value, f);
        EXPECT_TRUE(NumIO2TextFits(text, f)) << text << " format " << int(format);
        EXPECT_NEAR(NumIO2TextValue(text, format), value, 1.0) << text;
      }
    }
  }
}

TEST(NumIO2ValueText, HexWrittenNegativeReadsBack) {
  // −1 is written as "FFFFFFFF", which reads back as −1 through the 32-bit two's complement
  // reading.
  EXPECT_DOUBLE_EQ(NumIO2TextValue(NumIO2ValueText(-1, {itHex, dsBoth, 2}), itHex), -1);
}

}  // namespace
}  // namespace stavik
