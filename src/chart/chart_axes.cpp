// The chart's axes are TScale objects that never get a window: painting stays suspended, and
// the chart draws each one onto its frame bitmap with PaintNow. They belong to no owner: they
// are parts of the chart, not components anyone can find or describe.

#include "chart/chart_axes.h"

#include <algorithm>
#include <array>
#include <memory>

#include "chart/scale_props.h"
#include "scales/scale.h"

namespace stavik {

struct ChartAxes::Impl {
  // One axis: the settings it was last given and, once it has been painted, its scale. The
  // settings reach the scale only when it paints: a chart has sixteen layers, most never shown,
  // and its settings change many times between two paints.
  struct Axis {
    std::unique_ptr<TScale> scale;
    const TScaleProps* props = nullptr;
    AxisPlacement placement;
    bool pending = false;
  };
  std::array<Axis, kLayers> x;
  std::array<Axis, kLayers> y;
  Canvas* target = nullptr;
  TScaleTickDrawnEvent* on_tick = nullptr;

  Axis& Of(int layer, bool horizontal) {
    const std::size_t n = std::size_t(std::clamp(layer, 1, kLayers) - 1);
    return (horizontal ? x : y)[n];
  }
  const Axis& Of(int layer, bool horizontal) const {
    return const_cast<Impl*>(this)->Of(layer, horizontal);
  }

  TScale& ScaleOf(Axis& axis) {
    if (!axis.scale) {
      axis.scale = std::make_unique<TScale>();
      TScale& scale = *axis.scale;
      scale.SetSuspendPaint(true);
      scale.SetEmbedded(true);
      scale.SetTransparent(true);
      scale.SetFrameStyle(fsNone);
      scale.SetTargetCanvas(target, 0, 0);
      scale.OnScaleTickDrawn = [this](Persistent* sender, Canvas*& canvas, TScaleType type,
                                      double value, int px,
                                      int py) { (*on_tick)(sender, canvas, type, value, px, py); };
    }
    return *axis.scale;
  }

  void Apply(Axis& axis) {
    if (!axis.pending || !axis.props) return;
    axis.pending = false;
    const TScaleProps& props = *axis.props;
    const AxisPlacement& placement = axis.placement;
    TScale& s = ScaleOf(axis);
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
};

ChartAxes::ChartAxes() : impl_(std::make_unique<Impl>()) {
  impl_->on_tick = &on_tick;
}

ChartAxes::~ChartAxes() = default;

void ChartAxes::SetTarget(Canvas* canvas) {
  impl_->target = canvas;
  for (auto* axes : {&impl_->x, &impl_->y}) {
    for (Impl::Axis& axis : *axes) {
      if (axis.scale) axis.scale->SetTargetCanvas(canvas, 0, 0);
    }
  }
}

void ChartAxes::Configure(int layer, bool horizontal, const TScaleProps& props,
                          const AxisPlacement& placement) {
  Impl::Axis& axis = impl_->Of(layer, horizontal);
  axis.props = &props;
  axis.placement = placement;
  axis.pending = true;
}

void ChartAxes::Paint(int layer, bool horizontal) {
  Impl::Axis& axis = impl_->Of(layer, horizontal);
  // An axis that never showed needs no scale until it does.
  if (!axis.scale && !(axis.props && axis.props->Visible())) return;
  impl_->Apply(axis);
  TScale& s = impl_->ScaleOf(axis);
  if (s.Visible()) s.PaintNow();
}

int ChartAxes::NumTicks(int layer, bool horizontal) const {
  const Impl::Axis& axis = impl_->Of(layer, horizontal);
  return axis.scale ? axis.scale->NumTicks() : 0;
}

double ChartAxes::TickValue(int layer, bool horizontal, int index) const {
  const Impl::Axis& axis = impl_->Of(layer, horizontal);
  return axis.scale ? axis.scale->TickValue(index) : 0;
}

}  // namespace stavik
