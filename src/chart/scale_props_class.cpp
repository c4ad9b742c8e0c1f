// The published properties shared by both axes of a chart layer.

#include "chart/scale_props.h"
#include "platform/core/class_builder.h"

namespace stavik {

// Builds the description once, on the first call, as a function-local static derived from
// Persistent's; every later call returns that same object.
const ClassInfo& TScaleProps::StaticClassInfo() {
  using T = TScaleProps;
  // Each entry pairs a published name with a getter and a setter, so a value set through an entry
  // passes the setter's rules, such as the DecPlaces clamp. DateFormat and Font are published as
  // nested objects reached by reference. ScaleType is not listed here; the derived classes publish
  // it as ScaleLocation.
  static const ClassInfo info =
      ClassBuilder<T>("TScaleProps", Persistent::StaticClassInfo())
          .String("Caption", &T::Caption, &T::SetCaption)
          .Int("CaptionPosX", &T::CaptionPosX, &T::SetCaptionPosX)
          .Int("CaptionPosY", &T::CaptionPosY, &T::SetCaptionPosY)
          .Enum("CaptionAlignment", kAlignmentNames, &T::CaptionAlignment, &T::SetCaptionAlignment)
          .Enum("CaptionAnchor", kScaleUnitAnchorNames, &T::CaptionAnchor, &T::SetCaptionAnchor)
          .Color("ColorScale", &T::ColorScale, &T::SetColorScale)
          .Object("DateFormat", [](T& t) -> Persistent& { return t.DateFormat(); })
          .Int("DecPlaces", &T::DecPlaces, &T::SetDecPlaces)
          .Object("Font", [](T& t) -> Persistent& { return t.GetFont(); })
          .Enum("LabelType", kFigTypeNames, &T::LabelType, &T::SetLabelType)
          .Bool("Logarithmic", &T::Logarithmic, &T::SetLogarithmic)
          .Int("MinTicks", &T::MinTicks, &T::SetMinTicks)
          .Float("MinRange", &T::MinRange, &T::SetMinRange)
          .Float("RangeLow", &T::RangeLow, &T::SetRangeLow)
          .Float("RangeHigh", &T::RangeHigh, &T::SetRangeHigh)
          .Bool("ShortTicks", &T::ShortTicks, &T::SetShortTicks)
          .String("ScaleInscript", &T::ScaleInscript, &T::SetScaleInscript)
          .Int("ScalePos", &T::ScalePos, &T::SetScalePos)
          .String("UserTickText", &T::UserTickText, &T::SetUserTickText)
          .Bool("Visible", &T::Visible, &T::SetVisible)
          .Build();
  return info;
}

}  // namespace stavik
