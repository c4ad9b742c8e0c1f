// Labels: fitting their text, keeping the right edge, word wrap, transparency, disabled text.

#include "platform/gfx/canvas.h"
#include "platform/stdctrls/text_layout.h"
#include "std_fixture.h"

namespace stavik::testing {
namespace {

using LabelTest = StdTest;

// With AutoSize, the bounds become the text width by one line height, measured on a canvas with
// the label's font. The right-justified label keeps its right edge at 10 + 100 = 110 and gives up
// width on the left.
TEST_F(LabelTest, AutoSizeFitsTheTextAndARightJustifiedLabelKeepsItsRightEdge) {
  Form& form = MakeForm();
  auto& left = Add<TLabel>(form, 10, 10, 100, 30);
  auto& right = Add<TLabel>(form, 10, 50, 100, 30);
  right.SetAlignment(taRightJustify);
  left.SetCaption("Probability");
  right.SetCaption("Probability");
  Canvas& measure = MeasuringCanvas(left.GetFont().Description());
  const int width = measure.TextWidth("Probability");
  // TextHeight("") is used as the height of one line.
  EXPECT_EQ(left.BoundsRect(), (Rect{10, 10, 10 + width, 10 + measure.TextHeight("")}));
  EXPECT_EQ(right.Left() + right.Width(), 110);
  EXPECT_EQ(right.Width(), width);

  // An empty caption keeps a small box rather than vanishing; without AutoSize nothing moves.
  left.SetCaption("");
  EXPECT_GT(left.Width(), 0);
  EXPECT_GT(left.Height(), 0);
  // With AutoSize off, a new caption leaves the width alone.
  right.SetAutoSize(false);
  right.SetCaption("x");
  EXPECT_EQ(right.Width(), width);
}

// Word wrap keeps the 80-pixel width and grows the label downward in whole lines. Seven words need
// more than two lines, and the height is an exact multiple of the line height.
TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrowsDownward) {
  Form& form = MakeForm(300, 200);
  auto& label = Add<TLabel>(form, 0, 0, 80, 10);
  label.SetWordWrap(true);
  label.SetCaption("one two three four five six seven");
  const int line = MeasuringCanvas(label.GetFont().Description()).TextHeight("");
  EXPECT_EQ(label.Width(), 80);
  EXPECT_GT(label.Height(), 2 * line);
  EXPECT_EQ(label.Height() % line, 0);
}

// The probe at (30, 15) lies past the narrow "i", so only the background shows there. That is
// white for the opaque label and the form's green for the transparent one.
TEST_F(LabelTest, TransparentLeavesTheParentVisibleAndOpaqueFillsItsColour) {
  Form& form = MakeForm(100, 40);
  form.SetColor(0x00FF00);
  auto& opaque = Add<TLabel>(form, 0, 0, 40, 20);
  auto& clear = Add<TLabel>(form, 50, 0, 40, 20);
  for (TLabel* label : {&opaque, &clear}) {
    label->SetAutoSize(false);
    label->SetColor(kColorWhite);
    label->SetCaption("i");
  }
  clear.SetTransparent(true);
  Render(form);
  EXPECT_EQ(PixelOf(opaque, 30, 15), kColorWhite);
  EXPECT_EQ(PixelOf(clear, 30, 15), 0x00FF00u);
}

TEST_F(LabelTest, DisabledTextIsEmbossedGrey) {
  Form& form = MakeForm(100, 40);
  auto& label = Add<TLabel>(form, 2, 2, 60, 20);
  label.SetCaption("Mmm");
  label.GetFont().SetColor(kColorBlack);
  const Bitmap& enabled = Render(form);
  // The box is one pixel wider and taller than the label, to catch the highlight drawn below and
  // to the right of the text.
  const Rect box = Rect{2, 2, 2 + label.Width() + 1, 2 + label.Height() + 1};
  EXPECT_GT(CountColor(enabled, box, kColorBlack), 5);

  label.SetEnabled(false);
  const Bitmap& disabled = Render(form);
  EXPECT_EQ(CountColor(disabled, box, kColorBlack), 0);
  EXPECT_GT(CountColor(disabled, box, Shadow()), 5);
  EXPECT_GT(CountColor(disabled, box, Highlight()), 5);
}

// The first row with black ink shows where the text sits in the 90-pixel height: near the top,
// between 30 and 50 for centre, and past 70 for bottom.
TEST_F(LabelTest, LayoutMovesTheTextVertically) {
  Form& form = MakeForm(100, 100);
  auto& label = Add<TLabel>(form, 0, 0, 60, 90);
  label.SetAutoSize(false);
  label.SetCaption("M");
  label.GetFont().SetColor(kColorBlack);
  auto first_ink_row = [&] {
    const Bitmap& b = Render(form);
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 60; ++x)
        if (b.PixelAt(x, y) == kColorBlack) return y;
    return -1;
  };
  label.SetLayout(tlTop);
  const int top = first_ink_row();
  label.SetLayout(tlCenter);
  const int centre = first_ink_row();
  label.SetLayout(tlBottom);
  const int bottom = first_ink_row();
  EXPECT_LT(top, 10);
  EXPECT_GT(centre, 30);
  EXPECT_LT(centre, 50);
  EXPECT_GT(bottom, 70);
}

}  // namespace
}  // namespace stavik::testing
