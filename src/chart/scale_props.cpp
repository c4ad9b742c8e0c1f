/*
 * Holds the setters for one axis's settings. Each setter ignores a value equal to the stored one;
 * otherwise it stores the value and calls Changed, which fires OnChange. The constructor routes
 * font and date-format changes through Changed as well. The range setters keep the width at least
 * MinRange, refuse non-finite ends and, on a logarithmic axis, refuse new ends below kLogFloor.
 * StoreRange writes both ends with neither rules nor notification.
 */
#include "chart/scale_props.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stavik {

TScaleProps::TScaleProps() {
  font_.SetChangeObserver([this] { Changed(); });
  date_format_.OnChange = [this] { Changed(); };
}

void TScaleProps::Changed() {
  OnChange(this);
}

void TScaleProps::SetCaption(std::string value) {
  if (value == caption_) return;
  caption_ = std::move(value);
  Changed();
}
void TScaleProps::SetCaptionPosX(int value) {
  if (value == caption_pos_x_) return;
  caption_pos_x_ = value;
  Changed();
}
void TScaleProps::SetCaptionPosY(int value) {
  if (value == caption_pos_y_) return;
  caption_pos_y_ = value;
  Changed();
}
void TScaleProps::SetCaptionAlignment(TAlignment value) {
  if (value == caption_alignment_) return;
  caption_alignment_ = value;
  Changed();
}
void TScaleProps::SetCaptionAnchor(TScaleUnitAnchor value) {
  if (value == caption_anchor_) return;
  caption_anchor_ = value;
  Changed();
}
void TScaleProps::SetColorScale(Color value) {
  if (value == color_scale_) return;
  color_scale_ = value;
  Changed();
}
void TScaleProps::SetDecPlaces(int value) {
  // The value is clamped before the comparison, so 20 becomes 12 and changes nothing if 12 is
  // already stored.
  value = std::clamp(value, -3, 12);
  if (value == dec_places_) return;
  dec_places_ = value;
  Changed();
}

void TScaleProps::SetLogarithmic(bool value) {
  if (value == logarithmic_) return;
  // Switching on is refused unless both ends reach kLogFloor and the labels are not date-time;
  // while loading it is accepted whatever the range. Changed fires even when the value is refused.
  const bool allowed =
      !value || IsLoading() ||
      (range_low_ >= kLogFloor && range_high_ >= kLogFloor && label_type_ != ftDateTime);
  if (allowed) logarithmic_ = value;
  Changed();
}

void TScaleProps::SetLabelType(TFigType value) {
  if (value == label_type_) return;
  label_type_ = value;
  // Date-time labels switch the logarithmic axis off, and time labels set four decimal places,
  // both without going through the setters' checks.
  if (value == ftDateTime) logarithmic_ = false;
  if (value == ftTime) dec_places_ = 4;
  Changed();
}
void TScaleProps::SetMinTicks(int value) {
  if (value == min_ticks_) return;
  min_ticks_ = value;
  Changed();
}

// A range end must be a finite number and the width a finite one, or the mapping would turn
// into infinities and NaNs; such values leave the old range in place.
static bool UsableRange(double low, double high) {
  return std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low);
}

void TScaleProps::SetMinRange(double value) {
  // NaN, infinities and values not above kLogFloor are ignored.
  if (!(value > kLogFloor) || !std::isfinite(value)) return;
  min_range_ = value;
  // A range narrower than the new minimum is widened around its midpoint, keeping its direction: 2
  // .. 2.5 with minimum 1 becomes 1.75 .. 2.75. OnChange fires only in this case; otherwise the
  // new minimum is stored silently.
  if (std::fabs(range_high_ - range_low_) < value) {
    // Halving each end before adding keeps the midpoint finite for ends near the double limits.
    const double mid = range_low_ / 2 + range_high_ / 2;
    const double half = value / 2;
    const double low = range_high_ >= range_low_ ? mid - half : mid + half;
    const double high = range_high_ >= range_low_ ? mid + half : mid - half;
    if (UsableRange(low, high)) {
      range_low_ = low;
      range_high_ = high;
    }
    Changed();
  }
}

void TScaleProps::SetRangeLow(double value) {
  if (!std::isfinite(value) ||
      (value == range_low_ && std::fabs(range_high_ - value) >= min_range_))
    return;
  // A low end too close to the high one pushes the high end to low + MinRange: high 5, MinRange 1
  // and low 4.5 give 4.5 .. 5.5.
  if (std::fabs(range_high_ - value) < min_range_) {
    if (UsableRange(value, value + min_range_)) {
      range_low_ = value;
      range_high_ = value + min_range_;
    }
  } else if (!(logarithmic_ && value < kLogFloor) && UsableRange(value, range_high_)) {
    range_low_ = value;
  }
  // Fires even when the value was refused.
  Changed();
}

void TScaleProps::SetRangeHigh(double value) {
  if (!std::isfinite(value) ||
      (value == range_high_ && std::fabs(value - range_low_) >= min_range_))
    return;
  // The mirror case: the low end is pulled to high - MinRange.
  if (std::fabs(value - range_low_) < min_range_) {
    if (UsableRange(value - min_range_, value)) {
      range_high_ = value;
      range_low_ = value - min_range_;
    }
  } else if (!(logarithmic_ && value < kLogFloor) && UsableRange(range_low_, value)) {
    range_high_ = value;
  }
  Changed();
}

bool TScaleProps::StoreRange(double low, double high) {
  // When this returns false, both ends stay as they were.
  if (!UsableRange(low, high)) return false;
  range_low_ = low;
  range_high_ = high;
  return true;
}

void TScaleProps::SetShortTicks(bool value) {
  if (value == short_ticks_) return;
  short_ticks_ = value;
  Changed();
}
void TScaleProps::SetScaleInscript(std::string value) {
  if (value == scale_inscript_) return;
  scale_inscript_ = std::move(value);
  Changed();
}
void TScaleProps::SetScalePos(int value) {
  value = std::clamp(value, -kMaxScalePos, kMaxScalePos);
  if (value == scale_pos_) return;
  scale_pos_ = value;
  Changed();
}
void TScaleProps::SetUserTickText(std::string value) {
  if (value == user_tick_text_) return;
  user_tick_text_ = std::move(value);
  Changed();
}
void TScaleProps::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  Changed();
}
void TScaleProps::SetScaleType(TScaleType value) {
  if (value == scale_type_) return;
  scale_type_ = value;
  Changed();
}

}  // namespace stavik
