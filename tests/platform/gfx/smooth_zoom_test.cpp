#include "platform/gfx/smooth_zoom.h"

#include <gtest/gtest.h>

namespace stavik {
namespace {

constexpr Color kInk = 0x000000;
constexpr Color kPaper = 0xFFFFFF;

// A 4 x 4 picture from rows of '#' (ink) and '.' (paper).
Bitmap Picture(const char* const (&rows)[4]) {
  Bitmap bitmap(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) bitmap.SetPixelAt(x, y, rows[y][x] == '#' ? kInk : kPaper);
  return bitmap;
}

TEST(SmoothZoom, OneIsTheIdentity) {
  const Bitmap source = Picture({"#...", ".#..", "..#.", "...#"});
  const Bitmap same = SmoothZoomed(source, 1);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(same.PixelAt(x, y), source.PixelAt(x, y));
}

// Doubled pixels leave a staircase along a diagonal stroke; the corners between its steps
// are filled, so the stroke is a smooth band.
TEST(SmoothZoom, DiagonalStrokeLosesItsSteps) {
  const Bitmap source = Picture({"#...", ".#..", "..#.", "...#"});
  for (const int zoom : {2, 3, 4}) {
    const Bitmap big = SmoothZoomed(source, zoom);
    // Right of pixel (0, 0) and above pixel (1, 1): the corner of block (1, 0) that touches
    // both is inked; its other corners stay paper.
    EXPECT_EQ(big.PixelAt(zoom, zoom - 1), kInk) << zoom;
    EXPECT_EQ(big.PixelAt(zoom, 0), kPaper) << zoom;
    EXPECT_EQ(big.PixelAt(2 * zoom - 1, 0), kPaper) << zoom;
    // The inside of the stroke stays ink, away from it paper.
    EXPECT_EQ(big.PixelAt(zoom + zoom / 2, zoom + zoom / 2), kInk) << zoom;
    EXPECT_EQ(big.PixelAt(3 * zoom + zoom / 2, zoom / 2), kPaper) << zoom;
  }
}

// Horizontal and vertical edges and flat areas look exactly as with doubled pixels.
TEST(SmoothZoom, StraightEdgesStaySharp) {
  const Bitmap source = Picture({"....", "####", "####", "...."});
  const Bitmap big = SmoothZoomed(source, 3);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      EXPECT_EQ(big.PixelAt(x, y), source.PixelAt(x / 3, y / 3)) << x << "," << y;
}

TEST(SmoothZoom, AreaIsWrittenWithItsNeighboursRead) {
  const Bitmap source = Picture({"#...", ".#..", "..#.", "...#"});
  const Bitmap whole = SmoothZoomed(source, 2);
  Color part[4 * 4] = {};
  SmoothZoom(source, {1, 0, 3, 2}, 2, part, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(part[y * 4 + x], whole.PixelAt(x + 2, y)) << x << y;
}

}  // namespace
}  // namespace stavik
