#include <gtest/gtest.h>

#include <limits>

#include "numio2_fixture.h"
#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

// Probes the field's own picture (160 x 28, box from x = 35 to 117).
class NumIO2Paint : public NumIO2Fixture {
 protected:
  // A number in the box: an empty field is no number and shows the warning colours.
  NumIO2Paint() {
    field_->SetBounds(0, 0, 160, 28);
    field_->SetText("1");
  }

  Color At(int x, int y) {
    field_->PaintPicture();
    return field_->Picture().PixelAt(x, y);
  }
  // How many pixels of `color` lie in the rectangle of the last picture.
  int Count(Color color, const Rect& r) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += field_->Picture().PixelAt(x, y) == color;
    return n;
  }
  Rect TextArea() const {
    const int l = field_->LeftSpace();
    return {l + 3, 2, l + field_->TextBoxWidth() - 1, field_->Height() - 3};
  }

  static constexpr int kL = 35;
  static constexpr int kT = 80;
  static constexpr int kH = 28;
};

TEST_F(NumIO2Paint, OutOfRangeShowsWarningColours) {
  field_->SetRangeLow(0);
  field_->SetRangeHigh(1);
  field_->SetText("1.5");
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);  // the caret is black too: hide it
  ASSERT_FALSE(field_->CaretVisible());
  EXPECT_EQ(At(kL + 3, 3), 0x88FFF0u);  // the pale yellow, without its top byte
  EXPECT_GT(Count(0x0000FF, TextArea()), 0);
  EXPECT_EQ(Count(0x000000, TextArea()), 0);

  field_->SetText("0.5");
  EXPECT_EQ(At(kL + 3, 3), 0xFFFFFFu);
  EXPECT_EQ(Count(0x0000FF, TextArea()), 0);
  EXPECT_GT(Count(0x000000, TextArea()), 0);
}

TEST_F(NumIO2Paint, DisabledFieldIsGreyAndItsCaptionsEmbossed) {
  field_->SetLeftText("x");
  field_->SetRightText("y");
  field_->SetText("7");
  field_->SetRangeHigh(1);  // out of range: disabled still wins
  field_->SetEnabled(false);
  EXPECT_EQ(At(kL + 3, 3), 0xC0C0C0u);
  EXPECT_GT(Count(0x808080, TextArea()), 0);
  EXPECT_EQ(Count(0x0000FF, TextArea()), 0);
  const Rect left_caption{0, 0, kL, kH};
  EXPECT_GT(Count(0xFFFFFF, left_caption), 0);
  EXPECT_GT(Count(0x808080, left_caption), 0);
  EXPECT_EQ(Count(0x000000, left_caption), 0);
}

TEST_F(NumIO2Paint, BackgroundAndCaptions) {
  field_->SetColorOutBG(0x123456);
  field_->SetColorOutText(0x00FF00);
  field_->SetLeftText("p =");
  field_->SetRightText("%");
  EXPECT_EQ(At(1, 1), 0x123456u);
  EXPECT_GT(Count(0x00FF00, {0, 0, kL, kH}), 0);
  EXPECT_GT(Count(0x00FF00, {kL + kT + 3, 0, 160, kH}), 0);
  // A right-justified left caption ends 5 pixels before the box.
  EXPECT_EQ(Count(0x00FF00, {kL - 5, 0, kL, kH}), 0);
}

struct BoxFrameCase {
  TFrameStyle style;
  Color outer_left, inner_upper_left, lower_right;
};

class NumIO2FrameTest : public NumIO2Paint, public testing::WithParamInterface<BoxFrameCase> {};

TEST_P(NumIO2FrameTest, BoxFrameColours) {
  const BoxFrameCase& c = GetParam();
  field_->SetFrameStyle(c.style);
  EXPECT_EQ(At(kL, 5), c.outer_left);
  EXPECT_EQ(At(kL + 5, 0), c.outer_left);                      // outer top
  EXPECT_EQ(At(kL + kT + 1, 5), c.outer_left);                 // outer right
  EXPECT_EQ(At(kL + 1, 5), c.inner_upper_left);                // inner left
  EXPECT_EQ(At(kL + 5, 1), c.inner_upper_left);                // inner top
  EXPECT_EQ(At(kL + kT + 2, 5), c.lower_right);                // right line
  EXPECT_EQ(At(kL + 5, kH - 1), c.lower_right);                // bottom line
  EXPECT_EQ(At(kL + 3, 3), 0xFFFFFFu);                         // inside
  EXPECT_EQ(At(kL + kT + 3, 5), ResolveColor(kColorBtnFace));  // outside
}

INSTANTIATE_TEST_SUITE_P(BevelledStyles, NumIO2FrameTest,
                         testing::Values(BoxFrameCase{fsLowered, 0x808080, 0x000000, 0xFFFFFF},
                                         BoxFrameCase{fsRaised, 0x808080, 0xFFFFFF, 0x000000},
                                         BoxFrameCase{fsEmbossed, 0xFFFFFF, 0x808080, 0x808080},
                                         BoxFrameCase{fsEngraved, 0x808080, 0xFFFFFF, 0xFFFFFF}));

TEST_F(NumIO2Paint, FlatFramesReachTheBottomRow) {
  field_->SetFrameStyle(fsSimple);
  EXPECT_EQ(At(kL, 5), 0x808080u);
  EXPECT_EQ(At(kL + 5, kH - 1), 0x808080u);
  EXPECT_EQ(At(kL + kT + 1, 5), 0x808080u);
  EXPECT_EQ(At(kL + 1, 5), 0xFFFFFFu);
  field_->SetFrameStyle(fsNone);
  EXPECT_EQ(At(kL, 5), 0xFFFFFFu);
  field_->SetEnabled(false);
  EXPECT_EQ(At(kL, 5), 0xC0C0C0u);
}

TEST_F(NumIO2Paint, SystemSchemeUsesTheDesktopColours) {
  field_->SetColorScheme(csSystem);
  EXPECT_EQ(At(kL, 5), ResolveColor(kColorBtnShadow));
  EXPECT_EQ(At(kL + kT + 2, 5), ResolveColor(kColorBtnHighlight));
}

TEST_F(NumIO2Paint, SpinButtonsWithArrows) {
  field_->SetButVisible(true);
  const int x1 = kL + kT + 3;                // 118
  const int centre = x1 + 18 / 2;            // 127
  EXPECT_EQ(At(x1, 5), 0x808080u);           // outline
  EXPECT_EQ(At(x1 + 18, 5), 0x808080u);      // right outline
  EXPECT_EQ(At(x1 + 5, kH - 2), 0x808080u);  // bottom outline, row 2 * 14 - 2
  EXPECT_EQ(At(x1 + 5, kH - 1), ResolveColor(kColorBtnFace));
  EXPECT_EQ(At(x1 + 5, 13), 0x808080u);  // the line between the halves
  EXPECT_EQ(At(x1 + 1, 5), 0xFFFFFFu);   // 3D highlights
  EXPECT_EQ(At(x1 + 5, 1), 0xFFFFFFu);
  EXPECT_EQ(At(x1 + 5, 14), 0xFFFFFFu);
  EXPECT_EQ(At(x1 + 5, 5), 0xC0C0C0u);  // button face
  // Upper arrow: rows 6, 7, 8 of 2, 4 and 6 pixels around x = 127.
  EXPECT_EQ(At(centre - 1, 6), 0u);
  EXPECT_EQ(At(centre, 6), 0u);
  EXPECT_EQ(At(centre + 1, 6), 0xC0C0C0u);
  EXPECT_EQ(At(centre - 2, 7), 0u);
  EXPECT_EQ(At(centre - 3, 8), 0u);
  EXPECT_EQ(At(centre + 2, 8), 0u);
  EXPECT_EQ(At(centre + 3, 8), 0xC0C0C0u);
  // Lower arrow points down: 6 pixels on row 20, 2 on row 22.
  EXPECT_EQ(At(centre - 3, 20), 0u);
  EXPECT_EQ(At(centre - 1, 22), 0u);
  EXPECT_EQ(At(centre - 2, 22), 0xC0C0C0u);

  field_->SetBut3D(false);
  EXPECT_EQ(At(x1 + 1, 5), 0xC0C0C0u);
}

TEST_F(NumIO2Paint, CaretOnlyWhileVisible) {
  field_->SetText("");
  // Centred, empty: the caret stands at LeftSpace + TextBoxWidth / 2 + 1, on the pale yellow
  // of a field that holds no number.
  const int x = kL + kT / 2 + 1;
  ASSERT_TRUE(field_->CaretVisible());
  EXPECT_EQ(At(x, 10), 0u);
  EXPECT_EQ(At(x, 2), 0x88FFF0u);
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);
  ASSERT_FALSE(field_->CaretVisible());
  EXPECT_EQ(At(x, 10), 0x88FFF0u);
}

TEST_F(NumIO2Paint, SelectionIsInvertedWhileFocusedOrNotHidden) {
  field_->SetAlignment(taLeftJustify);
  field_->SetText("88");
  field_->SetSelStart(0);
  field_->SetSelEnd(2);
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);  // caret off
  // Row 3 lies above the digits: white inverted is black.
  EXPECT_EQ(At(kL + 5, 3), 0u);
  EXPECT_EQ(At(kL + 5, kH - 3), 0xFFFFFFu);  // the inverted band ends before height - 3

  auto* other = new TNumIO2(form_);
  other->SetParent(form_);
  other->SetTop(30);
  other->SetFocus();
  EXPECT_EQ(At(kL + 5, 3), 0xFFFFFFu);
  field_->SetHideSelection(false);
  EXPECT_EQ(At(kL + 5, 3), 0u);
}

TEST_F(NumIO2Paint, AutoSizeFitsTheHeightToTheFont) {
  field_->SetAutoSize(true);
  field_->PaintPicture();
  Bitmap probe(1, 1);
  probe.GetCanvas().font() = field_->GetFont().Description();
  EXPECT_EQ(field_->Height(), probe.GetCanvas().TextHeight("E0") + 6);
  EXPECT_EQ(field_->Picture().Height(), field_->Height());
}

TEST_F(NumIO2Paint, OddGeometryPaintsWithoutHarm) {
  field_->SetText("12345");
  field_->SetSelStart(1);
  field_->SetSelEnd(4);
  field_->SetButVisible(true);
  field_->SetLeftText("a");
  field_->SetRightText("b");
  for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
    field_->SetAlignment(alignment);
    field_->SetLeftTextAlignment(alignment);
    field_->SetRightTextAlignment(alignment);
    for (int box : {-50, 0, 3, 400}) {
      field_->SetTextBoxWidth(box);
      for (auto [width, height] : {std::pair{0, 0}, {1, 1}, {5, 3}, {160, 28}}) {
        field_->SetBounds(0, 0, width, height);
        field_->PaintPicture();
        EXPECT_EQ(field_->Picture().Width(), width);
        const int index = field_->CaretIndexAt(width / 2);
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 5);
      }
    }
  }
  form_->PaintAll();
}

// A box wider than any control runs past the right edge instead of wrapping round to the
// left; the spin column beyond it is out of reach.
TEST_F(NumIO2Paint, BoxOfExtremeWidthCoversTheRestOfTheField) {
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);  // hide the caret
  field_->SetText("1");
  field_->SetButVisible(true);
  field_->SetTextBoxWidth(std::numeric_limits<int>::max());
  EXPECT_EQ(At(159, kH / 2), 0xFFFFFFu);
  driver_.MouseDown(*form_, {150, 5});
  driver_.MouseUp(*form_, {150, 5});
  EXPECT_EQ(field_->Text(), "1");

  field_->SetTextBoxWidth(std::numeric_limits<int>::min());
  field_->PaintPicture();
  // The centred text of a box of huge negative width starts far to the left: every x lies past
  // its end.
  EXPECT_EQ(field_->CaretIndexAt(100), 1);
}

TEST_F(NumIO2Paint, TheFormShowsThePicture) {
  field_->SetLeft(20);
  field_->SetTop(10);
  field_->SetRangeHigh(-1);
  form_->PaintAll();
  EXPECT_EQ(form_->BackBuffer().PixelAt(20 + kL + 3, 10 + 3), 0x88FFF0u);
}

// The window's font, in which "1.00" selected read as "1.0C": the last zero's right stroke
// stood on the white behind the highlight.
class NumIO2SelectionEnd : public NumIO2Paint, public testing::WithParamInterface<const char*> {};

TEST_P(NumIO2SelectionEnd, TheHighlightCoversTheLastDigit) {
  field_->GetFont().SetName("MS Sans Serif");
  field_->GetFont().SetHeight(-13);
  field_->SetText(GetParam());
  Press("End");
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);  // caret hidden
  ASSERT_FALSE(field_->CaretVisible());
  field_->PaintPicture();
  const Bitmap plain = field_->Picture();
  // The rightmost column of ink.
  int right = -1;
  for (int x = kL + 3; x < kL + kT - 1; ++x)
    for (int y = 3; y < kH - 3; ++y)
      if (plain.PixelAt(x, y) == 0) right = std::max(right, x);
  ASSERT_GT(right, 0);
  Press("Ctrl+A");
  field_->PaintPicture();
  for (int y = 3; y < kH - 3; ++y) {
    if (plain.PixelAt(right, y) != 0) continue;
    EXPECT_EQ(field_->Picture().PixelAt(right, y), 0xFFFFFFu) << "row " << y;
    EXPECT_EQ(field_->Picture().PixelAt(right + 1, y), 0u) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, NumIO2SelectionEnd, testing::Values("1.00", "0.05", "12", "7"));

// A column of the box that is black from row 3 to height - 4: the caret.
bool CaretShows(const Bitmap& picture, int from, int to, int height) {
  for (int x = from; x < to; ++x) {
    bool full = true;
    for (int y = 3; y < height - 3 && full; ++y) full = picture.PixelAt(x, y) == 0;
    if (full) return true;
  }
  return false;
}

TEST_F(NumIO2Paint, ALongTextScrollsSoTheCaretStaysVisible) {
  field_->SetInputFormat(itInt);
  field_->SetTextBoxWidth(48);
  field_->SetText("");
  Press("9 9 9 9 9 9 9 9 9 9 9 9 9 9");
  field_->PaintPicture();
  EXPECT_GT(field_->ScrollOffset(), 0);
  EXPECT_TRUE(CaretShows(field_->Picture(), kL + 3, kL + 48 - 1, kH));
  Press("Home");
  field_->PaintPicture();
  EXPECT_EQ(field_->ScrollOffset(), 0);
  EXPECT_TRUE(CaretShows(field_->Picture(), kL + 3, kL + 48 - 1, kH));
  // A click near the right edge of the scrolled-back text lands inside it, not at its end.
  EXPECT_LT(field_->CaretIndexAt(kL + 40), 14);
  // Short again, the text is centred as before.
  Press("Shift+End Back 5");
  field_->PaintPicture();
  EXPECT_EQ(field_->ScrollOffset(), 0);
  EXPECT_EQ(field_->Text(), "5");
}

TEST_F(NumIO2Paint, TheCaretRestsAfterAWhileWithoutInputAndWakesOnAKey) {
  const int ms = int(TNumIO2::kCaretBlinkMs);
  driver_.AdvanceTime(Milliseconds(ms) * TNumIO2::kCaretBlinksBeforeRest);
  EXPECT_TRUE(field_->CaretVisible());  // resting, shown
  EXPECT_FALSE(app_.Loop().HasTimer(field_, TNumIO2::kCaretTimer));
  Press("End");
  EXPECT_TRUE(app_.Loop().HasTimer(field_, TNumIO2::kCaretTimer));
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);
  EXPECT_FALSE(field_->CaretVisible());  // blinking again
}

}  // namespace
}  // namespace stavik
