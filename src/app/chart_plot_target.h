#pragma once
// Puts a window's chart behind the plots' small chart interface: the display list, layer 1's
// ranges, the grey look of an invalid chart and text label 1 as the notice. Every valid run
// restores the look; what already is as asked is left alone, since a change of the chart's
// settings repaints the whole chart, axes and all.

#include "app/plot_chart.h"
#include "chart/rchart.h"

namespace stavik {

class ChartPlotTarget : public PlotChart {
 public:
  explicit ChartPlotTarget(TRChart& chart) : chart_(chart) {}

  void ClearGraph() override { chart_.ClearGraph(); }
  void ShowGraph() override { chart_.ShowGraph(); }
  void SetDataColor(Color color) override { chart_.SetDataColor(color); }
  void MoveTo(double x, double y) override { chart_.MoveTo(x, y); }
  void DrawTo(double x, double y) override { chart_.DrawTo(x, y); }
  void Line(double x1, double y1, double x2, double y2) override { chart_.Line(x1, y1, x2, y2); }

  double RangeLowX() const override { return chart_.ScaleX(1).RangeLow(); }
  double RangeHighX() const override { return chart_.ScaleX(1).RangeHigh(); }
  double RangeLowY() const override { return chart_.ScaleY(1).RangeLow(); }
  double RangeHighY() const override { return chart_.ScaleY(1).RangeHigh(); }

  void SetChartColor(Color color) override {
    if (chart_.ChartColor() != color) chart_.SetChartColor(color);
  }
  void SetFrameAndScaleColor(Color color) override {
    if (chart_.ChartFrameColor() != color) chart_.SetChartFrameColor(color);
    for (TScaleProps* scale : {static_cast<TScaleProps*>(&chart_.ScaleX(1)),
                               static_cast<TScaleProps*>(&chart_.ScaleY(1))}) {
      if (scale->ColorScale() != color) scale->SetColorScale(color);
      scale->GetFont().SetColor(color);
    }
  }

  // A box centred on the point (the chart's text is centred horizontally by default).
  void ShowNotice(const NoticeLabel& notice) override {
    TTextLabel& label = chart_.TextLabels(1);
    label.SetCaption(notice.caption);
    label.SetColorBorder(notice.border);
    label.SetColorBkg(notice.background);
    label.SetMode(tlBox);
    label.SetAttachToData(tlamBoth);
    label.SetPosX(notice.x);
    label.SetPosY(notice.y);
    label.SetVerticalAlignment(vaCenter);
    label.SetVisible(true);
  }
  void SetDescription(const std::string& text) override {
    if (chart_.AccessibleDescription() != text) chart_.SetAccessibleDescription(text);
  }
  void HideNotice() override {
    TTextLabel& label = chart_.TextLabels(1);
    if (label.Visible()) label.SetVisible(false);
  }

 private:
  TRChart& chart_;
};

}  // namespace stavik
