// The published properties of a chart's cross hair.

#include "chart/cross_hair.h"
#include "platform/core/class_builder.h"

namespace stavik {

// Built once, on the first call, through a function-local static.
const ClassInfo& TCrossHair::StaticClassInfo() {
  using T = TCrossHair;
  // Layer and LineWid load through setters that clamp them, so a described 0 arrives as 1 in both.
  // LineType takes its names from the platform's pen style list.
  static const ClassInfo info =
      ClassBuilder<T>("TCrossHair", Persistent::StaticClassInfo())
          .Color("Color", &T::GetColor, &T::SetColor)
          .Int("Layer", &T::Layer, &T::SetLayer)
          .Enum("LineType", PenStyleNames(), &T::LineType, &T::SetLineType)
          .Int("LineWid", &T::LineWid, &T::SetLineWid)
          .Enum("Mode", kCrossHModeNames, &T::Mode, &T::SetMode)
          .Float("PosX", &T::PosX, &T::SetPosX)
          .Float("PosY", &T::PosY, &T::SetPosY)
          .Build();
  return info;
}

}  // namespace stavik
