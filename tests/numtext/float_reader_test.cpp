/*
 * ReadFloatText reads one number from a 1-based position, skipping leading spaces, and moves the
 * position to the first character it did not use. IsFloatText accepts a whole text holding exactly
 * one complete number, with leading spaces allowed but no trailing ones. IsPartialFloatText
 * accepts fixed-point prefixes while a number is being typed. The separator mode picks dot, comma,
 * either, or the platform separator, which is global state set through
 * SetPlatformDecimalSeparator.
 */
#include "numtext/float_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace stavik {
namespace {

// end_position is 1-based and points just past the last character used: "-2.25", five characters,
// ends at 6.
struct ReadCase {
  std::string text;
  bool exponent_allowed;
  TDecPSep separator;
  double expected;
  int end_position;  // where the reader stops
};

class ReadFloatTextTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadFloatTextTest, ReadsValueAndStopsOnFirstForeignCharacter) {
  const ReadCase& c = GetParam();
  // Every row starts at the first character, position 1.
  int position = 1;
  EXPECT_EQ(ReadFloatText(c.text, c.exponent_allowed, c.separator, position), c.expected);
  EXPECT_EQ(position, c.end_position);
}

// A separator that the mode does not allow ends the number: "1,5" with dsDot gives 1 and stops at
// 2. An exponent with no digits gives 0 but is still used up, so "3E" ends at 3. Exponents out of
// range saturate to plus or minus MaxReal, or to 0, instead of infinity. With exponents
// disallowed, "3E5" stops at the E.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFloatTextTest,
    ::testing::Values(
        ReadCase{"1,5", true, dsBoth, 1.5, 4}, ReadCase{"1,5", true, dsDot, 1, 2},
        ReadCase{"1.5", true, dsComma, 1, 2}, ReadCase{"-2.25", true, dsDot, -2.25, 6},
        ReadCase{"+7", true, dsBoth, 7, 3}, ReadCase{"  7", true, dsBoth, 7, 4},
        ReadCase{"2.", true, dsBoth, 2, 3}, ReadCase{".5", true, dsBoth, 0.5, 3},
        ReadCase{".", true, dsBoth, 0, 2}, ReadCase{"-", true, dsBoth, 0, 2},
        ReadCase{"", true, dsBoth, 0, 1}, ReadCase{"abc", true, dsBoth, 0, 1},
        ReadCase{"1.5e3", true, dsBoth, 1500, 6}, ReadCase{"2.5E-2", true, dsBoth, 0.025, 7},
        ReadCase{"1e999", true, dsBoth, MaxReal, 6}, ReadCase{"-1e999", true, dsBoth, -MaxReal, 7},
        ReadCase{"1E99999", true, dsBoth, MaxReal, 8}, ReadCase{"1E-99999", true, dsBoth, 0, 9},
        ReadCase{"1e-320", true, dsBoth, 1e-320, 7},  // subnormal, not flushed
        ReadCase{"3E5", false, dsBoth, 3, 2}, ReadCase{"3E", true, dsBoth, 0, 3},
        ReadCase{"2.5E+", true, dsBoth, 0, 6}, ReadCase{"1 2", true, dsBoth, 1, 2},
        ReadCase{"12x", true, dsBoth, 12, 3}, ReadCase{"1.2.3", true, dsBoth, 0, 4},
        ReadCase{"1e5.", true, dsBoth, 1e5, 4}, ReadCase{"--1", true, dsBoth, 0, 2},
        // Many mantissa digits overflow even with a small exponent; many zeros underflow.
        ReadCase{std::string(400, '9') + "E4200", true, dsBoth, MaxReal, 406},
        ReadCase{"0." + std::string(400, '0') + "1E-4200", true, dsBoth, 0, 410}));

// position is in and out. "3.5" ends at 4, the caller adds one to step over ";", and the second
// read skips the space, reads -4E2 as -400 and ends at 10, just past the 9 characters.
TEST(ReadFloatText, StartsAtTheGivenPositionAndCanReadOnAfterASeparator) {
  const std::string text = "3.5; -4E2";
  int position = 1;
  EXPECT_EQ(ReadFloatText(text, true, dsDot, position), 3.5);
  EXPECT_EQ(position, 4);
  position += 1;  // over ";"
  EXPECT_EQ(ReadFloatText(text, true, dsDot, position), -400);
  EXPECT_EQ(position, 10);
}

// A start below 1 is treated as 1.
TEST(ReadFloatText, PositionBelowOneStartsAtTheFirstCharacter) {
  int position = -5;
  EXPECT_EQ(ReadFloatText("42", true, dsBoth, position), 42);
  EXPECT_EQ(position, 3);
}

// A start past the end reads nothing and leaves the position unchanged.
TEST(ReadFloatText, PositionPastTheEndReadsZeroAndStays) {
  int position = 10;
  EXPECT_EQ(ReadFloatText("42", true, dsBoth, position), 0);
  EXPECT_EQ(position, 10);
}

// dsSystem uses whatever separator is set when the call is made; the test ends with '.' set again.
TEST(ReadFloatText, SystemModeFollowsThePlatformSeparator) {
  SetPlatformDecimalSeparator(',');
  int position = 1;
  EXPECT_EQ(ReadFloatText("1,5", true, dsSystem, position), 1.5);
  SetPlatformDecimalSeparator('.');
  position = 1;
  EXPECT_EQ(ReadFloatText("1,5", true, dsSystem, position), 1);
}

// One row shape serves both checks; IsPartialFloatText takes no exponent flag, so that field is
// ignored there.
struct CheckCase {
  std::string text;
  bool exponent_allowed;
  TDecPSep separator;
  bool expected;
};

class IsFloatTextTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(IsFloatTextTest, AcceptsOnlyOneCompleteNumber) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(IsFloatText(c.text, c.exponent_allowed, c.separator), c.expected) << c.text;
}

// Unlike ReadFloatText, which saturates, IsFloatText rejects out-of-range exponents: 1E4200
// passes, but 1E5000 and 1E-4201 fail. A trailing space, a foreign character or a dangling
// exponent also fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsFloatTextTest,
    ::testing::Values(CheckCase{"1E5", true, dsBoth, true}, CheckCase{"1E", true, dsBoth, false},
                      CheckCase{"1E5000", true, dsBoth, false},
                      CheckCase{"1E4200", true, dsBoth, true},
                      CheckCase{"1E-4201", true, dsBoth, false},
                      CheckCase{"1E5", false, dsBoth, false}, CheckCase{"", true, dsBoth, false},
                      CheckCase{" ", true, dsBoth, false}, CheckCase{"  -1.5", true, dsBoth, true},
                      CheckCase{"1.5 ", true, dsBoth, false}, CheckCase{"1x", true, dsBoth, false},
                      CheckCase{"1,5", true, dsBoth, true}, CheckCase{"1,5", true, dsDot, false},
                      CheckCase{"1.5", true, dsComma, false}, CheckCase{"-", true, dsBoth, false},
                      CheckCase{"2.", true, dsBoth, true}, CheckCase{"1e+07", true, dsBoth, true},
                      CheckCase{"1e+", true, dsBoth, false}));

// The platform separator is read on each call, so changing it between calls changes which text
// passes.
TEST(IsFloatText, SystemModeResolvesOncePerCall) {
  SetPlatformDecimalSeparator(',');
  EXPECT_TRUE(IsFloatText("1,5", true, dsSystem));
  EXPECT_FALSE(IsFloatText("1.5", true, dsSystem));
  SetPlatformDecimalSeparator('.');
  EXPECT_TRUE(IsFloatText("1.5", true, dsSystem));
}

class IsPartialFloatTextTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(IsPartialFloatTextTest, AcceptsFixedPointNumbersBeingTyped) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(IsPartialFloatText(c.text, c.separator), c.expected) << c.text;
}

// A lone sign, a lone point, a sign plus point, or a trailing point all count as unfinished but
// valid. An exponent, spaces, a second sign or a second point are rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsPartialFloatTextTest,
    ::testing::Values(CheckCase{"-", false, dsBoth, true}, CheckCase{".", false, dsBoth, true},
                      CheckCase{"-.", false, dsBoth, true}, CheckCase{"1.", false, dsBoth, true},
                      CheckCase{"1.5", false, dsBoth, true},
                      CheckCase{"+12,75", false, dsBoth, true},
                      CheckCase{"1.2.3", false, dsBoth, false},
                      CheckCase{"--1", false, dsBoth, false},
                      CheckCase{"1e5", false, dsBoth, false}, CheckCase{"", false, dsBoth, false},
                      CheckCase{"1-", false, dsBoth, false}, CheckCase{" 1", false, dsBoth, false},
                      CheckCase{".-", false, dsBoth, false}, CheckCase{"1,5", false, dsDot, false},
                      CheckCase{"1,5", false, dsComma, true}));

}  // namespace
}  // namespace stavik
