// Layers: the world-to-pixel mapping, ranges with the join and isometric rules, and the copy
// of each layer's scale settings into its axis scale objects.

#include <cmath>
#include <limits>
#include <string>

#include "chart/chart_error.h"
#include "chart/rchart.h"

namespace stavik {

namespace {

constexpr double kMaxPixel = 2147483647.0;

// f of the mapping: ln on a logarithmic axis.
long double AxisValue(bool logarithmic, double v) {
  // Computed in long double to keep precision in the span and offset before they are cut to
  // double.
  return logarithmic ? std::log(static_cast<long double>(v)) : static_cast<long double>(v);
}

// Rounds to the nearest integer (ties to even) within the 32-bit range; NaN gives 0.
int RoundPixel(double v) {
  // Clamped before the cast so that out-of-range values cannot overflow int.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -kMaxPixel, kMaxPixel)));
}

}  // namespace

// ---- Mapping ----

void TCustomRChart::UpdateTransforms() {
  // While loading, the scales are not complete yet; the transforms are recomputed later by the
  // settings update.
  if (IsLoading()) return;
  const int w = Width(), h = Height();
  // a and b are the plot width and height in pixels, excluding the shadow strip.
  const int a = w - margin_left_ - margin_right_ - shadow_width_;
  const int b = h - margin_top_ - margin_bottom_ - shadow_width_;
  for (int n = 0; n < kLayers; ++n) {
    Transform& t = transforms_[std::size_t(n)];
    const TScaleProps& sx = *scale_x_[std::size_t(n)];
    const TScaleProps& sy = *scale_y_[std::size_t(n)];
    const long double xl = AxisValue(sx.Logarithmic(), sx.RangeLow());
    const long double xspan = AxisValue(sx.Logarithmic(), sx.RangeHigh()) - xl;
    // A span that is zero (ends too close for doubles) or not finite has no usable mapping:
    // everything maps to the middle, as without room.
    if (a > 0 && std::isfinite(xspan) && xspan != 0) {
      // With margin 50, a = 400 and range 0..100, the factor is 4 and the offset 50, so x = 25
      // maps to pixel 150.
      t.x_factor = a / xspan;
      t.x_offset = margin_left_ - xl * t.x_factor;
    } else {
      t.x_factor = 0;
      t.x_offset = w / 2.0L;
    }
    const long double yl = AxisValue(sy.Logarithmic(), sy.RangeLow());
    const long double yspan = AxisValue(sy.Logarithmic(), sy.RangeHigh()) - yl;
    if (b > 0 && std::isfinite(yspan) && yspan != 0) {
      // The factor is negative because pixel y grows downward, which puts the low end at the
      // bottom edge. With h 300, margin_bottom 40, no shadow, b 240 and range 0..120, yf is -2 and
      // yo is 260, so y = 60 maps to 140.
      t.y_factor = -b / yspan;
      t.y_offset = (h - margin_bottom_ - shadow_width_) - yl * t.y_factor;
    } else {
      t.y_factor = 0;
      t.y_offset = h / 2.0L;
    }
    // A span of a few subnormals gives a factor beyond doubles: no usable mapping either.
    if (!std::isfinite(double(t.x_factor)) || !std::isfinite(double(t.x_offset))) {
      t.x_factor = 0;
      t.x_offset = w / 2.0L;
    }
    if (!std::isfinite(double(t.y_factor)) || !std::isfinite(double(t.y_offset))) {
      t.y_factor = 0;
      t.y_offset = h / 2.0L;
    }
    // The double copies serve MapX and MapY; PixelToWorld inverts with the long double values.
    t.xf = double(t.x_factor);
    t.xo = double(t.x_offset);
    t.yf = double(t.y_factor);
    t.yo = double(t.y_offset);
  }
}

double TCustomRChart::MapX(int layer, double x) const {
  const std::size_t n = LayerIndex(layer);
  const TScaleProps& s = *scale_x_[n];
  const Transform& t = transforms_[n];
  // Without a mapping every value goes to the middle. NaN is passed through so that MapClamped can
  // reject it.
  if (t.xf == 0) return std::isnan(x) ? x : t.xo;
  // Values at or below kLogFloor have no usable log. They are pinned to the left edge, or to the
  // right edge when the range is reversed.
  if (s.Logarithmic() && x <= TScaleProps::kLogFloor) {
    return s.RangeHigh() < s.RangeLow() ? Width() : 0;
  }
  return t.xf * (s.Logarithmic() ? std::log(x) : x) + t.xo;
}

double TCustomRChart::MapY(int layer, double y) const {
  const std::size_t n = LayerIndex(layer);
  const TScaleProps& s = *scale_y_[n];
  const Transform& t = transforms_[n];
  if (t.yf == 0) return std::isnan(y) ? y : t.yo;
  if (s.Logarithmic() && y <= TScaleProps::kLogFloor) {
    // The low side of a Y axis is the bottom, so the pinning is mirrored compared with MapX.
    return s.RangeHigh() < s.RangeLow() ? 0 : Height();
  }
  return t.yf * (s.Logarithmic() ? std::log(y) : y) + t.yo;
}

Point TCustomRChart::WorldToPixel(int layer, double x, double y) const {
  return {RoundPixel(MapX(layer, x)), RoundPixel(MapY(layer, y))};
}

// Unlike WorldToPixel, this reports NaN as failure instead of mapping it to 0, and it clamps to
// kPixelClamp so that canvas coordinates stay bounded.
bool TCustomRChart::MapClamped(int layer, double x, double y, Point& p) const {
  const double px = MapX(layer, x), py = MapY(layer, y);
  if (std::isnan(px) || std::isnan(py)) return false;
  constexpr double limit = kPixelClamp;
  p.x = static_cast<int>(std::nearbyint(std::clamp(px, -limit, limit)));
  p.y = static_cast<int>(std::nearbyint(std::clamp(py, -limit, limit)));
  return true;
}

void TCustomRChart::PixelToWorld(int layer, int px, int py, double& x, double& y) const {
  const std::size_t n = LayerIndex(layer);
  const Transform& t = transforms_[n];
  // Without a usable mapping every pixel lies at the middle of the range.
  const auto invert = [](long double pixel, long double factor, long double offset,
                         const TScaleProps& s) {
    // Without a mapping, the mean of the two axis values is returned; on a logarithmic axis that
    // becomes the geometric mean of the ends after exp.
    long double v = factor != 0 ? (pixel - offset) / factor
                                : AxisValue(s.Logarithmic(), s.RangeLow()) / 2 +
                                      AxisValue(s.Logarithmic(), s.RangeHigh()) / 2;
    return double(s.Logarithmic() ? std::exp(v) : v);
  };
  x = invert(px, t.x_factor, t.x_offset, *scale_x_[n]);
  y = invert(py, t.y_factor, t.y_offset, *scale_y_[n]);
}

// ---- Ranges ----

void TCustomRChart::SetRange(int layer, double x_low, double y_low, double x_high, double y_high) {
  // Layer 0 means every layer; any other number outside 1..kLayers is ignored, apart from the
  // repaint.
  if (layer == 0) {
    for (int n = 1; n <= kLayers; ++n) SetLayerRange(n, x_low, y_low, x_high, y_high);
  } else if (layer >= 1 && layer <= kLayers) {
    SetLayerRange(layer, x_low, y_low, x_high, y_high);
  }
  RepaintIfAuto();
}

// The y span equals the x span scaled by the plot's height/width and the aspect ratio. With x
// 0..100, a plot of 400 by 200 and aspects of 1, y_high is y_low + 50.
double TCustomRChart::IsometricHigh(double x_low, double x_high, double y_low) const {
  const Size plot = PlotSize();
  if (plot.width <= 0 || plot.height <= 0) return std::numeric_limits<double>::quiet_NaN();
  return y_low + (x_high - x_low) * plot.height / plot.width * aspect_y_ / aspect_x_;
}

void TCustomRChart::SetLayerRange(int layer, double x_low, double y_low, double x_high,
                                  double y_high) {
  TScaleProps& sx = ScaleX(layer);
  TScaleProps& sy = ScaleY(layer);
  // An empty range is widened evenly by MinRange: 5..5 with MinRange 2 becomes 4..6.
  if (x_low == x_high) {
    x_high += sx.MinRange() / 2;
    x_low -= sx.MinRange() / 2;
  }
  if (y_low == y_high) {
    y_high += sy.MinRange() / 2;
    y_low -= sy.MinRange() / 2;
  }
  // Without a plot area there is no aspect to keep; the given range stays.
  if (isometric_) {
    const double high = IsometricHigh(x_low, x_high, y_low);
    if (std::isfinite(high)) y_high = high;
  }
  // Every StoreLayerRange below recomputes the transforms; painting is held until all of them are
  // done.
  ++suspend_paint_;
  // An axis that follows another layer keeps its current range here; it changes only when its
  // controller's range changes.
  if (joint_layers_.XControlledBy(layer) != layer) {
    x_low = sx.RangeLow();
    x_high = sx.RangeHigh();
  }
  if (joint_layers_.YControlledBy(layer) != layer) {
    y_low = sy.RangeLow();
    y_high = sy.RangeHigh();
  }
  StoreLayerRange(layer, x_low, y_low, x_high, y_high);
  // Each follower of this layer copies both axes from their controllers. An axis that controls
  // itself (xc == k) just copies its own range again.
  for (int k = 1; k <= kLayers; ++k) {
    if (k == layer) continue;
    const int xc = joint_layers_.XControlledBy(k), yc = joint_layers_.YControlledBy(k);
    if (xc != layer && yc != layer) continue;
    StoreLayerRange(k, ScaleX(xc).RangeLow(), ScaleY(yc).RangeLow(), ScaleX(xc).RangeHigh(),
                    ScaleY(yc).RangeHigh());
  }
  --suspend_paint_;
}

void TCustomRChart::StoreLayerRange(int layer, double x_low, double y_low, double x_high,
                                    double y_high) {
  // Ends that are not finite (or whose distance is not) leave that axis's range as it was.
  ScaleX(layer).StoreRange(x_low, x_high);
  ScaleY(layer).StoreRange(y_low, y_high);
  CopySettingsToAxis(layer, true);
  CopySettingsToAxis(layer, false);
  UpdateTransforms();
}

void TCustomRChart::SetIsometric(bool value) {
  // Turning isometric off leaves the adjusted ranges as they are.
  isometric_ = value;
  if (value) ApplyIsometric();
  RepaintIfAuto();
}

void TCustomRChart::ApplyIsometric() {
  for (int n = 1; n <= kLayers; ++n) {
    TScaleProps& sx = ScaleX(n);
    TScaleProps& sy = ScaleY(n);
    const double high = IsometricHigh(sx.RangeLow(), sx.RangeHigh(), sy.RangeLow());
    // Only the upper Y end moves. When it would equal the low end, as with an empty x span, it is
    // left alone.
    if (std::isfinite(high) && high != sy.RangeLow()) sy.StoreRange(sy.RangeLow(), high);
  }
  CopySettingsToAxes();
  UpdateTransforms();
}

// ---- Scale settings and axis scale objects ----

void TCustomRChart::CopySettingsToAxes() {
  for (int n = 1; n <= kLayers; ++n) {
    CopySettingsToAxis(n, true);
    CopySettingsToAxis(n, false);
  }
}

// Passes the chart size and margins to axes_->Configure. For each axis only the margin on the side
// it is placed on is derived from ScalePos; for example, an sctXB axis with h 300, margin_top 20
// and pos 0 gets margin_bottom 279.
void TCustomRChart::CopySettingsToAxis(int layer, bool horizontal) {
  const int w = Width(), h = Height(), sw = shadow_width_;
  const TScaleProps& props = horizontal ? static_cast<const TScaleProps&>(ScaleX(layer))
                                        : static_cast<const TScaleProps&>(ScaleY(layer));
  AxisPlacement p;
  p.width = w;
  p.height = h;
  p.background = wind_color_;
  if (horizontal) {
    p.margin_left = margin_left_;
    p.margin_right = margin_right_ + sw - 1;
    if (props.ScaleType() == sctXB) {
      p.margin_bottom = props.ScalePos() + h - margin_top_ - 1;
    } else {
      p.margin_top = props.ScalePos() + h - margin_bottom_ - sw;
    }
  } else {
    p.margin_top = margin_top_;
    p.margin_bottom = margin_bottom_ + sw - 1;
    if (props.ScaleType() == sctYL) {
      p.margin_left = props.ScalePos() + w - margin_right_ - sw;
    } else {
      p.margin_right = props.ScalePos() + w - margin_left_ - 1;
    }
  }
  axes_->Configure(layer, horizontal, props, p);
}

void TCustomRChart::ScaleSettingsChanged() {
  // While a description is applied the settings arrive one by one; Loaded applies them once.
  if (applying_settings_ || IsDestroying() || IsLoading()) return;
  applying_settings_ = true;
  ++suspend_paint_;
  // Joined layers take their controller's range (a controller is never joined itself).
  for (int n = 1; n <= kLayers; ++n) {
    const TScaleProps& xc = ScaleX(joint_layers_.XControlledBy(n));
    const TScaleProps& yc = ScaleY(joint_layers_.YControlledBy(n));
    ScaleX(n).StoreRange(xc.RangeLow(), xc.RangeHigh());
    ScaleY(n).StoreRange(yc.RangeLow(), yc.RangeHigh());
  }
  CopySettingsToAxes();
  UpdateTransforms();
  --suspend_paint_;
  applying_settings_ = false;
  RepaintIfAuto();
}

// ---- Joining layers ----

void TCustomRChart::Join(bool x_axis, int layer, int controller) {
  // A layer number out of range is ignored silently, while a controller out of range throws.
  if (layer < 1 || layer > kLayers) return;
  const auto entry = [&](int n) {
    return x_axis ? joint_layers_.XControlledBy(n) : joint_layers_.YControlledBy(n);
  };
  if (controller < 1 || controller > kLayers) {
    throw EQSKRChartError("Destination layer " + std::to_string(controller) + " is out of range");
  }
  // Joining a layer to itself undoes its join on that axis.
  if (controller == layer) {
    joint_layers_.StoreEntry(x_axis, layer, layer);
    return;
  }
  // The controller must not follow another layer itself, which keeps every chain one level deep.
  if (entry(controller) != controller) {
    throw EQSKRChartError("Destination layer " + std::to_string(controller) + " is already joined");
  }
  std::string followers;
  // A layer that others follow cannot become a follower; the error lists those layers, for example
  // "(2, 5)".
  for (int k = 1; k <= kLayers; ++k) {
    if (k == layer || entry(k) != layer) continue;
    followers += (followers.empty() ? "" : ", ") + std::to_string(k);
  }
  if (!followers.empty()) {
    throw EQSKRChartError("Layer " + std::to_string(layer) + " is joined by other layers (" +
                          followers + ")");
  }
  joint_layers_.StoreEntry(x_axis, layer, controller);
  // The joined axis takes the controller's range; the other axis keeps the layer's own range.
  const TScaleProps& sx = ScaleX(x_axis ? controller : layer);
  const TScaleProps& sy = ScaleY(x_axis ? layer : controller);
  StoreLayerRange(layer, sx.RangeLow(), sy.RangeLow(), sx.RangeHigh(), sy.RangeHigh());
  RepaintIfAuto();
}

// ---- Geometry ----

Size TCustomRChart::PlotSize() const {
  // The +1 counts both edge pixels; the result never drops below 0.
  return {std::max(0, Width() - margin_left_ - margin_right_ - shadow_width_ + 1),
          std::max(0, Height() - margin_top_ - margin_bottom_ - shadow_width_ + 1)};
}

void TCustomRChart::ResizePlotBitmap() {
  const Size plot = PlotSize();
  // The bitmap is resized only when its size really changes.
  if (plot_bitmap_.Width() != plot.width || plot_bitmap_.Height() != plot.height) {
    plot_bitmap_.SetSize(plot.width, plot.height);
  }
}

void TCustomRChart::GeometryChanged() {
  if (!axes_) return;  // still being constructed
  ++suspend_paint_;
  ResizePlotBitmap();
  if (isometric_) ApplyIsometric();
  CopySettingsToAxes();
  UpdateTransforms();
  --suspend_paint_;
  RepaintIfAuto();
}

void TCustomRChart::SetBounds(int left, int top, int width, int height) {
  // Keeps the plot at least 80 pixels wide and 20 pixels high beyond the margins and shadow.
  width = std::max(width, margin_left_ + margin_right_ + shadow_width_ + 80);
  height = std::max(height, margin_top_ + margin_bottom_ + shadow_width_ + 20);
  WinControl::SetBounds(left, top, width, height);
  GeometryChanged();
}

}  // namespace stavik
