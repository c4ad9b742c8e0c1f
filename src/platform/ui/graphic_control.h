#pragma once
// A control without a window of its own: no focus, no keys. It paints onto its parent's
// surface after the parent, so whatever the parent drew below it is still in the canvas (a
// transparent control can combine with it).

#include "platform/ui/control.h"

namespace stavik {

class GraphicControl : public Control {
  STAVIK_CLASS_INFO()

 public:
  explicit GraphicControl(Component* owner = nullptr) : Control(owner) {}
};

}  // namespace stavik
