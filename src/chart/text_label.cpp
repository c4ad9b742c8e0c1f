/*
 * Holds the setters for a text label. Each one stores its value and calls Changed, which fires
 * OnChange, with no equality check, so setting the current value still notifies. The constructor
 * routes font changes through Changed too. Layer values outside 1 .. 16 are dropped without
 * notification, and shadow offsets are clamped to plus or minus kMaxShadowOffset.
 */
#include "chart/text_label.h"

#include <algorithm>
#include <utility>

namespace stavik {

// Shadow offsets beyond this would only move the shadow out of any plot.
static constexpr int kMaxShadowOffset = 30000;

TCustomTextLabel::TCustomTextLabel() {
  font_.SetChangeObserver([this] { Changed(); });
}

void TCustomTextLabel::SetCaption(std::string value) {
  caption_ = std::move(value);
  Changed();
}
void TCustomTextLabel::SetPosX(double value) {
  pos_x_ = value;
  Changed();
}
void TCustomTextLabel::SetPosY(double value) {
  pos_y_ = value;
  Changed();
}
void TCustomTextLabel::SetLayer(int value) {
  // For example, 0 or 17 leaves the layer as it was and fires nothing.
  if (value < 1 || value > 16) return;
  layer_ = value;
  Changed();
}
void TCustomTextLabel::SetAttachToData(TTxtLblAttachMode value) {
  attach_ = value;
  Changed();
}
void TCustomTextLabel::SetAlignment(TAlignment value) {
  alignment_ = value;
  Changed();
}
void TCustomTextLabel::SetVerticalAlignment(TVerticalAlignment value) {
  vertical_alignment_ = value;
  Changed();
}
void TCustomTextLabel::SetColorBkg(Color value) {
  color_bkg_ = value;
  Changed();
}
void TCustomTextLabel::SetColorBorder(Color value) {
  color_border_ = value;
  Changed();
}
void TCustomTextLabel::SetColorShadow(Color value) {
  color_shadow_ = value;
  Changed();
}
void TCustomTextLabel::SetShadowDx(int value) {
  // For example, 40000 is stored as 30000.
  shadow_dx_ = std::clamp(value, -kMaxShadowOffset, kMaxShadowOffset);
  Changed();
}
void TCustomTextLabel::SetShadowDy(int value) {
  shadow_dy_ = std::clamp(value, -kMaxShadowOffset, kMaxShadowOffset);
  Changed();
}
void TCustomTextLabel::SetTransparent(bool value) {
  transparent_ = value;
  Changed();
}
void TCustomTextLabel::SetMode(TTxtLblMode value) {
  mode_ = value;
  Changed();
}
void TCustomTextLabel::SetVisible(bool value) {
  visible_ = value;
  Changed();
}

}  // namespace stavik
