#pragma once
// The plot background of a chart: an image file (BMP or PNG) painted simply, stretched or
// tiled, or else a coloured area given in world coordinates of layer 1. Every setter stores the
// value and notifies the chart (OnChange).

#include <string>

#include "chart/chart_enums.h"
#include "platform/core/event.h"
#include "platform/core/persistent.h"
#include "platform/gfx/color.h"

namespace stavik {

class TBakGndImg : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  TBakGndImg() = default;
  TBakGndImg(const TBakGndImg&) = delete;
  TBakGndImg& operator=(const TBakGndImg&) = delete;

  const std::string& Name() const { return name_; }
  // Without IncludePath only the file name part is kept.
  void SetName(std::string value);
  bool IncludePath() const { return include_path_; }
  void SetIncludePath(bool value);
  TBkgFill FillMode() const { return fill_mode_; }
  void SetFillMode(TBkgFill value);
  TBGAreaMode AreaMode() const { return area_mode_; }
  void SetAreaMode(TBGAreaMode value);
  Color AreaColor() const { return area_color_; }
  void SetAreaColor(Color value);
  double AreaLeft() const { return area_left_; }
  void SetAreaLeft(double value);
  double AreaRight() const { return area_right_; }
  void SetAreaRight(double value);
  double AreaTop() const { return area_top_; }
  void SetAreaTop(double value);
  double AreaBottom() const { return area_bottom_; }
  void SetAreaBottom(double value);

  // The chart clears the name of a file it could not load, without a notification.
  void ForgetName() { name_.clear(); }

  NotifyEvent OnChange;

 private:
  void Changed() { OnChange(this); }

  std::string name_;
  bool include_path_ = false;
  TBkgFill fill_mode_ = bfStretch;
  TBGAreaMode area_mode_ = bamNone;
  Color area_color_ = 0xDDDDDD;
  double area_left_ = -1;
  double area_right_ = 1;
  double area_top_ = 1;
  double area_bottom_ = -1;
};

}  // namespace stavik
