// The published properties and events of the numeric label, in the order window descriptions
// list them, and its registration with the class factory.

#include "numctrl/numlab.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"

namespace stavik {

// Every property here has both a getter and a setter; MouseZone, FrameColorSet, DisplayText and
// Picture have no setter and are not in this list, so window descriptions do not carry them. Each
// property is named by the same words its accessors use.
const ClassInfo& TNumLab::StaticClassInfo() {
  using T = TNumLab;
  // A function-local static, so the description is built once, on the first call, and C++ runs
  // that initialization only once even when threads call at the same time. Passing the
  // GraphicControl description as the base lets the inherited properties come from there.
  static const ClassInfo info =
      ClassBuilder<T>("TNumLab", GraphicControl::StaticClassInfo())
          .Creatable()
          .Enum("Alignment", kAlignmentNames, &T::Alignment, &T::SetAlignment)
          .Color("ColorLabBakG", &T::ColorLabBakG, &T::SetColorLabBakG)
          .Color("ColorLabText", &T::ColorLabText, &T::SetColorLabText)
          .Color("ColorOutBakG", &T::ColorOutBakG, &T::SetColorOutBakG)
          .Color("ColorOutText", &T::ColorOutText, &T::SetColorOutText)
          .Enum("ColorScheme", kColorSchemeNames, &T::ColorScheme, &T::SetColorScheme)
          .Bool("Comma", &T::Comma, &T::SetComma)
          .Enum("DisplayType", kDisplayTypeNames, &T::DisplayType, &T::SetDisplayType)
          .String("DTFormat", &T::DTFormat, &T::SetDTFormat)
          .Bool("Empty", &T::Empty, &T::SetEmpty)
          .Bool("FitDigits", &T::FitDigits, &T::SetFitDigits)
          .Bool("ForcePlusSign", &T::ForcePlusSign, &T::SetForcePlusSign)
          .Enum("FrameStyle", kFrameStyleNames, &T::FrameStyle, &T::SetFrameStyle)
          .Int("LabelWidth", &T::LabelWidth, &T::SetLabelWidth)
          .Int("LeftSpace", &T::LeftSpace, &T::SetLeftSpace)
          .String("LeftText", &T::LeftText, &T::SetLeftText)
          .Enum("LeftTextAlignment", kAlignmentNames, &T::LeftTextAlignment,
                &T::SetLeftTextAlignment)
          .String("OverflowIndicator", &T::OverflowIndicator, &T::SetOverflowIndicator)
          .Int("Precision", &T::Precision, &T::SetPrecision)
          .String("RightText", &T::RightText, &T::SetRightText)
          .Enum("RightTextAlignment", kAlignmentNames, &T::RightTextAlignment,
                &T::SetRightTextAlignment)
          .String("StateText", &T::StateText, &T::SetStateText)
          .Bool("Transparent", &T::Transparent, &T::SetTransparent)
          .Float("Value", &T::Value, &T::SetValue)
          .Event("OnBeforeDisplay", [](T& c) -> TBeforeDisplayEvent& { return c.OnBeforeDisplay; })
          .Build();
  // Callers get a reference to the single static object, never a copy.
  return info;
}

namespace {
// Runs during static initialization of this file, so the class is registered before main starts.
// Because the description is built inside StaticClassInfo, it exists before this registration uses
// it, whatever order other files are initialized in.
const ClassRegistration registration(TNumLab::StaticClassInfo());
}  // namespace

}  // namespace stavik
