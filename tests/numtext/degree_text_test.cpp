#include "numtext/degree_text.h"

#include <gtest/gtest.h>

#include <string>

namespace stavik {
namespace {

TEST(DegreeText, TableOfCases) {
  struct Case {
    int kind;
    int decimals;
    double value;
    std::string expected;
  };
  const Case cases[] = {
      {0, 2, 12.5, "12.50\xB0"},
      {1, 2, 12.5, "12\xB0 30.00'"},
      {1, 2, 12.1, "12\xB0  6.00'"},             // minutes below 10 padded by the width
      {1, 2, 30.999999999999, "31\xB0  0.00'"},  // snapped to the whole degree
      {1, 2, 30.99999999, "30\xB0 60.00'"},      // outside the snap tolerance
      {1, 0, -12.5, "-12\xB0  30'"},             // the width leaves room for a point
      {1, 1, -0.5, "-0\xB0 30.0'"},              // the sign survives a zero degree part
      {2, 1, 12.5125, "12\xB0 30' 45.0\""},
      {2, 0, 12.0 + 5.0 / 60, "12\xB0  5'   0\""},
      {2, 2, 10.5 + 1e-13, "10\xB0 30'  0.00\""},  // minutes snapped as well
      {3, 2, 12.5, "12.50"},
      {7, 1, 12.5, "12.5"},                // unknown kinds are written plainly
      {0, 20, 1.0 / 3, "0.33333333\xB0"},  // decimals clamped to 8
      {0, -4, 2.4, "2\xB0"},               // and to 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DegreeText(c.kind, c.decimals, c.value), c.expected)
        << c.kind << ", " << c.decimals << ", " << c.value;
  }
}

}  // namespace
}  // namespace stavik
