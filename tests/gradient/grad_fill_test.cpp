// The gradient panel: its colour steps in every pattern that the eye would catch wrong, the
// clamped colour count, the flipped colour pair, the line screen and the published class,
// probed on small bitmaps and on a headless form.

#include "gradient/grad_fill.h"

#include <gtest/gtest.h>

#include "platform/core/class_registry.h"
#include "platform/core/property_access.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace stavik {
namespace {

Color Grey(int level) {
  return RgbColor(std::uint8_t(level), std::uint8_t(level), std::uint8_t(level));
}

Bitmap Render(const TGradFill& fill, int w, int h) {
  Bitmap bitmap(w, h);
  bitmap.Fill(0x123456);  // a colour no fill below uses, so gaps would show
  fill.RenderGradient(bitmap);
  return bitmap;
}

// The main window's bar: silver to white, 16 colours, horizontal bands on 604 x 31 pixels.
TEST(GradFill, MainWindowBarHasSixteenBandsFromSilverTowardsWhite) {
  TGradFill fill;
  fill.SetColorFirst(kColorSilver);
  fill.SetColorLast(kColorWhite);
  fill.SetBounds(0, 0, 604, 31);
  const Bitmap b = Render(fill, 604, 31);
  // Band i covers rows MulDiv(i, 31, 16) .. MulDiv(i + 1, 31, 16) - 1.
  struct Case {
    int row;
    Color color;
  };
  const Case cases[] = {
      {0, 0xC0C0C0},         // band 0: the first colour itself
      {1, 0xC0C0C0},         //
      {2, Grey(192 + 4)},    // band 1: 192 + MulDiv(1, 63, 16)
      {15, Grey(192 + 28)},  // band 7 (rows 14, 15): MulDiv(7, 63, 16) = 28
      {16, 0xE0E0E0},        // band 8
      {30, 0xFBFBFB},        // band 15: one step short of white
  };
  for (const Case& c : cases) {
    EXPECT_EQ(b.PixelAt(0, c.row), c.color) << "row " << c.row;
    EXPECT_EQ(b.PixelAt(603, c.row), c.color) << "row " << c.row;
  }
  int changes = 0;
  for (int y = 1; y < 31; ++y) changes += b.PixelAt(300, y) != b.PixelAt(300, y - 1);
  EXPECT_EQ(changes, 15);
}

TEST(GradFill, ColourCountIsClampedAndOneColourIsOneBand) {
  struct Case {
    int set, expected;
  };
  for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{1, 1}, Case{255, 255}, Case{1000, 255}}) {
    TGradFill fill;
    fill.SetNrColors(c.set);
    EXPECT_EQ(fill.NrColors(), c.expected) << c.set;
  }
  TGradFill fill;
  fill.SetNrColors(1);
  fill.SetBounds(0, 0, 10, 10);
  const Bitmap b = Render(fill, 10, 10);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(b.PixelAt(5, y), 0x000080u) << y;
}

TEST(GradFill, FlippedPairStoresWritesIntoTheShownPair) {
  TGradFill fill;
  fill.SetColorFlipped(true);
  EXPECT_EQ(fill.ColorFirst(), 0x00FFFFu);  // yellow shown first
  fill.SetColorFlipped(true);               // writing true again does not flip back
  EXPECT_EQ(fill.ColorFirst(), 0x00FFFFu);
  fill.SetColorFirst(kColorRed);
  fill.SetColorFlipped(false);
  EXPECT_EQ(fill.ColorFirst(), 0x000080u);
  EXPECT_EQ(fill.ColorLast(), kColorRed);
}

TEST(GradFill, FlippedFillRunsFromTheShownFirstColour) {
  TGradFill fill;
  fill.SetColorFirst(kColorBlack);
  fill.SetColorLast(kColorWhite);
  fill.SetColorFlipped(true);
  fill.SetBounds(0, 0, 16, 16);
  const Bitmap b = Render(fill, 16, 16);
  EXPECT_EQ(b.PixelAt(8, 0), kColorWhite);
  EXPECT_EQ(b.PixelAt(8, 15), Grey(16));  // 255 + MulDiv(15, -255, 16)
}

// Black to white on 16 columns, 16 colours: every band is one column wide.
TEST(GradFill, MidBandRisesToTheMiddleBandAndFallsBackToTheFirstColour) {
  TGradFill fill;
  fill.SetColorFirst(kColorBlack);
  fill.SetColorLast(kColorWhite);
  fill.SetFillType(gtMidBandVert);
  fill.SetBounds(0, 0, 16, 4);
  const Bitmap b = Render(fill, 16, 4);
  EXPECT_EQ(b.PixelAt(0, 2), kColorBlack);
  EXPECT_EQ(b.PixelAt(4, 2), Grey(128));  // 4 of 8
  EXPECT_EQ(b.PixelAt(8, 2), kColorWhite);
  EXPECT_EQ(b.PixelAt(9, 2), Grey(191));  // band 9: step 6 of 8
  EXPECT_EQ(b.PixelAt(15, 2), kColorBlack);
}

TEST(GradFill, LineScreenCoversEveryEvenRowAndColumn) {
  TGradFill fill;
  fill.SetColorFirst(kColorWhite);
  fill.SetColorLast(kColorWhite);
  fill.SetGridMode(gmBoth);
  fill.SetGridColor(kColorRed);
  fill.SetBounds(0, 0, 7, 6);
  const Bitmap b = Render(fill, 7, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 7; ++x) {
      const bool on_screen = x % 2 == 0 || y % 2 == 0;
      EXPECT_EQ(b.PixelAt(x, y), on_screen ? kColorRed : kColorWhite) << x << "," << y;
    }
  }
  fill.SetGridMode(gmHoriz);
  const Bitmap h = Render(fill, 7, 6);
  EXPECT_EQ(h.PixelAt(1, 0), kColorRed);
  EXPECT_EQ(h.PixelAt(0, 1), kColorWhite);
}

// Nested shapes darken towards the centre (step 0 of the ellipses has no size, so the centre
// pixel shows step 1 there); the fitted ellipse leaves the corners in the last colour, the full
// one and the rectangles cover them with their outermost steps.
TEST(GradFill, NestedShapesDarkenTowardsTheCentre) {
  struct Case {
    TGradType type;
    Color centre;
    int min_corner_level;
  };
  for (const Case c : {Case{gtEllipticFit, Grey(16), 255}, Case{gtEllipticFull, Grey(16), 223},
                       Case{gtRect, kColorBlack, 223}}) {
    TGradFill fill;
    fill.SetColorFirst(kColorBlack);
    fill.SetColorLast(kColorWhite);
    fill.SetFillType(c.type);
    fill.SetBounds(0, 0, 40, 30);
    const Bitmap b = Render(fill, 40, 30);
    EXPECT_EQ(b.PixelAt(20, 15), c.centre) << int(c.type);
    for (const Point corner : {Point{0, 0}, Point{39, 0}, Point{0, 29}, Point{39, 29}}) {
      const Color at = b.PixelAt(corner.x, corner.y);
      EXPECT_EQ(RedOf(at), BlueOf(at)) << int(c.type);  // a grey, not the background
      EXPECT_GE(RedOf(at), c.min_corner_level) << int(c.type);
    }
  }
}

// One colour would divide the radii by zero: the one shape takes the full radii instead.
TEST(GradFill, NestedShapesWithOneColourFillTheirWholeShape) {
  for (const TGradType type : {gtEllipticFit, gtEllipticFull, gtRect}) {
    TGradFill fill;
    fill.SetColorFirst(kColorBlack);
    fill.SetColorLast(kColorWhite);
    fill.SetFillType(type);
    fill.SetNrColors(1);
    fill.SetBounds(0, 0, 40, 30);
    const Bitmap b = Render(fill, 40, 30);
    EXPECT_EQ(b.PixelAt(20, 15), kColorBlack) << int(type);
    EXPECT_EQ(b.PixelAt(10, 15), kColorBlack) << int(type);
    EXPECT_EQ(b.PixelAt(20, 5), kColorBlack) << int(type);
  }
}

TEST(GradFill, RadialFanStartsBelowTheCentreAndEndsAboveIt) {
  TGradFill fill;
  fill.SetColorFirst(kColorBlack);
  fill.SetColorLast(kColorWhite);
  fill.SetFillType(gtRadial);
  fill.SetBounds(0, 0, 41, 41);
  const Bitmap b = Render(fill, 41, 41);
  EXPECT_EQ(b.PixelAt(20, 38), kColorBlack);       // below the centre
  EXPECT_EQ(b.PixelAt(20, 2), Grey(239));          // above: step 15 of 16
  EXPECT_EQ(b.PixelAt(2, 20), b.PixelAt(38, 20));  // mirrored
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x) ASSERT_NE(b.PixelAt(x, y), 0x123456u) << x << "," << y;
}

TEST(GradFill, DiagGridHalvesAndSteppedLines) {
  TGradFill fill;
  fill.SetColorFirst(kColorBlack);
  fill.SetColorLast(kColorWhite);
  fill.SetFillType(gtDiagGrid);
  fill.SetBounds(0, 0, 9, 16);
  const Bitmap b = Render(fill, 9, 16);
  // q = 4: rows 0, 2, ..., 8 carry steps 0..4 of 4; odd columns show the halves between.
  EXPECT_EQ(b.PixelAt(1, 0), kColorBlack);
  EXPECT_EQ(b.PixelAt(1, 2), Grey(64));
  EXPECT_EQ(b.PixelAt(1, 1), kColorBlack);   // upper half
  EXPECT_EQ(b.PixelAt(1, 12), kColorWhite);  // lower half, between its lines
  EXPECT_EQ(b.PixelAt(1, 13), Grey(191));    // rows 7, 9, ..., 15 carry steps 0..4 again
  // p = 4: column 2i carries step i of 4 over the whole height.
  EXPECT_EQ(b.PixelAt(4, 5), Grey(128));
  EXPECT_EQ(b.PixelAt(8, 13), kColorWhite);
}

TEST(GradFill, FrameIsDrawnInFixedColours) {
  TGradFill fill;
  fill.SetColorFirst(kColorRed);
  fill.SetColorLast(kColorRed);
  fill.SetFrameStyle(fsSimple);
  fill.SetBounds(0, 0, 10, 8);
  const Bitmap b = Render(fill, 10, 8);
  EXPECT_EQ(b.PixelAt(0, 0), kColorBlack);
  EXPECT_EQ(b.PixelAt(9, 7), kColorBlack);
  EXPECT_EQ(b.PixelAt(5, 4), kColorRed);
}

// Painted through a form: the picture lands on the form and OnPaint follows every paint.
TEST(GradFill, PaintsOnItsFormAndRaisesOnPaint) {
  Application app(BackendChoice::kHeadless);
  Form& form = app.CreateForm<Form>();
  form.SetBounds(0, 0, 100, 60);
  auto* fill = new TGradFill(&form);
  fill->SetParent(&form);
  fill->SetBounds(10, 10, 50, 32);
  fill->SetColorFirst(kColorSilver);
  fill->SetColorLast(kColorWhite);
  int paints = 0;
  fill->OnPaint = [&](Persistent* sender) {
    EXPECT_EQ(sender, fill);
    ++paints;
  };
  form.Show();
  form.PaintAll();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(form.BackBuffer().PixelAt(10, 10), kColorSilver);
  EXPECT_EQ(form.BackBuffer().PixelAt(10, 10 + 16), 0xE0E0E0u);
  EXPECT_EQ(fill->Picture().Width(), 50);
}

TEST(GradFill, PublishedClassReadsItsPropertiesByName) {
  TGradFill fill;
  EXPECT_EQ(fill.Width(), 121);
  EXPECT_EQ(fill.Height(), 121);
  SetPropertyFromText(fill, "FillType", "gtRadial");
  SetPropertyFromText(fill, "GridMode", "gmVert");
  SetPropertyFromText(fill, "NrColors", "1000");
  SetPropertyFromText(fill, "FrameStyle", "fsLowered");
  EXPECT_EQ(fill.FillType(), gtRadial);
  EXPECT_EQ(fill.GridMode(), gmVert);
  EXPECT_EQ(fill.NrColors(), 255);
  EXPECT_EQ(fill.FrameStyle(), fsLowered);
  EXPECT_EQ(GetPropertyText(fill, "GridColor"), "clNavy");
}

}  // namespace
}  // namespace stavik
