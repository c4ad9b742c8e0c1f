/*
 * Draws into a Bitmap for a RasterTarget, and every write ends in PlotPixel or FillSpan. Those two
 * drop whatever lies outside target.clip and merge target.color with the old pixel through
 * CombinePixel. WalkLine turns a segment into clipped per-step pixels for a visitor: thin pens
 * test the dash pattern at each step, and wide pens collect per-row extents of a round stamp and
 * fill them once. Polygons and ellipses are filled row by row from pixel-centre tests, and
 * DrawLine's phase carries the dash position from one call to the next.
 */
#include "platform/gfx/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace stavik {

namespace {

// CombinePixel masks with these low 24 bits, so inverting modes such as kNot never set the top
// byte.
constexpr Color kColorBits = 0x00FFFFFFu;

// On/off run lengths of the line patterns, starting with "on".
std::span<const int> PatternRuns(PenStyle style) {
  static constexpr std::array<int, 2> kDash = {18, 6};
  static constexpr std::array<int, 2> kDot = {3, 3};
  static constexpr std::array<int, 4> kDashDot = {9, 6, 3, 6};
  static constexpr std::array<int, 6> kDashDotDot = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PenStyle::kDash:
      return kDash;
    case PenStyle::kDot:
      return kDot;
    case PenStyle::kDashDot:
      return kDashDot;
    case PenStyle::kDashDotDot:
      return kDashDotDot;
    case PenStyle::kSolid:
    case PenStyle::kClear:
      break;
  }
  // Solid and clear pens get an empty span, which PatternIsOn treats as always on.
  return {};
}

// Reduces the position modulo the summed runs and walks the runs; even-indexed runs are on. For
// kDashDot (period 24), position 36 gives offset 12, which falls inside the 6-pixel gap, so it is
// off; position -1 becomes 23, the final gap, also off.
bool PatternIsOn(std::span<const int> runs, int position) {
  if (runs.empty()) return true;
  int period = 0;
  for (int run : runs) period += run;
  int offset = position % period;
  if (offset < 0) offset += period;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (offset < runs[i]) return i % 2 == 0;
    offset -= runs[i];
  }
  return false;
}

// The steps 0 <= i < steps of a line whose major coordinate starts at `start` and moves by
// `direction` that keep the major coordinate inside [low, high).
void ClipSteps(std::int64_t start, int direction, std::int64_t low, std::int64_t high,
               std::int64_t steps, std::int64_t& first, std::int64_t& last) {
  // Forward, start + i is in [low, high) for low - start <= i < high - start: start -5, range [0,
  // 10) and 30 steps give steps 5 to 14.
  if (direction > 0) {
    first = std::max<std::int64_t>(0, low - start);
    last = std::min<std::int64_t>(steps, high - start);
  } else {
    // Backward, start - i is in range for start - high + 1 <= i < start - low + 1: start 20 with
    // range [0, 10) gives steps 11 to 20. Disjoint ranges leave last <= first, so no step is
    // visited.
    first = std::max<std::int64_t>(0, start - high + 1);
    last = std::min<std::int64_t>(steps, start - low + 1);
  }
}

// Visits the pixels of the line from `from` to `to` (end excluded) whose major coordinate lies
// within `margin` of the clip rectangle. The minor coordinate of step i is rounded from the
// exact line, halves away from the start point.
template <typename Visit>
void WalkLine(Point from, Point to, const Rect& clip, int margin, Visit visit) {
  const std::int64_t dx = std::int64_t(to.x) - from.x;
  const std::int64_t dy = std::int64_t(to.y) - from.y;
  const std::int64_t adx = std::llabs(dx);
  const std::int64_t ady = std::llabs(dy);
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const bool x_major = adx >= ady;
  const std::int64_t steps = x_major ? adx : ady;
  // A zero-length segment draws nothing, its only point being the excluded end.
  if (steps == 0) return;
  const std::int64_t minor_delta = x_major ? ady : adx;
  std::int64_t first = 0;
  std::int64_t last = 0;
  if (x_major) {
    ClipSteps(from.x, sx, std::int64_t(clip.left) - margin, std::int64_t(clip.right) + margin,
              steps, first, last);
  } else {
    ClipSteps(from.y, sy, std::int64_t(clip.top) - margin, std::int64_t(clip.bottom) + margin,
              steps, first, last);
  }
  for (std::int64_t i = first; i < last; ++i) {
    // Integer rounding of i * minor_delta / steps: with steps 4 and minor_delta 2, step 1 gives (4
    // + 4) / 8 = 1 and step 3 gives (12 + 4) / 8 = 2.
    const std::int64_t minor = (2 * i * minor_delta + steps) / (2 * steps);
    const std::int64_t x = x_major ? from.x + sx * i : from.x + sx * minor;
    const std::int64_t y = x_major ? from.y + sy * minor : from.y + sy * i;
    // The unclipped step index goes to the visitor, so clipping off the start of a line does not
    // shift its dash pattern.
    visit(int(x), int(y), int(i));
  }
}

// Row extents of the round stamp a wide pen leaves at every pixel of its path.
struct Stamp {
  int top = 0;
  std::vector<std::pair<int, int>> rows;  // inclusive [left, right] offsets per row
};

// Offsets run from -(width - 1) / 2 to width / 2, and even widths centre the circle between
// offsets 0 and 1. For width 4, radius 2: row -1 (fy = -1.5) keeps ox 0 and 1, and row 0 keeps -1
// to 2. The 1e-9 admits cells lying exactly on the circle.
Stamp MakeStamp(int width) {
  Stamp stamp;
  const int low = -(width - 1) / 2;
  const int high = width / 2;
  const double shift = width % 2 == 0 ? 0.5 : 0.0;
  const double radius_squared = (width / 2.0) * (width / 2.0) + 1e-9;
  stamp.top = low;
  for (int oy = low; oy <= high; ++oy) {
    int left = high + 1;
    int right = low - 1;
    for (int ox = low; ox <= high; ++ox) {
      const double fx = ox - shift;
      const double fy = oy - shift;
      if (fx * fx + fy * fy <= radius_squared) {
        left = std::min(left, ox);
        right = std::max(right, ox);
      }
    }
    stamp.rows.emplace_back(left, right);
  }
  return stamp;
}

// Builds one span per clipped row and fills it once, so modes such as kXor touch each pixel a
// single time rather than once per overlapping stamp.
void DrawWideLine(const RasterTarget& target, int width, Point from, Point to) {
  const Stamp stamp = MakeStamp(width);
  const Rect& clip = target.clip;
  if (clip.IsEmpty()) return;
  const int rows = clip.Height();
  std::vector<int> left(std::size_t(rows), clip.right);
  std::vector<int> right(std::size_t(rows), clip.left - 1);
  bool any = false;
  // A margin of width lets stamp centres just outside the clip still reach in.
  WalkLine(from, to, clip, width, [&](int x, int y, int) {
    for (std::size_t k = 0; k < stamp.rows.size(); ++k) {
      const std::int64_t row = std::int64_t(y) + stamp.top + int(k) - clip.top;
      if (row < 0 || row >= rows) continue;
      const auto [lo, hi] = stamp.rows[k];
      if (lo > hi) continue;
      left[std::size_t(row)] = std::min<int>(left[std::size_t(row)], std::max(clip.left, x + lo));
      right[std::size_t(row)] =
          std::max<int>(right[std::size_t(row)], std::min(clip.right - 1, x + hi));
      any = true;
    }
  });
  if (!any) return;
  for (int row = 0; row < rows; ++row) {
    if (left[std::size_t(row)] <= right[std::size_t(row)]) {
      FillSpan(target, clip.top + row, left[std::size_t(row)], right[std::size_t(row)] + 1);
    }
  }
}

// The pixels x in [left, right) of row y whose centres lie inside the ellipse inscribed in
// `box`; right <= left when the row misses it.
std::pair<int, int> EllipseRow(const Rect& box, int y) {
  // A pixel is covered when its centre x + 0.5 lies within half-width t of the ellipse at height y
  // + 0.5. For box 0..4 by 0..2, row 0: v = -0.5, t ≈ 1.732, left = ceil(-0.232) = 0, right =
  // floor(3.232) + 1 = 4.
  const double a = box.Width() / 2.0;
  const double b = box.Height() / 2.0;
  if (a <= 0 || b <= 0) return {0, 0};
  const double cx = box.left + a;
  const double cy = box.top + b;
  const double v = (y + 0.5 - cy) / b;
  if (v * v > 1.0) return {0, 0};
  const double t = a * std::sqrt(1.0 - v * v);
  const int left = int(std::ceil(cx - t - 0.5));
  const int right = int(std::floor(cx + t - 0.5)) + 1;
  return {left, right};
}

}  // namespace

// Bitwise form of each of the sixteen raster modes, applied to the whole colour word and then
// masked.
Color CombinePixel(Color source, Color dest, PenMode mode) {
  Color result = 0;
  switch (mode) {
    case PenMode::kBlack:
      result = 0;
      break;
    case PenMode::kWhite:
      result = kColorBits;
      break;
    case PenMode::kNop:
      result = dest;
      break;
    case PenMode::kNot:
      result = ~dest;
      break;
    case PenMode::kCopy:
      result = source;
      break;
    case PenMode::kNotCopy:
      result = ~source;
      break;
    case PenMode::kMergePenNot:
      result = source | ~dest;
      break;
    case PenMode::kMaskPenNot:
      result = source & ~dest;
      break;
    case PenMode::kMergeNotPen:
      result = ~source | dest;
      break;
    case PenMode::kMaskNotPen:
      result = ~source & dest;
      break;
    case PenMode::kMerge:
      result = source | dest;
      break;
    case PenMode::kNotMerge:
      result = ~(source | dest);
      break;
    case PenMode::kMask:
      result = source & dest;
      break;
    case PenMode::kNotMask:
      result = ~(source & dest);
      break;
    case PenMode::kXor:
      result = source ^ dest;
      break;
    case PenMode::kNotXor:
      result = ~(source ^ dest);
      break;
  }
  return result & kColorBits;
}

void PlotPixel(const RasterTarget& target, int x, int y) {
  if (!target.clip.Contains({x, y})) return;
  Color& pixel = target.bitmap.Row(y)[x];
  pixel = CombinePixel(target.color, pixel, target.mode);
}

void FillSpan(const RasterTarget& target, int y, int x1, int x2) {
  if (y < target.clip.top || y >= target.clip.bottom) return;
  x1 = std::max(x1, target.clip.left);
  x2 = std::min(x2, target.clip.right);
  if (x1 >= x2) return;
  Color* row = target.bitmap.Row(y);
  if (target.mode == PenMode::kCopy) {
    std::fill(row + x1, row + x2, target.color);
    return;
  }
  for (int x = x1; x < x2; ++x) row[x] = CombinePixel(target.color, row[x], target.mode);
}

void FillRectangle(const RasterTarget& target, const Rect& r) {
  const Rect area = Intersect(r, target.clip);
  for (int y = area.top; y < area.bottom; ++y) FillSpan(target, y, area.left, area.right);
}

// steps is the pixel count along the major axis. phase advances by it even for a clear pen or an
// empty clip, so later segments of a polyline stay in step.
void DrawLine(const RasterTarget& target, const LinePen& pen, Point from, Point to, int& phase) {
  const std::int64_t steps =
      std::max(std::llabs(std::int64_t(to.x) - from.x), std::llabs(std::int64_t(to.y) - from.y));
  if (pen.style != PenStyle::kClear && !target.clip.IsEmpty()) {
    if (pen.width > 1) {
      DrawWideLine(target, pen.width, from, to);
    } else {
      const std::span<const int> runs = PatternRuns(pen.style);
      const int start = phase;
      WalkLine(from, to, target.clip, 0, [&](int x, int y, int i) {
        if (PatternIsOn(runs, start + i)) PlotPixel(target, x, y);
      });
    }
  }
  // Only the position within the pattern matters, so keep the counter small.
  phase = int((std::int64_t(phase) + steps) % 720720);
}

// Rows are sampled at y + 0.5, and an edge counts when its ends lie on opposite sides, which skips
// horizontal edges. Sorted crossings pair into inside intervals (even-odd), and a pixel is filled
// when its centre lies in [c1, c2): edges at x 0 and 4 give ceil(-0.5) = 0 to ceil(3.5) = 4,
// pixels 0 to 3.
void FillPolygon(const RasterTarget& target, std::span<const Point> points) {
  if (points.size() < 3 || target.clip.IsEmpty()) return;
  int min_y = points[0].y;
  int max_y = points[0].y;
  for (const Point& p : points) {
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  const int first_row = std::max(min_y, target.clip.top);
  const int last_row = std::min(max_y, target.clip.bottom - 1);
  std::vector<double> crossings;
  for (int y = first_row; y <= last_row; ++y) {
    const double yc = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i];
      const Point b = points[(i + 1) % points.size()];
      if ((a.y <= yc) == (b.y <= yc)) continue;
      crossings.push_back(a.x + (yc - a.y) * double(b.x - a.x) / double(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const double left = std::clamp(std::ceil(crossings[i] - 0.5), -1e9, 1e9);
      const double right = std::clamp(std::ceil(crossings[i + 1] - 0.5), -1e9, 1e9);
      FillSpan(target, y, int(left), int(right));
    }
  }
}

// Each row of the outer ellipse splits into outline pieces and an inside piece, so every pixel
// gets one write. Rows are bounded by the outline's clip when there is one, else by the fill's.
void DrawEllipse(const Rect& box, const RasterTarget* fill, const RasterTarget* outline,
                 int pen_width) {
  const RasterTarget* any = outline != nullptr ? outline : fill;
  if (any == nullptr || box.IsEmpty()) return;
  const int width = std::max(1, pen_width);
  // The outline is centred on the box's edge; it eats into the inside by `width` pixels.
  const Rect outer = outline == nullptr
                         ? box
                         : Rect{box.left - (width - 1) / 2, box.top - (width - 1) / 2,
                                box.right + width / 2, box.bottom + width / 2};
  // Width 3 grows the box by 1 on each side, and width 4 grows it by 1 left and top and 2 right
  // and bottom; inner then shrinks by the full width.
  const Rect inner = {outer.left + width, outer.top + width, outer.right - width,
                      outer.bottom - width};
  const int first_row = std::max(outer.top, any->clip.top);
  const int last_row = std::min(outer.bottom, any->clip.bottom);
  for (int y = first_row; y < last_row; ++y) {
    const auto [left, right] = EllipseRow(outer, y);
    if (left >= right) continue;
    if (outline == nullptr) {
      FillSpan(*fill, y, left, right);
      continue;
    }
    int inner_left = 0;
    int inner_right = 0;
    if (width == 1) {
      // A one-pixel outline is the set of pixels that have a neighbour outside the ellipse.
      const auto [up_left, up_right] = EllipseRow(outer, y - 1);
      const auto [down_left, down_right] = EllipseRow(outer, y + 1);
      // A row whose neighbour row is empty lies at the top or bottom and is all outline.
      if (up_left < up_right && down_left < down_right) {
        inner_left = std::max({left + 1, up_left, down_left});
        inner_right = std::min({right - 1, up_right, down_right});
      }
    } else if (!inner.IsEmpty()) {
      std::tie(inner_left, inner_right) = EllipseRow(inner, y);
      inner_left = std::max(inner_left, left);
      inner_right = std::min(inner_right, right);
    }
    if (inner_left >= inner_right) {
      FillSpan(*outline, y, left, right);
      continue;
    }
    FillSpan(*outline, y, left, inner_left);
    FillSpan(*outline, y, inner_right, right);
    if (fill != nullptr) FillSpan(*fill, y, inner_left, inner_right);
  }
}

}  // namespace stavik
