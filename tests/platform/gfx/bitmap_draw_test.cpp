#include <gtest/gtest.h>

#include <utility>

#include "pixel_probe.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

using testing::CountPixels;
using testing::kPaper;

// A 2 x 2 source: red, green / blue, black.
Bitmap Checker() {
  Bitmap source(2, 2);
  source.SetPixelAt(0, 0, 0x0000FF);
  source.SetPixelAt(1, 0, 0x00FF00);
  source.SetPixelAt(0, 1, 0xFF0000);
  source.SetPixelAt(1, 1, 0x000000);
  return source;
}

TEST(BitmapTest, NewPixelsAreWhiteAndResizingKeepsTheOverlap) {
  Bitmap bitmap(3, 2);
  EXPECT_EQ(CountPixels(bitmap, kPaper), 6);
  bitmap.SetPixelAt(1, 1, 0x123456);
  bitmap.SetSize(5, 5);
  EXPECT_EQ(bitmap.PixelAt(1, 1), 0x123456u);
  EXPECT_EQ(bitmap.PixelAt(4, 4), kPaper);
  bitmap.SetSize(-3, 4);
  EXPECT_TRUE(bitmap.IsEmpty());
  bitmap.GetCanvas().Rectangle(0, 0, 10, 10);    // drawing on an empty bitmap is harmless
  EXPECT_EQ(bitmap.PixelAt(0, 0), kColorBlack);  // out-of-range reads give black
}

// The buffer is made when a pixel is first touched: sizing, reading and copying leave it
// unmade, and what is then seen is the same as with a buffer made at once.
TEST(BitmapTest, PixelsAreMadeWhenFirstTouched) {
  Bitmap bitmap(300, 200);
  bitmap.SetSize(400, 300);
  EXPECT_FALSE(bitmap.HasPixels());
  EXPECT_EQ(bitmap.PixelAt(399, 299), kPaper);
  EXPECT_EQ(bitmap.PixelAt(400, 0), kColorBlack);
  Bitmap copy = bitmap;
  EXPECT_FALSE(bitmap.HasPixels());
  EXPECT_FALSE(copy.HasPixels());

  bitmap.GetCanvas().Rectangle(0, 0, 400, 300);  // drawing makes it: white inside the frame
  EXPECT_TRUE(bitmap.HasPixels());
  EXPECT_EQ(bitmap.PixelAt(0, 0), kColorBlack);
  EXPECT_EQ(bitmap.PixelAt(200, 150), kPaper);
  bitmap.SetSize(402, 300);  // a made buffer keeps its pixels
  EXPECT_EQ(bitmap.PixelAt(399, 299), kColorBlack);
  EXPECT_EQ(bitmap.PixelAt(401, 0), kPaper);

  Bitmap filled(3, 3);
  filled.Fill(kColorRed);
  EXPECT_EQ(CountPixels(filled, ResolveColor(kColorRed)), 9);
  Bitmap drawn(4, 4);  // an unmade source draws as white
  drawn.GetCanvas().Draw(0, 0, copy);
  EXPECT_EQ(CountPixels(drawn, kPaper), 16);
  Bitmap never;
  never.SetSize(0, 5);
  EXPECT_EQ(never.Pixels(), never.Pixels());  // no buffer for an empty size
  EXPECT_FALSE(never.HasPixels());
}

TEST(BitmapTest, MovedBitmapKeepsAWorkingCanvas) {
  Bitmap first(4, 4);
  first.GetCanvas().brush().color = 0x0000FF;
  Bitmap second = std::move(first);
  second.GetCanvas().FillRect({0, 0, 4, 4});
  EXPECT_EQ(second.PixelAt(3, 3), 0x0000FFu);
  first = Bitmap(2, 2);
  first.GetCanvas().Rectangle(0, 0, 2, 2);
  EXPECT_EQ(first.PixelAt(1, 1), kColorBlack);
  EXPECT_EQ(second.PixelAt(0, 0), 0x0000FFu);
}

TEST(BitmapDrawTest, DrawCopiesAtTheOffsetAndClips) {
  Bitmap target(4, 4);
  target.GetCanvas().Draw(3, -1, Checker());
  EXPECT_EQ(target.PixelAt(3, 0), 0xFF0000u);  // source row 1
  EXPECT_EQ(target.PixelAt(2, 0), kPaper);
  EXPECT_EQ(CountPixels(target, kPaper), 15);
}

TEST(BitmapDrawTest, StretchDrawScalesByNearestPixel) {
  Bitmap target(6, 6);
  target.GetCanvas().StretchDraw({1, 1, 5, 5}, Checker());
  EXPECT_EQ(target.PixelAt(1, 1), 0x0000FFu);
  EXPECT_EQ(target.PixelAt(2, 2), 0x0000FFu);
  EXPECT_EQ(target.PixelAt(3, 2), 0x00FF00u);
  EXPECT_EQ(target.PixelAt(2, 3), 0xFF0000u);
  EXPECT_EQ(target.PixelAt(4, 4), 0x000000u);
  EXPECT_EQ(target.PixelAt(5, 5), kPaper);
  EXPECT_EQ(target.PixelAt(0, 0), kPaper);
  // Shrinking takes the pixel nearest to each target pixel's centre.
  Bitmap small(1, 1);
  small.GetCanvas().StretchDraw({0, 0, 1, 1}, Checker());
  EXPECT_EQ(small.PixelAt(0, 0), 0x000000u);
}

TEST(BitmapDrawTest, AndCombineLetsWhiteShowThrough) {
  Bitmap target(3, 1);
  target.Fill(0x336699);
  Bitmap source(3, 1);
  source.SetPixelAt(0, 0, kColorWhite);
  source.SetPixelAt(1, 0, 0x0000FF);
  source.SetPixelAt(2, 0, kColorBlack);
  target.GetCanvas().DrawAnd(0, 0, source);
  EXPECT_EQ(target.PixelAt(0, 0), 0x336699u);
  EXPECT_EQ(target.PixelAt(1, 0), 0x000099u);
  EXPECT_EQ(target.PixelAt(2, 0), 0x000000u);
}

TEST(BitmapDrawTest, DrawingABitmapOntoItselfReadsTheOriginal) {
  Bitmap bitmap(4, 1);
  for (int x = 0; x < 4; ++x) bitmap.SetPixelAt(x, 0, Color(x + 1));
  bitmap.GetCanvas().Draw(1, 0, bitmap);
  EXPECT_EQ(bitmap.PixelAt(1, 0), 1u);
  EXPECT_EQ(bitmap.PixelAt(2, 0), 2u);
  EXPECT_EQ(bitmap.PixelAt(3, 0), 3u);
}

TEST(BitmapDrawTest, EmptySourcesAndTargetsAreHarmless) {
  Bitmap empty;
  Bitmap target(2, 2);
  target.GetCanvas().Draw(0, 0, empty);
  target.GetCanvas().StretchDraw({0, 0, 2, 2}, empty);
  target.GetCanvas().StretchDraw({0, 0, 0, 2}, Checker());
  empty.GetCanvas().Draw(0, 0, target);
  empty.GetCanvas().StretchDraw({-30000, -30000, 30000, 30000}, target);
  EXPECT_EQ(CountPixels(target, kPaper), 4);
}

TEST(BitmapDrawTest, CopyRectTakesPartOfTheSource) {
  Bitmap target(2, 2);
  target.GetCanvas().CopyRect({0, 0, 1, 1}, Checker(), {1, 1, 2, 2});
  EXPECT_EQ(target.PixelAt(0, 0), 0x000000u);
  EXPECT_EQ(target.PixelAt(1, 1), kPaper);
}

}  // namespace
}  // namespace stavik
