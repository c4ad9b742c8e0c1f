// The value texts of the numeric label, one table row per case.

#include "numctrl/numlab_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace stavik {
namespace {

// comma and plus default to false, so most rows give only the type, precision, value and expected
// text.
struct TextCase {
  TDisplay type;
  int precision;
  double value;
  std::string expected;
  bool comma = false;
  bool plus = false;
};

// Fills only the four fields a row carries; every other setting keeps its default, such as
// dt_format, the overflow indicator and the state text.
std::string TextOf(const TextCase& c) {
  NumLabTextSettings settings;
  settings.display_type = c.type;
  settings.precision = c.precision;
  settings.comma = c.comma;
  settings.force_plus_sign = c.plus;
  return NumLabValueText(c.value, settings);
}

// EXPECT instead of ASSERT, so one wrong row still lets the later rows run; the message repeats
// every input of the row.
void ExpectTexts(std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(TextOf(c), c.expected)
        << "type " << int(c.type) << ", precision " << c.precision << ", value " << c.value
        << (c.comma ? ", comma" : "") << (c.plus ? ", plus" : "");
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Nine asterisks, the default overflow indicator that every unwritable value must produce.
const std::string kStars = "*********";

// Precision is the number of decimals and comma swaps the point for a comma. A plus sign appears
// only when the rounded value is above zero. So -1.2533e-6 at 5 decimals becomes 0.00000 with no
// sign, while -0.00005 at 4 decimals rounds away from zero to -0.0001 and keeps its minus.
TEST(NumLabText, FixedPoint) {
  ExpectTexts({
      {dtFixP, 5, 0.05, "0.05000"},
      {dtFixP, 5, 0.05, "0,05000", true},
      {dtFixP, 5, 0.05, "+0.05000", false, true},
      {dtFixP, 5, 0.0, "0.00000", false, true},  // no plus sign for zero
      {dtFixP, 2, -1.5, "-1.50", false, true},
      {dtFixP, 0, 2.5, "3"},  // decimals round half away from zero
      {dtFixP, 5, 0.158655, "0.15866"},
      {dtFixP, 15, 1.0 / 3, "0.333333333333333"},
      // Rounded to zero, a negative value shows zero without a sign.
      {dtFixP, 5, -1.2533e-6, "0.00000"},
      {dtFixP, 4, -0.00004, "0.0000"},
      {dtFixP, 0, -0.4, "0"},
      {dtFixP, 4, -0.00005, "-0.0001"},
  });
}

// Fitted texts in a box of nine characters (the window's boxes hold about that many digits).
TEST(NumLabText, FittedTextShowsSmallAndWideValuesInTheDigitsThatFit) {
  // room is the box width. The predicate passed below accepts a candidate text only if it has at
  // most room characters, and NumLabFittedText returns the first form it offers that passes.
  struct FitCase {
    double value;
    int precision;
    std::string expected;
    std::size_t room = 9;
  };
  // Worked case: 2.8665e-7 at precision 5 would print as 0.00000, so the exponent form 2.8665E-7
  // is used, which fills all 9 characters. At room 7 this shrinks to 2.87E-7. At room 6 not even
  // three significant digits fit, so stars are shown.
  const FitCase cases[] = {
      {0.15865525, 5, "0.15866"},                 // fits as ever
      {0, 5, "0.00000"},                          // zero stays fixed
      {2.8665157187919391e-07, 5, "2.8665E-7"},   // z = 5: exponent form, not 0.00000
      {2.8665157187919391e-07, 5, "2.87E-7", 7},  // three significant digits at the least
      {-1.2533141373518681e-06, 5, "-1.253E-6"},
      {0.00030913, 5, "0.0003091"},  // two digits shown: the general form's four
      {0.0039321, 4, "0.003932"},
      {0.012345, 4, "0.0123"},               // three digits shown: fixed
      {16210.722720219745, 4, "16210.723"},  // too wide: fewer decimals
      {20518.921896068026, 4, "20518.922"},
      {124163.6687916499, 4, "124163.67"},
      {1.9678841755505359e+120, 4, "1.968E120"},  // exponent form with the digits that fit
      {1.5683925590993378e+60, 4, "1.5684E60"},
      {-3.183e10, 4, "-3.183E10"},
      {2.8665e-7, 5, "*********", 6},  // fewer than three digits would mislead
  };
  for (const FitCase& c : cases) {
    NumLabTextSettings settings;
    settings.precision = c.precision;
    const std::string text = NumLabFittedText(
        c.value, settings, [&](const std::string& t) { return t.size() <= c.room; });
    EXPECT_EQ(text, c.expected) << c.value << ", room " << c.room;
  }
  // Infinity gives the stars even when the predicate accepts every text.
  NumLabTextSettings settings;
  EXPECT_EQ(NumLabFittedText(kInf, settings, [](const std::string&) { return true; }), kStars);
}

// Here precision counts significant digits. The exponent form is used when the integer part has
// more digits than that, as in 123456 becoming 1.2346E5, or when the value is below 0.00001. That
// exponent has no plus sign and no zero padding, unlike dtExp.
TEST(NumLabText, GeneralFormat) {
  ExpectTexts({
      {dtFloat, 5, 1234.5678, "1234.6"},
      {dtFloat, 5, 12345, "12345"},
      {dtFloat, 5, 123456, "1.2346E5"},  // more integer digits than the precision
      {dtFloat, 5, 99999.7, "1E5"},      // rounding adds the sixth digit
      {dtFloat, 5, 0.00012345, "0.00012345"},
      {dtFloat, 5, 0.00001, "0.00001"},
      {dtFloat, 5, 0.0000099, "9.9E-6"},  // below 0.00001
      {dtFloat, 3, -2.5, "-2.5"},
      {dtFloat, 3, 100, "100"},
      {dtFloat, 3, 0, "0"},
      {dtFloat, 3, 2.5, "2,5", true},
      {dtFloat, 3, 2.5, "+2.5", false, true},
      {dtFloat, 0, 7.6, "8"},  // no precision still writes one digit
  });
}

// dtExp writes precision significant digits and an exponent that always has a sign and three
// digits. With precision 1 no point is written: 1E+003.
TEST(NumLabText, Scientific) {
  ExpectTexts({
      {dtExp, 5, 1234.5, "1.2345E+003"},
      {dtExp, 3, 0.00012, "1.20E-004"},
      {dtExp, 3, 0, "0.00E+000"},
      {dtExp, 2, -5e-300, "-5.0E-300"},
      {dtExp, 1, 1234.5, "1E+003"},
      {dtExp, 3, 1234.5, "1,23E+003", true},
  });
}

// The value is rounded with ties to even and written as the low digits of a 32-bit pattern: -1
// gives FFFF. Values from -2147483648 to 4294967295 are written, and anything outside gives stars.
// Hex shows at most 8 digits, and precision 0 gives empty text.
TEST(NumLabText, HexadecimalBinaryAndOctalDigits) {
  ExpectTexts({
      {dtHex, 4, 65535, "FFFF"},
      {dtHex, 4, 65536, "0000"},  // only the last digits
      {dtHex, 4, -1, "FFFF"},
      {dtHex, 4, 5e9, kStars},
      {dtHex, 8, 4294967295.0, "FFFFFFFF"},
      {dtHex, 8, -2147483648.0, "80000000"},
      {dtHex, 8, -2147483649.0, kStars},
      {dtHex, 15, 255, "000000FF"},  // at most eight digits
      {dtHex, 4, 2.5, "0002"},       // ties round to even
      {dtHex, 4, 3.5, "0004"},
      {dtHex, 4, 10, "000A", false, true},  // no plus sign before digits
      {dtHex, 0, 65535, ""},
      {dtBin, 8, 5, "00000101"},
      {dtBin, 32, -1, std::string(32, '1')},
      {dtBin, 0, 5, ""},
      {dtBin, 8, 5e9, kStars},
      {dtOct, 3, 511, "777"},
      {dtOct, 12, -1, "037777777777"},  // a twelfth digit is a leading zero
      {dtOct, 12, 8, "000000000010"},
      {dtOct, 0, 8, ""},
      {dtOct, 0, 8, "", false, true},  // an empty box stays empty
  });
}

// dtZeroInt zero-pads to the precision after the sign and accepts the 32-bit signed range. dtInt
// ignores precision, truncates toward zero (-2.5 gives -2) and accepts the 64-bit range: -2^63 is
// written, 1e19 gives stars.
TEST(NumLabText, Integers) {
  ExpectTexts({
      {dtZeroInt, 4, 42, "0042"},
      {dtZeroInt, 4, -42, "-0042"},
      {dtZeroInt, 4, 3e9, kStars},
      {dtZeroInt, 4, 2147483647.0, "2147483647"},
      {dtZeroInt, 0, 0, "0"},
      {dtZeroInt, 4, 42, "+0042", false, true},
      {dtInt, 2, 1e15, "1000000000000000"},
      {dtInt, 2, -2.5, "-2"},
      {dtInt, 2, 1e19, kStars},
      {dtInt, 2, -9223372036854775808.0, "-9223372036854775808"},
  });
}

// Degree and engineering texts follow the same comma and plus rules as fixed point. dtEEngNoDP
// puts the prefix where the point would stand.
TEST(NumLabText, DegreesAndEngineering) {
  ExpectTexts({
      {dtDeg, 2, 12.5, "12.50\xB0"},
      {dtDeg, 2, 12.5, "12,50\xB0", true},
      {dtDegMin, 2, 12.5, "12\xB0 30.00'"},
      {dtDegMinSec, 1, 12.5125, "12\xB0 30' 45.0\""},
      {dtEEng, 3, 4700, "4.70k"},
      {dtEEngNoDP, 3, 4700, "4k70"},
      {dtEEng, 3, 4700, "4,70k", true},
      {dtEEng, 3, 4700, "+4.70k", false, true},
  });
}

// Every numeric type, dtDateTime included, gives the indicator for NaN and both infinities, even
// with comma and plus set.
TEST(NumLabText, ValuesThatCannotBeWrittenGiveTheIndicator) {
  for (TDisplay type : {dtFloat, dtFixP, dtExp, dtHex, dtZeroInt, dtInt, dtDateTime, dtBin, dtOct,
                        dtDeg, dtDegMin, dtDegMinSec, dtEEng, dtEEngNoDP}) {
    for (double value : {kNaN, kInf, -kInf}) {
      EXPECT_EQ(TextOf({type, 3, value, "", true, true}), kStars)
          << "type " << int(type) << ", value " << value;
    }
  }
  // A custom indicator replaces the whole text unchanged; comma does not turn its point into a
  // comma.
  NumLabTextSettings settings;
  settings.display_type = dtZeroInt;
  settings.overflow_indicator = "1.5";
  settings.comma = true;
  EXPECT_EQ(NumLabValueText(1e12, settings), "1.5") << "the indicator is shown as it is";
}

// Casts each int from dtFloat to dtEEngNoDP, so every type between them is covered. Only the digit
// types at precision 0 may give empty text.
TEST(NumLabText, ExtremeValuesAlwaysGiveAText) {
  for (int type = dtFloat; type <= dtEEngNoDP; ++type) {
    for (int precision : {0, 1, 15}) {
      for (double value : {1e300, -1e300, 5e-324, -0.0, 9.2233720368547758e18, -2147483648.5}) {
        const std::string text = TextOf({static_cast<TDisplay>(type), precision, value, ""});
        const bool may_be_empty =
            precision == 0 && (type == dtHex || type == dtBin || type == dtOct);
        EXPECT_TRUE(may_be_empty || !text.empty())
            << "type " << type << ", precision " << precision << ", value " << value;
      }
    }
  }
}

// dtState ignores the value, whether 5 or NaN, and ignores comma and plus; it shows state_text,
// which by default reads "undefined".
TEST(NumLabText, StateTextIsShownAsItIs) {
  NumLabTextSettings settings;
  settings.display_type = dtState;
  settings.comma = true;
  settings.force_plus_sign = true;
  EXPECT_EQ(NumLabValueText(5, settings), "undefined");
  settings.state_text = "p > 0.5";
  EXPECT_EQ(NumLabValueText(kNaN, settings), "p > 0.5");
}

// The default dt_format gives the same text as the "mmm-dd, yyyy" pattern. Comma does not rewrite
// points that the pattern itself writes. 1e9 lies past year 9999, so it gives stars.
TEST(NumLabText, DateTimeUsesThePattern) {
  NumLabTextSettings settings;
  settings.display_type = dtDateTime;
  settings.comma = true;
  EXPECT_EQ(NumLabValueText(38000, settings), "Jan-14, 2004");
  settings.dt_format = "dd.mm.yyyy";
  EXPECT_EQ(NumLabValueText(38000, settings), "14.01.2004") << "points stay points";
  EXPECT_EQ(NumLabValueText(1e9, settings), "*********");
}

// The names are indexed by enum value, which makes the list size and positions follow the
// enumeration.
TEST(NumLabText, DisplayTypeNamesFollowTheEnumeration) {
  const auto names = kDisplayTypeNames.Names();
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names[dtFloat], "dtFloat");
  EXPECT_EQ(names[dtState], "dtState");
  EXPECT_EQ(names[dtEEngNoDP], "dtEEngNoDP");
}

}  // namespace
}  // namespace stavik
