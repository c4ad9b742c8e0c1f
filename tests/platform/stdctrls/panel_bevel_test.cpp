// Panels (bevels, border, caption) and bevels, probed on their edges.

#include "platform/core/errors.h"
#include "platform/gfx/canvas.h"
#include "std_fixture.h"

namespace stavik::testing {
namespace {

using PanelTest = StdTest;

TEST_F(PanelTest, BevelsAndBorderFromTheOutsideIn) {
  // Outer raised, 2 pixels of border in the panel colour, inner lowered, bevels 2 wide:
  // rings at 0-1 (raised), 2-3 (border), 4-5 (lowered), face from 6.
  Form& form = MakeForm(100, 60);
  auto& panel = Add<TPanel>(form, 10, 10, 50, 40);
  panel.SetBevelOuter(bvRaised);
  panel.SetBevelInner(bvLowered);
  panel.SetBevelWidth(2);
  panel.SetBorderWidth(2);
  panel.SetColor(kColorWhite);
  Render(form);
  const int last = 49;  // right and bottom edge of the 50 x 40 panel: x 49, y 39
  struct Case {
    int x, y;
    Color expected;
  } cases[] = {
      {0, 0, Highlight()},       {1, 20, Highlight()}, {last, 20, Shadow()},
      {20, 39, Shadow()},        {2, 20, kColorWhite}, {3, 3, kColorWhite},
      {4, 20, Shadow()},         {5, 5, Shadow()},     {last - 4, 20, Highlight()},
      {20, 39 - 5, Highlight()}, {6, 20, kColorWhite},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PixelOf(panel, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
  // The face is 6 pixels in from each side: 50 - 6 = 44 and 40 - 6 = 34.
  EXPECT_EQ(panel.FaceRect(), (Rect{6, 6, 44, 34}));
}

// The setters clamp negative values: bevel width to a minimum of 1, border width to 0. With no
// outer bevel, both corners are plain panel colour.
TEST_F(PanelTest, NoBevelIsJustTheColourAndSettersClamp) {
  Form& form = MakeForm(100, 60);
  auto& panel = Add<TPanel>(form, 0, 0, 30, 20);
  panel.SetBevelOuter(bvNone);
  panel.SetColor(0x00FF00);
  panel.SetBevelWidth(-3);
  panel.SetBorderWidth(-1);
  EXPECT_EQ(panel.BevelWidth(), 1);
  EXPECT_EQ(panel.BorderWidth(), 0);
  Render(form);
  EXPECT_EQ(PixelOf(panel, 0, 0), 0x00FF00u);
  EXPECT_EQ(PixelOf(panel, 29, 19), 0x00FF00u);
}

TEST_F(PanelTest, CaptionFollowsAlignment) {
  Form& form = MakeForm(200, 40);
  auto& panel = Add<TPanel>(form, 0, 0, 200, 30);
  panel.SetBevelOuter(bvNone);
  panel.SetCaption("Ww");
  // The mean x of every non-Face pixel places the caption along the 200-pixel width.
  auto ink_centre = [&] {
    const Bitmap& b = Render(form);
    int sum = 0, n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 200; ++x)
        if (b.PixelAt(x, y) != Face()) sum += x, ++n;
    // -1 means no ink was found.
    return n ? sum / n : -1;
  };
  panel.SetAlignment(taLeftJustify);
  EXPECT_LT(ink_centre(), 20);
  panel.SetAlignment(taCenter);
  EXPECT_NEAR(ink_centre(), 100, 4);
  panel.SetAlignment(taRightJustify);
  EXPECT_GT(ink_centre(), 180);
}

using BevelTest = StdTest;

// Each case draws a 20 x 10 bevel on a white form, so x 19 and y 9 are its last column and row.
TEST_F(BevelTest, ShapesAndStylesTable) {
  struct Case {
    TBevelShape shape;
    TBevelStyle style;
    Point probe;
    Color expected;
  } cases[] = {
      {bsBox, bsLowered, {0, 0}, Shadow()},        {bsBox, bsLowered, {19, 9}, Highlight()},
      {bsBox, bsRaised, {0, 5}, Highlight()},      {bsBox, bsRaised, {10, 9}, Shadow()},
      {bsFrame, bsLowered, {0, 0}, Shadow()},      {bsFrame, bsLowered, {1, 1}, Highlight()},
      {bsFrame, bsLowered, {19, 9}, Highlight()},  {bsFrame, bsLowered, {18, 8}, Shadow()},
      {bsTopLine, bsLowered, {5, 0}, Shadow()},    {bsTopLine, bsLowered, {5, 1}, Highlight()},
      {bsTopLine, bsLowered, {5, 9}, kColorWhite}, {bsBottomLine, bsRaised, {5, 8}, Highlight()},
      {bsBottomLine, bsRaised, {5, 9}, Shadow()},  {bsLeftLine, bsLowered, {1, 5}, Highlight()},
      {bsRightLine, bsLowered, {18, 5}, Shadow()}, {bsSpacer, bsLowered, {0, 0}, kColorWhite},
  };
  for (const Case& c : cases) {
    Form& form = MakeForm(40, 30);
    form.SetColor(kColorWhite);
    auto& bevel = Add<TBevel>(form, 5, 5, 20, 10);
    bevel.SetShape(c.shape);
    bevel.SetStyle(c.style);
    Render(form);
    EXPECT_EQ(PixelOf(bevel, c.probe.x, c.probe.y), c.expected)
        << int(c.shape) << "/" << int(c.style) << " at " << c.probe.x << "," << c.probe.y;
    // The inside of a bevel is whatever lies below it.
    if (c.shape != bsFrame) {
      EXPECT_EQ(PixelOf(bevel, 10, 5), kColorWhite);
    }
    // Each of the sixteen cases builds its own form, and deleting it here keeps bevels from
    // earlier cases out of the next render.
    delete &form;
  }
}

}  // namespace
}  // namespace stavik::testing
