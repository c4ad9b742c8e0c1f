// The shared 3-D drawing: frame corners, button faces, the focus rectangle and embossed text,
// and the toolkit's pictures drawn as glyphs.

#include "platform/stdctrls/draw3d.h"

#include <gtest/gtest.h>

#include "platform/gfx/canvas.h"
#include "platform/stdctrls/pictures.h"
#include "std_fixture.h"

namespace stavik::testing {
namespace {

// The three colours only need to differ from one another.
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kWhite = 0xFFFFFF;

// With width 1 on a 6 x 5 bitmap the inner rect shrinks by one on every side, giving {1, 1, 5, 4}.
// The top-right and bottom-left corners take the bottom-right colour.
TEST(Frame3DTest, TopLeftColourOwnsTopAndLeftAndTheOtherColourTheRest) {
  Bitmap b(6, 5);
  b.Fill(kWhite);
  const Rect inside = Frame3D(b.GetCanvas(), b.Bounds(), kRed, kBlue, 1);
  EXPECT_EQ(inside, (Rect{1, 1, 5, 4}));
  struct Case {
    int x, y;
    Color expected;
  } cases[] = {
      {0, 0, kRed},  {4, 0, kRed},  {5, 0, kBlue},  // top-right corner belongs to the bottom-right
      {0, 3, kRed},  {0, 4, kBlue},                 // bottom-left corner too
      {5, 4, kBlue}, {2, 4, kBlue}, {5, 2, kBlue}, {2, 2, kWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(b.PixelAt(c.x, c.y), c.expected) << c.x << "," << c.y;
}

// On a 5 x 5 bitmap the rings sit at offsets 0 and 1, then a single centre pixel at 2. After that
// nothing is left, so a width of 10 stops early and returns an empty rect.
TEST(Frame3DTest, WidthDrawsNestedRingsAndStopsWhenNothingIsLeft) {
  Bitmap b(5, 5);
  b.Fill(kWhite);
  const Rect inside = Frame3D(b.GetCanvas(), b.Bounds(), kRed, kBlue, 10);
  EXPECT_TRUE(inside.IsEmpty());
  EXPECT_EQ(b.PixelAt(1, 1), kRed);
  EXPECT_EQ(b.PixelAt(3, 3), kBlue);
  EXPECT_EQ(b.PixelAt(2, 2), kBlue);  // a one-pixel ring is all corner: bottom-right colour
}

// Without the ring, the two-pixel edge leaves the face at {2, 2, 18, 10}. The default ring costs
// one more pixel per side, giving {3, 3, 17, 9}. Pressing changes the colours but not the face
// rect.
TEST(ButtonFaceTest, RaisedPressedAndDefaultRing) {
  struct Case {
    bool pressed, ring;
    Color outer_top_left, outer_bottom_right, second_top_left;
    Rect face;
  } cases[] = {
      {false, false, Highlight(), DarkShadow(), Light(), {2, 2, 18, 10}},
      {false, true, kColorBlack, kColorBlack, Highlight(), {3, 3, 17, 9}},
      {true, false, kColorBlack, kColorBlack, Shadow(), {2, 2, 18, 10}},
  };
  for (const Case& c : cases) {
    Bitmap b(20, 12);
    const Rect face = DrawButtonFace(b.GetCanvas(), b.Bounds(), c.pressed, c.ring);
    EXPECT_EQ(face, c.face);
    EXPECT_EQ(b.PixelAt(0, 0), c.outer_top_left);
    EXPECT_EQ(b.PixelAt(19, 11), c.outer_bottom_right);
    EXPECT_EQ(b.PixelAt(1, 1), c.second_top_left);
    EXPECT_EQ(b.PixelAt(10, 6), Face());
  }
}

// The 6 x 4 outline of {1, 1, 7, 5} has 2*6 + 2*2 = 16 pixels, and every second one is inverted: 8
// dots. A second draw inverts the same pixels back, so all 8 x 6 = 48 pixels are white again.
TEST(FocusRectTest, EverySecondOutlinePixelIsInvertedAndTwiceRestores) {
  Bitmap b(8, 6);
  b.Fill(kWhite);
  DrawFocusRect(b.GetCanvas(), {1, 1, 7, 5});
  EXPECT_EQ(b.PixelAt(1, 1), kColorBlack);
  EXPECT_EQ(b.PixelAt(2, 1), kWhite);
  EXPECT_EQ(b.PixelAt(3, 1), kColorBlack);
  EXPECT_EQ(b.PixelAt(3, 3), kWhite);  // the inside is untouched
  EXPECT_EQ(b.PixelAt(0, 0), kWhite);  // and so is the outside
  int dots = CountColor(b, b.Bounds(), kColorBlack);
  EXPECT_EQ(dots, 8);  // 16 outline pixels, every second one
  DrawFocusRect(b.GetCanvas(), {1, 1, 7, 5});
  EXPECT_EQ(CountColor(b, b.Bounds(), kWhite), 48);
}

// The text is inked in Shadow with a Highlight copy offset below and to the right, never in the
// font's black. The font colour is back to black afterwards.
TEST(EmbossedTextTest, ShadowInkWithHighlightBelowRight) {
  Bitmap b(40, 20);
  b.Fill(Face());
  Canvas& canvas = b.GetCanvas();
  canvas.font().color = kColorBlack;
  DrawEmbossedText(canvas, 2, 2, "Hi");
  EXPECT_GT(CountColor(b, b.Bounds(), Shadow()), 5);
  EXPECT_GT(CountColor(b, b.Bounds(), Highlight()), 5);
  EXPECT_EQ(CountColor(b, b.Bounds(), kColorBlack), 0);
  EXPECT_EQ(canvas.font().color, kColorBlack);  // the canvas font keeps its colour
}

// Every listed picture must resolve and be 16 wide. Lookup ignores case, and both an empty name
// and an unknown name give null.
TEST(PicturesTest, EveryNamedPictureExistsAndUnknownNamesDoNot) {
  for (std::string_view name : PictureNames()) {
    const Bitmap* picture = FindPicture(name);
    ASSERT_NE(picture, nullptr) << name;
    EXPECT_EQ(picture->Width(), 16);
  }
  EXPECT_NE(FindPicture("OK"), nullptr);  // names ignore case
  EXPECT_EQ(FindPicture(""), nullptr);
  EXPECT_EQ(FindPicture("smiley"), nullptr);
}

// With the last argument true, the picture's own colours are copied and its transparent pixels
// leave the blue fill. With false, it is embossed in Shadow and Highlight, and none of its colour
// remains.
TEST(PicturesTest, GlyphLeavesTransparentPixelsAndEmbossesWhenDisabled) {
  const Bitmap& ok = *FindPicture("ok");
  Bitmap b(18, 18);
  b.Fill(kBlue);
  DrawGlyph(b.GetCanvas(), 0, 0, ok, true);
  EXPECT_EQ(b.PixelAt(0, 0), kBlue);               // transparent corner
  EXPECT_EQ(b.PixelAt(6, 11), ok.PixelAt(6, 11));  // the tick's tip
  EXPECT_NE(ok.PixelAt(6, 11), ok.PixelAt(0, 15));

  b.Fill(Face());
  DrawGlyph(b.GetCanvas(), 0, 0, ok, false);
  EXPECT_EQ(CountColor(b, b.Bounds(), ok.PixelAt(6, 11)), 0);  // no colour left
  EXPECT_GT(CountColor(b, b.Bounds(), Shadow()), 5);
  EXPECT_GT(CountColor(b, b.Bounds(), Highlight()), 5);
}

}  // namespace
}  // namespace stavik::testing
