/*
 * Checks keyboard editing of a TNumIO2 field through the fixture's Press, which takes key names
 * separated by spaces. A table of cases sets the input format, the separator mode and a starting
 * text, and may select a range. It then presses the keys and compares the text, the fixture's
 * changes_ counter and Beeps() with what the case expects. The single tests after it cover the
 * clipboard, read-only fields, refused keys that must keep caret and selection, an OnKeyDown
 * handler that drops a key, caret moves through text the format would refuse, and Tab.
 */
#include <gtest/gtest.h>

#include "numio2_fixture.h"

namespace stavik {
namespace {

// One table row; name becomes the test's name, so each row needs a distinct name made only of
// letters and digits.
struct KeyCase {
  const char* name;
  TInFormat format;
  const char* start;  // set through Text, so the caret starts at 0
  const char* keys;
  const char* expected;
  // Expected count of accepted edits: "1 , 5" typed into an empty field makes three, one per key,
  // while refused and caret-only keys add none.
  int changes;
  // Expected number of refused keys, as counted by Beeps().
  int beeps;
  int sel_from = -1;  // a selection made before the keys, when not -1
  // End of the preset selection; 0 to 4 over "1.00" or "12.5" selects the whole text.
  int sel_to = -1;
  // dsBoth, the default, takes either '.' or ',' as the decimal separator; with dsComma the keypad
  // point types a comma.
  TDecPSep separator = dsBoth;
};

class NumIO2KeyTest : public NumIO2Fixture, public testing::WithParamInterface<KeyCase> {};

// Format and separator are set before the text, because SetText ignores text the current format
// refuses and the ASSERT would then fail. The selection comes after SetText, which puts caret and
// selection back to 0.
TEST_P(NumIO2KeyTest, EditsOrRefusesKeyByKey) {
  const KeyCase& c = GetParam();
  field_->SetInputFormat(c.format);
  field_->SetDecPlaceSep(c.separator);
  field_->SetText(c.start);
  ASSERT_EQ(field_->Text(), c.start);
  if (c.sel_from >= 0) {
    field_->SetSelStart(c.sel_from);
    field_->SetSelEnd(c.sel_to);
  }
  Press(c.keys);
  EXPECT_EQ(field_->Text(), c.expected);
  EXPECT_EQ(changes_, c.changes);
  EXPECT_EQ(Beeps(), c.beeps);
}

// The fixed-point rows show its rules: a digit after the point replaces the digit to the right of
// the caret, so "Right Right 7" on "1.00" gives "1.70". At the end, with no digit to replace, the
// digit is refused, the point cannot be deleted, and digits before the point insert.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumIO2KeyTest,
    testing::Values(
        KeyCase{"LetterOutsideTheFormatBeeps", itFloat, "1.00", "X", "1.00", 0, 1},
        KeyCase{"SignAtTheStart", itFloat, "1.00", "-", "-1.00", 1, 0},
        KeyCase{"SecondSignRefused", itFloat, "-1", "-", "-1", 0, 1},
        KeyCase{"SecondPointRefused", itFloat, "1.5", "End .", "1.5", 0, 1},
        KeyCase{"CommaIsASeparatorToo", itFloat, "", "1 , 5", "1,5", 3, 0},
        KeyCase{"DanglingExponentRefused", itExp, "1", "End E", "1", 0, 1},
        KeyCase{"ExponentBetweenDigits", itExp, "15", "Right E", "1E5", 1, 0},
        KeyCase{"FixPointDigitOverwritesDecimal", itFixPoint, "1.00", "Right Right 7", "1.70", 1,
                0},
        KeyCase{"FixPointTypesThroughDecimals", itFixPoint, "1.00", "Right Right 7 5", "1.75", 2,
                0},
        KeyCase{"FixPointDigitWithoutSelectionRefused", itFixPoint, "1.00", "End 7", "1.00", 0, 1},
        KeyCase{"FixPointSeparatorCannotBeDeleted", itFixPoint, "1.00", "Right Del", "1.00", 0, 1},
        KeyCase{"FixPointIntegerDigitsInsert", itFixPoint, "1.00", "4", "41.00", 1, 0},
        KeyCase{"BackspaceOverAllWritesZero", itFloat, "1.00", "Back", "0.00", 1, 0, 0, 4},
        KeyCase{"DeleteOverAllWritesZero", itFixPoint, "1.00", "Del", "0.00", 1, 0, 0, 4},
        KeyCase{"TypingReplacesTheSelection", itFloat, "12.5", "7", "7", 1, 0, 0, 4},
        KeyCase{"TypingReplacesPartOfTheSelection", itFloat, "12.5", "9", "19.5", 1, 0, 1, 2},
        KeyCase{"BackspaceDeletesBeforeCaret", itFloat, "12.5", "End Back Back", "12", 2, 0},
        KeyCase{"BackspaceToEmptyIsAllowed", itInt, "5", "End Back", "", 1, 0},
        KeyCase{"BackspaceAtStartDoesNothing", itFloat, "12", "Back", "12", 0, 0},
        KeyCase{"DeleteAfterCaret", itFloat, "12.5", "Del", "2.5", 1, 0},
        KeyCase{"DeleteAtEndDoesNothing", itFloat, "12", "End Del", "12", 0, 0},
        KeyCase{"UpAndDownOnlyMoveTheCaret", itFloat, "1.5", "End Up 9 Down 8", "1.958", 2, 0},
        KeyCase{"HomeAndEnd", itInt, "23", "End 4 Home -", "-234", 2, 0},
        KeyCase{"KeysThatOnlyBeep", itFloat, "1.5", "PgUp PgDn Enter Esc", "1.5", 0, 4},
        KeyCase{"ShiftDigitsArePrefixes", itDynamic, "1", "Shift+4 End F", "$1F", 2, 0},
        KeyCase{"PrefixAloneRefused", itDynamic, "", "$", "", 0, 1},
        KeyCase{"BinaryPrefix", itDynamic, "1", "% End 0 1", "%101", 3, 0},
        KeyCase{"OctalPrefix", itDynamic, "1", "& End 7", "&17", 2, 0},
        KeyCase{"ShiftReleasedTypesDigits", itDynamic, "", "Shift+4 4 5 6", "456", 3, 1},
        KeyCase{"HexLettersAreUpperCase", itHex, "", "F F 0 A", "FF0A", 4, 0},
        KeyCase{"HexRefusesSign", itHex, "", "-", "", 0, 1},
        KeyCase{"OctalRefusesEight", itOct, "7", "End 8", "7", 0, 1},
        KeyCase{"BinaryRefusesTwo", itBin, "1", "End 2", "1", 0, 1},
        KeyCase{"IntegerLoneSign", itInt, "", "- 4 2", "-42", 3, 0},
        KeyCase{"IntegerRefusesPoint", itInt, "4", "End .", "4", 0, 1},
        KeyCase{"KeypadTypesDigits", itFloat, "", "Num1 NumDot Num2 Num5", "1.25", 4, 0},
        KeyCase{"KeypadSigns", itInt, "", "NumMinus Num7", "-7", 2, 0},
        KeyCase{"KeypadPointIsTheFieldsSeparator", itFloat, "", "Num1 NumDot Num5", "1,5", 3, 0, -1,
                -1, dsComma},
        KeyCase{"KeypadStarBeeps", itFloat, "1", "NumStar", "1", 0, 1},
        KeyCase{"OtherCtrlKeysBeep", itFloat, "1", "Ctrl+Q Ctrl+Z", "1", 0, 2},
        // An emptied field holds the zero of its format, selected: what is typed next
        // replaces it instead of landing in front of it ("12" and not "120").
        KeyCase{"ZeroAfterBackspaceIsReplaced", itInt, "5", "Ctrl+A Back 1 2", "12", 3, 0},
        KeyCase{"ZeroAfterDeleteIsReplaced", itFloat, "2.00", "Ctrl+A Del 3 . 5", "3.5", 4, 0},
        KeyCase{"ZeroAfterCutIsReplaced", itFloat, "2.00", "Ctrl+A Ctrl+X 0 . 0 1", "0.01", 5, 0},
        KeyCase{"FixPointZeroKeepsItsPlaces", itFixPoint, "1.00", "Ctrl+A Back 3", "3.00", 2, 0},
        // Shift with the arrows, Home and End selects from where the caret was.
        KeyCase{"ShiftLeftSelectsBackwards", itFloat, "12.5", "End Shift+Left Shift+Left 9", "129",
                1, 0},
        KeyCase{"ShiftHomeSelectsToTheStart", itFloat, "12.5", "End Left Shift+Home 7", "75", 1, 0},
        KeyCase{"ShiftLeftShrinksASelection", itInt, "1234", "Right Shift+End Shift+Left 9", "194",
                1, 0},
        KeyCase{"FixPointKeepsAShiftSelection", itFixPoint, "12.00", "Shift+Right 7", "72.00", 1,
                0},
        // A number is one word: Ctrl with the arrows goes to its ends.
        KeyCase{"CtrlArrowsGoToTheEnds", itFloat, "12.5", "Ctrl+Right 9 Ctrl+Left -", "-12.59", 2,
                0},
        // Modifiers, lock keys and Alt combinations belong to the keyboard and the desktop.
        KeyCase{"ModifierAndLockKeysAreNoRefusal", itFloat, "1", "Key18 Key20 Key144 Key91", "1", 0,
                0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Copy changes nothing and counts no change. Cut removes the selected "12" and counts one. Pasting
// at the end of ".5" inserts the clipboard text, still "12", and leaves the caret behind it at 4.
TEST_F(NumIO2Fixture, CopyCutAndPasteUseTheClipboard) {
  field_->SetText("12.5");
  field_->SetSelStart(0);
  field_->SetSelEnd(2);
  Press("Ctrl+C");
  EXPECT_EQ(ClipboardText(), "12");
  EXPECT_EQ(field_->Text(), "12.5");
  EXPECT_EQ(changes_, 0);

  Press("Ctrl+X");
  EXPECT_EQ(ClipboardText(), "12");
  EXPECT_EQ(field_->Text(), ".5");
  EXPECT_EQ(changes_, 1);

  Press("End Ctrl+V");
  EXPECT_EQ(field_->Text(), ".512");
  EXPECT_EQ(field_->CaretPos(), 4);
  EXPECT_EQ(changes_, 2);
}

// Pasted text that makes no number is refused as a whole: text, caret (3 after End) and change
// count stay, and one beep is heard.
TEST_F(NumIO2Fixture, PasteThatBreaksTheFormatIsRefused) {
  field_->SetText("1.5");
  SetClipboardText("abc\n\xFF");
  Press("End Ctrl+V");
  EXPECT_EQ(field_->Text(), "1.5");
  EXPECT_EQ(field_->CaretPos(), 3);
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(Beeps(), 1);
}

// Cutting the whole text of an exponent field leaves the zero written in that format, leading
// space included, while the clipboard gets the text that was there.
TEST_F(NumIO2Fixture, CutOfEverythingWritesTheZeroOfTheFormat) {
  field_->SetInputFormat(itExp);
  field_->SetValue(2);
  field_->SetSelStart(0);
  field_->SetSelEnd(int(field_->Text().size()));
  Press("Ctrl+X");
  EXPECT_EQ(field_->Text(), " 0.000E+00");
  EXPECT_EQ(ClipboardText(), " 2.000E+00");
}

// A read-only field drops typing, deleting, cut and paste without a beep, unlike a refused key,
// yet Ctrl+C still copies the selection from 1 to 4.
TEST_F(NumIO2Fixture, ReadOnlyIgnoresTypingButCopies) {
  field_->SetText("3.25");
  field_->SetReadOnly(true);
  field_->SetSelStart(1);
  field_->SetSelEnd(4);
  Press("5 Back Del Ctrl+X Ctrl+V Left");
  EXPECT_EQ(field_->Text(), "3.25");
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(Beeps(), 0);
  Press("Ctrl+C");
  EXPECT_EQ(ClipboardText(), ".25");
}

// The first two presses are accepted and build "-.5". Only the third is refused, and then the
// selection 2 to 3 and the caret at its end must be left exactly as they were.
TEST_F(NumIO2Fixture, RefusedKeyKeepsCaretAndSelection) {
  field_->SetText("1.5");
  field_->SetSelStart(1);
  field_->SetSelEnd(3);
  Press(".");  // replaces ".5"
  EXPECT_EQ(field_->Text(), "1.");
  field_->SetText("1.5");
  field_->SetSelStart(0);
  field_->SetSelEnd(1);
  Press("-");  // replaces "1"
  EXPECT_EQ(field_->Text(), "-.5");
  field_->SetSelStart(2);
  field_->SetSelEnd(3);
  Press("Shift+4");  // "-.$" is no number
  EXPECT_EQ(field_->Text(), "-.5");
  EXPECT_EQ(field_->SelStart(), 2);
  EXPECT_EQ(field_->SelEnd(), 3);
  EXPECT_EQ(field_->CaretPos(), 3);
}

TEST_F(NumIO2Fixture, OnKeyDownCanSwallowAKey) {
  field_->SetText("1");
  // The handler gets the key by reference; setting it to 0 drops the key, so only '8' reaches the
  // text.
  field_->OnKeyDown = [](Persistent*, int& key, ShiftState) {
    if (key == '9') key = 0;
  };
  Press("End 9 8");
  EXPECT_EQ(field_->Text(), "18");
}

TEST_F(NumIO2Fixture, CaretMovesAreNoEditsEvenWhenTheTextDoesNotFit) {
  // A value too large for fixed notation is written in exponent form, which a fixed-point
  // field does not accept as typed text; moving through it must not beep.
  field_->SetInputFormat(itFixPoint);
  // 1e40 does not fit fixed notation, so the written text is in exponent form.
  field_->SetValue(1e40);
  const std::string written = field_->Text();
  Press("End Left Home Right");
  EXPECT_EQ(field_->Text(), written);
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(NumIO2Fixture, TabMovesTheFocusOn) {
  auto* next = new TNumIO2(form_);
  next->SetParent(form_);
  next->SetTop(30);
  field_->SetFocus();
  Press("Tab");
  EXPECT_TRUE(next->Focused());
  // Called directly, the field asks its form to move on as well.
  int tab = VK_TAB;
  // KeyDown takes the key by reference, hence the local variable rather than the constant.
  next->KeyDown(tab, 0);
  EXPECT_TRUE(field_->Focused());
}

}  // namespace
}  // namespace stavik
