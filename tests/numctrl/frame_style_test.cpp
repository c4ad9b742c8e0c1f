/*
 * Checks DrawFrameStyle, which draws a frame as two nested bevels in four given colours. The outer
 * bevel lies on the rectangle's edge and the inner one one pixel inside it. Each bevelled style
 * decides which colour each bevel's upper-left and lower-right strokes get. fsSimple outlines in
 * the dark colour only, and fsNone draws nothing. The pen colour set before drawing must survive.
 * FrameColorsOf maps a colour scheme to its frame colours.
 */
#include "numctrl/frame_style.h"

#include <gtest/gtest.h>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

// Five distinct values, one for each role and for the background, so each probed pixel shows which
// role painted it.
constexpr Color kLight = 0x0000F0;
constexpr Color kSilver = 0x00F000;
constexpr Color kShadow = 0xF00000;
constexpr Color kDark = 0x101010;
constexpr Color kBack = 0x777777;

// The colours expected on the upper-left and lower-right strokes of the outer and inner bevels.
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
  // Corners (1, 1) and (10, 8) on a 12 × 10 bitmap leave a one-pixel background margin at x 0 and
  // 11 and at y 0 and 9.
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

// Raised and lowered swap light with shadow and dark with silver on the outer and inner bevels.
// Embossed and engraved use only light and shadow, with the inner bevel reversed from the outer
// one.
INSTANTIATE_TEST_SUITE_P(BevelledStyles, DrawFrameStyleTest,
                         testing::Values(FrameCase{fsLowered, kShadow, kLight, kDark, kSilver},
                                         FrameCase{fsRaised, kLight, kDark, kSilver, kShadow},
                                         FrameCase{fsEmbossed, kLight, kShadow, kShadow, kLight},
                                         FrameCase{fsEngraved, kShadow, kLight, kLight, kShadow}));

TEST(DrawFrameStyle, SimpleOutlinesAllFourCornersInDark) {
  Bitmap bitmap(6, 6);
  bitmap.Fill(kBack);
  DrawFrameStyle(bitmap.GetCanvas(), fsSimple, 0, 0, 5, 5, kLight, kSilver, kShadow, kDark);
  // All four corners of the 0..5 square and one point mid-side on the top and left edges; (1, 1)
  // staying background shows the outline is one pixel wide.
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
  // A style that does draw must still leave the pen colour as it was set before.
  DrawFrameStyle(canvas, fsRaised, 0, 0, 5, 5, kLight, kSilver, kShadow, kDark);
  EXPECT_EQ(canvas.pen().color, 0x123456u);
}

TEST(FrameColorsOf, SchemesGiveGreyWhiteOrTheDesktopColours) {
  EXPECT_EQ(FrameColorsOf(csBWG).shadow, 0x808080u);
  EXPECT_EQ(FrameColorsOf(csBWG).light, 0xFFFFFFu);
  EXPECT_EQ(FrameColorsOf(csSystem).shadow, 0x80000010u);
  EXPECT_EQ(FrameColorsOf(csSystem).light, 0x80000014u);
  EXPECT_EQ(FrameColorsOf(csSystem).dark, 0u);
}

}  // namespace
}  // namespace stavik
