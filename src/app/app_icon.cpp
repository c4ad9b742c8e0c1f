/*
 * Renders the icon by point sampling: ColourAt classifies one point of the unit tile as
 * transparent, tile, axis, curve or tail, StavikIconRgba averages a 4 x 4 grid of such points per
 * pixel into straight RGBA, and StavikIconBitmap lays those bytes over white. Both public
 * functions clamp the size the same way, so the byte count and the bitmap's size agree.
 */
#include "app/app_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace stavik {
namespace {

// The drawing in units of the tile's side, y downwards. The numbers match data/icons' SVG,
// whose canvas is 256 units wide.
constexpr double kMargin = 8.0 / 256;
constexpr double kCorner = 48.0 / 256;
constexpr double kCurveLeft = 32.0 / 256, kCurveRight = 224.0 / 256;
constexpr double kBaseline = 200.0 / 256, kPeak = 56.0 / 256;
constexpr double kAxisThickness = 8.0 / 256;
constexpr double kTailStart = 1.2;  // in standard deviations; the curve spans -3 .. 3

struct Rgba {
  double r, g, b, a;
};
constexpr Rgba kTile{47, 93, 158, 255};
constexpr Rgba kCurve{255, 255, 255, 255};
constexpr Rgba kTail{242, 154, 46, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// lo and hi bound the inner square whose corners are the centres of the corner circles; dx and dy
// measure how far a point lies beyond it, so only the four corners get cut. The outer corner point
// (kMargin, kMargin) has dx = dy = kCorner and falls outside.
bool InsideTile(double x, double y) {
  const double lo = kMargin + kCorner, hi = 1 - kMargin - kCorner;
  if (x < kMargin || x > 1 - kMargin || y < kMargin || y > 1 - kMargin) return false;
  const double dx = x < lo ? lo - x : x > hi ? x - hi : 0;
  const double dy = y < lo ? lo - y : y > hi ? y - hi : 0;
  return dx * dx + dy * dy <= kCorner * kCorner;
}

// The colour of one point of the drawing.
Rgba ColourAt(double x, double y) {
  if (!InsideTile(x, y)) return kClear;
  // The axis is tested before the curve, so it is drawn over the filled area and reaches
  // kAxisThickness past both ends of the curve.
  const bool on_axis = y >= kBaseline && y < kBaseline + kAxisThickness &&
                       x >= kCurveLeft - kAxisThickness && x <= kCurveRight + kAxisThickness;
  if (on_axis) return kCurve;
  if (x < kCurveLeft || x > kCurveRight || y >= kBaseline) return kTile;
  // x = kCurveLeft gives z = -3, x = 0.5 gives 0 (the peak, kPeak), and x = kCurveRight gives 3.
  const double z = (x - 0.5) / (kCurveRight - 0.5) * 3;
  const double curve_top = kBaseline - (kBaseline - kPeak) * std::exp(-z * z / 2);
  if (y < curve_top) return kTile;
  return z >= kTailStart ? kTail : kCurve;
}

}  // namespace

std::vector<std::uint8_t> StavikIconRgba(int size) {
  size = std::clamp(size, 1, 1024);
  constexpr int kSamples = 4;  // per pixel and direction
  std::vector<std::uint8_t> rgba;
  rgba.reserve(std::size_t(size) * std::size_t(size) * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      // Average premultiplied colours over the pixel's samples, then straighten them again.
      std::array<double, 4> sum{};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Rgba c =
              ColourAt((px + (sx + 0.5) / kSamples) / size, (py + (sy + 0.5) / kSamples) / size);
          sum[0] += c.r * c.a;
          sum[1] += c.g * c.a;
          sum[2] += c.b * c.a;
          sum[3] += c.a;
        }
      }
      // Dividing by the summed alpha rather than the sample count keeps transparent samples from
      // darkening edges: 8 tile and 8 clear samples give alpha lround(127.5) = 128 and exactly the
      // tile's colour.
      const double alpha = sum[3] / (kSamples * kSamples);
      for (int i = 0; i < 3; ++i) {
        rgba.push_back(sum[3] > 0 ? std::uint8_t(std::lround(sum[i] / sum[3])) : 0);
      }
      rgba.push_back(std::uint8_t(std::lround(alpha)));
    }
  }
  return rgba;
}

Bitmap StavikIconBitmap(int size) {
  const std::vector<std::uint8_t> rgba = StavikIconRgba(size);
  size = std::clamp(size, 1, 1024);
  Bitmap bitmap(size, size);
  const std::uint8_t* in = rgba.data();
  for (int y = 0; y < size; ++y) {
    Color* row = bitmap.Row(y);
    for (int x = 0; x < size; ++x, in += 4) {
      auto over_white = [alpha = in[3]](std::uint8_t value) {
        // Rounded blend over white: alpha 255 keeps the value, alpha 0 gives 255.
        return std::uint8_t((value * alpha + 255 * (255 - alpha) + 127) / 255);
      };
      row[x] = RgbColor(over_white(in[0]), over_white(in[1]), over_white(in[2]));
    }
  }
  return bitmap;
}

}  // namespace stavik
