// The published settings of a chart layer's vertical axis.

#include "chart/scale_props.h"
#include "platform/core/class_builder.h"

namespace stavik {

const ClassInfo& TScalePropsVert::StaticClassInfo() {
  using T = TScalePropsVert;
  static const ClassInfo info =
      ClassBuilder<T>("TScalePropsVert", TScaleProps::StaticClassInfo())
          .Enum("ScaleLocation", kScaleLocVertNames, &T::ScaleLocation, &T::SetScaleLocation)
          .Build();
  return info;
}

}  // namespace stavik
