#pragma once
// A horizontal and/or vertical line across a chart's plot area at a world position. Every
// setter stores the value and notifies the chart (OnChange).

#include "chart/chart_enums.h"
#include "platform/core/event.h"
#include "platform/core/persistent.h"
#include "platform/gfx/color.h"
#include "platform/gfx/pen.h"

namespace stavik {

class TCrossHair : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  static constexpr int kMaxLineWidth = 1000;  // the widest pen the canvas draws

  explicit TCrossHair(int number = 1);
  TCrossHair(const TCrossHair&) = delete;
  TCrossHair& operator=(const TCrossHair&) = delete;

  double PosX() const { return pos_x_; }
  void SetPosX(double value);
  double PosY() const { return pos_y_; }
  void SetPosY(double value);
  int Layer() const { return layer_; }
  void SetLayer(int value);  // clamped to 1 .. 16
  Color GetColor() const { return color_; }
  void SetColor(Color value);
  TCrossHMode Mode() const { return mode_; }
  void SetMode(TCrossHMode value);
  PenStyle LineType() const { return line_type_; }
  void SetLineType(PenStyle value);
  int LineWid() const { return line_wid_; }
  void SetLineWid(int value);  // clamped to 1 .. kMaxLineWidth

  NotifyEvent OnChange;

 private:
  void Changed() { OnChange(this); }

  double pos_x_ = 0;
  double pos_y_ = 0;
  int layer_ = 1;
  Color color_ = kColorBlack;
  TCrossHMode mode_ = chOff;
  PenStyle line_type_ = PenStyle::kSolid;
  int line_wid_ = 1;
};

}  // namespace stavik
