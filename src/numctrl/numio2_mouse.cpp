// Mouse handling of the numeric input field: placing the caret, selecting by dragging, and the
// spin buttons.

#include <algorithm>

#include "numctrl/numio2.h"
#include "platform/gfx/canvas.h"

namespace stavik {

int TNumIO2::CaretIndexAt(int x) {
  const int n = static_cast<int>(text_.size());
  if (n == 0) return 0;
  Canvas& canvas = picture_.GetCanvas();
  canvas.font() = GetFont().Description();
  const int w = canvas.TextWidth(text_);
  // The average character width; at least 1 so that a text of zero width cannot divide by 0.
  const int c = std::max(1, w / n);
  int p = 0;
  if (TextOverflows(w)) {
    p = x - left_space_ - TextOffset(w);  // a scrolled text
  } else {
    switch (alignment_) {
      case taLeftJustify:
        p = x - left_space_ - 3;
        break;
      case taRightJustify:
        p = x + w - left_space_ - BoxWidth() + 3;
        break;
      case taCenter:
      default:
        p = x - left_space_ - (BoxWidth() - w) / 2 - 1;
        break;
    }
  }
  p = std::clamp(p, 0, w);
  return std::min(n, (p + c / 2) / c);
}

bool TNumIO2::InSpinColumn(int x, int y) const {
  const int column = left_space_ + BoxWidth() + but_space_;
  return x > column && x < column + but_width_ && y > 0 && y < Height();
}

void TNumIO2::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (!read_only_) caret_visible_ = true;
  const bool on_spin_button = but_visible_ && InSpinColumn(x, y);
  if ((shift & ssDouble) && !on_spin_button) {
    SelectAll();  // a double click selects the whole number
    Invalidate();
  } else {
    const int index = CaretIndexAt(x);
    caret_pos_ = sel_start_ = index;
    SetSelEnd(index);
  }
  // One press is one step; the result may leave the range and is shown in warning colours.
  // A read-only field keeps its value.
  if (on_spin_button && !read_only_) Step(y > Height() / 2 ? -1 : 1);
  WinControl::MouseDown(button, shift, x, y);
}

void TNumIO2::MouseMove(ShiftState shift, int x, int y) {
  mouse_zone_ = 0;
  if (x > left_space_) mouse_zone_ = 1;
  if (x > left_space_ + BoxWidth()) mouse_zone_ = 2;
  if (shift & ssLeft) {
    const int index = CaretIndexAt(x);
    if (index > sel_start_) {
      SetSelEnd(index);
    } else {
      SetSelStart(index);
    }
  }
  WinControl::MouseMove(shift, x, y);
}

// The wheel steps the value as the spin buttons do, one step per notch, in fields that have
// them.
bool TNumIO2::MouseWheel(ShiftState shift, int delta, Point at) {
  if (WinControl::MouseWheel(shift, delta, at)) return true;
  if (!but_visible_ || read_only_) return false;
  constexpr int kNotch = 120;
  wheel_rest_ = std::clamp(wheel_rest_ + delta, -8 * kNotch, 8 * kNotch);
  const int notches = wheel_rest_ / kNotch;
  wheel_rest_ -= notches * kNotch;
  if (notches != 0) Step(notches);
  return true;
}

void TNumIO2::Step(int steps) {
  SetValue(Value() + steps * but_increm_);
  OnChange(this);
}

void TNumIO2::Click() {
  focusing_by_click_ = true;
  SetFocus();
  focusing_by_click_ = false;
  if (!read_only_) RestartCaret();
  WinControl::Click();
}

}  // namespace stavik
