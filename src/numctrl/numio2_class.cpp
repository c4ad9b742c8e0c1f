// The published properties and events of the numeric input field, in the order window
// descriptions list them, the names of its own enumerations, and its registration with the
// class factory.

#include "numctrl/numio2.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"

namespace stavik {

namespace {

// Spellings of the DecPlaceSep values in window descriptions. The Enum property below reads and
// writes the property through these names. Being constexpr, the table is constant-initialized, so
// it is ready before any dynamic initialization in this file runs.
constexpr EnumNames<TDecPSep> kDecPSepNames({
    {dsSystem, "dsSystem"},
    {dsDot, "dsDot"},
    {dsComma, "dsComma"},
    {dsBoth, "dsBoth"},
});

// Spellings of the InputFormat values in window descriptions. Every TInFormat case that
// NumIO2TextFits handles has an entry here.
constexpr EnumNames<TInFormat> kInFormatNames({
    {itExp, "itExp"},
    {itFloat, "itFloat"},
    {itFixPoint, "itFixPoint"},
    {itInt, "itInt"},
    {itHex, "itHex"},
    {itOct, "itOct"},
    {itBin, "itBin"},
    {itDynamic, "itDynamic"},
});

}  // namespace

// Builds the class description on the first call. The function-local static makes later calls, and
// concurrent first calls, return that same object. Each property pairs a getter with its public
// setter, so a value read from a description passes through the setter's own limits. For example,
// a stored ButWidth of 90 is clamped to 50. Text and Value are both published and both go through
// their setters, which do not fire OnChange.
const ClassInfo& TNumIO2::StaticClassInfo() {
  using T = TNumIO2;
  static const ClassInfo info =
      ClassBuilder<T>("TNumIO2", WinControl::StaticClassInfo())
          .Creatable()
          .Enum("Alignment", kAlignmentNames, &T::Alignment, &T::SetAlignment)
          .Bool("AutoSize", &T::AutoSize, &T::SetAutoSize)
          .Bool("Beep", &T::Beep, &T::SetBeep)
          .Bool("ButVisible", &T::ButVisible, &T::SetButVisible)
          .Bool("But3D", &T::But3D, &T::SetBut3D)
          .Int("ButWidth", &T::ButWidth, &T::SetButWidth)
          .Float("ButIncrem", &T::ButIncrem, &T::SetButIncrem)
          .Int("ButSpace", &T::ButSpace, &T::SetButSpace)
          .Color("ButColor", &T::ButColor, &T::SetButColor)
          .Color("ColorBoxBG", &T::ColorBoxBG, &T::SetColorBoxBG)
          .Color("ColorBoxText", &T::ColorBoxText, &T::SetColorBoxText)
          .Color("ColorOutBG", &T::ColorOutBG, &T::SetColorOutBG)
          .Color("ColorOutText", &T::ColorOutText, &T::SetColorOutText)
          .Enum("ColorScheme", kColorSchemeNames, &T::ColorScheme, &T::SetColorScheme)
          .Color("ColorWarnBG", &T::ColorWarnBG, &T::SetColorWarnBG)
          .Color("ColorWarnText", &T::ColorWarnText, &T::SetColorWarnText)
          .Enum("DecPlaceSep", kDecPSepNames, &T::DecPlaceSep, &T::SetDecPlaceSep)
          .Int("FixPointDecPlaces", &T::FixPointDecPlaces, &T::SetFixPointDecPlaces)
          .Enum("FrameStyle", kFrameStyleNames, &T::FrameStyle, &T::SetFrameStyle)
          .Bool("HideSelection", &T::HideSelection, &T::SetHideSelection)
          .Enum("InputFormat", kInFormatNames, &T::InputFormat, &T::SetInputFormat)
          .Int("LeftSpace", &T::LeftSpace, &T::SetLeftSpace)
          .String("LeftText", &T::LeftText, &T::SetLeftText)
          .Enum("LeftTextAlignment", kAlignmentNames, &T::LeftTextAlignment,
                &T::SetLeftTextAlignment)
          .Float("RangeHigh", &T::RangeHigh, &T::SetRangeHigh)
          .Float("RangeLow", &T::RangeLow, &T::SetRangeLow)
          .Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly)
          .String("RightText", &T::RightText, &T::SetRightText)
          .Enum("RightTextAlignment", kAlignmentNames, &T::RightTextAlignment,
                &T::SetRightTextAlignment)
          .String("Text", &T::Text, &T::SetText)
          .Int("TextBoxWidth", &T::TextBoxWidth, &T::SetTextBoxWidth)
          .Float("Value", &T::Value, &T::SetValue)
          .Event("OnChange", [](T& c) -> NotifyEvent& { return c.OnChange; })
          .Build();
  return info;
}

namespace {
// Registers the class with the factory during the static initialization of this file. Going
// through StaticClassInfo() builds the description before it is registered.
const ClassRegistration registration(TNumIO2::StaticClassInfo());
}  // namespace

}  // namespace stavik
