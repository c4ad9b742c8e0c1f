#pragma once
// Drawing onto a bitmap with a pen, a brush and a font.
//
// Raster conventions: a line from A to B sets A but not B; Rectangle, Ellipse, FillRect and
// InvertRect cover x1 <= x < x2, y1 <= y < y2 (right and bottom exclusive); shapes draw their
// inside with the brush and their outline with the pen, and either may be clear. Text is placed
// by its top-left corner; with a solid brush its cell is filled with the brush colour first.
//
// Controls paint their children through one canvas: the origin is the bitmap position of the
// logical point (0, 0), and everything is clipped to the clip rectangle (kept in bitmap
// coordinates, reported in logical ones) and to the bitmap. SaveState / RestoreState bracket a
// child's painting. Any coordinates are safe: shapes far outside the bitmap (e.g. +-30000)
// are clipped before they are rasterised.

#include <span>
#include <string_view>

#include "platform/gfx/brush.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/pen.h"

namespace stavik {

class Bitmap;

// What GetPixel reports for a point outside the bitmap or the clip rectangle.
constexpr Color kColorInvalid = 0xFFFFFFFFu;

// Vertical metrics of a font, in pixels. height = ascent + descent is the value TextHeight
// reports for every text; internal_leading = height - em size.
struct TextMetrics {
  int ascent = 0;
  int descent = 0;
  int height = 0;
  int internal_leading = 0;
  int average_char_width = 0;
};

struct CanvasState;

class Canvas {
 public:
  explicit Canvas(Bitmap& target);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Bitmap& Target() { return *target_; }

  Pen& pen() { return pen_; }
  const Pen& pen() const { return pen_; }
  Brush& brush() { return brush_; }
  const Brush& brush() const { return brush_; }
  Font& font() { return font_; }
  const Font& font() const { return font_; }

  // Lines.
  Point PenPos() const { return pen_pos_; }
  void SetPenPos(Point p) { pen_pos_ = p; }
  void MoveTo(int x, int y) { pen_pos_ = {x, y}; }
  // Draws from the pen position to (x, y), end point excluded, and moves the pen there.
  void LineTo(int x, int y);
  // Connected lines through the points; the last point is excluded like LineTo's. The pen
  // position is not changed.
  void Polyline(std::span<const Point> points);

  // Shapes.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  // Fills with the brush only (nothing with a clear brush).
  void FillRect(const Rect& r);
  // The ellipse inscribed in the rectangle.
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const Rect& r) { Ellipse(r.left, r.top, r.right, r.bottom); }
  // A closed polygon: inside with the brush (even-odd rule), outline with the pen.
  void Polygon(std::span<const Point> points);
  // Inverts every colour bit of the pixels in the rectangle.
  void InvertRect(const Rect& r);

  // Pixels.
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;

  // Text (Windows-1252). A line feed is drawn as an ordinary character; split lines first.
  // TextOut moves the pen position to the end of the text.
  void TextOut(int x, int y, std::string_view text);
  // Like TextOut, but clipped to `clip`; a solid brush fills all of `clip`.
  void TextRect(const Rect& clip, int x, int y, std::string_view text);
  int TextWidth(std::string_view text);
  // The font's cell height, the same for every text (also for an empty one).
  int TextHeight(std::string_view text);
  Size TextExtent(std::string_view text);
  TextMetrics GetTextMetrics();

  // Bitmaps. The source may be this canvas's own bitmap.
  void Draw(int x, int y, const Bitmap& source);
  void StretchDraw(const Rect& dest, const Bitmap& source);
  // Copies `source_rect` of the source into `dest`, stretched when the sizes differ.
  void CopyRect(const Rect& dest, const Bitmap& source, const Rect& source_rect);
  // Combines the source with the pixels below by bitwise AND: white source pixels leave the
  // surface as it is, black ones make it black.
  void DrawAnd(int x, int y, const Bitmap& source);

  // Origin and clipping.
  Point Origin() const { return origin_; }
  void SetOrigin(Point origin);
  void OffsetOrigin(int dx, int dy);
  // The clip rectangle in logical coordinates (the whole bitmap when none is set).
  Rect ClipRect() const;
  // Narrows the clip rectangle to its common part with `r` (logical coordinates).
  void IntersectClipRect(const Rect& r);
  void ResetClip();

  CanvasState SaveState() const;
  void RestoreState(const CanvasState& state);

 private:
  friend class Bitmap;

  // The clip rectangle in bitmap coordinates, limited to the bitmap.
  Rect DeviceClip() const;
  // Logical to bitmap coordinates. Coordinates are first limited to +-2^28, far beyond any
  // bitmap, so that no later sum can overflow.
  Point ToDevice(Point p) const;
  Rect ToDeviceRect(const Rect& r) const;
  // Draws the text with its top-left corner at `at` (bitmap coordinates), within `clip`;
  // returns its width.
  int DrawText(Point at, std::string_view text, const Rect& clip);

  Bitmap* target_;
  Pen pen_;
  Brush brush_;
  Font font_;
  Point pen_pos_;
  Point origin_;
  bool has_clip_ = false;
  Rect clip_;  // bitmap coordinates; meaningful only when has_clip_
};

// Everything SaveState records: pen, brush, font, pen position, origin and clip.
struct CanvasState {
  Pen pen;
  Brush brush;
  Font font;
  Point pen_pos;
  Point origin;
  bool has_clip = false;
  Rect clip;
};

// Saves the canvas state and restores it when the scope ends, also when the drawing in between
// throws (a paint handler of the user, say), so the next drawing starts from a known state.
class CanvasStateGuard {
 public:
  explicit CanvasStateGuard(Canvas& canvas) : canvas_(canvas), state_(canvas.SaveState()) {}
  ~CanvasStateGuard() { canvas_.RestoreState(state_); }
  CanvasStateGuard(const CanvasStateGuard&) = delete;
  CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

 private:
  Canvas& canvas_;
  CanvasState state_;
};

}  // namespace stavik
