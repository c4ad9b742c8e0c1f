// The published properties of a chart's plot background.

#include "chart/bakgnd_img.h"
#include "platform/core/class_builder.h"

namespace stavik {

// Built once, on the first call, through a function-local static, and returned by reference after
// that.
const ClassInfo& TBakGndImg::StaticClassInfo() {
  using T = TBakGndImg;
  // Each property pairs a getter with a setter, so a loaded value goes through the setter: Name is
  // stripped of its path and every value raises OnChange. The enum tables come from chart_enums.h.
  static const ClassInfo info =
      ClassBuilder<T>("TBakGndImg", Persistent::StaticClassInfo())
          .Float("AreaBottom", &T::AreaBottom, &T::SetAreaBottom)
          .Color("AreaColor", &T::AreaColor, &T::SetAreaColor)
          .Float("AreaLeft", &T::AreaLeft, &T::SetAreaLeft)
          .Enum("AreaMode", kBGAreaModeNames, &T::AreaMode, &T::SetAreaMode)
          .Float("AreaRight", &T::AreaRight, &T::SetAreaRight)
          .Float("AreaTop", &T::AreaTop, &T::SetAreaTop)
          .Enum("FillMode", kBkgFillNames, &T::FillMode, &T::SetFillMode)
          .Bool("IncludePath", &T::IncludePath, &T::SetIncludePath)
          .String("Name", &T::Name, &T::SetName)
          .Build();
  return info;
}

}  // namespace stavik
