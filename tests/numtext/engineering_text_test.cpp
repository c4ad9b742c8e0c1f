#include "numtext/engineering_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace stavik {
namespace {

TEST(EngineeringText, TableOfCases) {
  struct Case {
    int digits;
    double value;
    std::string expected;
  };
  const Case cases[] = {
      {3, 4700, "4.70k"},
      {-3, 4700, "4k70"},  // prefix in place of the point
      {2, 47000, "47k"},
      {3, 0.00123, "1.23m"},
      {3, 1000, "1.00k"},  // exact powers of ten land in their own decade
      {3, 1e-6, "1.00u"},
      {3, 1e-20, "0.0100a"},  // below the smallest prefix: more decimals
      {3, 4.7e15, "4700T"},   // above the largest prefix: no decimals
      {3, 0, "0.00"},
      {1, 0, "0"},
      {3, -4700, "-4.70k"},
      {3, 47, "47.0"},  // no prefix for powers 1 .. 999
      {-2, 47, "47"},   // no prefix and no point: nothing to replace
      {-2, 4700, "4k7"},
      {1, 4700, "5k"},
      {0, 1234567, "1M"},
      {99, 1, "1.00000000"},  // clamped to 9 digits
      {3, 4.9e-324, "0." + std::string(305, '0') + "494a"},
      {3, std::numeric_limits<double>::infinity(), "**********"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EngineeringText(c.digits, c.value), c.expected) << c.digits << ", " << c.value;
  }
}

}  // namespace
}  // namespace stavik
