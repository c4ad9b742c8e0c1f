#pragma once
// TScale: one axis — a base line with main and short ticks, their labels and a caption — as a
// control of its own, and the axis engine of the chart.
//
// Stand-alone use: place it on a form (in code or in a window description as "TScale"). It
// draws its background, the axis and its frame into an off-screen bitmap and copies that in one
// step; a Transparent scale draws only the axis, straight onto what lies below.
//
// Use inside another control (the chart draws each of its axes with one TScale):
//   TScale* axis = new TScale(owner);   // never given a parent: it is no window of its own
//   axis->SetSuspendPaint(true);        // (already set by the constructor) no painting by itself
//   axis->SetEmbedded(true);            // every refresh paints at once (and does nothing
//                                       // while suspended)
//   axis->SetTargetCanvas(&frame_bitmap.GetCanvas(), 0, 0);  // draw onto the owner's canvas
//   axis->SetBounds(0, 0, chart_width, chart_height);        // the rectangle the margins
//   axis->SetMarginLeft(...) ...                             // place the axis in
//   axis->SetTransparent(true);  axis->SetFrameStyle(fsNone);
//   ... during the owner's paint:
//   axis->PaintNow();                   // draws once, even though suspended
//   axis->TickValue(1 .. NumTicks())    // the tick values of that pass, e.g. for a grid
// OnScaleTickDrawn reports every tick drawn, with its pixel position on the base line.
//
// Setters clamp silently (see each one) and end with a refresh: a scale that is opaque or
// embedded paints at once, a transparent stand-alone scale is invalidated so that what lies
// below is painted first. The tick positions and texts come from ComputeScaleTicks
// (scale_ticks.h), which needs no control.

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/alignment.h"
#include "platform/ui/frame_style.h"
#include "platform/ui/win_control.h"
#include "scales/dt_label_settings.h"
#include "scales/scale_ticks.h"
#include "scales/scale_types.h"

namespace stavik {

class Canvas;

// Sender, Canvas (the canvas being drawn on; a handler may replace it for the rest of the pass),
// ScaleType, CurrentTickPos (the tick value), ChartX, ChartY (the tick's pixel on the base line,
// in the canvas's coordinates).
using TScaleTickDrawnEvent = Event<Persistent*, Canvas*&, TScaleType, double, int, int>;
// Sender, Canvas (the canvas the scale draws on: the target, or the off-screen bitmap's).
using TScaleRenderedEvent = Event<Persistent*, Canvas&>;

class TScale : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TScale(Component* owner = nullptr);
  ~TScale() override;

  // --- Range and ticks -----------------------------------------------------------------------
  double RangeLow() const { return range_low_; }
  double RangeHigh() const { return range_high_; }
  // The two ends are never equal: a value equal to the other end moves that end to the value
  // + 1. RangeLow may exceed RangeHigh (the axis runs backwards). A value that is not finite
  // is refused (the old value stays).
  void SetRangeLow(double value);
  void SetRangeHigh(double value);
  // Switching on takes effect only when both ends are at least 1e-100 and LabelType is not
  // ftDateTime (while loading from a description every value is stored).
  bool Logarithmic() const { return logarithmic_; }
  void SetLogarithmic(bool value);
  // 0 asks for unit steps; other values are clamped to 2 .. 10.
  int MinTicks() const { return min_ticks_; }
  void SetMinTicks(int value);
  // Clamped to -3 .. 12: 0 .. 12 fixed decimals, -1 exponent form, -2 automatic, -3 automatic
  // with decade exponents on logarithmic axes.
  int DecPlaces() const { return dec_places_; }
  void SetDecPlaces(int value);
  // ftDateTime also switches Logarithmic off; ftTime sets DecPlaces to 4.
  TFigType LabelType() const { return label_type_; }
  void SetLabelType(TFigType value);
  bool ShortTicks() const { return short_ticks_; }
  void SetShortTicks(bool value);
  const std::string& UserTickText() const { return user_tick_text_; }
  void SetUserTickText(std::string value);
  const std::string& ScaleInscript() const { return scale_inscript_; }
  void SetScaleInscript(std::string value);
  // The date/time formats of ftDateTime labels. Its own changes refresh the scale; the setter
  // copies the values of `source`.
  DTLabelSettings& DateFormat() { return date_format_; }
  const DTLabelSettings& DateFormat() const { return date_format_; }
  void SetDateFormat(const TDTLabel& source);

  // --- Geometry and look ------------------------------------------------------------------------
  TScaleType ScaleType() const { return scale_type_; }
  void SetScaleType(TScaleType value);
  // Negative margins become 0.
  int MarginLeft() const { return margin_left_; }
  void SetMarginLeft(int value);
  int MarginRight() const { return margin_right_; }
  void SetMarginRight(int value);
  int MarginTop() const { return margin_top_; }
  void SetMarginTop(int value);
  int MarginBottom() const { return margin_bottom_; }
  void SetMarginBottom(int value);
  stavik::Color ColorBackGnd() const { return color_back_gnd_; }
  void SetColorBackGnd(stavik::Color value);
  stavik::Color ColorScale() const { return color_scale_; }
  void SetColorScale(stavik::Color value);
  TColorScheme ColorScheme() const { return color_scheme_; }
  void SetColorScheme(TColorScheme value);
  const FrameColors& FrameColorSet() const { return frame_colors_; }
  TFrameStyle FrameStyle() const { return frame_style_; }
  void SetFrameStyle(TFrameStyle value);
  bool ShowBaseLine() const { return show_base_line_; }
  void SetShowBaseLine(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  // --- Caption ------------------------------------------------------------------------------
  // The caption text is the control's Caption.
  int CaptionPosX() const { return caption_pos_x_; }
  void SetCaptionPosX(int value);
  int CaptionPosY() const { return caption_pos_y_; }
  void SetCaptionPosY(int value);
  TAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(TAlignment value);
  TScaleUnitAnchor CaptionAnchor() const { return caption_anchor_; }
  void SetCaptionAnchor(TScaleUnitAnchor value);

  // --- Ticks of the last pass --------------------------------------------------------------
  // At most the first 250 tick values of the last drawing pass, in drawing order.
  static constexpr int kMaxRecordedTicks = 250;
  int NumTicks() const { return int(tick_record_.size()); }
  // The recorded value `index` (from 1); 0 for an index outside 1 .. NumTicks().
  double TickValue(int index) const;

  // --- Mapping ---------------------------------------------------------------------------------
  // Recomputes the value-to-pixel mapping from the range, the margins, the size, the scale type
  // and Logarithmic. The setters call it; nothing happens while loading or for equal ends.
  void UpdateScaleFactors();
  // The pixel along the axis (x for horizontal, y for vertical types) of `value`, in the
  // scale's own coordinates; clamped to the 32-bit range. Not-a-number gives the axis middle.
  int ScaleValueToPixel(double value) const;

  // --- Embedding hooks -----------------------------------------------------------------------
  // Draws onto `canvas` at offset (dx, dy) instead of the control's own canvas; nullptr goes
  // back to the control's canvas. The canvas must outlive the scale or be reset first.
  void SetTargetCanvas(Canvas* canvas, int dx, int dy);
  Canvas* TargetCanvas() const { return target_canvas_; }
  // While set, painting does nothing; clearing it refreshes. The constructor sets it, and a
  // scale placed on a form clears it when the form first paints it.
  bool SuspendPaint() const { return suspend_paint_; }
  void SetSuspendPaint(bool value);
  // Marks a scale that belongs to another control: an invisible embedded scale is never drawn
  // and every refresh paints at once.
  bool Embedded() const { return embedded_; }
  void SetEmbedded(bool value);
  // Paints once onto the target canvas (or the control's own, when on a showing form), even
  // while painting is suspended; the suspend flag is restored afterwards.
  void PaintNow();

  // Copies the settings of another scale (see the implementation for the list) and refreshes.
  // Any other source throws ComponentError.
  void Assign(const Persistent& source);
  void AssignTo(Persistent& destination) const;

  // The picture of the last opaque pass that was drawn for the control itself (for tests and
  // for owners that want to copy it elsewhere).
  const Bitmap& Picture() const { return picture_; }

  // The settings ComputeScaleTicks gets from this scale.
  ScaleTickSettings TickSettings() const;

  TScaleTickDrawnEvent OnScaleTickDrawn;
  TScaleRenderedEvent OnBeforeScaleRendered;
  TScaleRenderedEvent OnAfterScaleRendered;

  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

 protected:
  void Paint(Canvas& canvas) override;
  void FontChanged() override { RefreshScale(); }
  void CaptionChanged() override { RefreshScale(); }
  void VisibleChanged() override { RefreshScale(); }

 private:
  // The paint routine: onto `canvas` with the offset (dx, dy).
  void PaintScale(Canvas& canvas, int dx, int dy);
  // The axis (ticks, labels, caption) onto `canvas` with its base line at `base` (y of
  // horizontal, x of vertical types; offsets included) and the other coordinates shifted by
  // `along` (dx for horizontal, dy for vertical types).
  void DrawScale(Canvas& canvas, int base, int along);
  void DrawHorizScale(Canvas*& canvas, const ScaleTickPass& pass, int base, int along);
  void DrawVertScale(Canvas*& canvas, const ScaleTickPass& pass, int base, int along);
  void DrawMessage(Canvas& canvas, ScaleMessage message, int base, int along);
  void DrawCaption(Canvas& canvas, int base, int along);
  void DrawBaseLine(Canvas& canvas, int base, int along);
  // The base line's position across the axis, before any offset.
  int BaseLine() const;
  void Record(double value);
  // Paint at once (opaque or embedded) or invalidate (transparent, so the parent shows).
  void RefreshScale();
  void GeometryChanged();

  // Range and ticks.
  double range_low_ = 0;
  double range_high_ = 100;
  bool logarithmic_ = false;
  int min_ticks_ = 3;
  int dec_places_ = -2;
  TFigType label_type_ = ftNum;
  bool short_ticks_ = true;
  std::string user_tick_text_;
  std::string scale_inscript_;
  DTLabelSettings date_format_;

  // Geometry and look.
  TScaleType scale_type_ = sctXB;
  int margin_left_ = 20;
  int margin_right_ = 20;
  int margin_top_ = 20;
  int margin_bottom_ = 20;
  stavik::Color color_back_gnd_ = kColorBtnFace;
  stavik::Color color_scale_ = kColorBlack;
  TColorScheme color_scheme_ = csBWG;
  FrameColors frame_colors_ = FrameColorsOf(csBWG);
  TFrameStyle frame_style_ = fsLowered;
  bool show_base_line_ = true;
  bool transparent_ = false;

  // Caption.
  int caption_pos_x_ = 4;
  int caption_pos_y_ = 4;
  TAlignment caption_alignment_ = taCenter;
  TScaleUnitAnchor caption_anchor_ = uaSclTopLft;

  // Mapping: a pixel along the axis is factor * v + offset (or factor * ln v + offset).
  double factor_ = 0;
  double offset_ = 0;
  std::vector<double> tick_record_;

  // Embedding.
  Canvas* target_canvas_ = nullptr;
  int target_dx_ = 0;
  int target_dy_ = 0;
  bool suspend_paint_ = true;
  bool embedded_ = false;
  bool shown_by_form_ = false;
  Bitmap picture_;
};

}  // namespace stavik
