/*
 * The validators check a whole text against one base. IsIntegerText allows an optional leading
 * sign, and a lone sign passes. The hex, octal and binary checks allow only digits of their base,
 * with no sign, space or "$". The readers start at a 1-based position, skip leading spaces, stop
 * at the first digit outside their base and move the position to that character.
 */
#include "numtext/integer_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace stavik {
namespace {

TEST(IntegerChecks, TableOfTexts) {
  struct Case {
    std::string text;
    bool integer, hex, oct, bin;
  };
  // Empty text fails every check; "0101" passes all four because its digits exist in every base.
  const Case cases[] = {
      {"", false, false, false, false},    {"-", true, false, false, false},
      {"+", true, false, false, false},    {"1-", false, false, false, false},
      {"-12", true, false, false, false},  {"0101", true, true, true, true},
      {"777", true, true, true, false},    {"8", true, true, false, false},
      {"aF09", false, true, false, false}, {"G", false, false, false, false},
      {" 1", false, false, false, false},  {"12 ", false, false, false, false},
      {"$FF", false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsIntegerText(c.text), c.integer) << '"' << c.text << '"';
    EXPECT_EQ(IsHexText(c.text), c.hex) << '"' << c.text << '"';
    EXPECT_EQ(IsOctText(c.text), c.oct) << '"' << c.text << '"';
    EXPECT_EQ(IsBinText(c.text), c.bin) << '"' << c.text << '"';
  }
}

// A function pointer lets one table drive all three readers, which share one signature.
struct ReadCase {
  std::int32_t (*reader)(std::string_view, int&);
  std::string text;
  int start;
  std::int32_t expected;
  int end_position;
};

class IntegerReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IntegerReaderTest, ReadsDigitsOfTheBase) {
  const ReadCase& c = GetParam();
  int position = c.start;
  EXPECT_EQ(c.reader(c.text, position), c.expected);
  EXPECT_EQ(position, c.end_position);
}

// Hex accepts "$" only at position 1. Results wrap into int32, so "1FFFFFFFF" gives -1. A start of
// 0 is treated as 1, a start past the end gives 0 and stays put, and "178" in octal stops at the
// 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerReaderTest,
    ::testing::Values(
        ReadCase{ReadHexText, "$ff", 1, 255, 4}, ReadCase{ReadHexText, "FFFFFFFF", 1, -1, 9},
        ReadCase{ReadHexText, "1FFFFFFFF", 1, -1, 10},  // wraps around
        ReadCase{ReadHexText, "  7fG", 1, 127, 5},
        ReadCase{ReadHexText, "x$10", 2, 0, 2},  // "$" counts only at position 1
        ReadCase{ReadHexText, "", 1, 0, 1}, ReadCase{ReadHexText, "   ", 1, 0, 3},
        ReadCase{ReadHexText, "12", 0, 18, 3}, ReadCase{ReadHexText, "12", 9, 0, 9},
        ReadCase{ReadOctText, "777", 1, 511, 4}, ReadCase{ReadOctText, "178", 1, 15, 3},
        ReadCase{ReadOctText, "37777777777", 1, -1, 12}, ReadCase{ReadBinText, "1012", 1, 5, 4},
        ReadCase{ReadBinText, std::string(32, '1'), 1, -1, 33},
        ReadCase{ReadBinText, "$1", 1, 0, 1}));

}  // namespace
}  // namespace stavik
