// The gradient picture: the fill patterns, the line screen and the frame.

#include <algorithm>
#include <array>
#include <cmath>

#include "gradient/grad_fill.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/mul_div.h"

namespace stavik {

namespace {

// Whole-number rounding with ties to even, as the classic desktop's Round does.
int RoundEven(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// The stepped colours between two plain colours: step t of n lies t/n of the way from the
// first to the last. A count of 0 (a band too small to step, a narrow bitmap) gives the first
// colour rather than the -1 of a division by zero.
class ColorSteps {
 public:
  ColorSteps(Color first, Color last) : first_(ResolveColor(first)), last_(ResolveColor(last)) {}

  Color First() const { return first_; }
  Color Last() const { return last_; }

  Color At(int t, int n) const {
    if (n == 0) return first_;
    return RgbColor(Step(RedOf(first_), RedOf(last_), t, n),
                    Step(GreenOf(first_), GreenOf(last_), t, n),
                    Step(BlueOf(first_), BlueOf(last_), t, n));
  }

 private:
  static std::uint8_t Step(int from, int to, int t, int n) {
    return static_cast<std::uint8_t>(std::clamp(from + MulDiv(t, to - from, n), 0, 255));
  }

  Color first_, last_;
};

// Shapes are filled with the brush and outlined with a pen of the same colour.
void UseColor(Canvas& canvas, Color color) {
  canvas.pen() = Pen{color, PenStyle::kSolid, 1, PenMode::kCopy};
  canvas.brush() = Brush{color, BrushStyle::kSolid};
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// Bands across the bitmap: band i of n covers [MulDiv(i, extent, n), MulDiv(i + 1, extent, n)).
template <class ColorOfBand>
void Bands(Canvas& canvas, int w, int h, int n, bool vertical, ColorOfBand color_of_band) {
  const int extent = vertical ? w : h;
  for (int i = 0; i < n; ++i) {
    UseColor(canvas, color_of_band(i));
    const int from = MulDiv(i, extent, n);
    const int to = MulDiv(i + 1, extent, n);
    canvas.FillRect(vertical ? Rect{from, 0, to, h} : Rect{0, from, w, to});
  }
}

void StraightBands(Canvas& canvas, const ColorSteps& steps, int w, int h, int n, bool vertical) {
  Bands(canvas, w, h, n, vertical, [&](int i) { return n == 1 ? steps.First() : steps.At(i, n); });
}

// Rising from the first colour to the last at the middle band, then falling back.
void MidBands(Canvas& canvas, const ColorSteps& steps, int w, int h, int n, bool vertical) {
  const int half = n / 2;
  Bands(canvas, w, h, n, vertical, [&](int i) {
    if (n == 1) return steps.First();
    return i <= half ? steps.At(i, half) : steps.At(n - 1 - i, half);
  });
}

// Nested shapes around the centre, the largest in step n - 1, the centre in the first colour.
// With one colour there is one shape at the full radii, in the first colour, rather than a
// speck at the centre.
template <class DrawShape>
void NestedShapes(Canvas& canvas, const ColorSteps& steps, int n, int rx, int ry,
                  DrawShape draw_shape) {
  for (int i = n - 1; i >= 0; --i) {
    UseColor(canvas, steps.At(i, n));
    const int a = n == 1 ? rx : MulDiv(i, rx, n - 1);
    const int b = n == 1 ? ry : MulDiv(i, ry, n - 1);
    draw_shape(a, b);
  }
}

void Elliptic(Canvas& canvas, const ColorSteps& steps, int w, int h, int n, bool fit) {
  const int cx = w / 2;
  const int cy = h / 2;
  int rx = cx;
  int ry = cy;
  if (fit) {
    UseColor(canvas, steps.Last());
    canvas.Rectangle(0, 0, w, h);
  } else {
    // Large enough that the outermost ellipse covers the corners.
    rx = RoundEven(cx * std::sqrt(2.0)) + 1;
    ry = RoundEven(cy * std::sqrt(2.0)) + 1;
  }
  NestedShapes(canvas, steps, n, rx, ry,
               [&](int a, int b) { canvas.Ellipse(cx - a, cy - b, cx + a, cy + b); });
}

void Rectangles(Canvas& canvas, const ColorSteps& steps, int w, int h, int n) {
  const int cx = w / 2;
  const int cy = h / 2;
  NestedShapes(canvas, steps, n, cx, cy,
               [&](int a, int b) { canvas.Rectangle(cx - a, cy - b, cx + a + 1, cy + b + 1); });
}

// A fan of n wedges on each side, from straight below the centre round to straight above it
// (y grows downward).
void Radial(Canvas& canvas, const ColorSteps& steps, int w, int h, int n) {
  const int cx = w / 2;
  const int cy = h / 2;
  const double r = RoundEven(std::sqrt(double(w) * w + double(h) * h) * 0.5);
  const double pi = std::acos(-1.0);
  for (int i = 0; i < n; ++i) {
    const double alpha = pi / n * i;
    const double beta = pi / n * (i + 1);
    const int ax = RoundEven(std::sin(alpha) * r);
    const int ay = RoundEven(std::cos(alpha) * r);
    const int bx = RoundEven(std::sin(beta) * r);
    const int by = RoundEven(std::cos(beta) * r);
    UseColor(canvas, steps.At(i, n));
    const std::array<Point, 3> right{{{cx, cy}, {cx + ax, cy + ay}, {cx + bx, cy + by}}};
    const std::array<Point, 3> left{{{cx, cy}, {cx - ax, cy + ay}, {cx - bx, cy + by}}};
    canvas.Polygon(right);
    canvas.Polygon(left);
  }
}

// Two halves, overlaid with stepped lines on every second row of each half's band and on
// every second column.
void DiagGrid(Canvas& canvas, const ColorSteps& steps, int w, int h) {
  UseColor(canvas, steps.First());
  canvas.Rectangle(0, 0, w, h / 2);
  UseColor(canvas, steps.Last());
  canvas.Rectangle(0, h / 2, w, h);
  const int q = h / 4;
  for (int i = 0; i <= q; ++i) {
    UseColor(canvas, steps.At(i, q));
    Line(canvas, 0, 2 * i, w, 2 * i);
  }
  for (int i = 0; i <= q; ++i) {
    UseColor(canvas, steps.At(i, q));
    Line(canvas, 0, 2 * i + 2 * q - 1, w, 2 * i + 2 * q - 1);
  }
  const int p = w / 2;
  for (int i = 0; i <= p; ++i) {
    UseColor(canvas, steps.At(i, p));
    Line(canvas, 2 * i, 0, 2 * i, h);
  }
}

void LineScreen(Canvas& canvas, TGridMode mode, Color color, int w, int h) {
  canvas.pen() = Pen{ResolveColor(color), PenStyle::kSolid, 1, PenMode::kCopy};
  if (mode == gmVert || mode == gmBoth) {
    for (int x = 0; x <= 2 * (w / 2); x += 2) Line(canvas, x, 0, x, h);
  }
  if (mode == gmHoriz || mode == gmBoth) {
    for (int y = 0; y <= 2 * (h / 2); y += 2) Line(canvas, 0, y, w, y);
  }
}

}  // namespace

void TGradFill::RenderGradient(Bitmap& bitmap) const {
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetOrigin({0, 0});
  canvas.ResetClip();
  const int w = bitmap.Width();
  const int h = bitmap.Height();
  const int n = nr_colors_;
  const ColorSteps steps(ColorFirst(), ColorLast());
  switch (fill_type_) {
    case gtHoriz:
    case gtVert:
      StraightBands(canvas, steps, w, h, n, fill_type_ == gtVert);
      break;
    case gtMidBandHoriz:
    case gtMidBandVert:
      MidBands(canvas, steps, w, h, n, fill_type_ == gtMidBandVert);
      break;
    case gtEllipticFull:
    case gtEllipticFit:
      Elliptic(canvas, steps, w, h, n, fill_type_ == gtEllipticFit);
      break;
    case gtRadial:
      Radial(canvas, steps, w, h, n);
      break;
    case gtDiagGrid:
      DiagGrid(canvas, steps, w, h);
      break;
    case gtRect:
      Rectangles(canvas, steps, w, h, n);
      break;
  }
  LineScreen(canvas, grid_mode_, grid_color_, w, h);
  // The frame has fixed colours; the control has no colour scheme of its own.
  DrawFrameStyle(canvas, frame_style_, 0, 0, Width() - 1, Height() - 1, kColorWhite, kColorSilver,
                 kColorGray, kColorBlack);
}

}  // namespace stavik
