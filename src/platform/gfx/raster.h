#pragma once
// Pixel-level drawing shared by the canvas operations. Everything here works in bitmap
// coordinates and never writes outside `clip`, which the caller has limited to the bitmap.

#include <cstdint>
#include <span>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/pen.h"

namespace stavik {

class Bitmap;

// One raster operation on a clipped surface: a resolved colour and the way it combines.
struct RasterTarget {
  Bitmap& bitmap;
  Rect clip;
  Color color;  // plain 0x00BBGGRR
  PenMode mode;
};

// The pixel that results from drawing `source` over `dest` in `mode`.
Color CombinePixel(Color source, Color dest, PenMode mode);

void PlotPixel(const RasterTarget& target, int x, int y);
// Pixels x1 <= x < x2 of row y.
void FillSpan(const RasterTarget& target, int y, int x1, int x2);
void FillRectangle(const RasterTarget& target, const Rect& r);

// Lines with a pen. The pattern phase counts pixels along the path, so that a dashed polyline
// continues its pattern from one segment to the next.
struct LinePen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;
};

// Draws from `from` to `to`, `to` excluded. `phase` is advanced by the number of steps.
void DrawLine(const RasterTarget& target, const LinePen& pen, Point from, Point to, int& phase);

// Fills the polygon by the even-odd rule, sampling pixel centres.
void FillPolygon(const RasterTarget& target, std::span<const Point> points);

// The ellipse inscribed in `box`: its inside with `fill` (if given), its outline `pen_width`
// pixels wide with `outline` (if given).
void DrawEllipse(const Rect& box, const RasterTarget* fill, const RasterTarget* outline,
                 int pen_width);

}  // namespace stavik
