// Painting: the full paint (frame, caption, axes, plot), the quick redraw of the plot alone,
// the plot background and the display list.

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/rchart.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/color.h"
#include "platform/gfx/image_file.h"

namespace stavik {

// ---- Full paint and quick redraw ----

void TCustomRChart::Paint(Canvas& canvas) {
  if (IsLoading()) return;
  // While settings are being changed in bulk the last complete picture stays on the screen.
  if (suspend_paint_ == 0) PaintFull();
  // frame_bitmap_ holds the whole control picture, with the plot already copied in, so one Draw at
  // the origin shows it all. The rubber band goes straight onto the screen canvas afterwards, so
  // it never enters the cached bitmap.
  canvas.Draw(0, 0, frame_bitmap_);
  DrawRubberBand(canvas);
}

// The order of steps matters. Pending drawing comes first. The frame comes next, since it resizes
// its bitmap and refreshes the transforms. Then the plot bitmap is drawn and copied into the
// frame, and the crosshairs go on top.
void TCustomRChart::PaintFull() {
  DrawPending();  // before the frame, in case the drawing moves the range
  PaintFrame();
  Canvas& plot = plot_bitmap_.GetCanvas();
  PaintPlotBackground(plot, 0, 0);
  RenderData(plot, 0, 0, false, false);
  Canvas& frame = frame_bitmap_.GetCanvas();
  // The plot bitmap's pixel (0, 0) lands at (margin_left_, margin_top_) in the frame.
  frame.Draw(margin_left_, margin_top_, plot_bitmap_);
  // Offset 0 draws the crosshairs in frame coordinates. PaintQuick draws the same crosshairs into
  // the plot bitmap by passing the negated margins.
  DrawCrossHairs(frame, 0, 0);
}

// Redraws only the plot bitmap. The frame, caption and axes are not repainted, and frame_bitmap_
// is not touched here.
void TCustomRChart::PaintQuick() {
  Canvas& plot = plot_bitmap_.GetCanvas();
  PaintPlotBackground(plot, 0, 0);
  RenderData(plot, 0, 0, false, false);
  DrawCrossHairs(plot, -margin_left_, -margin_top_);
}

// ---- Frame ----

void TCustomRChart::PaintFrame() {
  const int w = Width(), h = Height();
  if (frame_bitmap_.Width() != w || frame_bitmap_.Height() != h) frame_bitmap_.SetSize(w, h);
  Canvas& canvas = frame_bitmap_.GetCanvas();
  canvas.pen() = Pen{wind_color_, PenStyle::kSolid, 1, PenMode::kCopy};
  canvas.brush() = Brush{wind_color_, BrushStyle::kSolid};
  // The whole control area starts in the window color; the shadow, caption and axes are then drawn
  // over it.
  frame_bitmap_.Fill(wind_color_);
  if (shadow_width_ > 0) DrawShadow(canvas);
  canvas.pen().color = chart_frame_color_;
  canvas.brush().style = BrushStyle::kClear;
  DrawCaption(canvas);
  // The transforms are refreshed before any axis is painted, so the axes and the later plot both
  // use the current ranges and margins.
  UpdateTransforms();
  // There are two passes over layers 1 .. kLayers. Every layer's first pass (true) is drawn before
  // any layer's second pass (false), so a low layer's second-pass drawing lies above a high
  // layer's first-pass drawing.
  for (int n = 1; n <= kLayers; ++n) axes_->Paint(n, true);
  for (int n = 1; n <= kLayers; ++n) axes_->Paint(n, false);
  Canvas* target = &canvas;
  // The handler receives the frame canvas with zero offsets, once all axes are complete.
  OnScalesRendered(this, target, 0, 0);
}

void TCustomRChart::DrawShadow(Canvas& canvas) {
  // Draws a shadow sw pixels wide along the bottom and right edges. For example, w = 100, h = 50
  // and sw = 4 leave the chart face at 0 .. 96 by 0 .. 46.
  const int w = Width(), h = Height(), sw = shadow_width_;
  canvas.pen().color = shadow_bak_color_;
  canvas.brush() = Brush{shadow_bak_color_, BrushStyle::kSolid};
  // The two corner squares beside the shadow, top right and bottom left, get shadow_bak_color_.
  canvas.Rectangle(w - sw, 0, w, sw);
  canvas.Rectangle(0, h - sw, sw, h);
  canvas.brush().color = shadow_color_;
  // ssFlying edges the strips in the shadow color itself; every other style gives them a black
  // edge.
  canvas.pen().color = shadow_style_ == ssFlying ? shadow_color_ : kColorBlack;
  // With ssFlying the strips begin with a straight edge at sw - 1. Otherwise e = 0 gives a
  // 45-degree bevel: for the sizes above, the bottom strip is (0,46), (3,49), (99,49), (96,46).
  const int e = shadow_style_ == ssFlying ? sw - 1 : 0;
  const std::array<Point, 4> bottom = {Point{e, h - sw}, Point{sw - 1, h - 1}, Point{w - 1, h - 1},
                                       Point{w - sw, h - sw}};
  canvas.Polygon(bottom);
  const std::array<Point, 4> right = {Point{w - sw, h - sw}, Point{w - 1, h - 1},
                                      Point{w - 1, sw - 1}, Point{w - sw, e}};
  canvas.Polygon(right);
  canvas.pen() = Pen{kColorBlack, PenStyle::kSolid, 1, PenMode::kCopy};
  const std::array<Point, 5> outline = {Point{0, 0}, Point{w - sw, 0}, Point{w - sw, h - sw},
                                        Point{0, h - sw}, Point{0, 0}};
  canvas.Polyline(outline);
}

void TCustomRChart::DrawCaption(Canvas& canvas) {
  if (Caption().empty()) return;
  const int w = Width(), h = Height(), sw = shadow_width_;
  int x = 0, y = 0;
  // The anchor picks a base point. Control anchors ignore the margins, chart anchors use them, and
  // centre anchors halve the plot extent without the shadow: w = 400, margins 50 and 30, sw = 4
  // give x = 50 + 316 / 2 = 208.
  switch (caption_anchor_horiz_) {
    case cahControlLeft:
      x = 0;
      break;
    case cahChartLeft:
      x = margin_left_;
      break;
    case cahChartCenter:
      x = margin_left_ + (w - margin_left_ - margin_right_ - sw) / 2;
      break;
    case cahChartRight:
      x = w - margin_right_ - sw;
      break;
    case cahControlRight:
      // At x = w a left-aligned caption starts at the control's right edge, so it shows only with
      // right alignment or a negative CaptionPosX.
      x = w;
      break;
  }
  switch (caption_anchor_vert_) {
    case cavControlTop:
      y = 0;
      break;
    case cavChartTop:
      y = margin_top_;
      break;
    case cavChartCenter:
      y = margin_top_ + (h - margin_top_ - margin_bottom_ - sw) / 2;
      break;
    case cavChartBottom:
      y = h - margin_bottom_;
      break;
    case cavControlBottom:
      y = h;
      break;
  }
  x += caption_pos_x_;
  y += caption_pos_y_;
  // The font is set before measuring so that TextWidth uses the caption font.
  canvas.font() = GetFont().Description();
  const int text_width = canvas.TextWidth(Caption());
  // Alignment moves x so the text ends at the anchor (right) or centres on it (center); left
  // alignment starts there.
  if (caption_alignment_ == taRightJustify) x -= text_width;
  if (caption_alignment_ == taCenter) x -= text_width / 2;
  canvas.TextOut(x, y, Caption());
}

// ---- Plot background ----

void TCustomRChart::PaintPlotBackground(Canvas& canvas, int left, int top) {
  // The plot bitmap is fitted to the plot area first, so the fill and the image cover exactly the
  // current plot.
  ResizePlotBitmap();
  canvas.pen() = Pen{chart_frame_color_, PenStyle::kSolid, 1, PenMode::kCopy};
  canvas.brush() = Brush{chart_color_, BrushStyle::kSolid};
  const Size plot = PlotSize();
  const Rect whole{left, top, left + plot.width, top + plot.height};
  // When an image is named, the coloured area is never drawn. If the load fails, the plot gets the
  // plain fill and the name is forgotten, so later paints do not retry the file.
  if (!background_.Name().empty()) {
    if (DrawImage(canvas, left, top)) return;
    canvas.Rectangle(whole);
    background_.ForgetName();
    return;
  }
  canvas.Rectangle(whole);
  DrawArea(canvas, left, top);
}

bool TCustomRChart::DrawImage(Canvas& canvas, int left, int top) {
  // The file is loaded on every call. A failed load or an empty image returns false, and the
  // caller falls back to the plain fill.
  if (!LoadBitmapFile(background_.Name(), image_bitmap_) || image_bitmap_.IsEmpty()) {
    return false;
  }
  const Size plot = PlotSize();
  switch (background_.FillMode()) {
    case bfSimple:
      // The plot is filled first, so any part a smaller image leaves uncovered shows the chart
      // color.
      canvas.Rectangle(left, top, left + plot.width, top + plot.height);
      canvas.Draw(left, top, image_bitmap_);
      break;
    case bfStretch:
      canvas.StretchDraw({left, top, left + plot.width, top + plot.height}, image_bitmap_);
      break;
    case bfTile: {
      const int iw = image_bitmap_.Width(), ih = image_bitmap_.Height();
      // The count rounds up so that a partial tile covers the last pixels: width 250 and image
      // width 100 give 249 / 100 + 1 = 3 columns, at 0, 100 and 200. A zero plot size draws no
      // tiles.
      const int columns = plot.width > 0 ? (plot.width - 1) / iw + 1 : 0;
      const int rows = plot.height > 0 ? (plot.height - 1) / ih + 1 : 0;
      for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) canvas.Draw(left + c * iw, top + r * ih, image_bitmap_);
      }
      break;
    }
  }
  return true;
}

void TCustomRChart::DrawArea(Canvas& canvas, int left, int top) {
  const TBGAreaMode mode = background_.AreaMode();
  if (mode == bamNone) return;
  Point a, b;
  // An area bound that is NaN gives no area at all.
  if (!MapClamped(1, background_.AreaLeft(), background_.AreaTop(), a) ||
      !MapClamped(1, background_.AreaRight(), background_.AreaBottom(), b)) {
    return;
  }
  // dx and dy move the mapped points from frame coordinates into this canvas; left 0 with
  // margin_left_ 40 turns x 140 into 100.
  const int dx = left - margin_left_, dy = top - margin_top_;
  a = {a.x + dx, a.y + dy};
  b = {b.x + dx, b.y + dy};
  const Size plot = PlotSize();
  // a comes from (AreaLeft, AreaTop) and b from (AreaRight, AreaBottom). The one-sided modes use
  // one of them and run to the plot edges for the rest.
  const int l = left, r = left + plot.width, t = top, btm = top + plot.height;
  Rect area;
  switch (mode) {
    case bamLeft:
      area = {l, t, a.x, btm};
      break;
    case bamRight:
      area = {b.x, t, r, btm};
      break;
    case bamTop:
      area = {l, t, r, a.y};
      break;
    case bamBottom:
      area = {l, b.y, r, btm};
      break;
    case bamVStripe:
      area = {a.x, t, b.x, btm};
      break;
    case bamHStripe:
      area = {l, a.y, r, b.y};
      break;
    case bamRect:
      area = {a.x, a.y, b.x, b.y};
      break;
    case bamNone:
      return;
  }
  canvas.pen().color = background_.AreaColor();
  canvas.brush() = Brush{background_.AreaColor(), BrushStyle::kSolid};
  // Ordering the corners keeps the rectangle well formed whichever way the axes run or the bounds
  // were given.
  canvas.Rectangle(std::min(area.left, area.right), std::min(area.top, area.bottom),
                   std::max(area.left, area.right), std::max(area.top, area.bottom));
}

// ---- Display list ----

void TCustomRChart::DrawSegment(Canvas& canvas, Point a, Point b) {
  const Pen& pen = canvas.pen();
  // Only a 1-pixel solid copy pen takes the vertical fast path; every other pen goes through
  // LineTo.
  const bool plain = pen.width <= 1 && pen.style == PenStyle::kSolid && pen.mode == PenMode::kCopy;
  if (plain && a.x == b.x) {
    // Hatching is made of many short vertical lines: set the very pixels LineTo would (the
    // end point excluded) straight into the bitmap when nothing shifts or clips the canvas.
    const int top = a.y < b.y ? a.y : b.y + 1;
    const int bottom = a.y < b.y ? b.y : a.y + 1;
    Bitmap& bitmap = canvas.Target();
    // Direct pixel writes fit only when canvas and bitmap coordinates coincide with no narrower
    // clip. Otherwise a 1-pixel-wide FillRect in the pen color covers the same rows through the
    // canvas.
    if (canvas.Origin() == Point{0, 0} && canvas.ClipRect() == bitmap.Bounds()) {
      if (a.x >= 0 && a.x < bitmap.Width()) {
        const Color color = ResolveColor(pen.color);
        const int y_end = std::min(bottom, bitmap.Height());
        for (int y = std::max(top, 0); y < y_end; ++y) bitmap.Row(y)[a.x] = color;
      }
    } else {
      const Brush brush = canvas.brush();
      canvas.brush() = Brush{pen.color, BrushStyle::kSolid};
      canvas.FillRect({a.x, top, a.x + 1, bottom});
      // The caller's brush is put back, so the fill color set for later items survives.
      canvas.brush() = brush;
    }
    canvas.MoveTo(b.x, b.y);
    return;
  }
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

// Consecutive DrawTo points, drawn as polylines of at most 200 points; the last point of a
// full run starts the next one, so the pieces join up.
class TCustomRChart::PolylineBuffer {
 public:
  // start must equal the canvas pen position, because each fresh run takes its first point from
  // pen_pos_.
  PolylineBuffer(Canvas& canvas, Point start) : canvas_(canvas), pen_pos_(start) {}

  void Add(Point p) {
    // A fresh run starts at the current pen position, so the polyline begins where the last
    // drawing ended.
    if (count_ == 0) points_[count_++] = pen_pos_;
    points_[count_++] = p;
    if (count_ == points_.size()) {
      Flush();
      // The last point of the full run seeds the next run, so the two pieces join.
      points_[count_++] = pen_pos_;
    }
  }
  void Flush() {
    if (count_ == 0) return;
    canvas_.Polyline(std::span<const Point>(points_.data(), count_));
    pen_pos_ = points_[count_ - 1];
    canvas_.MoveTo(pen_pos_.x, pen_pos_.y);
    count_ = 0;
  }
  void MoveTo(Point p) {
    // Pending points are drawn before the jump, so they are not joined to the new position.
    Flush();
    pen_pos_ = p;
    canvas_.MoveTo(p.x, p.y);
  }

 private:
  Canvas& canvas_;
  Point pen_pos_;
  std::array<Point, kPolylinePoints> points_{};
  std::size_t count_ = 0;
};

void TCustomRChart::RenderData(Canvas& canvas_in, int left, int top, bool monochrome,
                               bool no_grid) {
  Canvas* target = &canvas_in;
  {
    const Color pen_color = target->pen().color, brush_color = target->brush().color;
    // Pen and brush colors are saved and restored around the handler, so its drawing does not
    // change the colors the data starts with. The offsets go top first, then left.
    OnBeforeRenderData(this, target, margin_top_ - top, margin_left_ - left);
    target->pen().color = pen_color;
    target->brush().color = brush_color;
  }
  Canvas& canvas = *target;
  // The grid is drawn under the data. no_grid suppresses it whatever grid_style_ says.
  if (grid_style_ != gsNone && !no_grid) DrawGrid(canvas, left, top);

  canvas.pen() = Pen{chart_color_, PenStyle::kSolid, line_width_, PenMode::kCopy};
  canvas.brush() = Brush{chart_color_, BrushStyle::kSolid};
  canvas.MoveTo(left, top);
  PolylineBuffer buffer(canvas, {left, top});
  const int dx = left - margin_left_, dy = top - margin_top_;
  const auto shift = [dx, dy](Point p) { return Point{p.x + dx, p.y + dy}; };

  // Holding the list keeps it alive even if an event handler clears the chart meanwhile.
  DrawPending();
  const std::shared_ptr<const DisplayList> data = data_;
  for (const TDisplayItem& item : data->Items()) {
    Point p;
    // An item whose first point cannot be mapped is skipped. For ikDrawTo, the next mapped point
    // is then joined straight to the previous one.
    if (!MapClamped(item.layer, item.x1, item.y1, p)) continue;
    p = shift(p);
    // Monochrome output draws every item black, whatever its stored color.
    const Color c = monochrome ? kColorBlack : item.color;
    if (item.line_width != canvas.pen().width) {
      // Buffered points are drawn before the width changes, so each keeps the width it was added
      // under.
      buffer.Flush();
      canvas.pen().width = item.line_width;
    }
    switch (item.kind) {
      case ikMoveTo:
        buffer.MoveTo(p);
        break;
      case ikDrawTo:
        // A change of color, style or fill ends the current polyline, so each Polyline call covers
        // one run of equal settings.
        if (c != canvas.pen().color || item.pen_style != canvas.pen().style ||
            item.fill_color != canvas.brush().color) {
          buffer.Flush();
          canvas.pen().color = c;
          canvas.pen().style = item.pen_style;
          canvas.brush().color = item.fill_color;
        }
        buffer.Add(p);
        break;
      case ikLine: {
        // Buffered points are drawn first, so this line lies over them in list order.
        buffer.Flush();
        Point q;
        if (!MapClamped(item.layer, item.x2, item.y2, q)) break;
        q = shift(q);
        canvas.pen().color = c;
        canvas.pen().style = item.pen_style;
        canvas.brush().color = item.fill_color;
        // Equal ends draw a single pixel; since LineTo excludes its end point, a line to its own
        // start would draw nothing.
        if (p == q) {
          canvas.SetPixel(p.x, p.y, c);
        } else {
          DrawSegment(canvas, p, q);
        }
        break;
      }
    }
  }
  buffer.Flush();
  canvas.pen().width = 1;

  // Text labels go over the data; then the handler runs, and the border is drawn last, over
  // everything.
  DrawTextLabels(canvas, left, top);
  Canvas* after = &canvas;
  OnDataRendered(this, after, margin_top_ - top, margin_left_ - left);

  const Size plot = PlotSize();
  after->pen() = Pen{chart_frame_color_, PenStyle::kSolid, 1, PenMode::kCopy};
  // The border runs along the last pixels inside the plot: a 300 by 200 plot at (0, 0) gives
  // corners (0,0), (299,0), (299,199) and (0,199).
  const int r = left + plot.width - 1, b = top + plot.height - 1;
  const std::array<Point, 5> frame = {Point{left, top}, Point{r, top}, Point{r, b}, Point{left, b},
                                      Point{left, top}};
  after->Polyline(frame);
}

}  // namespace stavik
