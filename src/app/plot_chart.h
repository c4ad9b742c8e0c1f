#pragma once
// The chart calls the distribution plots need, under the chart's own names: the display list
// (ClearGraph, MoveTo, DrawTo, Line, ShowGraph, DataColor), layer 1's ranges, the colours that
// grey a chart, and text label 1 as a boxed notice. The window's charts stand behind it in the
// program, a recording fake in the tests.

#include <string>

#include "platform/gfx/color.h"

namespace stavik {

// Text label 1 as the notice of an invalid chart: a box with a border, centred on (x, y) in
// layer 1's world coordinates.
struct NoticeLabel {
  std::string caption;
  Color border = 0;
  Color background = 0;
  double x = 0;
  double y = 0;
};

class PlotChart {
 public:
  virtual ~PlotChart() = default;

  virtual void ClearGraph() = 0;
  virtual void ShowGraph() = 0;
  virtual void SetDataColor(Color color) = 0;
  virtual void MoveTo(double x, double y) = 0;
  virtual void DrawTo(double x, double y) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;

  // Layer 1's ranges (Scale1X and Scale1Y).
  virtual double RangeLowX() const = 0;
  virtual double RangeHighX() const = 0;
  virtual double RangeLowY() const = 0;
  virtual double RangeHighY() const = 0;

  // ChartColor, and one colour for the chart frame, the lines of Scale1X and Scale1Y and their
  // labels.
  virtual void SetChartColor(Color color) = 0;
  virtual void SetFrameAndScaleColor(Color color) = 0;

  // Text label 1: shown as the boxed notice, or hidden.
  virtual void ShowNotice(const NoticeLabel& notice) = 0;
  virtual void HideNotice() = 0;

  // What the chart shows, in words for screen readers.
  virtual void SetDescription(const std::string& text) { (void)text; }
};

}  // namespace stavik
