// The grid of the plot area: lines or points at the axis ticks of layer 1 or at a fixed
// spacing (on logarithmic axes also per decade), at most 1000 lines per direction.

#include <cmath>

#include "chart/rchart.h"
#include "platform/gfx/canvas.h"

namespace stavik {

namespace {

// The grid positions along one axis, ascending from the low end of the range.
class GridSteps {
 public:
  // Spacing 0 follows the axis ticks of the given layer. A positive spacing is a fixed step. On a
  // logarithmic axis, -1 steps per decade, -2 steps through 1, 2 and 5 of each decade, and -3
  // steps through every leading digit.
  GridSteps(const ChartAxes& axes, int layer, bool horizontal, const TScaleProps& scale,
            double spacing)
      : axes_(axes),
        layer_(layer),
        horizontal_(horizontal),
        log_(scale.Logarithmic()),
        spacing_(spacing) {
    // The ends are ordered so that a reversed range is still walked upward from lo_.
    lo_ = std::min(scale.RangeLow(), scale.RangeHigh());
    hi_ = std::max(scale.RangeLow(), scale.RangeHigh());
  }

  double High() const { return hi_; }
  double Low() const { return lo_; }

  // Resets index_, so each call starts a fresh pass; the points grid relies on this to restart the
  // Y walk for every column.
  double First() {
    index_ = 1;
    if (spacing_ == 0) {
      // Ticks are numbered from 1; an axis without ticks starts at the low end.
      return axes_.NumTicks(layer_, horizontal_) > 0 ? axes_.TickValue(layer_, horizontal_, 1)
                                                     : lo_;
    }
    // Rounds up to the first multiple of the step: lo 1.2 with spacing 0.5 gives ceil(2.4) = 3, so
    // the first position is 1.5.
    if (!log_ || spacing_ > 0 || !IsDecadeStep()) return std::ceil(lo_ / spacing_) * spacing_;
    // One line per decade, starting at the first power of ten not below lo: lo 35 gives ceil(1.54)
    // = 2, so 100.
    if (spacing_ == -1) return std::pow(10.0, std::ceil(Log10(lo_)));
    const double decade = Decade(lo_);
    const double digit = LeadingDigit(lo_);
    // Lifts the leading digit to 2, 5 or the next decade: lo 30 has decade 10 and digit 3, so the
    // first position is 50.
    if (spacing_ == -2) return decade * (digit <= 2 ? 2 : digit <= 5 ? 5 : 10);
    // Every leading digit: lo 30 gives 10 * 3 = 30.
    return decade * digit;
  }

  // Once the ticks run out, hi_ is returned; the callers' x < High() test then ends the loop.
  double Next(double x) {
    ++index_;
    if (spacing_ == 0) {
      return index_ <= axes_.NumTicks(layer_, horizontal_)
                 ? axes_.TickValue(layer_, horizontal_, index_)
                 : hi_;
    }
    if (!log_ || spacing_ > 0 || !IsDecadeStep()) return x + std::fabs(spacing_);
    if (spacing_ == -1) return x * 10;
    const double decade = Decade(x);
    const double digit = LeadingDigit(x);
    // The strict comparisons move on from a value already at 2 or 5: 20 gives 50, and 50 gives
    // 100.
    if (spacing_ == -2) return decade * (digit < 2 ? 2 : digit < 5 ? 5 : 10);
    // Digit 9 moves into the next decade: 90 gives 10 * 10 = 100.
    return decade * (digit + 1);
  }

 private:
  bool IsDecadeStep() const { return spacing_ == -1 || spacing_ == -2 || spacing_ == -3; }

  // log10 of v, with values within 1e-14 of a whole number taken as that number.
  static double Log10(double v) {
    const double l = std::log10(v);
    const double r = std::round(l);
    return std::fabs(l - r) < 1e-14 ? r : l;
  }
  static double Decade(double v) { return std::pow(10.0, std::floor(Log10(v))); }
  static double LeadingDigit(double v) {
    const double l = Log10(v);
    // The fractional part of the log gives the mantissa, which is rounded to a whole digit: 300
    // gives 10^0.477, which rounds to 3.
    return std::round(std::pow(10.0, l - std::floor(l)));
  }

  // Held by reference, so the axes object must outlive this walker.
  const ChartAxes& axes_;
  int layer_;
  bool horizontal_;
  bool log_;
  double spacing_;
  double lo_ = 0, hi_ = 0;
  // Index of the current tick for spacing 0, counted from 1.
  int index_ = 1;
};

}  // namespace

// Grid positions come only from layer 1's scales. Each loop stops at the range end or after
// kMaxGridLines steps, whichever comes first.
void TCustomRChart::DrawGrid(Canvas& canvas, int left, int top) {
  constexpr int layer = 1;
  canvas.brush() = Brush{chart_color_, BrushStyle::kSolid};
  canvas.pen() = Pen{grid_color_, PenStyle::kSolid, 1, PenMode::kCopy};
  GridSteps xs(*axes_, layer, true, ScaleX(layer), grid_dx_);
  GridSteps ys(*axes_, layer, false, ScaleY(layer), grid_dy_);
  // Mapped points are control pixels; subtracting the margins moves them into the plot bitmap.
  const int dx = left - margin_left_, dy = top - margin_top_;
  const auto line = [&](double x1, double y1, double x2, double y2) {
    Point a, b;
    // If either end maps to NaN, no line is drawn.
    if (!MapClamped(layer, x1, y1, a) || !MapClamped(layer, x2, y2, b)) return;
    canvas.MoveTo(a.x + dx, a.y + dy);
    canvas.LineTo(b.x + dx, b.y + dy);
  };
  const bool dotted =
      grid_style_ == gsHorizDotLines || grid_style_ == gsVertDotLines || grid_style_ == gsDotLines;
  if (dotted) canvas.pen().style = PenStyle::kDot;
  const bool vertical = grid_style_ == gsVertLines || grid_style_ == gsLines ||
                        grid_style_ == gsVertDotLines || grid_style_ == gsDotLines;
  const bool horizontal = grid_style_ == gsHorizLines || grid_style_ == gsLines ||
                          grid_style_ == gsHorizDotLines || grid_style_ == gsDotLines;
  if (vertical) {
    double x = xs.First();
    for (int i = 0; i < kMaxGridLines && x < xs.High(); ++i, x = xs.Next(x)) {
      line(x, ys.Low(), x, ys.High());
    }
  }
  if (horizontal) {
    double y = ys.First();
    for (int i = 0; i < kMaxGridLines && y < ys.High(); ++i, y = ys.Next(y)) {
      line(xs.Low(), y, xs.High(), y);
    }
  }
  // Both loops and the shared points counter limit the whole field to kMaxGridLines pixels, not
  // that many per row.
  if (grid_style_ == gsPoints) {
    int points = 0;
    double x = xs.First();
    for (int i = 0; i < kMaxGridLines && x < xs.High() && points < kMaxGridLines;
         ++i, x = xs.Next(x)) {
      double y = ys.First();
      for (int j = 0; j < kMaxGridLines && y < ys.High() && points < kMaxGridLines;
           ++j, y = ys.Next(y), ++points) {
        Point p;
        if (MapClamped(layer, x, y, p)) canvas.SetPixel(p.x + dx, p.y + dy, grid_color_);
      }
    }
  }
  // Restored so that later drawing with this pen is not dotted.
  canvas.pen().style = PenStyle::kSolid;
}

}  // namespace stavik
