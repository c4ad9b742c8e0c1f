/*
 * Tests the text form of property values used in window descriptions. SetPropertyFromText parses a
 * value, optionally through a dotted path, and GetPropertyText prints it back in canonical form.
 * Two tables hold the round-trip cases and the malformed inputs with an expected fragment of the
 * error message. Further tests cover string lists, collections and the colour name table.
 */
#include "platform/core/property_access.h"

#include <gtest/gtest.h>

#include "platform/core/colors.h"
#include "platform/core/errors.h"
#include "sample_classes.h"

namespace stavik::test {
namespace {

// path may go through nested objects, as in "Font.Name". read_back is the exact canonical text
// expected.
struct TextCase {
  const char* path;
  const char* input;
  const char* read_back;
};

// Each value is written in description syntax and read back in its canonical form.
const TextCase kTextCases[] = {
    {"Left", "42", "42"},
    {"Left", "-7", "-7"},
    {"Left", "$10", "16"},
    {"Ratio", "1.5e-3", "0.0015"},
    {"Ratio", "3", "3"},
    {"Ratio", "-1.7e308", "-1.7e+308"},
    {"Visible", "false", "False"},
    {"Visible", "True", "True"},
    {"Align", "altop", "alTop"},
    {"Anchors", "[akRight, akLeft]", "[akLeft, akRight]"},
    {"Anchors", "[]", "[]"},
    {"Caption", "'BF_one sided'", "'BF_one sided'"},
    {"Caption", "'it''s'", "'it''s'"},
    {"Caption", "'a'#13#10'b'", "'a'#13#10'b'"},
    {"Caption", "''", "''"},
    {"Caption",
     "'Gr\xC3\xBC\xC3\x9F"
     "e \xE2\x82\xAC'",
     "'Gr\xC3\xBC\xC3\x9F"
     "e \xE2\x82\xAC'"},
    {"Caption", "'long ' + 'text'", "'long text'"},
    {"Buddy", "Edit1", "Edit1"},
    {"Buddy", "'Edit2'", "Edit2"},
    {"Buddy", "''", "''"},
    {"Color", "clRed", "clRed"},
    {"Color", "clBtnFace", "clBtnFace"},
    {"Color", "$00123456", "$00123456"},
    {"Color", "-2147483633", "clBtnFace"},
    {"Color", "clLtGray", "clSilver"},
    {"Font.Name", "'Arial'", "'Arial'"},
    {"Font.Color", "clMaroon", "clMaroon"},
};

// Each case uses a fresh control so earlier writes cannot affect it. For example, "$10" is
// hexadecimal and reads back as 16, and -2147483633 is the signed form of 0x8000000F, so it prints
// as clBtnFace.
TEST(PropertyText, RoundTripsEveryKind) {
  for (const TextCase& c : kTextCases) {
    SampleControl control;
    SetPropertyFromText(control, c.path, c.input);
    EXPECT_EQ(GetPropertyText(control, c.path), c.read_back) << c.path << " = " << c.input;
  }
}

// UTF-8 text in the description is stored as Windows-1252: ä becomes 0xE4, € becomes 0x80, and
// #255 is taken as the byte itself.
TEST(PropertyText, StringsAreWindows1252Inside) {
  SampleControl control;
  SetPropertyFromText(control, "Caption", "'\xC3\xA4\xE2\x82\xAC'#255");
  EXPECT_EQ(control.Caption(), "\xE4\x80\xFF");
}

// message_part only needs to appear somewhere in the error text.
struct ErrorCase {
  const char* path;
  const char* input;
  const char* message_part;
};

// Ranges follow the target type: $1FFFFFFFF needs 33 bits, and -2147483649 is one below the
// smallest signed 32-bit value, so both are out of range for Color.
const ErrorCase kErrorCases[] = {
    {"NoSuch", "1", "no property 'NoSuch'"},
    {"Font.NoSuch", "1", "no property 'NoSuch'"},
    {"Left.Value", "1", "not an object property"},
    {"Left", "'12'", "expects an integer"},
    {"Caption", "BF_Exit", "expects a string, not a name"},
    {"Left", "1.5", "expects an integer"},
    {"Left", "99999999999999999999", "out of range"},
    {"Small", "300", "out of range"},
    {"Left", "12 13", "unexpected text"},
    {"Left", "12abc", "malformed number"},
    {"Ratio", "1e999", "out of range"},
    {"Visible", "yes", "True or False"},
    {"Align", "alMiddle", "no value 'alMiddle'"},
    {"Align", "2", "expects a name"},
    {"Anchors", "[akLeft, akNowhere]", "no value 'akNowhere'"},
    {"Anchors", "[akLeft", "to close the set"},
    {"Caption", "'open", "unterminated string"},
    {"Caption", "#256", "0 to 255"},
    {"Caption", "'\xFF\xFE'", "outside Windows-1252"},
    {"Caption", "'\xE4\xB8\x80'", "outside Windows-1252"},
    {"Caption", "'a' +", "expected a string after '+'"},
    {"Color", "clPink", "unknown colour"},
    {"Color", "$1FFFFFFFF", "out of range"},
    {"Color", "-2147483649", "out of range"},
    {"Font", "'Arial'", "expects a nested object"},
    {"Lines", "<>", "not a collection"},
    {"Columns", "('a')", "not a string list"},
    {"OnChange", "ValueChange", "needs an object publishing handlers"},
    {"ReadOnlyLeft", "1", "read-only"},
    {"Left", "", "expected a value"},
    {"Left", "@", "unexpected character '@'"},
};

// A case fails if nothing is thrown or if the message lacks the expected fragment.
TEST(PropertyText, MalformedValuesAreClearErrors) {
  for (const ErrorCase& c : kErrorCases) {
    SampleControl control;
    try {
      SetPropertyFromText(control, c.path, c.input);
      ADD_FAILURE() << c.path << " = " << c.input << ": no error";
    } catch (const PropertyError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message_part), std::string::npos)
          << c.path << " = " << c.input << ": " << error.what();
    }
  }
}

// A parenthesised series of strings fills the string list, including an empty line. Each item ...
// end block in a collection creates one new item through the control's column factory. A
// collection reads back only as its class name.
TEST(PropertyText, ListsAndCollections) {
  SampleControl control;
  SetPropertyFromText(control, "Lines", "('BF_first' 'second' '')");
  ASSERT_EQ(control.Lines().Count(), 3);
  EXPECT_EQ(control.Lines().Line(0), "BF_first");
  EXPECT_EQ(control.Lines().Line(2), "");
  SetPropertyFromText(control, "Columns", "<item Title = 'A' end item Width = 7 end>");
  ASSERT_EQ(control.Columns().Count(), 2);
  EXPECT_EQ(control.Columns().ItemAs<SampleColumn>(0).title, "A");
  EXPECT_EQ(control.Columns().ItemAs<SampleColumn>(1).width, 7);
  EXPECT_EQ(GetPropertyText(control, "Columns"), "(TCollection)");
}

// Lookup ignores case. clRed maps to 0x0000FF and clBlue to 0xFF0000, so red sits in the low byte.
// Values with no name give std::nullopt.
TEST(Colors, NamesMapToPlatformValues) {
  EXPECT_EQ(ColorFromName("clRed"), 0x0000FFu);
  EXPECT_EQ(ColorFromName("CLBLUE"), 0xFF0000u);
  EXPECT_EQ(ColorFromName("clBtnFace"), 0x8000000Fu);
  EXPECT_EQ(ColorFromName("clBtnShadow"), 0x80000010u);
  EXPECT_EQ(ColorFromName("clGrayText"), 0x80000011u);
  EXPECT_EQ(ColorFromName("clBtnHighlight"), 0x80000014u);
  EXPECT_EQ(ColorFromName("clPink"), std::nullopt);
  EXPECT_EQ(ColorName(0x808080), "clGray");
  EXPECT_EQ(ColorName(0x123456), std::nullopt);
}

}  // namespace
}  // namespace stavik::test
