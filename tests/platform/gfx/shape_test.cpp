/*
 * Checks how Canvas draws rectangles, ellipses, polygons, fills, inversions and single pixels onto
 * a fresh 12 x 12 bitmap, by reading pixels back and counting colours. Each test starts from paper
 * with the default pen in ink and the brush set to kFill, so ink marks the outline, kFill the
 * interior and kPaper anything untouched. Failure messages print the bitmap through Picture to
 * show where a shape landed.
 */
#include <gtest/gtest.h>

#include "pixel_probe.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

using testing::CountPixels;
using testing::kInk;
using testing::kPaper;
using testing::Picture;

// Differs from both kInk and kPaper, so fill pixels can be counted apart from outline and
// background.
constexpr Color kFill = 0x00FF00;

class ShapeTest : public ::testing::Test {
 protected:
  ShapeTest() : bitmap(12, 12), canvas(bitmap.GetCanvas()) { canvas.brush().color = kFill; }
  // bitmap must be declared before canvas: members are initialised in declaration order, and
  // canvas is bound to bitmap.GetCanvas() in the constructor.
  Bitmap bitmap;
  Canvas& canvas;
};

// Rectangle(2, 3, 8, 9) outlines columns 2..7 and rows 3..8, a 6 x 6 box: 6 + 6 + 4 + 4 = 20 ink
// pixels around a 4 x 4 = 16 pixel fill, with column 8 and row 9 left paper.
TEST_F(ShapeTest, RectangleOutlineWithPenInsideWithBrushRightAndBottomExclusive) {
  canvas.Rectangle(2, 3, 8, 9);
  EXPECT_EQ(bitmap.PixelAt(2, 3), kInk);
  EXPECT_EQ(bitmap.PixelAt(7, 3), kInk);
  EXPECT_EQ(bitmap.PixelAt(7, 8), kInk);
  EXPECT_EQ(bitmap.PixelAt(2, 8), kInk);
  EXPECT_EQ(bitmap.PixelAt(8, 5), kPaper);
  EXPECT_EQ(bitmap.PixelAt(5, 9), kPaper);
  EXPECT_EQ(bitmap.PixelAt(1, 5), kPaper);
  EXPECT_EQ(bitmap.PixelAt(3, 4), kFill);
  EXPECT_EQ(bitmap.PixelAt(6, 7), kFill);
  EXPECT_EQ(CountPixels(bitmap, kInk), 20) << Picture(bitmap);
  EXPECT_EQ(CountPixels(bitmap, kFill), 16);
}

TEST_F(ShapeTest, RectangleCornersMayComeInAnyOrder) {
  // Swapped corners must give the same 20-pixel outline, and the far corner (8, 9) is still
  // excluded.
  canvas.Rectangle(8, 9, 2, 3);
  EXPECT_EQ(CountPixels(bitmap, kInk), 20) << Picture(bitmap);
  EXPECT_EQ(bitmap.PixelAt(8, 9), kPaper);
}

TEST_F(ShapeTest, ClearBrushKeepsTheInside) {
  bitmap.Fill(0x0000FF);
  canvas.brush().style = BrushStyle::kClear;
  // With a clear brush the blue painted before survives inside, and only the outline is drawn.
  canvas.Rectangle(2, 2, 6, 6);
  EXPECT_EQ(bitmap.PixelAt(3, 3), 0x0000FFu);
  EXPECT_EQ(bitmap.PixelAt(2, 2), kInk);
}

TEST_F(ShapeTest, ClearPenLetsTheBrushCoverTheWholeRectangle) {
  canvas.pen().style = PenStyle::kClear;
  // With no outline the brush covers the whole 4 x 4 area of columns and rows 2..5.
  canvas.Rectangle(2, 2, 6, 6);
  EXPECT_EQ(CountPixels(bitmap, kFill), 16);
  EXPECT_EQ(bitmap.PixelAt(6, 6), kPaper);
}

TEST_F(ShapeTest, WidePenRectangleStraddlesTheEdge) {
  canvas.pen().width = 3;
  // A 3-pixel pen centred on the left edge x = 3 covers columns 2, 3 and 4, so column 1 stays
  // paper and the fill starts at column 5.
  canvas.Rectangle(3, 3, 9, 9);
  EXPECT_EQ(bitmap.PixelAt(2, 5), kInk) << Picture(bitmap);
  EXPECT_EQ(bitmap.PixelAt(4, 5), kInk);
  EXPECT_EQ(bitmap.PixelAt(1, 5), kPaper);
  EXPECT_EQ(bitmap.PixelAt(5, 5), kFill);
}

TEST_F(ShapeTest, ThinRectangleIsAllOutline) {
  // A height of 1 leaves no interior: the single row of 4 pixels is all outline.
  canvas.Rectangle(1, 1, 5, 2);
  EXPECT_EQ(CountPixels(bitmap, kInk), 4);
  EXPECT_EQ(CountPixels(bitmap, kFill), 0);
}

TEST_F(ShapeTest, EmptyRectangleDrawsNothing) {
  // Zero width for Rectangle and zero height for FillRect; all 144 pixels stay paper.
  canvas.Rectangle(4, 4, 4, 9);
  canvas.FillRect({4, 4, 9, 4});
  EXPECT_EQ(CountPixels(bitmap, kPaper), 144);
}

TEST_F(ShapeTest, FillRectUsesOnlyTheBrush) {
  canvas.pen().mode = PenMode::kXor;  // fills always copy
  // {1, 1, 4, 3} covers columns 1..3 and rows 1..2, 3 x 2 = 6 pixels, with the right column and
  // bottom row excluded.
  canvas.FillRect({1, 1, 4, 3});
  EXPECT_EQ(CountPixels(bitmap, kFill), 6);
  EXPECT_EQ(bitmap.PixelAt(4, 1), kPaper);
  EXPECT_EQ(bitmap.PixelAt(1, 3), kPaper);
  canvas.brush().style = BrushStyle::kClear;
  canvas.brush().color = kInk;
  // A clear brush turns FillRect into a no-op, even over the whole bitmap.
  canvas.FillRect({0, 0, 12, 12});
  EXPECT_EQ(CountPixels(bitmap, kInk), 0);
}

TEST_F(ShapeTest, HugeShapesAreClipped) {
  // The edges lie far outside the bitmap, so no outline shows inside it and every one of the 144
  // pixels is fill.
  canvas.Rectangle(-30000, -30000, 30000, 30000);
  EXPECT_EQ(CountPixels(bitmap, kFill), 144);
  canvas.Ellipse(-30000, -30000, 30000, 30000);
  EXPECT_EQ(CountPixels(bitmap, kFill), 144);
  // Vertices as far out as 60000 must still give a triangle whose inside covers both opposite
  // corners of the bitmap.
  const Point triangle[] = {{-30000, -30000}, {60000, -30000}, {-30000, 60000}};
  canvas.brush().color = 0x0000FF;
  canvas.Polygon(triangle);
  EXPECT_EQ(bitmap.PixelAt(0, 0), 0x0000FFu);
  EXPECT_EQ(bitmap.PixelAt(11, 11), 0x0000FFu);
}

TEST_F(ShapeTest, EllipseStaysInsideItsBoxAndIsSymmetric) {
  // The box spans columns 1..10 and rows 2..9; 11 - x mirrors about the centre column 5.5, and 11
  // - y mirrors rows 2..9 onto each other.
  canvas.Ellipse(1, 2, 11, 10);  // 10 x 8
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool inside_box = x >= 1 && x < 11 && y >= 2 && y < 10;
      if (!inside_box) {
        EXPECT_EQ(bitmap.PixelAt(x, y), kPaper) << x << "," << y;
      }
      EXPECT_EQ(bitmap.PixelAt(x, y) == kPaper, bitmap.PixelAt(11 - x, y) == kPaper) << x;
      EXPECT_EQ(bitmap.PixelAt(x, y) == kPaper, bitmap.PixelAt(x, 11 - y) == kPaper) << y;
    }
  }
  // It touches all four sides of its box, outlined in ink, filled inside.
  EXPECT_EQ(bitmap.PixelAt(1, 5), kInk) << Picture(bitmap);
  EXPECT_EQ(bitmap.PixelAt(10, 6), kInk);
  EXPECT_EQ(bitmap.PixelAt(5, 2), kInk);
  EXPECT_EQ(bitmap.PixelAt(6, 9), kInk);
  EXPECT_EQ(bitmap.PixelAt(5, 5), kFill);
  EXPECT_EQ(bitmap.PixelAt(1, 2), kPaper);  // corners stay free
}

TEST_F(ShapeTest, EllipseOutlineIsClosed) {
  canvas.brush().style = BrushStyle::kClear;
  // The box touches every edge of the bitmap, and with a clear brush only the outline is ink.
  canvas.Ellipse(0, 0, 12, 12);
  // Every row the outline crosses has its left and right edge set, and nothing inside leaks.
  for (int y = 0; y < 12; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < 12; ++x) {
      if (bitmap.PixelAt(x, y) == kInk) {
        if (first < 0) first = x;
        last = x;
      }
    }
    ASSERT_GE(first, 0) << "row " << y << "\n" << Picture(bitmap);
    // first + last == 11 places the outermost ink of each row symmetrically about the centre
    // column 5.5.
    EXPECT_EQ(first + last, 11) << "row " << y;
  }
  EXPECT_EQ(bitmap.PixelAt(6, 6), kPaper);
}

TEST_F(ShapeTest, PolygonFillsInsideAndOutlinesThroughEveryVertex) {
  const Point square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
  // A polygon outline includes both end points, so the ring through columns and rows 2..8 is 6 x 4
  // = 24 ink pixels around a 5 x 5 = 25 pixel fill.
  canvas.Polygon(square);
  for (Point p : square) EXPECT_EQ(bitmap.PixelAt(p.x, p.y), kInk);
  EXPECT_EQ(bitmap.PixelAt(5, 5), kFill);
  EXPECT_EQ(bitmap.PixelAt(9, 5), kPaper);
  EXPECT_EQ(CountPixels(bitmap, kInk), 24) << Picture(bitmap);
  EXPECT_EQ(CountPixels(bitmap, kFill), 25);
}

TEST_F(ShapeTest, PolygonWithClearPenFillsHalfOpen) {
  canvas.pen().style = PenStyle::kClear;
  const Point square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
  // Without a pen the fill is half-open like Rectangle: columns and rows 2..7 give 6 x 6 = 36
  // pixels, and (8, 8) stays out.
  canvas.Polygon(square);
  EXPECT_EQ(CountPixels(bitmap, kFill), 36);
  EXPECT_EQ(bitmap.PixelAt(8, 8), kPaper);
}

TEST_F(ShapeTest, DegeneratePolygonsDoNotFail) {
  const Point one[] = {{3, 3}};
  // A one-vertex polygon still sets its point, a two-vertex one draws its segment, and an empty
  // span must draw nothing without failing.
  canvas.Polygon(one);
  EXPECT_EQ(bitmap.PixelAt(3, 3), kInk);
  const Point line[] = {{1, 1}, {6, 1}};
  canvas.Polygon(line);
  canvas.Polygon(std::span<const Point>());
  EXPECT_EQ(bitmap.PixelAt(6, 1), kInk);
}

TEST_F(ShapeTest, InvertRectFlipsExactlyTheRectangle) {
  bitmap.SetPixelAt(3, 3, 0x123456);
  // Inverting {2, 2, 5, 4} touches columns 2..4 and rows 2..3, which is 6 pixels: 0x123456 becomes
  // its complement 0xEDCBA9, and the other 5 turn from white to black.
  canvas.InvertRect({2, 2, 5, 4});
  EXPECT_EQ(bitmap.PixelAt(3, 3), 0xEDCBA9u);
  EXPECT_EQ(bitmap.PixelAt(2, 2), kColorBlack);
  EXPECT_EQ(bitmap.PixelAt(5, 2), kPaper);
  EXPECT_EQ(bitmap.PixelAt(2, 4), kPaper);
  EXPECT_EQ(CountPixels(bitmap, kColorBlack), 5);
}

TEST_F(ShapeTest, SetAndGetPixelIgnorePointsOutside) {
  // kColorBtnFace reads back as 0xC0C0C0. Points outside the 12 x 12 area are ignored when set and
  // answer kColorInvalid when read.
  canvas.SetPixel(4, 5, kColorBtnFace);
  EXPECT_EQ(canvas.GetPixel(4, 5), 0xC0C0C0u);
  canvas.SetPixel(-1, 0, kInk);
  canvas.SetPixel(12, 0, kInk);
  canvas.SetPixel(0, 30000, kInk);
  EXPECT_EQ(canvas.GetPixel(-1, 0), kColorInvalid);
  EXPECT_EQ(canvas.GetPixel(0, 12), kColorInvalid);
  EXPECT_EQ(CountPixels(bitmap, kInk), 0);
}

}  // namespace
}  // namespace stavik
