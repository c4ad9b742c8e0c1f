// The published properties and events of the numeric input field, in the order window
// descriptions list them, and its registration with the class factory.

#include "numctrl/numio2.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"

namespace stavik {

namespace {

std::vector<std::string> FrameStyleNames() {
  return {"fsNone", "fsSimple", "fsLowered", "fsRaised", "fsEmbossed", "fsEngraved"};
}
std::vector<std::string> ColorSchemeNames() {
  return {"csBWG", "csSystem"};
}
std::vector<std::string> DecPSepNames() {
  return {"dsSystem", "dsDot", "dsComma", "dsBoth"};
}
std::vector<std::string> InFormatNames() {
  return {"itExp", "itFloat", "itFixPoint", "itInt", "itHex", "itOct", "itBin", "itDynamic"};
}

}  // namespace

const ClassInfo& TNumIO2::StaticClassInfo() {
  using T = TNumIO2;
  static const ClassInfo info =
      ClassBuilder<T>("TNumIO2", WinControl::StaticClassInfo())
          .Creatable()
          .Enum("Alignment", AlignmentNames(), &T::Alignment, &T::SetAlignment)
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
          .Enum("ColorScheme", ColorSchemeNames(), &T::ColorScheme, &T::SetColorScheme)
          .Color("ColorWarnBG", &T::ColorWarnBG, &T::SetColorWarnBG)
          .Color("ColorWarnText", &T::ColorWarnText, &T::SetColorWarnText)
          .Enum("DecPlaceSep", DecPSepNames(), &T::DecPlaceSep, &T::SetDecPlaceSep)
          .Int("FixPointDecPlaces", &T::FixPointDecPlaces, &T::SetFixPointDecPlaces)
          .Enum("FrameStyle", FrameStyleNames(), &T::FrameStyle, &T::SetFrameStyle)
          .Bool("HideSelection", &T::HideSelection, &T::SetHideSelection)
          .Enum("InputFormat", InFormatNames(), &T::InputFormat, &T::SetInputFormat)
          .Int("LeftSpace", &T::LeftSpace, &T::SetLeftSpace)
          .String("LeftText", &T::LeftText, &T::SetLeftText)
          .Enum("LeftTextAlignment", AlignmentNames(), &T::LeftTextAlignment,
                &T::SetLeftTextAlignment)
          .Float("RangeHigh", &T::RangeHigh, &T::SetRangeHigh)
          .Float("RangeLow", &T::RangeLow, &T::SetRangeLow)
          .Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly)
          .String("RightText", &T::RightText, &T::SetRightText)
          .Enum("RightTextAlignment", AlignmentNames(), &T::RightTextAlignment,
                &T::SetRightTextAlignment)
          .String("Text", &T::Text, &T::SetText)
          .Int("TextBoxWidth", &T::TextBoxWidth, &T::SetTextBoxWidth)
          .Float("Value", &T::Value, &T::SetValue)
          .Event("OnChange", [](T& c) -> NotifyEvent& { return c.OnChange; })
          .Build();
  return info;
}

void RegisterNumIO2() {
  RegisterComponentClass(TNumIO2::StaticClassInfo());
}

}  // namespace stavik
