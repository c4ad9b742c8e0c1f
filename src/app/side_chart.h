#pragma once
// Draws a side's answer on its chart: the density, hatched with one vertical red line per sample
// over the area the answer refers to, and grey markers reaching above the curve at the statistic
// or critical values, on the range that fits them; or, for a side without an answer, the grey
// chart with a boxed notice.

#include <string>

#include "app/chart_fit.h"
#include "app/side_model.h"
#include "platform/gfx/color.h"

namespace stavik {

class TCustomRChart;

struct SideChartLook {
  static constexpr Color kHatch = 0x0000FF;   // red
  static constexpr Color kCurve = 0x800000;   // navy
  static constexpr Color kMarker = 0x808080;  // grey
  static constexpr Color kValidChart = 0xFFFFFF;
  static constexpr Color kInvalidChart = 0xDDDDDD;
  static constexpr Color kValidFrame = 0x000000;
  static constexpr Color kInvalidFrame = 0x808080;
  static constexpr Color kNoticeBorder = 0x808080;
  static constexpr Color kNoticeBackground = 0xF0FBFF;
  // How far a marker reaches above the curve on a tab's range; on a fitted range a fifth of
  // its height.
  static constexpr double kMarkerOvershoot = 0.1;
};

// Draws `plot` on layer 1 of `chart`, first setting the range FitChartRange gives for `fixed`.
void DrawSidePlot(TCustomRChart& chart, const SidePlot& plot, const ChartRange& fixed);

// Greys the chart, empties it and boxes `notice` at the middle of its current range.
void DrawSideInvalid(TCustomRChart& chart, const std::string& notice);

}  // namespace stavik
