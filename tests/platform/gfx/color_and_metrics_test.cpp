/*
 * Pins down colour resolution, MulDiv rounding, the screen metric settings and font point sizes,
 * mostly through parameterised tables. ResolveColor keeps the low 24 bits of a plain colour and
 * maps system-colour indexes to fixed RGB values; the last two cases give black. MulDiv rounds
 * halves away from zero and returns -1 on a zero divisor or an overflowing result. The screen and
 * font tests change the same pixels-per-inch setting, so FontTest restores 96 at its end.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/mul_div.h"
#include "platform/gfx/screen.h"

namespace stavik {
namespace {

struct ColorCase {
  Color in;
  Color resolved;
};

class ResolveColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ResolveColorTest, GivesAPlainColour) {
  EXPECT_EQ(ResolveColor(GetParam().in), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(Colors, ResolveColorTest,
                         ::testing::Values(ColorCase{0x0000FF, 0x0000FF},
                                           ColorCase{0x800000, 0x800000},
                                           ColorCase{0x12345678, 0x345678},  // stray top byte
                                           ColorCase{0x8000000F, 0xC0C0C0},  // button face
                                           ColorCase{0x80000010, 0x808080},  // button shadow
                                           ColorCase{0x80000011, 0x808080},  // grey text
                                           ColorCase{0x80000014, 0xFFFFFF},  // button highlight
                                           ColorCase{0x80000005, 0xFFFFFF},  // window
                                           ColorCase{0x80000008, 0x000000},  // window text
                                           ColorCase{0x800000FF, 0x000000},  // unknown index
                                           ColorCase{0xFFFFFFFF, 0x000000}));

struct MulDivCase {
  int a, b, c, expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

// Worked cases: 5*1/2 = 2.5 gives 3, -5*1/2 gives -3, and 8*63/16 = 31.5 gives 32.
TEST_P(MulDivTest, RoundsHalvesAwayFromZero) {
  const MulDivCase& m = GetParam();
  EXPECT_EQ(MulDiv(m.a, m.b, m.c), m.expected) << m.a << "*" << m.b << "/" << m.c;
}

// INT_MAX*INT_MAX/INT_MAX yields INT_MAX, so the product must be kept wider than int before
// dividing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivTest,
    ::testing::Values(MulDivCase{10, 10, 4, 25}, MulDivCase{5, 1, 2, 3}, MulDivCase{-5, 1, 2, -3},
                      MulDivCase{5, -1, 2, -3}, MulDivCase{-5, -1, 2, 3}, MulDivCase{5, 1, -2, -3},
                      MulDivCase{7, 1, 3, 2}, MulDivCase{8, 1, 3, 3}, MulDivCase{8, 63, 16, 32},
                      MulDivCase{16, 63, 16, 63}, MulDivCase{100000, 100000, 100000, 100000},
                      MulDivCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                      MulDivCase{INT_MIN, 1, 1, INT_MIN},
                      // Division by zero and overflow yield -1 instead of failing.
                      MulDivCase{3, 4, 0, -1}, MulDivCase{0, 0, 0, -1},
                      MulDivCase{INT_MAX, 2, 1, -1}, MulDivCase{INT_MIN, -1, 1, -1}));

// Zero ppi and a negative aspect are refused, and the previous values (96, and 36 by 36) stay.
TEST(ScreenTest, DefaultsAndRejectedValues) {
  EXPECT_EQ(ScreenPixelsPerInch(), 96);
  SetScreenPixelsPerInch(0);
  EXPECT_EQ(ScreenPixelsPerInch(), 96);
  EXPECT_EQ(ScreenPixelAspect().x, 36);
  EXPECT_EQ(ScreenPixelAspect().y, 36);
  SetScreenPixelAspect({-1, 5});
  EXPECT_EQ(ScreenPixelAspect().y, 36);
}

TEST(FontTest, PointSizesFollowThePixelsPerInch) {
  Font font;
  EXPECT_EQ(font.Size(), 8);
  font.SetSize(10);
  // 10 pt at 96 ppi is 10*96/72 = 13.3, rounded to 13. The height is negative.
  EXPECT_EQ(font.height, -13);
  SetScreenPixelsPerInch(120);
  font.SetSize(8);
  // At 120 ppi, 8 pt is 8*120/72 = 13.3, giving 13. Reading it back, 13*72/120 = 7.8 rounds to 8.
  EXPECT_EQ(font.height, -13);
  EXPECT_EQ(font.Size(), 8);
  // Puts the shared setting back for later tests.
  SetScreenPixelsPerInch(96);
}

}  // namespace
}  // namespace stavik
