#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

namespace stavik {
namespace {

TEST(Cp1252, RoundTripsEveryByte) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
  }
}

TEST(Cp1252, DecodesTheHighRangeAndLatin1) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Cp1252ToUtf8("(8g]}\xDC\xC4\xA7"), "(8g]}\u00DC\u00C4\u00A7");
}

TEST(Cp1252, UnmappableAndMalformedUtf8BecomeTheFallback) {
  EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");       // truncated sequence at the end
  EXPECT_EQ(Utf8ToCp1252("\xC3(x"), "?(x");     // continuation byte missing
  EXPECT_EQ(Utf8ToCp1252("\xFFz", '#'), "#z");  // byte that starts no sequence
}

}  // namespace
}  // namespace stavik
