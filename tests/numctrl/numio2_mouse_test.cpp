/*
 * Checks mouse and caret handling on a 160 by 28 field with spin buttons shown. It covers spin
 * clicks that step the value, presses and drags that place the caret and select, CaretIndexAt, and
 * MouseZone. The caret tests advance the driver's clock by kCaretBlinkMs to follow the blink. The
 * last test removes all timers and expects the error both thrown and shown.
 */
#include <gtest/gtest.h>

#include "numio2_fixture.h"

namespace stavik {
namespace {

// Its Press(Point) hides the base Press that takes key names, so key presses here must call
// NumIO2Fixture::Press.
class NumIO2Mouse : public NumIO2Fixture {
 protected:
  NumIO2Mouse() {
    field_->SetBounds(0, 0, 160, 28);
    field_->SetButVisible(true);
  }
  // The middle of the spin column, upper or lower half.
  Point SpinPoint(bool upper) const {
    // With the defaults the column starts at 35 + 80 + 3 = 118 and its middle is 118 + 18 / 2 =
    // 127; y = 5 and 22 fall in the upper and lower halves of the 28-pixel height.
    const int x =
        field_->LeftSpace() + field_->TextBoxWidth() + field_->ButSpace() + field_->ButWidth() / 2;
    return {x, upper ? 5 : 22};
  }
  void Press(Point at) {
    driver_.MouseDown(*form_, at);
    driver_.MouseUp(*form_, at);
  }
};

// The upper button adds ButIncrem to 1.00, giving 2.00 although RangeHigh is 1; the field is only
// marked out of range. With an increment of 0.25, two lower presses give 2.00 - 0.50 = 1.50, each
// counting as one change.
TEST_F(NumIO2Mouse, SpinButtonsStepOncePerPressEvenOutOfRange) {
  field_->SetText("1.00");
  field_->SetRangeLow(0);
  field_->SetRangeHigh(1);
  Press(SpinPoint(true));
  EXPECT_EQ(field_->Text(), "2.00");
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(field_->OutOfRange());
  field_->SetButIncrem(0.25);
  Press(SpinPoint(false));
  Press(SpinPoint(false));
  EXPECT_EQ(field_->Text(), "1.50");
  EXPECT_EQ(changes_, 3);
}

// Presses on either edge of the spin column fall outside it, and hidden buttons react to no press.
TEST_F(NumIO2Mouse, SpinColumnEdgesAndHiddenButtonsDoNothing) {
  field_->SetText("1.00");
  const int column = field_->LeftSpace() + field_->TextBoxWidth() + field_->ButSpace();
  Press({column, 5});                       // on the left edge: not strictly inside
  Press({column + field_->ButWidth(), 5});  // on the right edge
  EXPECT_EQ(field_->Text(), "1.00");
  field_->SetButVisible(false);
  Press(SpinPoint(true));
  EXPECT_EQ(field_->Text(), "1.00");
  EXPECT_EQ(changes_, 0);
}

TEST_F(NumIO2Mouse, ReadOnlyFieldKeepsItsValueOnSpin) {
  field_->SetText("1.00");
  field_->SetReadOnly(true);
  Press(SpinPoint(true));
  EXPECT_EQ(field_->Text(), "1.00");
  EXPECT_EQ(changes_, 0);
}

// A drag with the left button held, past the end of the text, selects all five digits and puts the
// caret at 5.
TEST_F(NumIO2Mouse, PressPlacesTheCaretAndDragSelects) {
  field_->SetAlignment(taLeftJustify);
  field_->SetText("12345");
  const int left = field_->LeftSpace();
  driver_.MouseDown(*form_, {left + 2, 10});
  EXPECT_EQ(field_->CaretPos(), 0);
  EXPECT_EQ(field_->SelStart(), 0);
  EXPECT_EQ(field_->SelEnd(), 0);
  driver_.MouseMove(*form_, {left + 70, 10}, ssLeft);
  EXPECT_EQ(field_->SelStart(), 0);
  EXPECT_EQ(field_->SelEnd(), 5);
  EXPECT_EQ(field_->CaretPos(), 5);
  driver_.MouseUp(*form_, {left + 70, 10});
  EXPECT_EQ(field_->SelectedText(), "12345");
  // Without the button held a move selects nothing.
  driver_.MouseDown(*form_, {left + 70, 10});
  driver_.MouseUp(*form_, {left + 70, 10});
  driver_.MouseMove(*form_, {left, 10});
  EXPECT_EQ(field_->SelStart(), 5);
  EXPECT_EQ(field_->SelEnd(), 5);
}

// For every alignment, x = 0 maps to index 0 and the field's full width to the text length.
TEST_F(NumIO2Mouse, CaretIndexFollowsTheAlignment) {
  field_->SetText("12345");
  for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
    field_->SetAlignment(alignment);
    EXPECT_EQ(field_->CaretIndexAt(0), 0) << int(alignment);
    EXPECT_EQ(field_->CaretIndexAt(field_->Width()), 5) << int(alignment);
  }
  // Right-aligned text ends at the box's right edge: a press there lands behind the last digit.
  field_->SetAlignment(taRightJustify);
  EXPECT_EQ(field_->CaretIndexAt(field_->LeftSpace() + field_->TextBoxWidth() - 3), 5);
  field_->SetText("");
  EXPECT_EQ(field_->CaretIndexAt(100), 0);
}

// Zone 0 lies left of the box, zone 1 inside it and zone 2 right of it.
TEST_F(NumIO2Mouse, MouseZoneTracksTheMove) {
  driver_.MouseMove(*form_, {10, 10});
  EXPECT_EQ(field_->MouseZone(), 0);
  driver_.MouseMove(*form_, {field_->LeftSpace() + 1, 10});
  EXPECT_EQ(field_->MouseZone(), 1);
  driver_.MouseMove(*form_, {field_->LeftSpace() + field_->TextBoxWidth() + 1, 10});
  EXPECT_EQ(field_->MouseZone(), 2);
}

// y = 40 lies in the second field, placed at top 30, so the click focuses that field and shows its
// caret.
TEST_F(NumIO2Mouse, ClickGivesTheFocus) {
  auto* other = new TNumIO2(form_);
  other->SetParent(form_);
  other->SetTop(30);
  driver_.Click(*form_, {field_->LeftSpace() + 10, 40});
  EXPECT_TRUE(other->Focused());
  EXPECT_TRUE(other->CaretVisible());
}

// Each kCaretBlinkMs toggles the caret; after the focus moves away, the caret stays hidden however
// long the clock runs.
TEST_F(NumIO2Mouse, CaretBlinksWhileFocusedAndStopsWithoutFocus) {
  ASSERT_TRUE(field_->Focused());
  EXPECT_TRUE(field_->CaretVisible());
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);
  EXPECT_FALSE(field_->CaretVisible());
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);
  EXPECT_TRUE(field_->CaretVisible());

  auto* other = new TNumIO2(form_);
  other->SetParent(form_);
  other->SetTop(30);
  other->SetFocus();
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);
  EXPECT_FALSE(field_->CaretVisible());
  driver_.AdvanceTime(3 * TNumIO2::kCaretBlinkMs);
  EXPECT_FALSE(field_->CaretVisible());  // its timer stopped
}

// A key restarts the blink, so the hidden caret shows at once.
TEST_F(NumIO2Mouse, KeyShowsTheCaretAtOnce) {
  driver_.AdvanceTime(TNumIO2::kCaretBlinkMs);
  ASSERT_FALSE(field_->CaretVisible());
  NumIO2Fixture::Press("Right");
  EXPECT_TRUE(field_->CaretVisible());
}

// With a timer limit of 0, RestartCaret throws an EQSKNumIO2Error whose message carries the
// component's name.
TEST_F(NumIO2Mouse, NoTimerAvailableIsAnError) {
  auto* other = new TNumIO2(form_);
  other->SetParent(form_);
  other->SetTop(30);
  other->SetFocus();
  field_->SetName("niProbZCrit");
  app_.SetTimerLimit(0);
  try {
    field_->RestartCaret();
    FAIL() << "no error";
  } catch (const EQSKNumIO2Error& e) {
    EXPECT_STREQ(e.what(), "Component \"niProbZCrit\": no timer available");
  }
  // Through the user's input the error reaches the application's error display.
  driver_.Click(*form_, {field_->LeftSpace() + 10, 10});
  // The headless backend keeps the messages it showed, so the last one can be compared.
  auto* headless = dynamic_cast<HeadlessBackend*>(&app_.GetBackend());
  ASSERT_NE(headless, nullptr);
  ASSERT_FALSE(headless->Messages().empty());
  EXPECT_EQ(headless->Messages().back().text, "Component \"niProbZCrit\": no timer available");
  // A field created without a free timer fails at once.
  EXPECT_THROW(TNumIO2{form_}, EQSKNumIO2Error);
  EXPECT_EQ(form_->ComponentCount(), 2);
}

}  // namespace
}  // namespace stavik
