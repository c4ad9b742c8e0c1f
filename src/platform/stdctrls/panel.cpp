/*
 * Draws and configures a windowed container whose painting works inward: each bevel or border step
 * draws a frame on the current rectangle and returns the smaller rectangle inside it, and the
 * caption goes in what is left. The setters store a property and request a repaint. FaceRect
 * repeats the same inset arithmetic without drawing, so it and Paint must change together. The
 * class info built here lets descriptions set these properties by name.
 */
#include "platform/stdctrls/panel.h"

#include <algorithm>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/draw3d.h"
#include "platform/stdctrls/text_layout.h"

namespace stavik {
namespace {

// Maps each bevel value to the name a description uses for it; BevelInner and BevelOuter share
// this table.
constexpr EnumNames<TPanelBevel> kBevelNames({
    {bvNone, "bvNone"},
    {bvLowered, "bvLowered"},
    {bvRaised, "bvRaised"},
    {bvSpace, "bvSpace"},
});

// Draws one bevel on r and returns the rectangle left inside it. bvSpace draws a frame in the face
// colour on both sides, so it takes up room without showing an edge.
Rect DrawBevel(Canvas& canvas, const Rect& r, TPanelBevel bevel, int width, Color face) {
  switch (bevel) {
    case bvNone:
      return r;
    case bvLowered:
      return LoweredFrame(canvas, r, width);
    case bvRaised:
      return RaisedFrame(canvas, r, width);
    case bvSpace:
      return Frame3D(canvas, r, face, face, width);
  }
  // Reached only for a value outside the enum; nothing is drawn and r comes back unchanged.
  return r;
}

}  // namespace

const ClassInfo& TPanel::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TPanel>("TPanel", WinControl::StaticClassInfo())
          .Creatable()
          .Enum("Alignment", kAlignmentNames, &TPanel::Alignment, &TPanel::SetAlignment)
          .Enum("BevelInner", kBevelNames, &TPanel::BevelInner, &TPanel::SetBevelInner)
          .Enum("BevelOuter", kBevelNames, &TPanel::BevelOuter, &TPanel::SetBevelOuter)
          .Int("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)
          .Int("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth)
          .String("Caption", &TPanel::Caption, &TPanel::SetCaption)
          .Build();
  return info;
}

namespace {
// Registers the class info during static initialization, before any description is read.
const ClassRegistration registration(TPanel::StaticClassInfo());
}  // namespace

TPanel::TPanel(Component* owner) : WinControl(owner) {
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  SetAndInvalidate(bevel_inner_, bevel);
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  SetAndInvalidate(bevel_outer_, bevel);
}

void TPanel::SetBevelWidth(int width) {
  width = std::max(width, 1);
  SetAndInvalidate(bevel_width_, width);
}

void TPanel::SetBorderWidth(int width) {
  width = std::max(width, 0);
  SetAndInvalidate(border_width_, width);
}

void TPanel::SetAlignment(TAlignment alignment) {
  SetAndInvalidate(alignment_, alignment);
}

Rect TPanel::FaceRect() const {
  int inset = border_width_;
  // A bevel takes room only when it is not bvNone, matching Paint, where DrawBevel returns the
  // rectangle unchanged for bvNone. For example, a border of 2, both bevels of width 1 and a 185
  // by 41 client area give an inset of 4 and the face {4, 4, 181, 37}.
  if (bevel_outer_ != bvNone) inset += bevel_width_;
  if (bevel_inner_ != bvNone) inset += bevel_width_;
  Rect r = ClientRect();
  // The max keeps right and bottom from crossing left and top when the insets exceed half the
  // size, so a tiny panel yields an empty rectangle rather than an inverted one.
  return {r.left + inset, r.top + inset, std::max(r.left + inset, r.right - inset),
          std::max(r.top + inset, r.bottom - inset)};
}

void TPanel::Paint(Canvas& canvas) {
  WinControl::Paint(canvas);
  const Color face = GetColor();
  Rect r = DrawBevel(canvas, ClientRect(), bevel_outer_, bevel_width_, face);
  // The border ring is drawn in the face colour on both sides, between the outer and the inner
  // bevel.
  r = Frame3D(canvas, r, face, face, border_width_);
  r = DrawBevel(canvas, r, bevel_inner_, bevel_width_, face);
  // Once the bevels and border leave no face, nothing fits, so the caption is skipped.
  if (Caption().empty() || r.IsEmpty()) return;
  TextBoxStyle style;
  style.align = alignment_;
  style.layout = tlCenter;
  style.enabled = IsEnabledInTree();
  // The caption keeps a small margin from the bevels, as on the classic desktop.
  const Rect text_box{r.left + 1, r.top, r.right - 1, r.bottom};
  DrawCaption(canvas, text_box, Caption(), style);
}

}  // namespace stavik
