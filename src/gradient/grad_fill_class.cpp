// The published properties and events of the gradient panel, in the order window descriptions
// list them, and its registration with the class factory.

#include "gradient/grad_fill.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/enum_names.h"

namespace stavik {

namespace {

constexpr EnumNames<TGradType> kGradTypeNames({
    {gtHoriz, "gtHoriz"},
    {gtVert, "gtVert"},
    {gtMidBandHoriz, "gtMidBandHoriz"},
    {gtMidBandVert, "gtMidBandVert"},
    {gtEllipticFull, "gtEllipticFull"},
    {gtEllipticFit, "gtEllipticFit"},
    {gtRadial, "gtRadial"},
    {gtDiagGrid, "gtDiagGrid"},
    {gtRect, "gtRect"},
});

constexpr EnumNames<TGridMode> kGridModeNames({
    {gmNone, "gmNone"},
    {gmHoriz, "gmHoriz"},
    {gmVert, "gmVert"},
    {gmBoth, "gmBoth"},
});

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
          .Enum("FillType", kGradTypeNames, &T::FillType, &T::SetFillType)
          .Enum("FrameStyle", kFrameStyleNames, &T::FrameStyle, &T::SetFrameStyle)
          .Color("GridColor", &T::GridColor, &T::SetGridColor)
          .Enum("GridMode", kGridModeNames, &T::GridMode, &T::SetGridMode)
          .Int("NrColors", &T::NrColors, &T::SetNrColors)
          .Event("OnPaint", [](T& c) -> NotifyEvent& { return c.OnPaint; })
          .Build();
  return info;
}

namespace {
const ClassRegistration registration(TGradFill::StaticClassInfo());
}  // namespace

}  // namespace stavik
