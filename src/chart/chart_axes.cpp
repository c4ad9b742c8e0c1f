// Until the scale engine is available the axes keep their settings but draw nothing and
// record no ticks, so the grid falls back to the range ends.

#include "chart/chart_axes.h"

#include "chart/scale_props.h"

namespace stavik {

struct ChartAxes::Impl {};

ChartAxes::ChartAxes(Component&) : impl_(std::make_unique<Impl>()) {}
ChartAxes::~ChartAxes() = default;

void ChartAxes::SetTarget(Canvas*) {}
void ChartAxes::Configure(int, bool, const TScaleProps&, const AxisPlacement&) {}
void ChartAxes::Paint(int, bool) {}
int ChartAxes::NumTicks(int, bool) const {
  return 0;
}
double ChartAxes::TickValue(int, bool, int) const {
  return 0;
}

}  // namespace stavik
