/*
 * Setters pass each new value to SetAndInvalidate, and every paint re-renders the whole picture
 * into an off-screen bitmap that is then copied to the canvas.
 */
#include "gradient/grad_fill.h"

#include <algorithm>

#include "platform/gfx/canvas.h"

namespace stavik {

TGradFill::TGradFill(Component* owner) : GraphicControl(owner) {
  SetBounds(Left(), Top(), 121, 121);
}

void TGradFill::SetColorFlipped(bool flipped) {
  SetAndInvalidate(flipped_, flipped);
}

void TGradFill::SetColorFirst(stavik::Color color) {
  // While flipped, the shown first colour is color_b_, so the write goes there.
  SetAndInvalidate(flipped_ ? color_b_ : color_a_, color);
}

void TGradFill::SetColorLast(stavik::Color color) {
  SetAndInvalidate(flipped_ ? color_a_ : color_b_, color);
}

void TGradFill::SetNrColors(int count) {
  SetAndInvalidate(nr_colors_, std::clamp(count, kMinColors, kMaxColors));
}

void TGradFill::Paint(Canvas& canvas) {
  // RenderGradient draws at the bitmap's size, so the bitmap must match the control first.
  picture_.SetSize(Width(), Height());
  RenderGradient(picture_);
  canvas.Draw(0, 0, picture_);
  OnPaint(this);
}

}  // namespace stavik
