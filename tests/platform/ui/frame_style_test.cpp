/*
 * Checks both forms of DrawFrameStyle by probing pixels. The coordinate form draws an outer and an
 * inner one-pixel bevel between inclusive corners. The Rect form draws an outline plus top-left
 * and bottom-right strokes, and fills the box. Parameterised cases give the expected stroke
 * colours for each style, and the colours of FrameColorsOf's schemes are checked last.
 */
#include "platform/ui/frame_style.h"

#include <gtest/gtest.h>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

// The colours are distinct, so each probe shows which argument painted a pixel.
constexpr Color kLight = 0x0000F0;
constexpr Color kSilver = 0x00F000;
constexpr Color kShadow = 0xF00000;
constexpr Color kDark = 0x101010;
constexpr Color kBack = 0x777777;

// The expected colour of each stroke of the outer and inner bevels.
struct FrameCase {
  TFrameStyle style;
  Color outer_upper_left, outer_lower_right, inner_upper_left, inner_lower_right;
};

class DrawFrameStyleTest : public testing::TestWithParam<FrameCase> {};

// A 10 x 8 frame drawn around (1, 1)-(10, 8) on a 12 x 10 bitmap: probes the corners, where
// the two strokes of a bevel meet, and the middles of each side.
TEST_P(DrawFrameStyleTest, ColoursEachSideOfBothBevels) {
  const FrameCase& c = GetParam();
  Bitmap bitmap(12, 10);
  bitmap.Fill(kBack);
  // Corners are inclusive here: (10, 8) is drawn, and the inner bevel sits one pixel inside.
  DrawFrameStyle(bitmap.GetCanvas(), c.style, 1, 1, 10, 8, kLight, kSilver, kShadow, kDark);
  // Outer bevel.
  EXPECT_EQ(bitmap.PixelAt(1, 1), c.outer_upper_left);
  EXPECT_EQ(bitmap.PixelAt(1, 8), c.outer_upper_left);  // the bottom-left corner starts it
  EXPECT_EQ(bitmap.PixelAt(5, 1), c.outer_upper_left);
  EXPECT_EQ(bitmap.PixelAt(10, 1), c.outer_lower_right);  // the top-right corner starts it
  EXPECT_EQ(bitmap.PixelAt(10, 8), c.outer_lower_right);
  EXPECT_EQ(bitmap.PixelAt(5, 8), c.outer_lower_right);
  // Inner bevel.
  EXPECT_EQ(bitmap.PixelAt(2, 2), c.inner_upper_left);
  EXPECT_EQ(bitmap.PixelAt(2, 7), c.inner_upper_left);
  EXPECT_EQ(bitmap.PixelAt(9, 2), c.inner_lower_right);
  EXPECT_EQ(bitmap.PixelAt(9, 7), c.inner_lower_right);
  // Nothing inside or outside.
  EXPECT_EQ(bitmap.PixelAt(5, 4), kBack);
  EXPECT_EQ(bitmap.PixelAt(0, 0), kBack);
  EXPECT_EQ(bitmap.PixelAt(11, 9), kBack);
}

// Lowered and raised swap the shadow/light outer pair and the dark/silver inner pair. Embossed and
// engraved use only light and shadow, reversed between the two bevels.
INSTANTIATE_TEST_SUITE_P(BevelledStyles, DrawFrameStyleTest,
                         testing::Values(FrameCase{fsLowered, kShadow, kLight, kDark, kSilver},
                                         FrameCase{fsRaised, kLight, kDark, kSilver, kShadow},
                                         FrameCase{fsEmbossed, kLight, kShadow, kShadow, kLight},
                                         FrameCase{fsEngraved, kShadow, kLight, kLight, kShadow}));

// Simple draws a single outline entirely in the dark colour and leaves the inside alone.
TEST(DrawFrameStyle, SimpleOutlinesAllFourCornersInDark) {
  Bitmap bitmap(6, 6);
  bitmap.Fill(kBack);
  DrawFrameStyle(bitmap.GetCanvas(), fsSimple, 0, 0, 5, 5, kLight, kSilver, kShadow, kDark);
  for (auto [x, y] : {std::pair{0, 0}, {5, 0}, {5, 5}, {0, 5}, {3, 0}, {0, 3}}) {
    EXPECT_EQ(bitmap.PixelAt(x, y), kDark) << x << "," << y;
  }
  EXPECT_EQ(bitmap.PixelAt(1, 1), kBack);
}

TEST(DrawFrameStyle, NoneDrawsNothingAndThePenIsKept) {
  Bitmap bitmap(6, 6);
  bitmap.Fill(kBack);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.pen().color = 0x123456;
  DrawFrameStyle(canvas, fsNone, 0, 0, 5, 5, kLight, kSilver, kShadow, kDark);
  EXPECT_EQ(bitmap.PixelAt(0, 0), kBack);
  // A style that does draw must still leave the caller's pen colour as it found it.
  DrawFrameStyle(canvas, fsRaised, 0, 0, 5, 5, kLight, kSilver, kShadow, kDark);
  EXPECT_EQ(canvas.pen().color, 0x123456u);
}

// The expected outline colour and the colours of the two bevel strokes.
struct BoxCase {
  TFrameStyle style;
  Color outer, top_left, bottom_right;
};

class DrawFrameStyleBoxTest : public testing::TestWithParam<BoxCase> {};

// The box form on (1, 1)-(9, 8), right and bottom excluded, on a 12 x 10 bitmap.
TEST_P(DrawFrameStyleBoxTest, OutlineInnerTopLeftAndOuterBottomRight) {
  const BoxCase& c = GetParam();
  const FrameColors colors{kDark, kShadow, kLight};
  constexpr Color kFill = 0x00ABCD;
  Bitmap bitmap(12, 10);
  bitmap.Fill(kBack);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.pen().color = 0x123456;
  // The Rect form also takes a fill colour and a colour scheme. The probes put the outline's far
  // corner at (8, 6) and the bottom-right stroke at column 9 and row 7.
  DrawFrameStyle(canvas, c.style, Rect{1, 1, 9, 8}, kFill, colors);
  EXPECT_EQ(canvas.pen().color, 0x123456u);
  EXPECT_EQ(bitmap.PixelAt(1, 1), c.outer);
  EXPECT_EQ(bitmap.PixelAt(8, 6), c.outer);  // the outline stops a row short of the bottom
  EXPECT_EQ(bitmap.PixelAt(2, 2), c.top_left);
  EXPECT_EQ(bitmap.PixelAt(7, 2), c.top_left);
  EXPECT_EQ(bitmap.PixelAt(2, 5), c.top_left);
  EXPECT_EQ(bitmap.PixelAt(2, 7), c.bottom_right);
  EXPECT_EQ(bitmap.PixelAt(9, 7), c.bottom_right);
  EXPECT_EQ(bitmap.PixelAt(9, 2), c.bottom_right);
  EXPECT_EQ(bitmap.PixelAt(5, 4), kFill);
  // The two corners the strokes leave open.
  EXPECT_EQ(bitmap.PixelAt(1, 7), kBack);
  EXPECT_EQ(bitmap.PixelAt(9, 1), kBack);
}

// Lowered and raised differ only in which of dark and light takes the top-left. Embossed outlines
// in light with shadow strokes; engraved outlines in shadow with light strokes.
INSTANTIATE_TEST_SUITE_P(BevelledStyles, DrawFrameStyleBoxTest,
                         testing::Values(BoxCase{fsLowered, kShadow, kDark, kLight},
                                         BoxCase{fsRaised, kShadow, kLight, kDark},
                                         BoxCase{fsEmbossed, kLight, kShadow, kShadow},
                                         BoxCase{fsEngraved, kShadow, kLight, kLight}));

// None only fills, reaching the first column and the last row. Simple then outlines the same box
// in kShadow and keeps the fill inside.
TEST(DrawFrameStyleBox, NoneAndSimpleOutlineTheWholeBox) {
  const FrameColors colors{kDark, kShadow, kLight};
  Bitmap bitmap(8, 8);
  DrawFrameStyle(bitmap.GetCanvas(), fsNone, Rect{0, 0, 6, 6}, kSilver, colors);
  EXPECT_EQ(bitmap.PixelAt(0, 5), kSilver);
  EXPECT_EQ(bitmap.PixelAt(3, 3), kSilver);
  DrawFrameStyle(bitmap.GetCanvas(), fsSimple, Rect{0, 0, 6, 6}, kSilver, colors);
  EXPECT_EQ(bitmap.PixelAt(0, 5), kShadow);
  EXPECT_EQ(bitmap.PixelAt(5, 0), kShadow);
  EXPECT_EQ(bitmap.PixelAt(3, 3), kSilver);
}

TEST(FrameColorsOf, SchemesGiveGreyWhiteOrTheDesktopColours) {
  // The BWG scheme returns fixed grey and white; the system scheme returns the fixed encoded
  // values checked here, with 0 for dark.
  EXPECT_EQ(FrameColorsOf(csBWG).shadow, 0x808080u);
  EXPECT_EQ(FrameColorsOf(csBWG).light, 0xFFFFFFu);
  EXPECT_EQ(FrameColorsOf(csSystem).shadow, 0x80000010u);
  EXPECT_EQ(FrameColorsOf(csSystem).light, 0x80000014u);
  EXPECT_EQ(FrameColorsOf(csSystem).dark, 0u);
}

}  // namespace
}  // namespace stavik
