// The published settings of a chart layer's horizontal axis.

#include "chart/scale_props.h"
#include "platform/core/class_builder.h"

namespace stavik {

const ClassInfo& TScalePropsHoriz::StaticClassInfo() {
  using T = TScalePropsHoriz;
  static const ClassInfo info =
      ClassBuilder<T>("TScalePropsHoriz", TScaleProps::StaticClassInfo())
          .Enum("ScaleLocation", kScaleLocHorizNames, &T::ScaleLocation, &T::SetScaleLocation)
          .Build();
  return info;
}

}  // namespace stavik
