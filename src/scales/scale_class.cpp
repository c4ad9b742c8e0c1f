// The published properties and events of the scale, in the order window descriptions list
// them, and its registration with the class factory.

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "scales/scale.h"

namespace stavik {

// Builds the class description of TScale on the first call and returns that same object on every
// later call. The description derives from WinControl's and is marked creatable. Each property is
// published through getter and setter member pointers, except NumTicks, which has only a getter
// and so is read-only. DateFormat is published as a nested object, and the three events as
// references to the scale's event members; both are reached through lambdas.
const ClassInfo& TScale::StaticClassInfo() {
  using T = TScale;
  // A function-local static is initialised once, on the first call, even with concurrent callers.
  // So the builder chain runs a single time, and WinControl's description is obtained before this
  // one is built.
  static const ClassInfo info =
      ClassBuilder<T>("TScale", WinControl::StaticClassInfo())
          .Creatable()
          .String("Caption", &T::Caption, &T::SetCaption)
          .Int("CaptionPosX", &T::CaptionPosX, &T::SetCaptionPosX)
          .Int("CaptionPosY", &T::CaptionPosY, &T::SetCaptionPosY)
          .Enum("CaptionAlignment", kAlignmentNames, &T::CaptionAlignment, &T::SetCaptionAlignment)
          .Enum("CaptionAnchor", kScaleUnitAnchorNames, &T::CaptionAnchor, &T::SetCaptionAnchor)
          .Color("ColorBackGnd", &T::ColorBackGnd, &T::SetColorBackGnd)
          .Color("ColorScale", &T::ColorScale, &T::SetColorScale)
          .Enum("ColorScheme", kColorSchemeNames, &T::ColorScheme, &T::SetColorScheme)
          .Object("DateFormat", [](T& s) -> DTLabelSettings& { return s.DateFormat(); })
          .Int("DecPlaces", &T::DecPlaces, &T::SetDecPlaces)
          .Enum("FrameStyle", kFrameStyleNames, &T::FrameStyle, &T::SetFrameStyle)
          .Enum("LabelType", kFigTypeNames, &T::LabelType, &T::SetLabelType)
          .Bool("Logarithmic", &T::Logarithmic, &T::SetLogarithmic)
          .Int("MarginTop", &T::MarginTop, &T::SetMarginTop)
          .Int("MarginBottom", &T::MarginBottom, &T::SetMarginBottom)
          .Int("MarginLeft", &T::MarginLeft, &T::SetMarginLeft)
          .Int("MarginRight", &T::MarginRight, &T::SetMarginRight)
          .Int("MinTicks", &T::MinTicks, &T::SetMinTicks)
          .Int("NumTicks", &T::NumTicks)
          .Float("RangeLow", &T::RangeLow, &T::SetRangeLow)
          .Float("RangeHigh", &T::RangeHigh, &T::SetRangeHigh)
          .Bool("ShortTicks", &T::ShortTicks, &T::SetShortTicks)
          .Bool("ShowBaseLine", &T::ShowBaseLine, &T::SetShowBaseLine)
          .String("ScaleInscript", &T::ScaleInscript, &T::SetScaleInscript)
          .Enum("ScaleType", kScaleTypeNames, &T::ScaleType, &T::SetScaleType)
          .Bool("Transparent", &T::Transparent, &T::SetTransparent)
          .String("UserTickText", &T::UserTickText, &T::SetUserTickText)
          .Event("OnScaleTickDrawn",
                 [](T& s) -> TScaleTickDrawnEvent& { return s.OnScaleTickDrawn; })
          .Event("OnAfterScaleRendered",
                 [](T& s) -> TScaleRenderedEvent& { return s.OnAfterScaleRendered; })
          .Event("OnBeforeScaleRendered",
                 [](T& s) -> TScaleRenderedEvent& { return s.OnBeforeScaleRendered; })
          .Build();
  return info;
}

namespace {
// Constructing this object during the dynamic initialisation of this file hands the built
// description to the class registry, so the class factory knows TScale without any call from
// elsewhere.
const ClassRegistration registration(TScale::StaticClassInfo());
}  // namespace

}  // namespace stavik
