// The field where its key table is silent follows desktop conventions: paste replaces the
// selection, Ctrl+A and a double click select all, entering by Tab selects the text, moving the
// caret ends a selection, the wheel steps like the spin buttons; edits never grow the text
// beyond its limit.

#include <gtest/gtest.h>

#include <string>

#include "numio2_fixture.h"

namespace stavik {
namespace {

TEST_F(NumIO2Fixture, PasteReplacesTheSelection) {
  struct Case {
    const char* text;
    int from, to;
    const char* clipboard;
    const char* expected;
    int caret;
  };
  const Case cases[] = {
      {"10", 0, 2, "10", "10", 2},
      {"0.025", 0, 5, "0.01", "0.01", 4},
      {"12.5", 0, 2, "7", "7.5", 1},
      {"12.5", 3, 4, "25", "12.25", 5},
  };
  for (const Case& c : cases) {
    field_->SetText(c.text);
    field_->SetSelStart(c.from);
    field_->SetSelEnd(c.to);
    SetClipboardText(c.clipboard);
    changes_ = 0;
    Press("Ctrl+V");
    EXPECT_EQ(field_->Text(), c.expected) << c.text << " " << c.clipboard;
    EXPECT_EQ(field_->CaretPos(), c.caret) << c.text;
    EXPECT_EQ(field_->SelStart(), field_->SelEnd()) << c.text;
    EXPECT_EQ(changes_, 1) << c.text;
  }
}

TEST_F(NumIO2Fixture, RefusedPasteKeepsTextAndSelection) {
  field_->SetText("0.025");
  field_->SetSelStart(1);
  field_->SetSelEnd(3);
  SetClipboardText("x");
  Press("Ctrl+V");
  EXPECT_EQ(field_->Text(), "0.025");
  EXPECT_EQ(field_->SelStart(), 1);
  EXPECT_EQ(field_->SelEnd(), 3);
  EXPECT_EQ(changes_, 0);
}

TEST_F(NumIO2Fixture, CtrlASelectsAllAndTypingReplacesIt) {
  for (const TInFormat format : {itFloat, itFixPoint}) {
    field_->SetInputFormat(format);
    field_->SetText("12.50");
    Press("Ctrl+A");
    EXPECT_EQ(field_->SelStart(), 0) << format;
    EXPECT_EQ(field_->SelEnd(), 5) << format;
    EXPECT_EQ(field_->CaretPos(), 5) << format;
    EXPECT_EQ(changes_, 0);
  }
  field_->SetInputFormat(itFloat);
  Press("Ctrl+A 3");
  EXPECT_EQ(field_->Text(), "3");
  EXPECT_EQ(changes_, 1);
}

TEST_F(NumIO2Fixture, MovingTheCaretEndsTheSelection) {
  for (const char* key : {"End", "Home", "Left", "Right", "Up", "Down"}) {
    field_->SetText("1.25");
    field_->SetSelStart(1);
    field_->SetSelEnd(3);
    Press(key);
    EXPECT_EQ(field_->SelStart(), field_->SelEnd()) << key;
    EXPECT_EQ(field_->SelStart(), field_->CaretPos()) << key;
  }
  // So the Backspace that follows End removes one character, not the old selection.
  field_->SetText("1.25");
  field_->SetSelStart(0);
  field_->SetSelEnd(4);
  Press("End Back");
  EXPECT_EQ(field_->Text(), "1.2");
}

TEST_F(NumIO2Fixture, UpAndDownStillOnlyMoveTheCaret) {
  field_->SetText("1.25");
  Press("Right Down Down Up");
  EXPECT_EQ(field_->Text(), "1.25");
  EXPECT_EQ(field_->CaretPos(), 2);
  EXPECT_EQ(changes_, 0);
}

TEST_F(NumIO2Fixture, EnteringByTabSelectsTheTextAClickPlacesTheCaret) {
  auto* next = new TNumIO2(form_);
  next->SetParent(form_);
  next->SetBounds(0, 30, 160, 28);
  next->SetText("0.05");
  Press("Tab");
  ASSERT_TRUE(next->Focused());
  EXPECT_EQ(next->SelStart(), 0);
  EXPECT_EQ(next->SelEnd(), 4);
  EXPECT_EQ(next->SelectedText(), "0.05");

  // A click into the first field puts the caret at the click, with nothing selected.
  field_->SetBounds(0, 0, 160, 28);
  field_->SetAlignment(taLeftJustify);
  field_->SetText("123456");
  driver_.Click(*form_, {field_->LeftSpace() + 5, 14});
  ASSERT_TRUE(field_->Focused());
  EXPECT_EQ(field_->SelStart(), field_->SelEnd());
  EXPECT_EQ(field_->CaretPos(), 0);
}

TEST_F(NumIO2Fixture, DoubleClickSelectsAll) {
  field_->SetBounds(0, 0, 160, 28);
  field_->SetText("0.025");
  driver_.DoubleClick(*form_, {field_->LeftSpace() + 40, 14});
  EXPECT_EQ(field_->SelStart(), 0);
  EXPECT_EQ(field_->SelEnd(), 5);
  EXPECT_EQ(changes_, 0);
}

TEST_F(NumIO2Fixture, WheelStepsLikeTheSpinButtons) {
  field_->SetBounds(0, 0, 160, 28);
  field_->SetInputFormat(itInt);
  field_->SetText("5");
  const Point inside{field_->LeftSpace() + 20, 14};
  driver_.Wheel(*form_, inside, 1);
  EXPECT_EQ(field_->Text(), "5");  // no spin buttons, no stepping
  EXPECT_EQ(changes_, 0);

  field_->SetButVisible(true);
  driver_.Wheel(*form_, inside, 1);
  EXPECT_EQ(field_->Text(), "6");
  driver_.Wheel(*form_, inside, -3);
  EXPECT_EQ(field_->Text(), "3");
  EXPECT_EQ(changes_, 2);

  field_->SetReadOnly(true);
  driver_.Wheel(*form_, inside, 1);
  EXPECT_EQ(field_->Text(), "3");
}

// A bound on the text keeps every key's work bounded; 100 digits give the longest text.
TEST_F(NumIO2Fixture, EditsNeverGrowTheTextBeyondItsLimit) {
  const std::size_t limit = TNumIO2::kMaxTextLength;
  field_->SetText("");
  for (int i = 0; i < 100; ++i) Press("7");
  EXPECT_EQ(field_->Text(), std::string(limit, '7'));
  EXPECT_EQ(changes_, int(limit));
  EXPECT_EQ(Beeps(), 100 - int(limit));

  SetClipboardText("1");
  Press("End Ctrl+V");
  EXPECT_EQ(field_->Text().size(), limit);

  field_->SetText(std::string(limit + 1, '1'));  // too long: ignored like a malformed text
  EXPECT_EQ(field_->Text().size(), limit);
  // What the field writes itself always fits, the widest formats included.
  field_->SetFixPointDecPlaces(15);
  for (const double value : {-1.7e308, -123456789012.125, 4.9e-324}) {
    field_->SetValue(value);
    EXPECT_LE(field_->Text().size(), limit) << field_->Text();
  }
}

}  // namespace
}  // namespace stavik
