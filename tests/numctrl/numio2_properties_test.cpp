/*
 * Checks the field's settings: defaults, setters that clamp, ignore or push a partner value, and
 * how text and value are written and read in each input format and separator mode. Further tests
 * cover colour schemes and Assign. The rest checks the field's entry in the class registry:
 * properties set by name, listed in published order, and loaded from a window description whose
 * OnChange is bound by name to a handler of TFrmFieldTest.
 */
#include <gtest/gtest.h>

#include "numio2_fixture.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/window_description.h"

namespace stavik {
namespace {

using NumIO2Properties = NumIO2Fixture;

// Made without an owner, the field shows its defaults; the caret counts as visible even without
// focus.
TEST_F(NumIO2Properties, Defaults) {
  TNumIO2 f(nullptr);
  EXPECT_EQ(f.Width(), 160);
  EXPECT_EQ(f.Height(), 28);
  EXPECT_EQ(f.Alignment(), taCenter);
  EXPECT_FALSE(f.AutoSize());
  EXPECT_FALSE(f.Beep());
  EXPECT_FALSE(f.ButVisible());
  EXPECT_TRUE(f.But3D());
  EXPECT_EQ(f.ButWidth(), 18);
  EXPECT_EQ(f.ButIncrem(), 1.0);
  EXPECT_EQ(f.ButSpace(), 3);
  EXPECT_EQ(f.ButColor(), 0xC0C0C0u);
  EXPECT_EQ(f.ColorBoxBG(), 0xFFFFFFu);
  EXPECT_EQ(f.ColorBoxText(), 0u);
  EXPECT_EQ(f.ColorOutBG(), 0x8000000Fu);
  EXPECT_EQ(f.ColorOutText(), 0u);
  EXPECT_EQ(f.ColorScheme(), csBWG);
  EXPECT_EQ(f.ColorWarnBG(), 0x6088FFF0u);
  EXPECT_EQ(f.ColorWarnText(), 0x0000FFu);
  EXPECT_EQ(f.DecPlaceSep(), dsBoth);
  EXPECT_TRUE(f.Enabled());
  EXPECT_EQ(f.FixPointDecPlaces(), 2);
  EXPECT_EQ(f.FrameStyle(), fsLowered);
  EXPECT_TRUE(f.HideSelection());
  EXPECT_EQ(f.InputFormat(), itFloat);
  EXPECT_EQ(f.LeftSpace(), 35);
  EXPECT_EQ(f.LeftText(), "");
  EXPECT_EQ(f.LeftTextAlignment(), taRightJustify);
  EXPECT_EQ(f.RangeHigh(), 1.7e308);
  EXPECT_EQ(f.RangeLow(), -1.7e308);
  EXPECT_FALSE(f.ReadOnly());
  EXPECT_EQ(f.RightTextAlignment(), taLeftJustify);
  EXPECT_EQ(f.Text(), "");
  EXPECT_EQ(f.TextBoxWidth(), 80);
  EXPECT_EQ(f.Value(), 0);
  EXPECT_EQ(f.FrameColorSet().shadow, 0x808080u);
  EXPECT_EQ(f.FrameColorSet().light, 0xFFFFFFu);
  EXPECT_TRUE(f.CaretVisible());
}

// ButWidth is cut into 8..50 and ButSpace into 0..50. FixPointDecPlaces stays 2 for 0 and -3 and
// is cut to 15 for 20. LeftSpace stays 35 for -1 and is cut to the field's width for 500.
TEST_F(NumIO2Properties, ClampsAndIgnoresLikeTheSettersSay) {
  field_->SetButWidth(100);
  EXPECT_EQ(field_->ButWidth(), 50);
  field_->SetButWidth(2);
  EXPECT_EQ(field_->ButWidth(), 8);
  field_->SetButSpace(-4);
  EXPECT_EQ(field_->ButSpace(), 0);
  field_->SetButSpace(70);
  EXPECT_EQ(field_->ButSpace(), 50);
  field_->SetFixPointDecPlaces(0);
  EXPECT_EQ(field_->FixPointDecPlaces(), 2);
  field_->SetFixPointDecPlaces(-3);
  EXPECT_EQ(field_->FixPointDecPlaces(), 2);
  field_->SetFixPointDecPlaces(20);
  EXPECT_EQ(field_->FixPointDecPlaces(), 15);
  field_->SetLeftSpace(-1);
  EXPECT_EQ(field_->LeftSpace(), 35);
  field_->SetLeftSpace(500);
  EXPECT_EQ(field_->LeftSpace(), field_->Width());
}

// Raising RangeLow to 2, above a high end of 1, lifts RangeHigh to 2; dropping RangeHigh to -5
// pulls RangeLow down with it, so the ends stay in order.
TEST_F(NumIO2Properties, RangeEndsPushEachOther) {
  field_->SetRangeLow(0);
  field_->SetRangeHigh(1);
  field_->SetRangeLow(2);
  EXPECT_EQ(field_->RangeHigh(), 2);
  field_->SetRangeHigh(-5);
  EXPECT_EQ(field_->RangeLow(), -5);
}

// "abc" is no number and leaves text and selection alone. An accepted text, the empty one too,
// puts caret and selection at 0, and SetText counts no change.
TEST_F(NumIO2Properties, TextThatDoesNotFitIsIgnored) {
  field_->SetText("2.5");
  field_->SetSelStart(1);
  field_->SetSelEnd(2);
  field_->SetText("abc");
  EXPECT_EQ(field_->Text(), "2.5");
  field_->SetText("7");
  EXPECT_EQ(field_->CaretPos(), 0);
  EXPECT_EQ(field_->SelStart(), 0);
  EXPECT_EQ(field_->SelEnd(), 0);
  field_->SetText("");
  EXPECT_EQ(field_->Text(), "");
  EXPECT_EQ(changes_, 0);
}

// SetSelStart past the end pushes SelEnd up to it, and SetSelEnd before the start pulls SelStart
// down. The caret follows the bound just set, and values out of range are clamped to 0..5.
TEST_F(NumIO2Properties, SelectionSettersClampAndPushEachOther) {
  field_->SetText("12345");
  field_->SetSelEnd(3);
  field_->SetSelStart(4);
  EXPECT_EQ(field_->SelEnd(), 4);
  EXPECT_EQ(field_->CaretPos(), 4);
  field_->SetSelEnd(1);
  EXPECT_EQ(field_->SelStart(), 1);
  EXPECT_EQ(field_->CaretPos(), 1);
  field_->SetSelEnd(99);
  EXPECT_EQ(field_->SelEnd(), 5);
  field_->SetSelStart(-3);
  EXPECT_EQ(field_->SelStart(), 0);
}

// A float field writes two decimals, "1.00", and the caret at 6 is pulled back to the new length
// 4. A hex field writes eight digits, and "FFFFFFFF" reads back as -1, a signed 32-bit value.
TEST_F(NumIO2Properties, ValueIsWrittenInTheFormatWithoutOnChange) {
  field_->SetText("123456");
  field_->SetSelStart(6);
  field_->SetValue(1);
  EXPECT_EQ(field_->Text(), "1.00");
  // The caret stays where it was unless the text became shorter.
  EXPECT_EQ(field_->CaretPos(), 4);
  field_->SetInputFormat(itHex);
  EXPECT_EQ(field_->Text(), "00000001");
  field_->SetValue(-1);
  EXPECT_EQ(field_->Text(), "FFFFFFFF");
  EXPECT_EQ(field_->Value(), -1);
  EXPECT_EQ(changes_, 0);
}

// Each change of format rewrites the value 31 in the new format: eight hex digits, 32 binary
// digits, the exponent form with a leading space, fixed point with two and then three places, and
// plain decimal for itDynamic.
TEST_F(NumIO2Properties, InputFormatCarriesTheValueOver) {
  field_->SetText("31");
  field_->SetInputFormat(itHex);
  EXPECT_EQ(field_->Text(), "0000001F");
  field_->SetInputFormat(itBin);
  EXPECT_EQ(field_->Text(), "00000000000000000000000000011111");
  field_->SetInputFormat(itExp);
  EXPECT_EQ(field_->Text(), " 3.100E+01");
  field_->SetInputFormat(itFixPoint);
  EXPECT_EQ(field_->Text(), "31.00");
  field_->SetFixPointDecPlaces(3);
  EXPECT_EQ(field_->Text(), "31.000");
  field_->SetInputFormat(itDynamic);
  EXPECT_EQ(field_->Text(), "31");
}

// $ marks hex, % binary and & octal: $1F = 31, %101 = 4 + 0 + 1 = 5, &17 = 8 + 7 = 15. Without a
// prefix the text is decimal.
TEST_F(NumIO2Properties, DynamicFieldsReadEveryPrefix) {
  field_->SetInputFormat(itDynamic);
  for (auto [text, value] : {std::pair{"$1F", 31.0}, {"%101", 5.0}, {"&17", 15.0}, {"2.5", 2.5}}) {
    field_->SetText(text);
    EXPECT_EQ(field_->Text(), text);
    EXPECT_EQ(field_->Value(), value) << text;
  }
}

// A lone sign is accepted as text and reads as 0. Eleven nines exceed the 32-bit range and read as
// its upper end, 2147483647.
TEST_F(NumIO2Properties, IntegerFieldBeyond32BitsGivesTheNearestEnd) {
  field_->SetInputFormat(itInt);
  field_->SetText("-");
  EXPECT_EQ(field_->Value(), 0);
  field_->SetText("99999999999");
  EXPECT_EQ(field_->Value(), 2147483647.0);
}

// dsComma and dsDot rewrite the separator in place. dsBoth accepts either and leaves the text as
// it stands, so the comma of "2,5" stays until dsDot turns it into a point.
TEST_F(NumIO2Properties, SeparatorModeRewritesTheText) {
  field_->SetText("1.5");
  field_->SetDecPlaceSep(dsComma);
  EXPECT_EQ(field_->Text(), "1,5");
  field_->SetDecPlaceSep(dsDot);
  EXPECT_EQ(field_->Text(), "1.5");
  field_->SetDecPlaceSep(dsBoth);  // any separator is fine: nothing to rewrite
  EXPECT_EQ(field_->Text(), "1.5");
  field_->SetText("2,5");
  field_->SetDecPlaceSep(dsDot);
  EXPECT_EQ(field_->Text(), "2.5");
}

// SetValue writes the comma the mode demands, so the written text is accepted back and End 7
// appends a digit without a beep.
TEST_F(NumIO2Properties, CommaFieldsWriteValuesTheyCanEditAgain) {
  field_->SetDecPlaceSep(dsComma);
  field_->SetValue(1.5);
  EXPECT_EQ(field_->Text(), "1,50");
  EXPECT_EQ(field_->Value(), 1.5);
  Press("End 7");
  EXPECT_EQ(field_->Text(), "1,507");
  EXPECT_EQ(Beeps(), 0);
}

// The scheme replaces the whole frame colour set; csBWG brings the grey shadow back.
TEST_F(NumIO2Properties, ColorSchemeSetsTheFrameColours) {
  field_->SetColorScheme(csSystem);
  EXPECT_EQ(field_->FrameColorSet().shadow, 0x80000010u);
  EXPECT_EQ(field_->FrameColorSet().light, 0x80000014u);
  EXPECT_EQ(field_->FrameColorSet().dark, 0u);
  field_->SetColorScheme(csBWG);
  EXPECT_EQ(field_->FrameColorSet().shadow, 0x808080u);
}

// Assign carries over the text, selection, captions, range, colour scheme with its frame set,
// format and read-only, but leaves ButVisible false and OnChange empty. AssignTo copies in the
// opposite direction, and assigning from a form raises ComponentError.
TEST_F(NumIO2Properties, AssignCopiesSettingsAndStateButNotButtons) {
  field_->SetText("42.5");
  field_->SetSelStart(1);
  field_->SetSelEnd(3);
  field_->SetLeftText("x =");
  field_->SetRangeLow(-1);
  field_->SetRangeHigh(7);
  field_->SetColorScheme(csSystem);
  field_->SetInputFormat(itFixPoint);
  field_->SetButVisible(true);
  field_->SetReadOnly(true);

  TNumIO2 copy(form_);
  copy.Assign(*field_);
  EXPECT_EQ(copy.Text(), field_->Text());
  EXPECT_EQ(copy.SelStart(), field_->SelStart());
  EXPECT_EQ(copy.SelEnd(), field_->SelEnd());
  EXPECT_EQ(copy.LeftText(), "x =");
  EXPECT_EQ(copy.RangeLow(), -1);
  EXPECT_EQ(copy.RangeHigh(), 7);
  EXPECT_EQ(copy.ColorScheme(), csSystem);
  EXPECT_EQ(copy.FrameColorSet().shadow, 0x80000010u);
  EXPECT_EQ(copy.InputFormat(), itFixPoint);
  EXPECT_TRUE(copy.ReadOnly());
  EXPECT_TRUE(copy.Beep());
  EXPECT_FALSE(copy.ButVisible());
  EXPECT_FALSE(static_cast<bool>(copy.OnChange));

  TNumIO2 other(form_);
  field_->AssignTo(other);
  EXPECT_EQ(other.Text(), field_->Text());
  EXPECT_THROW(copy.Assign(*form_), ComponentError);
}

// The class is found by name, created through the registry and then set property by property,
// enums by their value names. Text "1,25" is kept as given. Value, set afterwards, rewrites it in
// the field's fixed-point format with the comma, so 3 becomes "3,00".
TEST_F(NumIO2Properties, PublishedForWindowDescriptions) {
  const ClassInfo* info = FindComponentClass("TNumIO2");
  ASSERT_NE(info, nullptr);
  Component* created = info->Create(form_);
  auto* field = dynamic_cast<TNumIO2*>(created);
  ASSERT_NE(field, nullptr);

  const auto set_enum = [&](const char* property, const char* name) {
    const PropertyInfo* p = info->FindProperty(property);
    ASSERT_NE(p, nullptr) << property;
    p->SetOrdinal(*field, p->FindValueName(name));
  };
  set_enum("InputFormat", "itFixPoint");
  set_enum("ColorScheme", "csSystem");
  set_enum("FrameStyle", "fsEngraved");
  set_enum("DecPlaceSep", "dsComma");
  set_enum("Alignment", "taLeftJustify");
  info->FindProperty("RangeLow")->SetFloat(*field, 0.5);
  info->FindProperty("RangeHigh")->SetFloat(*field, 2);
  info->FindProperty("Text")->SetString(*field, "1,25");
  info->FindProperty("ButWidth")->SetInteger(*field, 12);
  info->FindProperty("ColorWarnBG")->SetColor(*field, 0xABCDEF);
  EXPECT_EQ(field->InputFormat(), itFixPoint);
  EXPECT_EQ(field->ColorScheme(), csSystem);
  EXPECT_EQ(field->FrameStyle(), fsEngraved);
  EXPECT_EQ(field->DecPlaceSep(), dsComma);
  EXPECT_EQ(field->Alignment(), taLeftJustify);
  EXPECT_EQ(field->RangeLow(), 0.5);
  EXPECT_EQ(field->Text(), "1,25");
  EXPECT_EQ(field->ButWidth(), 12);
  EXPECT_EQ(field->ColorWarnBG(), 0xABCDEFu);
  EXPECT_EQ(info->FindProperty("Value")->GetFloat(*field), 1.25);
  // Loading applies Text and then Value; the value is written in the field's own format.
  info->FindProperty("Value")->SetFloat(*field, 3);
  EXPECT_EQ(field->Text(), "3,00");

  // Properties come in their published order after the toolkit's own.
  std::vector<std::string> names;
  for (const PropertyInfo* p : info->Properties()) names.push_back(p->Name());
  // A missing name maps to names.size(), the position after the last property.
  const auto at = [&](const char* name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_LT(at("TabOrder"), at("Alignment"));
  EXPECT_LT(at("Alignment"), at("AutoSize"));
  EXPECT_LT(at("InputFormat"), at("Text"));
  EXPECT_LT(at("Text"), at("Value"));
  EXPECT_LT(at("Value"), at("OnChange"));
  EXPECT_EQ(info->FindProperty("OnChange")->Kind(), PropertyKind::Event);
  EXPECT_NE(info->FindProperty("OnKeyDown"), nullptr);
}

// A window whose description places a field and wires its OnChange to a handler by name.
class TFrmFieldTest : public Form {
  // Declares StaticClassInfo, which is defined below.
  STAVIK_CLASS_INFO()

 public:
  using Form::Form;
  // Records each sender, so a test can count the OnChange calls and check who raised them.
  void FieldChange(Persistent* sender) { changed_by.push_back(sender); }
  std::vector<Persistent*> changed_by;
};

// Builds the class information once, as a static local on top of Form's, and registers FieldChange
// under its name so a description's "OnChange = FieldChange" can find the method.
const ClassInfo& TFrmFieldTest::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TFrmFieldTest>("TFrmFieldTest", Form::StaticClassInfo())
          .Handler("FieldChange", &TFrmFieldTest::FieldChange)
          .Build();
  return info;
}

// The description sets Text and then Value, so Value 0.25 is written with three fixed-point places
// as "0.250". No Height is given, so it stays 28, and clYellow arrives as 0x00FFFF.
TEST_F(NumIO2Properties, LoadsFromAWindowDescription) {
  TFrmFieldTest window(&app_);
  LoadComponent(window, R"(
object FrmFieldTest: TFrmFieldTest
  Width = 300
  Height = 80
  object niProbZCrit: TNumIO2
    Left = 10
    Top = 20
    Width = 200
    InputFormat = itFixPoint
    FixPointDecPlaces = 3
    ColorScheme = csSystem
    FrameStyle = fsRaised
    DecPlaceSep = dsDot
    RangeLow = 0
    RangeHigh = 1
    ButVisible = True
    ColorWarnBG = clYellow
    LeftText = 'BF_alpha'
    Text = '0.500'
    Value = 0.25
    OnChange = FieldChange
  end
end
)",
                "field_test.dfm");
  auto& field = window.RequireComponent<TNumIO2>("niProbZCrit");
  EXPECT_EQ(field.Parent(), &window);
  EXPECT_EQ(field.Left(), 10);
  EXPECT_EQ(field.Width(), 200);
  EXPECT_EQ(field.Height(), 28);
  EXPECT_EQ(field.InputFormat(), itFixPoint);
  EXPECT_EQ(field.ColorScheme(), csSystem);
  EXPECT_EQ(field.FrameStyle(), fsRaised);
  EXPECT_EQ(field.DecPlaceSep(), dsDot);
  EXPECT_TRUE(field.ButVisible());
  EXPECT_EQ(field.ColorWarnBG(), 0x00FFFFu);
  EXPECT_EQ(field.LeftText(), "BF_alpha");
  EXPECT_EQ(field.Text(), "0.250");  // Value comes after Text and rewrites it
  EXPECT_EQ(field.RangeHigh(), 1);

  window.Show();
  field.SetFocus();
  // Home and '1' go through the window to the focused field. The digit is inserted before the
  // point, giving "10.250", and the bound handler is called once with the field as sender.
  driver_.KeyDown(window, VK_HOME);
  driver_.KeyDown(window, '1');
  EXPECT_EQ(field.Text(), "10.250");
  ASSERT_EQ(window.changed_by.size(), 1u);
  EXPECT_EQ(window.changed_by[0], &field);
}

TEST_F(NumIO2Properties, ABadValueInADescriptionNamesTheLine) {
  TFrmFieldTest window(&app_);
  try {
    LoadComponent(window,
                  "object FrmFieldTest: TFrmFieldTest\n  object ni: TNumIO2\n"
                  "    InputFormat = itRoman\n  end\nend\n",
                  "bad.dfm");
    FAIL() << "no error";
  } catch (const LoaderError& e) {
    EXPECT_EQ(e.Line(), 3);
  }
}

}  // namespace
}  // namespace stavik
