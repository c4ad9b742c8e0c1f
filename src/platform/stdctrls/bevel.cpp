/*
 * Registers TBevel with the class registry, so window descriptions can set Shape and Style by the
 * names in the tables below. Paint turns Style into an ordered pair of the shadow and highlight
 * colours, and Shape decides what is drawn with that pair. The setters pass the new value to
 * SetAndInvalidate.
 */
#include "platform/stdctrls/bevel.h"

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/draw3d.h"

namespace stavik {
namespace {

constexpr EnumNames<TBevelShape> kShapeNames({
    {bsBox, "bsBox"},
    {bsFrame, "bsFrame"},
    {bsTopLine, "bsTopLine"},
    {bsBottomLine, "bsBottomLine"},
    {bsLeftLine, "bsLeftLine"},
    {bsRightLine, "bsRightLine"},
    {bsSpacer, "bsSpacer"},
});

constexpr EnumNames<TBevelStyle> kStyleNames({
    {bsLowered, "bsLowered"},
    {bsRaised, "bsRaised"},
});

}  // namespace

const ClassInfo& TBevel::StaticClassInfo() {
  static const ClassInfo info = ClassBuilder<TBevel>("TBevel", GraphicControl::StaticClassInfo())
                                    .Creatable()
                                    .Enum("Shape", kShapeNames, &TBevel::Shape, &TBevel::SetShape)
                                    .Enum("Style", kStyleNames, &TBevel::Style, &TBevel::SetStyle)
                                    .Build();
  return info;
}

namespace {
const ClassRegistration registration(TBevel::StaticClassInfo());
}  // namespace

TBevel::TBevel(Component* owner) : GraphicControl(owner) {
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
  SetAndInvalidate(shape_, shape);
}

void TBevel::SetStyle(TBevelStyle style) {
  SetAndInvalidate(style_, style);
}

void TBevel::Paint(Canvas& canvas) {
  // A lowered bevel has its shadow first (above, left) and its highlight second.
  const Color first = style_ == bsLowered ? kColorBtnShadow : kColorBtnHighlight;
  const Color second = style_ == bsLowered ? kColorBtnHighlight : kColorBtnShadow;
  const int w = Width();
  const int h = Height();
  // Each line is built from two adjacent one-pixel strips. The first colour always lies on the top
  // or left of the pair, so a lowered line looks cut into whichever edge it sits on.
  auto line = [&canvas](const Rect& r, Color color) {
    canvas.brush() = Brush{color, BrushStyle::kSolid};
    canvas.FillRect(r);
  };
  switch (shape_) {
    case bsBox:
      Frame3D(canvas, ClientRect(), first, second, 1);
      break;
    case bsFrame:
      // Two offset rings: the second colour one pixel down and right, the first on top.
      Frame3D(canvas, {1, 1, w, h}, second, second, 1);
      Frame3D(canvas, {0, 0, w - 1, h - 1}, first, first, 1);
      break;
    case bsTopLine:
      line({0, 0, w, 1}, first);
      line({0, 1, w, 2}, second);
      break;
    case bsBottomLine:
      // With h = 50 this fills rows 48 and 49, with the first colour above the second.
      line({0, h - 2, w, h - 1}, first);
      line({0, h - 1, w, h}, second);
      break;
    case bsLeftLine:
      line({0, 0, 1, h}, first);
      line({1, 0, 2, h}, second);
      break;
    case bsRightLine:
      line({w - 2, 0, w - 1, h}, first);
      line({w - 1, 0, w, h}, second);
      break;
    case bsSpacer:
      // bsSpacer paints nothing at all.
      break;
  }
}

}  // namespace stavik
