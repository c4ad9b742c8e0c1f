#include "platform/gfx/canvas.h"

#include "platform/gfx/bitmap.h"

namespace stavik {

Canvas::Canvas(Bitmap& target) : target_(&target) {}

void Canvas::LineTo(int x, int y) {
  pen_pos_ = {x, y};
}
void Canvas::Polyline(std::span<const Point>) {}
void Canvas::Rectangle(int, int, int, int) {}
void Canvas::FillRect(const Rect&) {}
void Canvas::Ellipse(int, int, int, int) {}
void Canvas::Polygon(std::span<const Point>) {}
void Canvas::InvertRect(const Rect&) {}
void Canvas::SetPixel(int, int, Color) {}
Color Canvas::GetPixel(int, int) const {
  return kColorInvalid;
}
void Canvas::TextOut(int, int, std::string_view) {}
void Canvas::TextRect(const Rect&, int, int, std::string_view) {}
int Canvas::TextWidth(std::string_view) {
  return 0;
}
int Canvas::TextHeight(std::string_view) {
  return 0;
}
Size Canvas::TextExtent(std::string_view) {
  return {};
}
TextMetrics Canvas::GetTextMetrics() {
  return {};
}
void Canvas::Draw(int, int, const Bitmap&) {}
void Canvas::StretchDraw(const Rect&, const Bitmap&) {}
void Canvas::CopyRect(const Rect&, const Bitmap&, const Rect&) {}
void Canvas::DrawAnd(int, int, const Bitmap&) {}

Rect Canvas::ClipRect() const {
  return DeviceClip().Offset(-origin_.x, -origin_.y);
}
void Canvas::IntersectClipRect(const Rect& r) {
  clip_ = Intersect(DeviceClip(), r.Offset(origin_.x, origin_.y));
  has_clip_ = true;
}
void Canvas::ResetClip() {
  has_clip_ = false;
}

Rect Canvas::DeviceClip() const {
  const Rect bounds = target_->Bounds();
  return has_clip_ ? Intersect(bounds, clip_) : bounds;
}

CanvasState Canvas::SaveState() const {
  return {pen_, brush_, font_, pen_pos_, origin_, has_clip_, clip_};
}

void Canvas::RestoreState(const CanvasState& state) {
  pen_ = state.pen;
  brush_ = state.brush;
  font_ = state.font;
  pen_pos_ = state.pen_pos;
  origin_ = state.origin;
  has_clip_ = state.has_clip;
  clip_ = state.clip;
}

}  // namespace stavik
