/*
 * Shows a number, or a state word, as text in a framed box between an optional left and right
 * caption. Each setter stores one setting and asks for a repaint. MakeBoxText turns the value into
 * text: it gathers the text settings, formats the value, lets the OnBeforeDisplay handler change
 * the result, and falls back to the overflow indicator when a number is too wide for the box.
 * DisplayText runs the same path on a measuring bitmap, so the accessible description carries the
 * text the box shows.
 */
#include "numctrl/numlab.h"

#include <algorithm>

#include "platform/gfx/canvas.h"

namespace stavik {

namespace {

// Precisions above this are stored as this; a double holds about 15 significant decimal digits.
constexpr int kMaxPrecision = 15;
// The box keeps three pixels of frame and margin on either side of its text.
constexpr int kBoxTextMargin = 6;

}  // namespace

TNumLab::TNumLab(Component* owner) : GraphicControl(owner) {
  SetBounds(0, 0, 160, 28);
}

// --- Layout and look --------------------------------------------------------------------------

void TNumLab::SetAlignment(TAlignment value) {
  SetAndInvalidate(alignment_, value);
}

void TNumLab::SetFrameStyle(TFrameStyle value) {
  SetAndInvalidate(frame_style_, value);
}

void TNumLab::SetLabelWidth(int value) {
  SetAndInvalidate(label_width_, value);
}

void TNumLab::SetLeftSpace(int value) {
  // Negative values and the current value are ignored. A space wider than the control is cut to
  // its width, so SetLeftSpace(200) on a 160-pixel control stores 160.
  if (value < 0 || value == left_space_) return;
  left_space_ = std::min(value, Width());
  Invalidate();
}

void TNumLab::SetLeftText(std::string value) {
  SetAndInvalidate(left_text_, std::move(value));
}

void TNumLab::SetLeftTextAlignment(TAlignment value) {
  SetAndInvalidate(left_text_alignment_, value);
}

void TNumLab::SetRightText(std::string value) {
  SetAndInvalidate(right_text_, std::move(value));
}

void TNumLab::SetRightTextAlignment(TAlignment value) {
  SetAndInvalidate(right_text_alignment_, value);
}

void TNumLab::SetTransparent(bool value) {
  SetAndInvalidate(transparent_, value);
}

// --- Colours ----------------------------------------------------------------------------------

void TNumLab::SetColorLabBakG(stavik::Color value) {
  SetAndInvalidate(color_lab_bakg_, value);
}

void TNumLab::SetColorLabText(stavik::Color value) {
  SetAndInvalidate(color_lab_text_, value);
}

void TNumLab::SetColorOutBakG(stavik::Color value) {
  SetAndInvalidate(color_out_bakg_, value);
}

void TNumLab::SetColorOutText(stavik::Color value) {
  SetAndInvalidate(color_out_text_, value);
}

void TNumLab::SetColorScheme(TColorScheme value) {
  // The scheme decides the frame colours, so they are looked up again only when the scheme
  // changes.
  if (value == color_scheme_) return;
  color_scheme_ = value;
  frame_colors_ = FrameColorsOf(value);
  Invalidate();
}

// --- The value and its text -------------------------------------------------------------------

void TNumLab::SetValue(double value) {
  SetAndInvalidate(value_, value);
}

void TNumLab::SetDisplayType(TDisplay value) {
  SetAndInvalidate(display_type_, value);
}

void TNumLab::SetPrecision(int value) {
  // Negative values and the current precision are ignored; SetPrecision(20) stores 15.
  if (value < 0 || value == precision_) return;
  precision_ = std::min(value, kMaxPrecision);
  Invalidate();
}

void TNumLab::SetComma(bool value) {
  SetAndInvalidate(comma_, value);
}

void TNumLab::SetForcePlusSign(bool value) {
  SetAndInvalidate(force_plus_sign_, value);
}

void TNumLab::SetDTFormat(std::string value) {
  SetAndInvalidate(dt_format_, std::move(value));
}

void TNumLab::SetEmpty(bool value) {
  SetAndInvalidate(empty_, value);
}

void TNumLab::SetFitDigits(bool value) {
  SetAndInvalidate(fit_digits_, value);
}

void TNumLab::SetOverflowIndicator(std::string value) {
  SetAndInvalidate(overflow_indicator_, std::move(value));
}

void TNumLab::SetStateText(std::string value) {
  SetAndInvalidate(state_text_, std::move(value));
}

// Gathers the settings the text functions need into one value, so NumLabValueText and
// NumLabFittedText read the same settings.
NumLabTextSettings TNumLab::TextSettings() const {
  NumLabTextSettings settings;
  settings.display_type = display_type_;
  settings.precision = precision_;
  settings.comma = comma_;
  settings.force_plus_sign = force_plus_sign_;
  settings.dt_format = dt_format_;
  settings.state_text = state_text_;
  settings.overflow_indicator = overflow_indicator_;
  return settings;
}

TNumLab::BoxText TNumLab::MakeBoxText(Canvas& canvas) const {
  // An empty label shows no text, whatever its value.
  if (empty_) return {};
  // The width left for the text: a 100-pixel box leaves 94 pixels.
  const int room = BoxWidth() - kBoxTextMargin;
  // Only fixed-point values are fitted. NumLabFittedText is given a test of whether a candidate
  // text fits the room, measured with the canvas's current font.
  std::string text =
      fit_digits_ && display_type_ == dtFixP
          ? NumLabFittedText(value_, TextSettings(),
                             [&](const std::string& t) { return canvas.TextWidth(t) <= room; })
          : NumLabValueText(value_, TextSettings());
  // The handler may rewrite the text, and the overflow test below applies to what it returns. The
  // handler takes a non-const pointer, hence the cast in this const method.
  OnBeforeDisplay(const_cast<TNumLab*>(this), text);
  // A state text is clipped at the box instead: it is a word, not a number to be misread.
  if (display_type_ != dtState && canvas.TextWidth(text) > room) {
    text = overflow_indicator_;
  }
  // The indicator is placed by its own width, so that it lines up like any other text.
  const int width = canvas.TextWidth(text);
  return {std::move(text), width};
}

std::string TNumLab::DisplayText() const {
  // Measures with the control's own font, so the widths, and with them any overflow, come out as
  // they would in the box.
  Canvas& canvas = measuring_bitmap_.GetCanvas();
  canvas.font() = GetFont().Description();
  return MakeBoxText(canvas).text;
}

void TNumLab::MouseMove(ShiftState shift, int x, int y) {
  // Zone 0 is the left caption, 1 the box and 2 the area after it. With left_space_ 40 and a box
  // 80 wide, x = 30 gives 0, x = 100 gives 1 and x = 130 gives 2.
  mouse_zone_ = x > left_space_ + BoxWidth() ? 2 : x > left_space_ ? 1 : 0;
  GraphicControl::MouseMove(shift, x, y);
}

// --- Assign -----------------------------------------------------------------------------------

void TNumLab::Assign(const Persistent& source) {
  // Only another TNumLab can be assigned; any other source throws ComponentError naming both
  // classes.
  const auto* other = dynamic_cast<const TNumLab*>(&source);
  if (!other) {
    throw ComponentError("cannot assign a " + source.ClassName() + " to a " + ClassName());
  }
  // Assigning a label to itself changes nothing and does not repaint.
  if (other == this) return;
  left_space_ = other->left_space_;
  empty_ = other->empty_;
  fit_digits_ = other->fit_digits_;
  label_width_ = other->label_width_;
  precision_ = other->precision_;
  left_text_ = other->left_text_;
  right_text_ = other->right_text_;
  frame_style_ = other->frame_style_;
  alignment_ = other->alignment_;
  right_text_alignment_ = other->right_text_alignment_;
  left_text_alignment_ = other->left_text_alignment_;
  overflow_indicator_ = other->overflow_indicator_;
  value_ = other->value_;
  state_text_ = other->state_text_;
  transparent_ = other->transparent_;
  color_lab_bakg_ = other->color_lab_bakg_;
  color_lab_text_ = other->color_lab_text_;
  color_out_bakg_ = other->color_out_bakg_;
  color_out_text_ = other->color_out_text_;
  frame_colors_ = other->frame_colors_;
  color_scheme_ = other->color_scheme_;
  display_type_ = other->display_type_;
  Invalidate();
}

void TNumLab::AssignTo(Persistent& destination) const {
  auto* other = dynamic_cast<TNumLab*>(&destination);
  if (!other) {
    throw ComponentError("cannot assign a " + ClassName() + " to a " + destination.ClassName());
  }
  // Delegates to the destination's Assign, so both directions copy the same fields.
  other->Assign(*this);
}

void TNumLab::DescribeAccessible(AccessibleInfo& info) const {
  info.role = AccessibleRole::kLabel;
  // The accessible text is the text the box shows, including any overflow indicator and any change
  // made by the handler.
  info.text = DisplayText();
  info.live = true;
}

}  // namespace stavik
