// A refused key is seen, not only heard (the beep is silent on most desktops): the box shows
// the warning colours for a moment and a notice below the field says what it takes. Pastes
// lose the blanks and line ends around a number before they are checked.

#include <gtest/gtest.h>

#include "numio2_fixture.h"

namespace stavik {
namespace {

class NumIO2Refusal : public NumIO2Fixture {
 protected:
  NumIO2Refusal() { field_->SetBounds(0, 0, 160, 28); }
  Color BoxColour() {
    field_->PaintPicture();
    return field_->Picture().PixelAt(field_->LeftSpace() + 3, 3);
  }
};

struct RefusalCase {
  const char* name;
  TInFormat format;
  const char* start;
  const char* keys;
  const char* notice;
};

class NumIO2RefusalNotice : public NumIO2Refusal,
                            public testing::WithParamInterface<RefusalCase> {};

TEST_P(NumIO2RefusalNotice, SaysWhatTheFieldTakes) {
  const RefusalCase& c = GetParam();
  field_->SetInputFormat(c.format);
  field_->SetText(c.start);
  Press(c.keys);
  EXPECT_EQ(field_->Text(), c.start);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_TRUE(field_->Refusing());
  ASSERT_TRUE(app_.HintShowing());
  EXPECT_EQ(app_.HintText(), c.notice);
  // Below the field, wherever the mouse is.
  EXPECT_GE(app_.HintRect().top, field_->Top() + field_->Height());
  EXPECT_EQ(app_.HintRect().left, field_->Left());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, NumIO2RefusalNotice,
    testing::Values(
        RefusalCase{"PointInAWholeNumber", itInt, "7", "End .", "Whole numbers only"},
        RefusalCase{"ExponentInADecimal", itFloat, "1", "End E", "No exponent: type 0.00001"},
        RefusalCase{"SignInsideADecimal", itFloat, "-1", "Home -",
                    "Digits, one point and a leading sign only"},
        RefusalCase{"EnterIsNotNeeded", itFloat, "1", "Enter",
                    "No Enter needed: the answer follows every key"},
        RefusalCase{"UnknownCtrlKey", itInt, "1", "Ctrl+Z",
                    "Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X only"},
        RefusalCase{"HexadecimalLetter", itOct, "7", "End 8", "Octal digits only (0-7)"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(NumIO2Refusal, WarningColoursForAMomentAndTheNoticeWhileTypingOn) {
  field_->SetInputFormat(itInt);
  field_->SetText("7");
  ASSERT_EQ(BoxColour(), 0xFFFFFFu);
  Press("End .");
  EXPECT_EQ(BoxColour(), 0x88FFF0u);
  // The digit after the refused point is taken; the notice stays for the user to read.
  Press("5");
  EXPECT_EQ(field_->Text(), "75");
  EXPECT_TRUE(app_.HintShowing());
  driver_.AdvanceTime(TNumIO2::kRefusalFlashMs);
  EXPECT_FALSE(field_->Refusing());
  EXPECT_EQ(BoxColour(), 0xFFFFFFu);
  EXPECT_TRUE(app_.HintShowing());
  driver_.AdvanceTime(Application::kNoticePause);
  EXPECT_FALSE(app_.HintShowing());
}

TEST_F(NumIO2Refusal, TheNoticeSpeaksTheProgramsLanguage) {
  app_.SetTextLookup([](std::string_view text) {
    return text == "Whole numbers only" ? std::string("Nur ganze Zahlen") : std::string(text);
  });
  field_->SetInputFormat(itInt);
  field_->SetText("7");
  Press("End .");
  EXPECT_EQ(app_.HintText(), "Nur ganze Zahlen");
}

struct PasteCase {
  const char* clipboard;
  const char* expected;
};

class NumIO2PasteTrim : public NumIO2Refusal, public testing::WithParamInterface<PasteCase> {};

// What spreadsheets and terminals put on the clipboard around a number.
TEST_P(NumIO2PasteTrim, BlanksAndLineEndsAroundTheNumberGo) {
  field_->SetText("1.00");
  SetClipboardText(GetParam().clipboard);
  Press("Ctrl+A Ctrl+V");
  EXPECT_EQ(field_->Text(), GetParam().expected);
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(field_->Refusing());
}

INSTANTIATE_TEST_SUITE_P(Pastes, NumIO2PasteTrim,
                         testing::Values(PasteCase{"2.5\n", "2.5"}, PasteCase{" 2.5 ", "2.5"},
                                         PasteCase{"3.5\t", "3.5"}, PasteCase{"\r\n-4\r\n", "-4"},
                                         PasteCase{"\xA0"
                                                   "7",
                                                   "7"}));

TEST_F(NumIO2Refusal, ARefusedPasteSaysWhatWasRefused) {
  field_->SetText("1.00");
  SetClipboardText("1 000\n");
  Press("Ctrl+A Ctrl+V");
  EXPECT_EQ(field_->Text(), "1.00");
  EXPECT_EQ(app_.HintText(), "Cannot paste \"1 000\": Digits, one point and a leading sign only");
  SetClipboardText("1e-5");
  Press("Ctrl+V");
  EXPECT_EQ(app_.HintText(), "Cannot paste \"1e-5\": No exponent: type 0.00001");
  EXPECT_EQ(changes_, 0);
}

TEST_F(NumIO2Refusal, NothingButBlanksPastesNothing) {
  field_->SetText("1.00");
  SetClipboardText(" \n");
  Press("Ctrl+A Ctrl+V");
  EXPECT_EQ(field_->Text(), "1.00");
  EXPECT_EQ(changes_, 0);
  EXPECT_FALSE(field_->Refusing());
}

}  // namespace
}  // namespace stavik
