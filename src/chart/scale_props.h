#pragma once
// The settings of one axis of one chart layer: its range with the MinRange rule, its look and
// where its axis line lies. Every setter fires OnChange (the chart answers by re-applying the
// ranges and repainting) unless it says otherwise. TScalePropsHoriz and TScalePropsVert differ
// only in the placement they publish (ScaleLocation) and the scale type it selects.

#include <cstdint>
#include <functional>
#include <string>

#include "chart/chart_enums.h"
#include "platform/core/event.h"
#include "platform/core/persistent.h"
#include "platform/gfx/color.h"
#include "platform/ui/alignment.h"
#include "platform/ui/font_settings.h"
#include "scales/dt_label_settings.h"
#include "scales/scale_types.h"

namespace stavik {

class TScaleProps : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  // Positions below this count as zero on a logarithmic axis.
  static constexpr double kLogFloor = 1e-100;
  // ScalePos keeps axis placements far inside the pixel range that sums of margins can reach.
  static constexpr int kMaxScalePos = 30000;

  TScaleProps();
  TScaleProps(const TScaleProps&) = delete;
  TScaleProps& operator=(const TScaleProps&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string value);
  int CaptionPosX() const { return caption_pos_x_; }
  void SetCaptionPosX(int value);
  int CaptionPosY() const { return caption_pos_y_; }
  void SetCaptionPosY(int value);
  TAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(TAlignment value);
  TScaleUnitAnchor CaptionAnchor() const { return caption_anchor_; }
  void SetCaptionAnchor(TScaleUnitAnchor value);
  Color ColorScale() const { return color_scale_; }
  void SetColorScale(Color value);
  DTLabelSettings& DateFormat() { return date_format_; }
  const DTLabelSettings& DateFormat() const { return date_format_; }
  int DecPlaces() const { return dec_places_; }
  void SetDecPlaces(int value);  // clamped to -3 .. 12
  FontSettings& GetFont() { return font_; }
  const FontSettings& GetFont() const { return font_; }
  bool Logarithmic() const { return logarithmic_; }
  void SetLogarithmic(bool value);
  TFigType LabelType() const { return label_type_; }
  void SetLabelType(TFigType value);
  int MinTicks() const { return min_ticks_; }
  void SetMinTicks(int value);
  double MinRange() const { return min_range_; }
  void SetMinRange(double value);
  double RangeLow() const { return range_low_; }
  void SetRangeLow(double value);
  double RangeHigh() const { return range_high_; }
  void SetRangeHigh(double value);
  bool ShortTicks() const { return short_ticks_; }
  void SetShortTicks(bool value);
  const std::string& ScaleInscript() const { return scale_inscript_; }
  void SetScaleInscript(std::string value);
  int ScalePos() const { return scale_pos_; }
  void SetScalePos(int value);  // limited to +-kMaxScalePos
  const std::string& UserTickText() const { return user_tick_text_; }
  void SetUserTickText(std::string value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  TScaleType ScaleType() const { return scale_type_; }
  void SetScaleType(TScaleType value);

  // Stores both ends as they are, without the setter rules and without notification (the
  // chart's SetRange has applied its own rules). Non-finite ends are refused.
  bool StoreRange(double low, double high);

  // Set at creation; the chart clears it once it has been loaded. While the probe (the owning
  // chart's loading state) says so, the object counts as loading too.
  bool IsLoading() const { return loading_ || (loading_probe && loading_probe()); }
  void SetLoading(bool loading) { loading_ = loading; }
  std::function<bool()> loading_probe;

  NotifyEvent OnChange;

 protected:
  void Changed();
  void InitScaleType(TScaleType type) { scale_type_ = type; }

 private:
  std::string caption_;
  int caption_pos_x_ = 0;
  int caption_pos_y_ = 0;
  TAlignment caption_alignment_ = taCenter;
  TScaleUnitAnchor caption_anchor_ = uaSclTopLft;
  Color color_scale_ = kColorBlack;
  DTLabelSettings date_format_;
  int dec_places_ = -2;
  FontSettings font_;
  bool logarithmic_ = false;
  TFigType label_type_ = ftNum;
  int min_ticks_ = 3;
  double min_range_ = 1e-10;
  double range_low_ = 0;
  double range_high_ = 1;
  bool short_ticks_ = true;
  std::string scale_inscript_;
  int scale_pos_ = 0;
  std::string user_tick_text_;
  bool visible_ = false;
  TScaleType scale_type_ = sctXT;
  bool loading_ = true;
};

class TScalePropsHoriz : public TScaleProps {
  STAVIK_CLASS_INFO()

 public:
  TScalePropsHoriz() { InitScaleType(sctXT); }
  // slTop puts the axis above the plot (sctXB), slBottom below it (sctXT).
  TScaleLocHoriz ScaleLocation() const { return ScaleType() == sctXB ? slTop : slBottom; }
  void SetScaleLocation(TScaleLocHoriz value) { SetScaleType(value == slTop ? sctXB : sctXT); }
};

class TScalePropsVert : public TScaleProps {
  STAVIK_CLASS_INFO()

 public:
  TScalePropsVert() { InitScaleType(sctYR); }
  // slLeft puts the axis left of the plot (sctYR), slRight right of it (sctYL).
  TScaleLocVert ScaleLocation() const { return ScaleType() == sctYL ? slRight : slLeft; }
  void SetScaleLocation(TScaleLocVert value) { SetScaleType(value == slRight ? sctYL : sctYR); }
};

}  // namespace stavik
