#include "platform/gfx/smooth_zoom.h"

#include <algorithm>

namespace stavik {

void SmoothZoom(const Bitmap& source, Rect area, int zoom, Color* out, int out_stride) {
  area = Intersect(area, source.Bounds());
  if (area.IsEmpty() || zoom < 1 || zoom > 16) return;
  const int last_x = source.Width() - 1;
  const int last_y = source.Height() - 1;
  for (int y = area.top; y < area.bottom; ++y) {
    const Color* above = source.Row(std::max(0, y - 1));
    const Color* row = source.Row(y);
    const Color* below = source.Row(std::min(last_y, y + 1));
    for (int x = area.left; x < area.right; ++x) {
      const Color p = row[x];
      const Color a = above[x];                      // up
      const Color b = row[std::min(last_x, x + 1)];  // right
      const Color c = row[std::max(0, x - 1)];       // left
      const Color d = below[x];                      // down
      // The corner colours of the block: a neighbour pair that agrees and runs along a
      // diagonal edge (the other two neighbours differ) takes the corner between them.
      const Color top_left = (c == a && c != d && a != b) ? a : p;
      const Color top_right = (a == b && a != c && b != d) ? b : p;
      const Color bottom_left = (d == c && d != b && c != a) ? c : p;
      const Color bottom_right = (b == d && b != a && d != c) ? d : p;
      Color* block = out + std::ptrdiff_t(y - area.top) * zoom * out_stride +
                     std::ptrdiff_t(x - area.left) * zoom;
      for (int sy = 0; sy < zoom; ++sy) {
        Color* line = block + std::ptrdiff_t(sy) * out_stride;
        for (int sx = 0; sx < zoom; ++sx) {
          // Sub-pixel (sx, sy) lies in a corner triangle when its centre is no further from the
          // corner, along both axes together, than half the block.
          const bool left = 2 * sx + 1 < zoom;
          const bool top = 2 * sy + 1 < zoom;
          const int dx = left ? sx : zoom - 1 - sx;
          const int dy = top ? sy : zoom - 1 - sy;
          Color colour = p;
          if (2 * (dx + dy) + 2 <= zoom) {
            colour = top ? (left ? top_left : top_right) : (left ? bottom_left : bottom_right);
          }
          line[sx] = colour;
        }
      }
    }
  }
}

Bitmap SmoothZoomed(const Bitmap& source, int zoom) {
  Bitmap result(source.Width() * zoom, source.Height() * zoom);
  if (!result.IsEmpty()) SmoothZoom(source, source.Bounds(), zoom, result.Pixels(), result.Width());
  return result;
}

}  // namespace stavik
