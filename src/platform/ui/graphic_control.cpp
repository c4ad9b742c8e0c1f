/*
 * Registers TGraphicControl as a class derived from Control, adding no published properties.
 */
#include "platform/ui/graphic_control.h"

#include "platform/core/class_builder.h"

namespace stavik {

const ClassInfo& GraphicControl::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<GraphicControl>("TGraphicControl", Control::StaticClassInfo()).Build();
  return info;
}

}  // namespace stavik
