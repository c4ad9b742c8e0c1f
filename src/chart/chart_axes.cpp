// The chart's axes are TScale objects that never get a window: painting stays suspended, and
// the chart draws each one onto its frame bitmap with PaintNow.

#include "chart/chart_axes.h"

#include <array>
#include <string>

#include "chart/scale_props.h"
#include "scales/scale.h"

namespace stavik {

struct ChartAxes::Impl {
  std::array<TScale*, kLayers> x{};
  std::array<TScale*, kLayers> y{};

  TScale& Of(int layer, bool horizontal) const {
    const std::size_t n = std::size_t(std::clamp(layer, 1, kLayers) - 1);
    return *(horizontal ? x : y)[n];
  }
};

ChartAxes::ChartAxes(Component& chart) : impl_(std::make_unique<Impl>()) {
  for (int n = 1; n <= kLayers; ++n) {
    for (bool horizontal : {true, false}) {
      auto* scale = new TScale(&chart);
      scale->SetName((horizontal ? "RC_FScale_X_" : "RC_FScale_Y_") + std::to_string(n));
      scale->SetSuspendPaint(true);
      scale->SetEmbedded(true);
      scale->SetTransparent(true);
      scale->SetFrameStyle(fsNone);
      scale->OnScaleTickDrawn = [this](Persistent* sender, Canvas*& canvas, TScaleType type,
                                       double value, int px,
                                       int py) { on_tick(sender, canvas, type, value, px, py); };
      (horizontal ? impl_->x : impl_->y)[std::size_t(n - 1)] = scale;
    }
  }
}

// The scales are components of the chart, which frees them with its other components.
ChartAxes::~ChartAxes() = default;

void ChartAxes::SetTarget(Canvas* canvas) {
  for (int n = 1; n <= kLayers; ++n) {
    impl_->Of(n, true).SetTargetCanvas(canvas, 0, 0);
    impl_->Of(n, false).SetTargetCanvas(canvas, 0, 0);
  }
}

void ChartAxes::Configure(int layer, bool horizontal, const TScaleProps& props,
                          const AxisPlacement& placement) {
  TScale& s = impl_->Of(layer, horizontal);
  s.SetBounds(0, 0, placement.width, placement.height);
  s.SetScaleType(props.ScaleType());
  s.SetMarginLeft(placement.margin_left);
  s.SetMarginRight(placement.margin_right);
  s.SetMarginTop(placement.margin_top);
  s.SetMarginBottom(placement.margin_bottom);
  s.SetColorBackGnd(placement.background);
  // A logarithmic axis needs positive ends first; a linear one may take any range.
  if (!props.Logarithmic()) s.SetLogarithmic(false);
  if (props.RangeLow() != s.RangeHigh()) {
    s.SetRangeLow(props.RangeLow());
    s.SetRangeHigh(props.RangeHigh());
  } else {
    s.SetRangeHigh(props.RangeHigh());
    s.SetRangeLow(props.RangeLow());
  }
  s.SetLabelType(props.LabelType());
  s.SetLogarithmic(props.Logarithmic());
  s.SetVisible(props.Visible());
  s.SetCaption(props.Caption());
  s.SetCaptionPosX(props.CaptionPosX());
  s.SetCaptionPosY(props.CaptionPosY());
  s.SetCaptionAlignment(props.CaptionAlignment());
  s.SetCaptionAnchor(props.CaptionAnchor());
  s.SetColorScale(props.ColorScale());
  s.SetDecPlaces(props.DecPlaces());
  s.SetShortTicks(props.ShortTicks());
  s.SetMinTicks(props.MinTicks());
  s.SetScaleInscript(props.ScaleInscript());
  s.SetUserTickText(props.UserTickText());
  s.SetFont(props.GetFont().Description());
  s.SetDateFormat(props.DateFormat());
}

void ChartAxes::Paint(int layer, bool horizontal) {
  TScale& s = impl_->Of(layer, horizontal);
  if (s.Visible()) s.PaintNow();
}

int ChartAxes::NumTicks(int layer, bool horizontal) const {
  return impl_->Of(layer, horizontal).NumTicks();
}

double ChartAxes::TickValue(int layer, bool horizontal, int index) const {
  return impl_->Of(layer, horizontal).TickValue(index);
}

}  // namespace stavik
