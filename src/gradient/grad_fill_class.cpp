// The published properties and events of the gradient panel, in the order window descriptions
// list them, and its registration with the class factory.

#include "gradient/grad_fill.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"

namespace stavik {

namespace {

std::vector<std::string> GradTypeNames() {
  return {"gtHoriz",       "gtVert",   "gtMidBandHoriz", "gtMidBandVert", "gtEllipticFull",
          "gtEllipticFit", "gtRadial", "gtDiagGrid",     "gtRect"};
}
std::vector<std::string> FrameStyleNames() {
  return {"fsNone", "fsSimple", "fsLowered", "fsRaised", "fsEmbossed", "fsEngraved"};
}
std::vector<std::string> GridModeNames() {
  return {"gmNone", "gmHoriz", "gmVert", "gmBoth"};
}

}  // namespace

// ColorFlipped comes before the two colours, so a description stores the colours as shown.
const ClassInfo& TGradFill::StaticClassInfo() {
  using T = TGradFill;
  static const ClassInfo info =
      ClassBuilder<T>("TGradFill", GraphicControl::StaticClassInfo())
          .Creatable()
          .Bool("ColorFlipped", &T::ColorFlipped, &T::SetColorFlipped)
          .Color("ColorFirst", &T::ColorFirst, &T::SetColorFirst)
          .Color("ColorLast", &T::ColorLast, &T::SetColorLast)
          .Enum("FillType", GradTypeNames(), &T::FillType, &T::SetFillType)
          .Enum("FrameStyle", FrameStyleNames(), &T::FrameStyle, &T::SetFrameStyle)
          .Color("GridColor", &T::GridColor, &T::SetGridColor)
          .Enum("GridMode", GridModeNames(), &T::GridMode, &T::SetGridMode)
          .Int("NrColors", &T::NrColors, &T::SetNrColors)
          .Event("OnPaint", [](T& c) -> NotifyEvent& { return c.OnPaint; })
          .Build();
  return info;
}

void RegisterGradFill() {
  RegisterComponentClass(TGradFill::StaticClassInfo());
}

}  // namespace stavik
