#pragma once
// Magnifying a bitmap by a whole factor for high-density screens. Doubled pixels make every
// diagonal a staircase; here each pixel becomes a zoom x zoom block whose corners take the
// colour of two agreeing neighbours (the edge-directed rule known as EPX or Scale2x, with the
// corner grown to a triangle at larger factors). Straight edges and flat areas stay exactly as
// sharp as doubled pixels, diagonal strokes of text and pictures become smooth, and the result
// depends on nothing but the pixels, so tests can probe it.

#include <cstdint>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

namespace stavik {

// Writes `area` of `source` (clipped to it), magnified by `zoom` (1 .. 16), to `out`: row r of
// the result starts at out + r * out_stride and holds area.Width() * zoom pixels. Neighbours
// outside `area` are read from `source`; beyond its edges the edge pixel repeats.
void SmoothZoom(const Bitmap& source, Rect area, int zoom, Color* out, int out_stride);

// The whole bitmap magnified, for tests and tools.
Bitmap SmoothZoomed(const Bitmap& source, int zoom);

}  // namespace stavik
