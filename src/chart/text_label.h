/*
 * Declares the label's settings with their defaults. A new label is invisible, in mode tlOff, on
 * layer 1, centred and bottom-aligned, with a white box, a black border and a gray shadow offset 3
 * pixels each way. TCustomTextLabel holds the storage and the setters. TTextLabel adds no members,
 * only its own class description, which publishes the settings. Copying is deleted; the
 * constructor's font observer is bound to this object.
 */
#pragma once
// A boxed or plain text that a chart draws on top of its data, anchored in pixels or in world
// coordinates of a layer. Every setter stores the value and notifies the chart (OnChange).

#include <string>

#include "chart/chart_enums.h"
#include "platform/core/event.h"
#include "platform/core/persistent.h"
#include "platform/gfx/color.h"
#include "platform/ui/alignment.h"
#include "platform/ui/font_settings.h"

namespace stavik {

class TCustomTextLabel : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  TCustomTextLabel();
  TCustomTextLabel(const TCustomTextLabel&) = delete;
  TCustomTextLabel& operator=(const TCustomTextLabel&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string value);
  double PosX() const { return pos_x_; }
  void SetPosX(double value);
  double PosY() const { return pos_y_; }
  void SetPosY(double value);
  int Layer() const { return layer_; }
  void SetLayer(int value);  // values outside 1 .. 16 are ignored
  TTxtLblAttachMode AttachToData() const { return attach_; }
  void SetAttachToData(TTxtLblAttachMode value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TVerticalAlignment VerticalAlignment() const { return vertical_alignment_; }
  void SetVerticalAlignment(TVerticalAlignment value);
  Color ColorBkg() const { return color_bkg_; }
  void SetColorBkg(Color value);
  Color ColorBorder() const { return color_border_; }
  void SetColorBorder(Color value);
  Color ColorShadow() const { return color_shadow_; }
  void SetColorShadow(Color value);
  int ShadowDx() const { return shadow_dx_; }
  void SetShadowDx(int value);
  int ShadowDy() const { return shadow_dy_; }
  void SetShadowDy(int value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  FontSettings& GetFont() { return font_; }
  const FontSettings& GetFont() const { return font_; }
  TTxtLblMode Mode() const { return mode_; }
  void SetMode(TTxtLblMode value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

  // Fired by every setter except a refused layer value, and by any change to the font.
  NotifyEvent OnChange;

 private:
  void Changed() { OnChange(this); }

  std::string caption_;
  double pos_x_ = 0;
  double pos_y_ = 0;
  // The default lies inside the 1 .. 16 range that SetLayer accepts.
  int layer_ = 1;
  TTxtLblAttachMode attach_ = tlamBoth;
  TAlignment alignment_ = taCenter;
  TVerticalAlignment vertical_alignment_ = vaBottom;
  Color color_bkg_ = kColorWhite;
  Color color_border_ = kColorBlack;
  Color color_shadow_ = kColorGray;
  int shadow_dx_ = 3;
  int shadow_dy_ = 3;
  bool transparent_ = false;
  FontSettings font_;
  TTxtLblMode mode_ = tlOff;
  bool visible_ = false;
};

class TTextLabel : public TCustomTextLabel {
  STAVIK_CLASS_INFO()
};

}  // namespace stavik
