#pragma once
// The chart's axis scale objects: one per layer and direction, never shown as windows, drawn
// onto the chart's frame bitmap when the chart paints. The chart hands each layer's scale
// settings to them together with the placement its margins give; a scale is made, and takes
// the settings, only when its axis paints.

#include <functional>
#include <memory>

#include "chart/chart_events.h"
#include "platform/gfx/color.h"
#include "scales/scale_types.h"

namespace stavik {

class Canvas;
class TScaleProps;

struct AxisPlacement {
  int width = 0;
  int height = 0;
  int margin_left = 0;
  int margin_right = 0;
  int margin_top = 0;
  int margin_bottom = 0;
  Color background = 0;
};

class ChartAxes {
 public:
  static constexpr int kLayers = 16;

  ChartAxes();
  ~ChartAxes();
  ChartAxes(const ChartAxes&) = delete;
  ChartAxes& operator=(const ChartAxes&) = delete;

  // Where the scales draw (the chart's frame bitmap).
  void SetTarget(Canvas* canvas);
  // The settings and placement of the scale of `layer` (1 .. 16); `props` must outlive this.
  void Configure(int layer, bool horizontal, const TScaleProps& props,
                 const AxisPlacement& placement);
  void Paint(int layer, bool horizontal);
  // The tick record of the last pass: NumTicks, and TickValue(1 .. NumTicks) (0 outside).
  int NumTicks(int layer, bool horizontal) const;
  double TickValue(int layer, bool horizontal, int index) const;

  // Receives every tick notification of the scales.
  TScaleTickDrawnEvent on_tick;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stavik
