/*
 * Draws on a bitmap through logical coordinates. Each call limits its points to plus or minus
 * 2^28, adds the origin, and builds a RasterTarget from the clip, the resolved colour and the pen
 * mode, then hands the shape to the raster routines. The clip is kept in bitmap coordinates and is
 * intersected with the bitmap bounds each time it is read, so ResetClip only has to drop the flag.
 * Pen, brush, font, pen position, origin and clip are the state every drawing call reads, and
 * SaveState and RestoreState copy all of them together. Bitmaps are drawn through a nearest-pixel
 * scaler, except unscaled Draw from another bitmap, which copies whole rows.
 */
#include "platform/gfx/canvas.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/raster.h"

namespace stavik {

Canvas::Canvas(Bitmap& target) : target_(&target) {}

// ---- Coordinates and clipping ----

namespace {

// 1 << 28 is 268435456, so the sum of two limited values is at most 2^29, well inside int: origin
// plus point cannot overflow.
constexpr int kCoordinateLimit = 1 << 28;

int Limit(int value) {
  return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}
Point Limit(Point p) {
  return {Limit(p.x), Limit(p.y)};
}

}  // namespace

void Canvas::SetOrigin(Point origin) {
  origin_ = Limit(origin);
}

void Canvas::OffsetOrigin(int dx, int dy) {
  // dx is limited before the add, so the already-limited origin plus it stays within 2^29, and the
  // sum is limited again; origin.x = 2^28 with dx = 5 stays 2^28.
  origin_ = {Limit(origin_.x + Limit(dx)), Limit(origin_.y + Limit(dy))};
}

Point Canvas::ToDevice(Point p) const {
  const Point limited = Limit(p);
  return {limited.x + origin_.x, limited.y + origin_.y};
}

Rect Canvas::ToDeviceRect(const Rect& r) const {
  const Point top_left = ToDevice({r.left, r.top});
  const Point bottom_right = ToDevice({r.right, r.bottom});
  return Rect{top_left.x, top_left.y, bottom_right.x, bottom_right.y}.Normalized();
}

Rect Canvas::DeviceClip() const {
  const Rect bounds = target_->Bounds();
  return has_clip_ ? Intersect(bounds, clip_) : bounds;
}

Rect Canvas::ClipRect() const {
  Rect clip = DeviceClip();
  // An empty clip is reported as the zero rectangle before the shift, so callers get an empty
  // rectangle at minus the origin whatever corners Intersect produced.
  if (clip.IsEmpty()) clip = {0, 0, 0, 0};
  return clip.Offset(-origin_.x, -origin_.y);
}

void Canvas::IntersectClipRect(const Rect& r) {
  // Intersecting with DeviceClip rather than clip_ means the first call starts from the whole
  // bitmap, and each later call can only narrow the clip.
  clip_ = Intersect(DeviceClip(), ToDeviceRect(r));
  has_clip_ = true;
}

void Canvas::ResetClip() {
  has_clip_ = false;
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

namespace {

// Wider pens draw this wide: their cost grows with the square of the width.
constexpr int kMaxPenWidth = 1000;

LinePen LinePenOf(const Pen& pen) {
  // A width of 0 or less draws 1 pixel wide, and anything above 1000 draws 1000 wide.
  return {pen.style, std::clamp(pen.width, 1, kMaxPenWidth)};
}

}  // namespace

// ---- Lines ----

void Canvas::LineTo(int x, int y) {
  RasterTarget target{*target_, DeviceClip(), ResolveColor(pen_.color), pen_.mode};
  // Each LineTo starts its own phase at 0, so the pattern restarts on every call.
  int phase = 0;
  DrawLine(target, LinePenOf(pen_), ToDevice(pen_pos_), ToDevice({x, y}), phase);
  pen_pos_ = {x, y};
}

void Canvas::Polyline(std::span<const Point> points) {
  // Fewer than two points make no segment, and a clear pen draws nothing.
  if (points.size() < 2 || pen_.style == PenStyle::kClear) return;
  RasterTarget target{*target_, DeviceClip(), ResolveColor(pen_.color), pen_.mode};
  // One phase variable is passed to every segment, so the pattern runs on across the joins.
  int phase = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    DrawLine(target, LinePenOf(pen_), ToDevice(points[i]), ToDevice(points[i + 1]), phase);
  }
}

// ---- Shapes ----

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Rect box = ToDeviceRect(Rect{x1, y1, x2, y2});
  if (box.IsEmpty()) return;
  const Rect clip = DeviceClip();
  const bool has_outline = pen_.style != PenStyle::kClear;
  // The fill uses the pen mode, unlike FillRect, which always copies.
  RasterTarget fill{*target_, clip, ResolveColor(brush_.color), pen_.mode};
  if (!has_outline) {
    // Without an outline the brush covers the whole rectangle.
    if (brush_.style == BrushStyle::kSolid) FillRectangle(fill, box);
    return;
  }
  RasterTarget outline{*target_, clip, ResolveColor(pen_.color), pen_.mode};
  if (brush_.style == BrushStyle::kSolid) {
    // The fill is inset by one pixel on each side so the outline covers its edge; a box of
    // {0,0,10,10} fills {1,1,9,9}.
    FillRectangle(fill, {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1});
  }
  // With a width or height of 2 or less the inset fill is empty, and the outline alone covers the
  // whole box.
  if (box.Width() <= 2 || box.Height() <= 2) {
    // All outline, no inside.
    FillRectangle(outline, box);
    return;
  }
  // A thin solid pen becomes four strips: the top and bottom rows at full width, then the side
  // columns without the corner rows, so each pixel is set once, which matters for modes such as
  // kNot.
  if (pen_.width <= 1 && pen_.style == PenStyle::kSolid) {
    FillSpan(outline, box.top, box.left, box.right);
    FillSpan(outline, box.bottom - 1, box.left, box.right);
    FillRectangle(outline, {box.left, box.top + 1, box.left + 1, box.bottom - 1});
    FillRectangle(outline, {box.right - 1, box.top + 1, box.right, box.bottom - 1});
    return;
  }
  // Patterned and wide outlines follow the path through the corner pixels.
  const Point corners[5] = {{box.left, box.top},
                            {box.right - 1, box.top},
                            {box.right - 1, box.bottom - 1},
                            {box.left, box.bottom - 1},
                            {box.left, box.top}};
  // The corners are right - 1 and bottom - 1 because the box edges are exclusive; each segment
  // leaves out its end point, which the next segment starts at, and the fifth corner closes the
  // path.
  int phase = 0;
  for (int i = 0; i < 4; ++i) {
    DrawLine(outline, LinePenOf(pen_), corners[i], corners[i + 1], phase);
  }
}

void Canvas::FillRect(const Rect& r) {
  if (brush_.style == BrushStyle::kClear) return;
  // FillRect ignores the pen mode and always copies the brush colour.
  RasterTarget fill{*target_, DeviceClip(), ResolveColor(brush_.color), PenMode::kCopy};
  FillRectangle(fill, ToDeviceRect(r));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  const Rect box = ToDeviceRect(Rect{x1, y1, x2, y2});
  const Rect clip = DeviceClip();
  RasterTarget fill{*target_, clip, ResolveColor(brush_.color), pen_.mode};
  RasterTarget outline{*target_, clip, ResolveColor(pen_.color), pen_.mode};
  const bool has_fill = brush_.style == BrushStyle::kSolid;
  // Dashed outlines of ellipses are drawn solid; nothing here uses them.
  const bool has_outline = pen_.style != PenStyle::kClear;
  // A null target stands for no fill or no outline, and the width is the clamped pen width.
  DrawEllipse(box, has_fill ? &fill : nullptr, has_outline ? &outline : nullptr,
              LinePenOf(pen_).width);
}

void Canvas::Polygon(std::span<const Point> points) {
  if (points.empty()) return;
  // The points are converted to device coordinates once, because the fill and every outline
  // segment use them.
  std::vector<Point> shifted(points.begin(), points.end());
  for (Point& p : shifted) p = ToDevice(p);
  const Rect clip = DeviceClip();
  if (brush_.style == BrushStyle::kSolid) {
    RasterTarget fill{*target_, clip, ResolveColor(brush_.color), pen_.mode};
    FillPolygon(fill, shifted);
  }
  if (pen_.style == PenStyle::kClear) return;
  RasterTarget outline{*target_, clip, ResolveColor(pen_.color), pen_.mode};
  int phase = 0;
  for (std::size_t i = 0; i < shifted.size(); ++i) {
    // The modulo joins the last point back to the first.
    DrawLine(outline, LinePenOf(pen_), shifted[i], shifted[(i + 1) % shifted.size()], phase);
  }
  // A single point gives only a zero-length segment from itself to itself, so its pixel is plotted
  // directly.
  if (shifted.size() == 1) PlotPixel(outline, shifted[0].x, shifted[0].y);
}

void Canvas::InvertRect(const Rect& r) {
  // The colour 0 is passed only to fill the target; kNot flips every bit of each pixel.
  RasterTarget invert{*target_, DeviceClip(), 0, PenMode::kNot};
  FillRectangle(invert, ToDeviceRect(r));
}

// ---- Pixels ----

void Canvas::SetPixel(int x, int y, Color color) {
  RasterTarget target{*target_, DeviceClip(), ResolveColor(color), PenMode::kCopy};
  const Point p = ToDevice({x, y});
  PlotPixel(target, p.x, p.y);
}

Color Canvas::GetPixel(int x, int y) const {
  const Point p = ToDevice({x, y});
  // Points outside the clip, not only those outside the bitmap, report kColorInvalid.
  if (!DeviceClip().Contains(p)) return kColorInvalid;
  return target_->Row(p.y)[p.x];
}

// ---- Bitmaps ----

namespace {

// Copies `from` (inside `source`) into `to` (bitmap coordinates of the target), stretching by
// nearest pixel centres, writing only within `clip`, combining by `combine`.
template <typename Combine>
void BlitScaled(Bitmap& target, const Rect& clip, const Rect& to, const Bitmap& source,
                const Rect& from, Combine combine) {
  if (to.IsEmpty() || from.IsEmpty() || source.IsEmpty()) return;
  // Only the part of the destination inside the clip is visited, so x - to.left and y - to.top are
  // never negative below.
  const Rect area = Intersect(to, clip);
  if (area.IsEmpty()) return;
  // Reading from a copy keeps drawing a bitmap onto itself well defined.
  const Bitmap* pixels = &source;
  Bitmap copy;
  // When source and target are the same bitmap, rows read later would already be overwritten, so
  // the pixels are read from a full copy.
  if (&source == &target) {
    copy = source;
    pixels = &copy;
  }
  // The source column for each destination column is worked out once and reused by every row.
  std::vector<int> columns(std::size_t(area.Width()));
  for (int x = area.left; x < area.right; ++x) {
    // Sampling is at pixel centres: offset = floor((2(x - to.left) + 1) * from width / (2 * to
    // width)). For a destination 4 wide and a source 2 wide, this gives 2/8, 6/8, 10/8 and 14/8,
    // which are 0, 0, 1 and 1. It is done in 64-bit so large sizes cannot overflow.
    const std::int64_t offset =
        ((2 * std::int64_t(x - to.left) + 1) * from.Width()) / (2 * std::int64_t(to.Width()));
    columns[std::size_t(x - area.left)] =
        std::clamp<int>(from.left + int(offset), 0, source.Width() - 1);
  }
  for (int y = area.top; y < area.bottom; ++y) {
    const std::int64_t offset =
        ((2 * std::int64_t(y - to.top) + 1) * from.Height()) / (2 * std::int64_t(to.Height()));
    const int source_y = std::clamp<int>(from.top + int(offset), 0, source.Height() - 1);
    const Color* in = pixels->Row(source_y);
    Color* out = target.Row(y);
    for (int x = area.left; x < area.right; ++x) {
      out[x] = combine(in[columns[std::size_t(x - area.left)]], out[x]);
    }
  }
}

}  // namespace

void Canvas::Draw(int x, int y, const Bitmap& source) {
  const Point at = ToDevice({x, y});
  const Rect to{at.x, at.y, at.x + source.Width(), at.y + source.Height()};
  // Drawing a bitmap onto itself goes through BlitScaled at equal sizes, which reads from a copy.
  if (&source == target_) {  // BlitScaled reads from a copy
    BlitScaled(*target_, DeviceClip(), to, source, source.Bounds(),
               [](Color in, Color) { return in; });
    return;
  }
  // Unscaled: whole rows at a time (charts and screenshots copy large pictures several times).
  const Rect area = Intersect(to, DeviceClip());
  if (area.IsEmpty()) return;
  const auto width = std::size_t(area.Width());
  for (int row = area.top; row < area.bottom; ++row) {
    Color* out = target_->Row(row) + area.left;
    if (source.HasPixels())
      std::copy_n(source.Row(row - to.top) + (area.left - to.left), width, out);
    else
      std::fill_n(out, width, kColorWhite);  // a picture never drawn on is white
  }
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& source) {
  // The whole source is stretched into dest, which is converted from logical coordinates; no clip
  // is applied to the source.
  CopyRect(dest, source, source.Bounds());
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& source, const Rect& source_rect) {
  // The source rectangle is in the source bitmap's own coordinates and is not shifted by the
  // origin, while dest is.
  BlitScaled(*target_, DeviceClip(), ToDeviceRect(dest), source, source_rect.Normalized(),
             [](Color in, Color) { return in; });
}

void Canvas::DrawAnd(int x, int y, const Bitmap& source) {
  const Point at = ToDevice({x, y});
  const Rect dest{at.x, at.y, at.x + source.Width(), at.y + source.Height()};
  // The bitmap is combined at 1:1 size through the same nearest-pixel path, with the colours
  // ANDed.
  BlitScaled(*target_, DeviceClip(), dest, source, source.Bounds(),
             [](Color in, Color out) { return in & out; });
}

}  // namespace stavik
