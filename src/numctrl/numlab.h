#pragma once
// TNumLab: a read-only number in the layout of the numeric input field: an optional caption
// on the left (LeftText), a framed box with the value, and an optional caption on the right
// (RightText). DisplayType chooses how the value is written; a text wider than the box shows
// OverflowIndicator instead, Empty shows the box without any text.
//
// A windowless control: it paints on its parent. The picture is built in an off-screen bitmap
// of the control's size (Picture()) and copied in one step; a Transparent label combines it
// with the parent by a bitwise AND, so the parent shows through everywhere but in the box.

#include <algorithm>
#include <string>

#include "numctrl/numlab_text.h"
#include "platform/core/event.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/alignment.h"
#include "platform/ui/frame_style.h"
#include "platform/ui/graphic_control.h"

namespace stavik {

// Sender, Text: the finished text, which the handler may replace.
using TBeforeDisplayEvent = Event<Persistent*, std::string&>;

class TNumLab : public GraphicControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TNumLab(Component* owner = nullptr);

  // --- Layout and look -------------------------------------------------------------------
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TFrameStyle FrameStyle() const { return frame_style_; }
  void SetFrameStyle(TFrameStyle value);
  int LabelWidth() const { return label_width_; }
  void SetLabelWidth(int value);
  int LeftSpace() const { return left_space_; }
  void SetLeftSpace(int value);  // negative ignored; at most the control's width
  const std::string& LeftText() const { return left_text_; }
  void SetLeftText(std::string value);
  TAlignment LeftTextAlignment() const { return left_text_alignment_; }
  void SetLeftTextAlignment(TAlignment value);
  const std::string& RightText() const { return right_text_; }
  void SetRightText(std::string value);
  TAlignment RightTextAlignment() const { return right_text_alignment_; }
  void SetRightTextAlignment(TAlignment value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  // --- Colours ------------------------------------------------------------------------------
  stavik::Color ColorLabBakG() const { return color_lab_bakg_; }
  void SetColorLabBakG(stavik::Color value);
  stavik::Color ColorLabText() const { return color_lab_text_; }
  void SetColorLabText(stavik::Color value);
  stavik::Color ColorOutBakG() const { return color_out_bakg_; }
  void SetColorOutBakG(stavik::Color value);
  stavik::Color ColorOutText() const { return color_out_text_; }
  void SetColorOutText(stavik::Color value);
  TColorScheme ColorScheme() const { return color_scheme_; }
  void SetColorScheme(TColorScheme value);
  // The frame colours the scheme chose: dark is always black.
  const FrameColors& FrameColorSet() const { return frame_colors_; }

  // --- The value and its text ---------------------------------------------------------------
  double Value() const { return value_; }
  void SetValue(double value);  // repaints only when the value differs
  TDisplay DisplayType() const { return display_type_; }
  void SetDisplayType(TDisplay value);
  int Precision() const { return precision_; }
  void SetPrecision(int value);  // negative ignored; at most 15
  bool Comma() const { return comma_; }
  void SetComma(bool value);
  bool ForcePlusSign() const { return force_plus_sign_; }
  void SetForcePlusSign(bool value);
  const std::string& DTFormat() const { return dt_format_; }
  void SetDTFormat(std::string value);
  bool Empty() const { return empty_; }
  void SetEmpty(bool value);
  const std::string& OverflowIndicator() const { return overflow_indicator_; }
  void SetOverflowIndicator(std::string value);
  const std::string& StateText() const { return state_text_; }
  void SetStateText(std::string value);
  // With dtFixP: a value the decimals would show as zeros, or too wide for the box, is written in
  // a form that fits, with as many significant digits as fit (NumLabFittedText).
  bool FitDigits() const { return fit_digits_; }
  void SetFitDigits(bool value);

  // The text the box shows now: empty while Empty, the overflow indicator when the value text
  // is wider than the box. Runs OnBeforeDisplay like a repaint does.
  std::string DisplayText() const;

  int MouseZone() const { return mouse_zone_; }

  // Copies the look, the value and its settings from another label (not Comma, ForcePlusSign,
  // DTFormat, Enabled or the events). Any other source throws ComponentError.
  void Assign(const Persistent& source);
  void AssignTo(Persistent& destination) const;

  TBeforeDisplayEvent OnBeforeDisplay;

  // --- Picture -------------------------------------------------------------------------------
  // Draws the whole label into Picture() now.
  void PaintPicture();
  const Bitmap& Picture() const { return picture_; }

  void MouseMove(ShiftState shift, int x, int y) override;

 protected:
  void Paint(Canvas& canvas) override;
  // A result: a label whose changes are announced, named by its caption.
  void DescribeAccessible(AccessibleInfo& info) const override;
  void EnabledChanged() override { Invalidate(); }
  void FontChanged() override { Invalidate(); }

 private:
  struct BoxText {
    std::string text;
    int width = 0;
  };

  NumLabTextSettings TextSettings() const;
  // The text for the box and its width, measured with `canvas`'s font.
  BoxText MakeBoxText(Canvas& canvas) const;

  // LabelWidth as the geometry uses it: any width beyond the largest control paints the same,
  // and keeping it there lets the sums of positions never overflow.
  int BoxWidth() const { return std::clamp(label_width_, -kMaxCoordinate, kMaxCoordinate); }

  // Painting (numlab_paint.cpp).
  void DrawCaptions(Canvas& canvas, int y0);
  void DrawCaption(Canvas& canvas, int x, int y0, const std::string& text);
  void DrawBox(Canvas& canvas);
  void DrawBoxText(Canvas& canvas, int y0);

  // Layout and look.
  TAlignment alignment_ = taCenter;
  TFrameStyle frame_style_ = fsLowered;
  int label_width_ = 80;
  int left_space_ = 35;
  std::string left_text_;
  TAlignment left_text_alignment_ = taRightJustify;
  std::string right_text_;
  TAlignment right_text_alignment_ = taLeftJustify;
  bool transparent_ = false;

  // Colours.
  stavik::Color color_lab_bakg_ = kColorBtnFace;
  stavik::Color color_lab_text_ = kColorBlack;
  stavik::Color color_out_bakg_ = kColorBtnFace;
  stavik::Color color_out_text_ = kColorBlack;
  TColorScheme color_scheme_ = csBWG;
  FrameColors frame_colors_ = FrameColorsOf(csBWG);

  // The value and its text.
  double value_ = 0;
  TDisplay display_type_ = dtFixP;
  int precision_ = 2;
  bool comma_ = false;
  bool force_plus_sign_ = false;
  std::string dt_format_ = "mmm-dd, yyyy";
  bool empty_ = false;
  bool fit_digits_ = false;
  std::string overflow_indicator_ = "*********";
  std::string state_text_ = "undefined";

  int mouse_zone_ = 0;

  Bitmap picture_;
  mutable Bitmap measuring_bitmap_{1, 1};
};

}  // namespace stavik
