/*
 * Tests Canvas line drawing on Bitmap. MoveTo/LineTo and Polyline rasterise with the current pen,
 * always leaving the end point unset so joined segments do not draw a shared corner twice. Further
 * tests cover pen width, style and raster mode, origin shifts and clip rectangles, and extreme
 * coordinates. Parameterised cases list pixels that must be kInk or stay kPaper, and Picture
 * renders the bitmap as text for failure messages.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "pixel_probe.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

using testing::CountPixels;
using testing::kInk;
using testing::kPaper;
using testing::Picture;

// One line: its two ends, pixels it must set, and pixels it must leave alone.
struct LineCase {
  Point from;
  Point to;
  std::vector<Point> set;      // must be ink
  std::vector<Point> not_set;  // must stay paper
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, SetsThePathButNotTheEndPoint) {
  const LineCase& c = GetParam();
  Bitmap bitmap(12, 12);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.MoveTo(c.from.x, c.from.y);
  canvas.LineTo(c.to.x, c.to.y);
  for (Point p : c.set)
    EXPECT_EQ(bitmap.PixelAt(p.x, p.y), kInk) << p.x << "," << p.y << "\n" << Picture(bitmap);
  for (Point p : c.not_set)
    EXPECT_EQ(bitmap.PixelAt(p.x, p.y), kPaper) << p.x << "," << p.y << "\n" << Picture(bitmap);
  // After LineTo, the pen position is the end point even though that pixel is not drawn.
  EXPECT_EQ(canvas.PenPos(), c.to);
}

// In the shallow case, (1,1) stays paper because y has moved only a quarter pixel there. In the
// far diagonal case, (1,0) and (0,1) stay paper, so clipping keeps the exact slope of the true
// line.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(
        // Horizontal, both directions: start set, end excluded.
        LineCase{{1, 2}, {5, 2}, {{1, 2}, {4, 2}}, {{5, 2}, {0, 2}}},
        LineCase{{5, 2}, {1, 2}, {{5, 2}, {2, 2}}, {{1, 2}, {6, 2}}},
        // Vertical.
        LineCase{{3, 1}, {3, 6}, {{3, 1}, {3, 5}}, {{3, 6}, {3, 0}}},
        // Diagonal: every step moves both ways.
        LineCase{{0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{4, 4}, {1, 0}}},
        LineCase{{4, 0}, {0, 4}, {{4, 0}, {3, 1}, {1, 3}}, {{0, 4}}},
        // A line of length zero draws nothing.
        LineCase{{3, 3}, {3, 3}, {}, {{3, 3}}},
        // Shallow slope: one pixel per column.
        LineCase{{0, 0}, {8, 2}, {{0, 0}, {7, 2}}, {{8, 2}, {1, 1}}},
        // Far outside the bitmap: the visible part keeps the direction of the true line.
        LineCase{{0, 5}, {30000, 5}, {{0, 5}, {11, 5}}, {{0, 4}, {11, 6}}},
        LineCase{{-30000, -30000}, {30000, 30000}, {{0, 0}, {5, 5}, {11, 11}}, {{1, 0}, {0, 1}}}));

// Each line is about 60000 pixels long, and all but their middles lie outside the bitmap. The test
// itself only checks that some ink landed.
TEST(LineTest, ManyLinesFarOutsideAreCheap) {
  Bitmap bitmap(50, 50);
  Canvas& canvas = bitmap.GetCanvas();
  for (int i = 0; i < 2000; ++i) {
    canvas.MoveTo(-30000, 30000 - i);
    canvas.LineTo(30000, -30000 + i);
  }
  EXPECT_GT(CountPixels(bitmap, kInk), 0);
}

TEST(LineTest, WidePenCoversItsWidthAcrossTheLine) {
  Bitmap bitmap(16, 9);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.pen().width = 3;
  canvas.MoveTo(2, 4);
  canvas.LineTo(12, 4);
  // A width of 3 centred on y = 4 covers rows 3 to 5 only.
  for (int y = 3; y <= 5; ++y) EXPECT_EQ(bitmap.PixelAt(6, y), kInk) << Picture(bitmap);
  EXPECT_EQ(bitmap.PixelAt(6, 2), kPaper) << Picture(bitmap);
  EXPECT_EQ(bitmap.PixelAt(6, 6), kPaper) << Picture(bitmap);
  // Column 14 stays paper, so the wide pen does not reach two pixels past the excluded end at 12.
  EXPECT_EQ(bitmap.PixelAt(14, 4), kPaper) << Picture(bitmap);
}

TEST(LineTest, DottedPenLeavesGaps) {
  Bitmap bitmap(20, 1);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.pen().style = PenStyle::kDot;
  canvas.MoveTo(0, 0);
  canvas.LineTo(20, 0);
  // Dots repeat three set and three skipped from the line's start. The twentieth column ends
  // mid-group with two set.
  EXPECT_EQ(Picture(bitmap), "###...###...###...##\n");
}

TEST(LineTest, ClearPenDrawsNothing) {
  Bitmap bitmap(8, 8);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.pen().style = PenStyle::kClear;
  canvas.MoveTo(0, 0);
  canvas.LineTo(7, 7);
  EXPECT_EQ(CountPixels(bitmap, kPaper), 64);
  // A clear pen draws nothing but still moves the pen position.
  EXPECT_EQ(canvas.PenPos(), (Point{7, 7}));
}

struct ModeCase {
  PenMode mode;
  Color pen;
  Color below;
  Color expected;
};

class PenModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PenModeTest, CombinesPenAndSurface) {
  const ModeCase& c = GetParam();
  Bitmap bitmap(4, 1);
  bitmap.Fill(c.below);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.pen().mode = c.mode;
  canvas.pen().color = c.pen;
  canvas.MoveTo(0, 0);
  canvas.LineTo(2, 0);
  EXPECT_EQ(bitmap.PixelAt(1, 0), c.expected);
  // The segment from (0,0) to (2,0) sets x = 0 and 1; the end at x = 2 must keep the surface
  // colour.
  EXPECT_EQ(bitmap.PixelAt(2, 0), c.below);
}

// Worked values: kNot ignores the pen and inverts 0x00FF0F to 0xFF00F0; kXor gives 0x0000FF ^
// 0x00FFFF = 0x00FF00; kMask gives 0x00FF00 & 0x123456 = 0x003400; kMerge gives 0x0000FF |
// 0x123400 = 0x1234FF.
INSTANTIATE_TEST_SUITE_P(Modes, PenModeTest,
                         ::testing::Values(ModeCase{PenMode::kCopy, 0x123456, 0xFFFFFF, 0x123456},
                                           ModeCase{PenMode::kNot, 0x123456, 0x00FF0F, 0xFF00F0},
                                           ModeCase{PenMode::kXor, 0x0000FF, 0x00FFFF, 0x00FF00},
                                           ModeCase{PenMode::kNotXor, 0x0000FF, 0x00FFFF, 0xFF00FF},
                                           ModeCase{PenMode::kMask, 0x00FF00, 0x123456, 0x003400},
                                           ModeCase{PenMode::kMerge, 0x0000FF, 0x123400, 0x1234FF},
                                           ModeCase{PenMode::kNop, 0x0000FF, 0x123456, 0x123456},
                                           ModeCase{PenMode::kBlack, 0x0000FF, 0x123456, 0x000000},
                                           ModeCase{PenMode::kWhite, 0x0000FF, 0x123456, 0xFFFFFF},
                                           // System colours are resolved before combining.
                                           ModeCase{PenMode::kCopy, kColorBtnShadow, 0, 0x808080}));

TEST(PenModeTest, XorTwiceRestoresTheSurface) {
  Bitmap bitmap(10, 10);
  bitmap.GetCanvas().FillRect({0, 0, 5, 10});
  const Bitmap before = bitmap;
  Canvas& canvas = bitmap.GetCanvas();
  canvas.pen().mode = PenMode::kXor;
  canvas.pen().color = 0x00FF00;
  // Each pass crosses at (5,5), which is toggled once by each line. The second pass undoes the
  // first everywhere, including over the filled left half.
  for (int pass = 0; pass < 2; ++pass) {
    canvas.MoveTo(0, 5);
    canvas.LineTo(10, 5);
    canvas.MoveTo(5, 0);
    canvas.LineTo(5, 10);
  }
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) ASSERT_EQ(bitmap.PixelAt(x, y), before.PixelAt(x, y));
  }
}

// Polyline starts at the first point, not at the pen position, and leaves the pen at (7,7). It
// sets x 1..4 on row 1 and y 1..4 on column 5: 8 pixels.
TEST(PolylineTest, ConnectsPointsAndExcludesOnlyTheLast) {
  Bitmap bitmap(8, 8);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.MoveTo(7, 7);
  const Point points[] = {{1, 1}, {5, 1}, {5, 5}};
  canvas.Polyline(points);
  EXPECT_EQ(bitmap.PixelAt(1, 1), kInk);
  EXPECT_EQ(bitmap.PixelAt(5, 1), kInk);  // the corner is the next segment's start
  EXPECT_EQ(bitmap.PixelAt(5, 4), kInk);
  EXPECT_EQ(bitmap.PixelAt(5, 5), kPaper);
  EXPECT_EQ(canvas.PenPos(), (Point{7, 7}));
  EXPECT_EQ(CountPixels(bitmap, kInk), 8) << Picture(bitmap);
}

TEST(PolylineTest, TwoHundredPointRunsJoinWithoutGaps) {
  // Long curves arrive as runs of up to 200 points that share their end points.
  Bitmap bitmap(420, 3);
  Canvas& canvas = bitmap.GetCanvas();
  std::vector<Point> first, second;
  for (int x = 0; x < 200; ++x) first.push_back({x, 1});
  for (int x = 199; x < 399; ++x) second.push_back({x, 1});
  canvas.Polyline(first);
  canvas.Polyline(second);
  // The second run starts at 199, the first run's excluded end, and draws it, so 0..397 are all
  // ink and only the final end, 398, is left.
  for (int x = 0; x < 398; ++x) ASSERT_EQ(bitmap.PixelAt(x, 1), kInk) << x;
  EXPECT_EQ(bitmap.PixelAt(398, 1), kPaper);
}

TEST(ClipTest, OriginShiftsAndClipLimitsDrawing) {
  Bitmap bitmap(10, 10);
  Canvas& canvas = bitmap.GetCanvas();
  const CanvasState saved = canvas.SaveState();
  // With origin (3,2), logical (x,y) lands on device (x+3, y+2). The clip {0,0,4,4} therefore
  // covers device x 3..6 and y 2..5, while ClipRect reports it in logical coordinates.
  canvas.SetOrigin({3, 2});
  canvas.IntersectClipRect({0, 0, 4, 4});
  EXPECT_EQ(canvas.ClipRect(), (Rect{0, 0, 4, 4}));
  canvas.MoveTo(-3, 1);
  canvas.LineTo(10, 1);
  EXPECT_EQ(bitmap.PixelAt(2, 3), kPaper);  // left of the clip
  EXPECT_EQ(bitmap.PixelAt(3, 3), kInk);
  EXPECT_EQ(bitmap.PixelAt(6, 3), kInk);
  EXPECT_EQ(bitmap.PixelAt(7, 3), kPaper);  // right of the clip
  // Logical (5,1) is device (8,3), outside the clip, so GetPixel gives kColorInvalid; logical
  // (0,1) is device (3,3), inside and ink.
  EXPECT_EQ(canvas.GetPixel(5, 1), kColorInvalid);
  EXPECT_EQ(canvas.GetPixel(0, 1), kInk);
  // Restoring brings back the full clip and a zero origin.
  canvas.RestoreState(saved);
  EXPECT_EQ(canvas.ClipRect(), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(canvas.Origin(), (Point{0, 0}));
}

TEST(ClipTest, NestedClipsOnlyNarrow) {
  Bitmap bitmap(10, 10);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.IntersectClipRect({2, 2, 8, 8});
  canvas.IntersectClipRect({0, 0, 5, 20});
  // Each clip intersects with the current one: {2,2,8,8} with {0,0,5,20} gives {2,2,5,8}, and
  // {6,6,9,9} then leaves nothing.
  EXPECT_EQ(canvas.ClipRect(), (Rect{2, 2, 5, 8}));
  canvas.IntersectClipRect({6, 6, 9, 9});
  EXPECT_TRUE(canvas.ClipRect().IsEmpty());
  // With an empty clip, neither fill changes a pixel, whether with the default brush or with kInk.
  canvas.FillRect({0, 0, 10, 10});
  canvas.brush().color = kInk;
  canvas.FillRect({0, 0, 10, 10});
  EXPECT_EQ(CountPixels(bitmap, kPaper), 100);
}

TEST(ClipTest, ExtremeCoordinatesAndSizesAreHarmless) {
  Bitmap bitmap(8, 8);
  Canvas& canvas = bitmap.GetCanvas();
  // Origins, pen widths and shapes use INT_MIN and INT_MAX, where sums and sizes exceed int. The
  // test only requires each call to return and the clip to end up as the whole 8 by 8 bitmap.
  canvas.SetOrigin({INT_MAX, INT_MIN});
  canvas.OffsetOrigin(INT_MAX, INT_MAX);
  // The origin is reset to 0, so the following shapes start from plain device coordinates.
  canvas.SetOrigin({0, 0});
  canvas.pen().width = INT_MAX;
  canvas.MoveTo(INT_MIN, INT_MIN);
  canvas.LineTo(INT_MAX, INT_MAX);
  canvas.Rectangle(INT_MIN, 0, INT_MAX, 4);
  canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  canvas.pen().width = 1;
  const Point far[] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}};
  canvas.Polygon(far);
  canvas.Polyline(far);
  canvas.InvertRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  canvas.TextOut(INT_MAX, INT_MAX, "x");
  canvas.TextRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MIN, 0, "x");
  // The bitmap is drawn onto itself at the far corner, and stretched over the full int range.
  canvas.Draw(INT_MAX, INT_MAX, bitmap);
  canvas.StretchDraw({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, bitmap);
  canvas.IntersectClipRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  EXPECT_EQ(canvas.ClipRect(), (Rect{0, 0, 8, 8}));
  EXPECT_EQ(canvas.GetPixel(INT_MAX, INT_MIN), kColorInvalid);
}

}  // namespace
}  // namespace stavik
