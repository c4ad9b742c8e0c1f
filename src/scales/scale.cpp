// TScale: properties, their clamping rules, the value-to-pixel mapping and the embedding hooks.
// Painting is in scale_paint.cpp.

#include "scales/scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/errors.h"

namespace stavik {

namespace {

// The clamp bounds of SetMinTicks; 0 is let through unclamped.
constexpr int kMinTicksLow = 2;
constexpr int kMinTicksHigh = 10;
// The clamp bounds of SetDecPlaces.
constexpr int kDecPlacesLow = -3;
constexpr int kDecPlacesHigh = 12;
// Below this a logarithmic axis has no sensible end.
constexpr double kLogMinimum = 1e-100;

// A margin as the geometry uses it: never negative, and never so large that sums of
// coordinates could overflow.
int ClampMargin(int value) {
  return std::clamp(value, 0, Control::kMaxCoordinate);
}

// The other end of a range for one end at `v`: v + 1, or the next double where adding 1 is
// lost in rounding, so that the ends are never equal.
double DistinctEnd(double v) {
  // For v = 1e17, v + 1 rounds back to v, so the next double up is taken; for the largest finite
  // double that is infinity, so the end steps toward zero instead.
  const double up = v + 1;
  if (up != v) return up;
  const double next = std::nextafter(v, std::numeric_limits<double>::infinity());
  return std::isfinite(next) ? next : std::nextafter(v, 0.0);
}

// Restores the suspend flag when PaintNow ends, also when a handler throws.
class SuspendRestorer {
 public:
  // Saves the flag and clears it, so that painting is not suppressed for the length of PaintNow.
  explicit SuspendRestorer(bool& flag) : flag_(flag), saved_(flag) { flag_ = false; }
  ~SuspendRestorer() { flag_ = saved_; }
  SuspendRestorer(const SuspendRestorer&) = delete;
  SuspendRestorer& operator=(const SuspendRestorer&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

}  // namespace

// The bounds go through TScale's own SetBounds, so the mapping is computed at once; reserving the
// record keeps Record from reallocating during a pass.
TScale::TScale(Component* owner) : WinControl(owner) {
  SetBounds(0, 0, 400, 400);
  date_format_.OnChange = [this] { RefreshScale(); };
  tick_record_.reserve(kMaxRecordedTicks);
}

TScale::~TScale() {
  // Marks destruction first so RefreshScale does nothing from here on, then unhooks the date
  // format so it cannot call back into a scale being torn down.
  BeginDestroying();
  date_format_.OnChange = nullptr;
}

// --- Range and ticks ----------------------------------------------------------------------------

void TScale::SetRangeLow(double value) {
  // The early return only covers a value equal to the low end and different from the high end.
  // Equal to the high end goes on: low 0, high 100, SetRangeLow(100) leaves high 101 and low 100.
  if (!std::isfinite(value) || (value == range_low_ && value != range_high_)) return;
  if (value == range_high_) range_high_ = DistinctEnd(value);
  range_low_ = value;
  UpdateScaleFactors();
  RefreshScale();
}

void TScale::SetRangeHigh(double value) {
  if (!std::isfinite(value) || (value == range_high_ && value != range_low_)) return;
  // Same rule mirrored: a value equal to the low end pushes the low end to DistinctEnd(value).
  if (value == range_low_) range_low_ = DistinctEnd(value);
  range_high_ = value;
  UpdateScaleFactors();
  RefreshScale();
}

void TScale::SetLogarithmic(bool value) {
  if (value == logarithmic_) return;
  // Switching off is always taken; switching on is refused for range 0 .. 100, yet the mapping is
  // still recomputed and the scale refreshed.
  if (!value || IsLoading() ||
      (range_low_ >= kLogMinimum && range_high_ >= kLogMinimum && label_type_ != ftDateTime)) {
    logarithmic_ = value;
  }
  UpdateScaleFactors();
  RefreshScale();
}

void TScale::SetMinTicks(int value) {
  // 0 stays 0; 1 becomes 2, 15 becomes 10, -5 becomes 2.
  value = value == 0 ? 0 : std::clamp(value, kMinTicksLow, kMinTicksHigh);
  if (value == min_ticks_) return;
  min_ticks_ = value;
  RefreshScale();
}

void TScale::SetDecPlaces(int value) {
  value = std::clamp(value, kDecPlacesLow, kDecPlacesHigh);
  if (value == dec_places_) return;
  dec_places_ = value;
  UpdateScaleFactors();
  RefreshScale();
}

void TScale::SetLabelType(TFigType value) {
  if (value == label_type_) return;
  label_type_ = value;
  // Set directly, bypassing SetLogarithmic, so no range check and no extra refresh.
  if (value == ftDateTime) logarithmic_ = false;
  if (value == ftTime) dec_places_ = 4;
  UpdateScaleFactors();
  RefreshScale();
}

void TScale::SetShortTicks(bool value) {
  if (value == short_ticks_) return;
  short_ticks_ = value;
  RefreshScale();
}

void TScale::SetUserTickText(std::string value) {
  if (value == user_tick_text_) return;
  user_tick_text_ = std::move(value);
  RefreshScale();
}

void TScale::SetScaleInscript(std::string value) {
  if (value == scale_inscript_) return;
  scale_inscript_ = std::move(value);
  RefreshScale();
}

void TScale::SetDateFormat(const TDTLabel& source) {
  // Assigning the scale's own date format to itself would be a no-op anyway, and is skipped.
  if (&source == &date_format_) return;
  date_format_.Assign(source);  // its change notification refreshes
}

ScaleTickSettings TScale::TickSettings() const {
  ScaleTickSettings s;
  s.range_low = range_low_;
  s.range_high = range_high_;
  s.min_ticks = min_ticks_;
  s.dec_places = dec_places_;
  s.logarithmic = logarithmic_;
  s.label_type = label_type_;
  s.short_ticks = short_ticks_;
  s.user_tick_text = user_tick_text_;
  s.scale_inscript = scale_inscript_;
  // Points into this scale, so the settings are valid only while the scale lives.
  s.date_format = &date_format_;
  s.vertical = !IsHorizontalScale(scale_type_);
  return s;
}

// --- Geometry and look ----------------------------------------------------------------------

void TScale::SetScaleType(TScaleType value) {
  if (value == scale_type_) return;
  scale_type_ = value;
  GeometryChanged();
}

void TScale::SetMarginLeft(int value) {
  value = ClampMargin(value);
  if (value == margin_left_) return;
  margin_left_ = value;
  GeometryChanged();
}

void TScale::SetMarginRight(int value) {
  value = ClampMargin(value);
  if (value == margin_right_) return;
  margin_right_ = value;
  GeometryChanged();
}

void TScale::SetMarginTop(int value) {
  value = ClampMargin(value);
  if (value == margin_top_) return;
  margin_top_ = value;
  GeometryChanged();
}

void TScale::SetMarginBottom(int value) {
  value = ClampMargin(value);
  if (value == margin_bottom_) return;
  margin_bottom_ = value;
  GeometryChanged();
}

void TScale::SetColorBackGnd(stavik::Color value) {
  if (value == color_back_gnd_) return;
  color_back_gnd_ = value;
  RefreshScale();
}

void TScale::SetColorScale(stavik::Color value) {
  if (value == color_scale_) return;
  color_scale_ = value;
  RefreshScale();
}

void TScale::SetColorScheme(TColorScheme value) {
  if (value == color_scheme_) return;
  color_scheme_ = value;
  // The frame colours are derived from the scheme here; Assign copies both together.
  frame_colors_ = FrameColorsOf(value);
  RefreshScale();
}

void TScale::SetFrameStyle(TFrameStyle value) {
  if (value == frame_style_) return;
  frame_style_ = value;
  RefreshScale();
}

void TScale::SetShowBaseLine(bool value) {
  if (value == show_base_line_) return;
  show_base_line_ = value;
  RefreshScale();
}

void TScale::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  RefreshScale();
}

void TScale::SetCaptionPosX(int value) {
  // Symmetric clamp, unlike the margins, so the caption may sit left of or above the origin.
  value = std::clamp(value, -kMaxCoordinate, kMaxCoordinate);
  if (value == caption_pos_x_) return;
  caption_pos_x_ = value;
  RefreshScale();
}

void TScale::SetCaptionPosY(int value) {
  value = std::clamp(value, -kMaxCoordinate, kMaxCoordinate);
  if (value == caption_pos_y_) return;
  caption_pos_y_ = value;
  RefreshScale();
}

void TScale::SetCaptionAlignment(TAlignment value) {
  if (value == caption_alignment_) return;
  caption_alignment_ = value;
  RefreshScale();
}

void TScale::SetCaptionAnchor(TScaleUnitAnchor value) {
  if (value == caption_anchor_) return;
  caption_anchor_ = value;
  RefreshScale();
}

void TScale::SetBounds(int left, int top, int width, int height) {
  const Rect before = BoundsRect();
  // The comparison uses the bounds the base class actually applied, so an unchanged rectangle
  // causes no recompute or repaint.
  WinControl::SetBounds(left, top, width, height);
  if (BoundsRect() != before) GeometryChanged();
}

void TScale::Loaded() {
  // UpdateScaleFactors does nothing while loading, so the mapping is first computed here, once
  // every property is in.
  WinControl::Loaded();
  GeometryChanged();
}

void TScale::GeometryChanged() {
  UpdateScaleFactors();
  RefreshScale();
}

// --- Mapping ------------------------------------------------------------------------------------

void TScale::UpdateScaleFactors() {
  // Returns with the previous factor and offset kept.
  if (IsLoading() || range_low_ == range_high_) return;
  const bool horizontal = IsHorizontalScale(scale_type_);
  // Margins and sizes are limited to 2^24, so these differences cannot overflow.
  const int n = horizontal ? Width() - margin_left_ - margin_right_ - 1
                           : Height() - margin_top_ - margin_bottom_ - 1;
  // No room between the margins: factor 0 puts every value at the middle of the width or height.
  if (n <= 0) {
    factor_ = 0;
    offset_ = (horizontal ? Width() : Height()) / 2.0;
    return;
  }
  // A logarithmic axis with an end that is not positive (possible only through a description
  // that switched it on before setting the range) maps linearly, as its ticks are then linear.
  const bool log = logarithmic_ && range_low_ > 0 && range_high_ > 0;
  // Log ends map ln v linearly, so decades are evenly spaced along the axis.
  const double low = log ? std::log(range_low_) : range_low_;
  const double high = log ? std::log(range_high_) : range_high_;
  if (horizontal) {
    // The low end lands on margin_left_ and the high end n pixels further: width 400, margins 20
    // give n = 359; range 0 .. 100 gives factor 3.59, offset 20, and 100 maps to 379.
    factor_ = n / (high - low);
    offset_ = margin_left_ - low * factor_;
  } else {
    // The sign is reversed so the high end lands on margin_top_ and the low end n pixels lower, as
    // y grows downward.
    factor_ = n / (low - high);
    offset_ = margin_top_ - high * factor_;
  }
  // A range wider than the largest double maps every value to the start of the axis.
  if (!std::isfinite(factor_) || !std::isfinite(offset_)) {
    factor_ = 0;
    offset_ = horizontal ? margin_left_ : margin_top_;
  }
}

int TScale::ScaleValueToPixel(double value) const {
  double pixel;
  if (logarithmic_ && range_low_ > 0 && range_high_ > 0) {
    // A value at or below 1e-100 has no usable logarithm and gets a fixed end pixel instead.
    if (value <= kLogMinimum) return range_high_ >= range_low_ ? 0 : Width();
    pixel = factor_ * std::log(value) + offset_;
  } else {
    pixel = factor_ * value + offset_;
  }
  // A NaN pixel, from a NaN value or a NaN mapping, returns 0.
  if (std::isnan(pixel)) return 0;
  constexpr double kLimit = 2147483647.0;
  // Clamping before the cast keeps the conversion to int defined; nearbyint rounds in the current
  // rounding mode, by default to the nearest even integer.
  return static_cast<int>(std::nearbyint(std::clamp(pixel, -kLimit, kLimit)));
}

double TScale::TickValue(int index) const {
  // Indexes count from 1; the record holds them from 0.
  if (index < 1 || index > NumTicks()) return 0;
  return tick_record_[size_t(index - 1)];
}

void TScale::Record(double value) {
  // Values past the 250th of a pass are dropped, so the reserved storage is never exceeded.
  if (tick_record_.size() < size_t(kMaxRecordedTicks)) tick_record_.push_back(value);
}

// --- Embedding ----------------------------------------------------------------------------------

void TScale::SetTargetCanvas(Canvas* canvas, int dx, int dy) {
  target_canvas_ = canvas;
  // Clamped like the caption position, so the offsets added to coordinates stay within range.
  target_dx_ = std::clamp(dx, -kMaxCoordinate, kMaxCoordinate);
  target_dy_ = std::clamp(dy, -kMaxCoordinate, kMaxCoordinate);
}

void TScale::SetSuspendPaint(bool value) {
  // Setting the flag paints nothing; clearing it refreshes at once.
  suspend_paint_ = value;
  if (!value) RefreshScale();
}

void TScale::SetEmbedded(bool value) {
  if (value == embedded_) return;
  embedded_ = value;
  RefreshScale();
}

void TScale::PaintNow() {
  // Whatever PaintScale or a handler does, the destructor puts the flag back as it was.
  SuspendRestorer restore(suspend_paint_);
  if (target_canvas_) {
    PaintScale(*target_canvas_, target_dx_, target_dy_);
  } else {
    // Without a target the control paints onto its own canvas through DrawNow.
    DrawNow([this](Canvas& canvas) { PaintScale(canvas, 0, 0); });
  }
}

void TScale::RefreshScale() {
  if (IsDestroying()) return;
  // Without a target canvas this always invalidates, whatever the flags; an opaque or embedded
  // scale with a target paints straight onto it.
  if ((!transparent_ || embedded_) && target_canvas_) {
    PaintScale(*target_canvas_, target_dx_, target_dy_);
  } else {
    // The control's own picture reaches the screen through its form, which repaints what is
    // invalidated (and what lies below a transparent scale) when the loop is idle.
    Invalidate();
  }
}

// --- Assign -------------------------------------------------------------------------------------

void TScale::Assign(const Persistent& source) {
  const auto* other = dynamic_cast<const TScale*>(&source);
  // Only another TScale (or a subclass) is accepted; any other class throws with both class names.
  if (!other) throw ComponentError("cannot assign a " + source.ClassName() + " to a TScale");
  if (other == this) return;
  frame_style_ = other->frame_style_;
  color_back_gnd_ = other->color_back_gnd_;
  color_scale_ = other->color_scale_;
  color_scheme_ = other->color_scheme_;
  frame_colors_ = other->frame_colors_;
  OnScaleTickDrawn = other->OnScaleTickDrawn;
  logarithmic_ = other->logarithmic_;
  // The mapping is copied as computed for the source, not recomputed for this scale's size.
  factor_ = other->factor_;
  offset_ = other->offset_;
  range_low_ = other->range_low_;
  range_high_ = other->range_high_;
  short_ticks_ = other->short_ticks_;
  tick_record_ = other->tick_record_;
  min_ticks_ = other->min_ticks_;
  dec_places_ = other->dec_places_;
  show_base_line_ = other->show_base_line_;
  transparent_ = other->transparent_;
  label_type_ = other->label_type_;
  {
    // Copy the date format quietly; one refresh follows below.
    auto notify = std::move(date_format_.OnChange);
    date_format_.OnChange = nullptr;
    date_format_.Assign(other->date_format_);
    date_format_.OnChange = std::move(notify);
  }
  margin_left_ = other->margin_left_;
  margin_right_ = other->margin_right_;
  margin_top_ = other->margin_top_;
  margin_bottom_ = other->margin_bottom_;
  caption_pos_x_ = other->caption_pos_x_;
  caption_pos_y_ = other->caption_pos_y_;
  user_tick_text_ = other->user_tick_text_;
  scale_inscript_ = other->scale_inscript_;
  caption_anchor_ = other->caption_anchor_;
  caption_alignment_ = other->caption_alignment_;
  // The same canvas pointer is shared, so it must outlive both scales or be reset in each.
  target_canvas_ = other->target_canvas_;
  target_dx_ = other->target_dx_;
  target_dy_ = other->target_dy_;
  scale_type_ = other->scale_type_;
  suspend_paint_ = other->suspend_paint_;
  // This may already repaint; the RefreshScale below then repaints once more in any case.
  SetCaption(other->Caption());  // refreshes through CaptionChanged when it differs
  RefreshScale();
}

void TScale::AssignTo(Persistent& destination) const {
  auto* other = dynamic_cast<TScale*>(&destination);
  if (!other) throw ComponentError("cannot assign a TScale to a " + destination.ClassName());
  // Delegates to the destination's Assign, so both directions copy the same fields.
  other->Assign(*this);
}

}  // namespace stavik
