// The published properties of a chart's text label.

#include "chart/text_label.h"
#include "platform/core/class_builder.h"

namespace stavik {

// The base class publishes nothing of its own; it is only registered under its name, derived from
// Persistent's description.
const ClassInfo& TCustomTextLabel::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TCustomTextLabel>("TCustomTextLabel", Persistent::StaticClassInfo()).Build();
  return info;
}

// TTextLabel publishes every label setting. The entries name TCustomTextLabel members because the
// getters and setters are declared there. Each value set through an entry goes through its setter,
// so Layer and the shadow offsets keep their limits.
const ClassInfo& TTextLabel::StaticClassInfo() {
  using T = TCustomTextLabel;
  // Built once, on the first call, as a function-local static; every later call returns the same
  // description.
  static const ClassInfo info =
      ClassBuilder<T>("TTextLabel", TCustomTextLabel::StaticClassInfo())
          .Enum("Alignment", kAlignmentNames, &T::Alignment, &T::SetAlignment)
          .Enum("AttachToData", kTxtLblAttachModeNames, &T::AttachToData, &T::SetAttachToData)
          .String("Caption", &T::Caption, &T::SetCaption)
          .Color("ColorBkg", &T::ColorBkg, &T::SetColorBkg)
          .Color("ColorBorder", &T::ColorBorder, &T::SetColorBorder)
          .Color("ColorShadow", &T::ColorShadow, &T::SetColorShadow)
          .Object("Font", [](T& t) -> Persistent& { return t.GetFont(); })
          .Int("Layer", &T::Layer, &T::SetLayer)
          .Enum("Mode", kTxtLblModeNames, &T::Mode, &T::SetMode)
          .Float("PosX", &T::PosX, &T::SetPosX)
          .Float("PosY", &T::PosY, &T::SetPosY)
          .Int("ShadowDx", &T::ShadowDx, &T::SetShadowDx)
          .Int("ShadowDy", &T::ShadowDy, &T::SetShadowDy)
          .Bool("Transparent", &T::Transparent, &T::SetTransparent)
          .Enum("VerticalAlignment", kVerticalAlignmentNames, &T::VerticalAlignment,
                &T::SetVerticalAlignment)
          .Bool("Visible", &T::Visible, &T::SetVisible)
          .Build();
  return info;
}

}  // namespace stavik
