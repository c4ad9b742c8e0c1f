/*
 * Implements a numeric edit control's property setters, its value and range checks, caret
 * blinking, focus handling and copying. Most setters store the value and invalidate so the next
 * paint shows it. The setters that change how the number is written read Value first and rewrite
 * text_ through SetValue, so the number itself survives. One timer, kCaretTimer, drives the blink,
 * and kRefusalTimer clears the refusing_ flag. The caret and selection indices are clamped into
 * text_ whenever the text or a selection end is changed here.
 */
#include "numctrl/numio2.h"

#include <algorithm>

#include "platform/ui/application.h"

namespace stavik {

TNumIO2::TNumIO2(Component* owner) : WinControl(owner) {
  // Default bounds are 160 by 28.
  SetBounds(0, 0, 160, 28);
  SetTabStop(true);
  // RestartCaret throws EQSKNumIO2Error when an application exists but no timer is free, so
  // construction fails in that case.
  RestartCaret();
}

TNumIO2::~TNumIO2() {
  BeginDestroying();
  KillTimer(kCaretTimer);
}

// --- Layout and look --------------------------------------------------------------------------

void TNumIO2::SetAlignment(TAlignment value) {
  SetAndInvalidate(alignment_, value);
}

void TNumIO2::SetAutoSize(bool value) {
  SetAndInvalidate(auto_size_, value);
}

void TNumIO2::SetLeftSpace(int value) {
  // Negative values are ignored, and larger ones are capped at the current width: with Width 160,
  // SetLeftSpace(200) stores 160.
  if (value < 0 || value == left_space_) return;
  left_space_ = std::min(value, Width());
  Invalidate();
}

void TNumIO2::SetTextBoxWidth(int value) {
  SetAndInvalidate(text_box_width_, value);
}

void TNumIO2::SetLeftText(std::string value) {
  SetAndInvalidate(left_text_, std::move(value));
}

void TNumIO2::SetLeftTextAlignment(TAlignment value) {
  SetAndInvalidate(left_text_alignment_, value);
}

void TNumIO2::SetRightText(std::string value) {
  SetAndInvalidate(right_text_, std::move(value));
}

void TNumIO2::SetRightTextAlignment(TAlignment value) {
  SetAndInvalidate(right_text_alignment_, value);
}

void TNumIO2::SetFrameStyle(TFrameStyle value) {
  SetAndInvalidate(frame_style_, value);
}

void TNumIO2::SetHideSelection(bool value) {
  SetAndInvalidate(hide_selection_, value);
}

// --- Spin buttons -----------------------------------------------------------------------------

void TNumIO2::SetButVisible(bool value) {
  SetAndInvalidate(but_visible_, value);
}

void TNumIO2::SetBut3D(bool value) {
  SetAndInvalidate(but_3d_, value);
}

void TNumIO2::SetButWidth(int value) {
  if (value == but_width_) return;
  // The range is 8 to 50: SetButWidth(3) stores 8. The equality test runs before clamping, so
  // repeating an out-of-range value invalidates again.
  but_width_ = std::clamp(value, 8, 50);
  Invalidate();
}

void TNumIO2::SetButIncrem(double value) {
  SetAndInvalidate(but_increm_, value);
}

void TNumIO2::SetButSpace(int value) {
  if (value == but_space_) return;
  // Clamped to 0..50, with the test before the clamp as in SetButWidth.
  but_space_ = std::clamp(value, 0, 50);
  Invalidate();
}

void TNumIO2::SetButColor(stavik::Color value) {
  SetAndInvalidate(but_color_, value);
}

// --- Colours ----------------------------------------------------------------------------------

void TNumIO2::SetColorBoxBG(stavik::Color value) {
  SetAndInvalidate(color_box_bg_, value);
}

void TNumIO2::SetColorBoxText(stavik::Color value) {
  SetAndInvalidate(color_box_text_, value);
}

void TNumIO2::SetColorOutBG(stavik::Color value) {
  SetAndInvalidate(color_out_bg_, value);
}

void TNumIO2::SetColorOutText(stavik::Color value) {
  SetAndInvalidate(color_out_text_, value);
}

void TNumIO2::SetColorScheme(TColorScheme value) {
  if (value == color_scheme_) return;
  color_scheme_ = value;
  // The frame colours follow the scheme, so a later paint uses the scheme's shadow and highlight.
  frame_colors_ = FrameColorsOf(value);
  Invalidate();
}

void TNumIO2::SetColorWarnBG(stavik::Color value) {
  // Unlike most setters, this and SetColorWarnText invalidate even when the value is unchanged.
  color_warn_bg_ = value;
  Invalidate();
}

void TNumIO2::SetColorWarnText(stavik::Color value) {
  color_warn_text_ = value;
  Invalidate();
}

// --- Number and text --------------------------------------------------------------------------

void TNumIO2::SetDecPlaceSep(TDecPSep value) {
  if (value == dec_place_sep_) return;
  // Switching to dsBoth leaves the text alone. Leaving dsBoth rewrites both '.' and ',' as the new
  // separator, so "1.5" becomes "1,5" for a comma. Between two single separators, only the old
  // character is swapped.
  if (value != dsBoth) {
    const char new_separator = WrittenDecimalSeparator(value);
    if (dec_place_sep_ == dsBoth) {
      std::replace(text_.begin(), text_.end(), '.', new_separator);
      std::replace(text_.begin(), text_.end(), ',', new_separator);
    } else {
      const char old_separator = WrittenDecimalSeparator(dec_place_sep_);
      std::replace(text_.begin(), text_.end(), old_separator, new_separator);
    }
  }
  dec_place_sep_ = value;
  Invalidate();
}

void TNumIO2::SetFixPointDecPlaces(int value) {
  // Zero or fewer places is ignored, and more than 15 is stored as 15. The value is read before
  // the change so that SetValue writes the same number with the new count of places.
  if (value <= 0 || value == fix_point_dec_places_) return;
  const double value_before = Value();
  fix_point_dec_places_ = std::min(value, 15);
  SetValue(value_before);
}

void TNumIO2::SetInputFormat(TInFormat value) {
  if (value == input_format_) return;
  const double value_before = Value();
  input_format_ = value;
  SetValue(value_before);
}

void TNumIO2::SetRangeHigh(double value) {
  range_high_ = value;
  // low never exceeds high: with low 10, SetRangeHigh(5) pulls low down to 5 as well.
  if (range_low_ > range_high_) range_low_ = range_high_;
  Invalidate();
}

void TNumIO2::SetRangeLow(double value) {
  range_low_ = value;
  // The mirror of SetRangeHigh: raising low above high pulls high up with it.
  if (range_high_ < range_low_) range_high_ = range_low_;
  Invalidate();
}

void TNumIO2::SetReadOnly(bool value) {
  if (value == read_only_) return;
  read_only_ = value;
  // A read-only control stops blinking and hides the caret; becoming editable again restarts the
  // blink.
  if (read_only_) {
    KillTimer(kCaretTimer);
    caret_visible_ = false;
  } else {
    RestartCaret();
  }
  Invalidate();
}

void TNumIO2::SetText(std::string value) {
  // Text that is too long, or that TextFits rejects, is dropped silently and the old text stays;
  // empty text is always accepted.
  if (value.size() > kMaxTextLength || (!value.empty() && !TextFits(value))) return;
  text_ = std::move(value);
  // A new text puts the caret and an empty selection at the start.
  caret_pos_ = sel_start_ = sel_end_ = 0;
  Invalidate();
}

double TNumIO2::Value() const {
  return NumIO2TextValue(text_, input_format_);
}

void TNumIO2::SetValue(double value) {
  // Format decides how the number is written; the clamp follows because the new text may be
  // shorter than the old one.
  text_ = NumIO2ValueText(value, Format());
  ClampCaretAndSelection();
  Invalidate();
}

bool TNumIO2::ValueMatchesText() const {
  return NumIO2ValueMatchesText(text_, input_format_);
}

bool TNumIO2::OutOfRange() const {
  const double value = Value();
  // A text that ValueMatchesText rejects counts as out of range even when the value it yields lies
  // within the bounds.
  return value < range_low_ || value > range_high_ || !ValueMatchesText();
}

// --- Caret and selection ----------------------------------------------------------------------

void TNumIO2::ClampCaretAndSelection() {
  const int length = static_cast<int>(text_.size());
  caret_pos_ = std::clamp(caret_pos_, 0, length);
  sel_start_ = std::clamp(sel_start_, 0, length);
  sel_end_ = std::clamp(sel_end_, 0, length);
}

void TNumIO2::SetSelStart(int value) {
  sel_start_ = std::clamp(value, 0, static_cast<int>(text_.size()));
  caret_pos_ = sel_start_;
  // Moving the start past the end drags the end along: start 5 with end 2 leaves an empty
  // selection at 5.
  if (sel_end_ < sel_start_) sel_end_ = sel_start_;
  Invalidate();
}

void TNumIO2::SetSelEnd(int value) {
  sel_end_ = std::clamp(value, 0, static_cast<int>(text_.size()));
  caret_pos_ = sel_end_;
  // The mirror of SetSelStart: an end before the start pulls the start back to it.
  if (sel_start_ > sel_end_) sel_start_ = sel_end_;
  Invalidate();
}

std::string TNumIO2::SelectedText() const {
  if (!HasSelection()) return std::string();
  return text_.substr(static_cast<std::size_t>(sel_start_),
                      static_cast<std::size_t>(sel_end_ - sel_start_));
}

void TNumIO2::WakeCaret() {
  caret_visible_ = true;
  blinks_ = 0;
  // Restarting the timer keeps the caret shown a whole phase after each key, as it is in
  // other editors. Without a free timer it simply stays shown.
  if (Application::Current()) SetTimer(kCaretTimer, kCaretBlinkMs);
}

void TNumIO2::RestartCaret() {
  blinks_ = 0;
  // Without an application there is no loop to blink in; the caret simply stays shown.
  if (Application::Current()) {
    KillTimer(kCaretTimer);
    caret_visible_ = true;
    // Unlike WakeCaret, failing to get the timer here is an error.
    if (!SetTimer(kCaretTimer, kCaretBlinkMs)) {
      throw EQSKNumIO2Error("Component \"" + Name() + "\": no timer available");
    }
  }
  // Reached with or without an application, so the caret always starts out shown.
  caret_visible_ = true;
  Invalidate();
}

void TNumIO2::TimerTick(int id) {
  // The refusal timer fires once: its first tick stops it and clears refusing_.
  if (id == kRefusalTimer) {
    KillTimer(kRefusalTimer);
    refusing_ = false;
    Invalidate();
    return;
  }
  if (id != kCaretTimer) return;
  // While focused, each tick toggles the caret until blinks_ reaches kCaretBlinksBeforeRest; then
  // the caret stays shown with no timer until WakeCaret or RestartCaret runs. Without focus, the
  // caret is hidden and the timer stops.
  if (Focused() && ++blinks_ >= kCaretBlinksBeforeRest) {
    // Resting, shown: nothing wakes the window until the user does something.
    KillTimer(kCaretTimer);
    caret_visible_ = true;
  } else if (Focused()) {
    caret_visible_ = !caret_visible_;
  } else {
    KillTimer(kCaretTimer);
    caret_visible_ = false;
  }
  Invalidate();
}

void TNumIO2::DoEnter() {
  // Entered from the keyboard (Tab, or the first field of a form shown), the text is selected,
  // so typing replaces it; a click places the caret where it points instead.
  if (!focusing_by_click_) SelectAll();
  // A read-only control never starts the blink timer.
  if (!read_only_) RestartCaret();
  Invalidate();
  WinControl::DoEnter();
}

void TNumIO2::DoExit() {
  // The key-up of a modifier held while the focus leaves goes to another control.
  shift_down_ = ctrl_down_ = false;
  Invalidate();  // a hidden selection disappears
  WinControl::DoExit();
}

// --- Assign -----------------------------------------------------------------------------------

void TNumIO2::Assign(const Persistent& source) {
  // Only another TNumIO2 can be assigned; any other source throws ComponentError naming both
  // classes.
  const auto* other = dynamic_cast<const TNumIO2*>(&source);
  if (!other) {
    throw ComponentError("cannot assign a " + source.ClassName() + " to a " + ClassName());
  }
  if (other == this) return;
  // Fields are copied directly without going through the setters, so no clamping, separator
  // rewriting or timer restart runs; only the final Invalidate follows.
  left_space_ = other->left_space_;
  text_box_width_ = other->text_box_width_;
  fix_point_dec_places_ = other->fix_point_dec_places_;
  left_text_ = other->left_text_;
  right_text_ = other->right_text_;
  frame_style_ = other->frame_style_;
  alignment_ = other->alignment_;
  right_text_alignment_ = other->right_text_alignment_;
  left_text_alignment_ = other->left_text_alignment_;
  color_box_bg_ = other->color_box_bg_;
  color_box_text_ = other->color_box_text_;
  color_out_bg_ = other->color_out_bg_;
  color_out_text_ = other->color_out_text_;
  frame_colors_ = other->frame_colors_;
  color_scheme_ = other->color_scheme_;
  input_format_ = other->input_format_;
  text_ = other->text_;
  caret_pos_ = other->caret_pos_;
  caret_visible_ = other->caret_visible_;
  mouse_zone_ = other->mouse_zone_;
  color_warn_bg_ = other->color_warn_bg_;
  color_warn_text_ = other->color_warn_text_;
  sel_start_ = other->sel_start_;
  sel_end_ = other->sel_end_;
  dec_place_sep_ = other->dec_place_sep_;
  shift_down_ = other->shift_down_;
  ctrl_down_ = other->ctrl_down_;
  hide_selection_ = other->hide_selection_;
  range_high_ = other->range_high_;
  range_low_ = other->range_low_;
  beep_ = other->beep_;
  read_only_ = other->read_only_;
  auto_size_ = other->auto_size_;
  Invalidate();
}

void TNumIO2::AssignTo(Persistent& destination) const {
  auto* other = dynamic_cast<TNumIO2*>(&destination);
  if (!other) {
    throw ComponentError("cannot assign a " + ClassName() + " to a " + destination.ClassName());
  }
  // The type check is done on this side, with the class names in the reverse order, and then the
  // destination's Assign does the copying.
  other->Assign(*this);
}

}  // namespace stavik
