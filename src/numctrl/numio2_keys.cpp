// Key handling of the numeric input field: every key edit is tried on the text and kept only
// when the result still fits the input format.

#include <algorithm>

#include "numctrl/numio2.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace stavik {

namespace {

constexpr int kKeyC = 'C';
constexpr int kKeyV = 'V';
constexpr int kKeyX = 'X';

}  // namespace

void TNumIO2::KeyUp(int& key, ShiftState shift) {
  WinControl::KeyUp(key, shift);
  if (key == VK_SHIFT) shift_down_ = false;
  if (key == VK_CONTROL) ctrl_down_ = false;
}

void TNumIO2::KeyDown(int& key, ShiftState shift) {
  WinControl::KeyDown(key, shift);  // OnKeyDown may swallow the key
  if (key == 0) return;
  if (key == VK_SHIFT) {
    shift_down_ = true;
    return;
  }
  if (key == VK_CONTROL) {
    ctrl_down_ = true;
    return;
  }
  // The state that comes with the key counts as well, so a modifier pressed before the field
  // had the focus is not missed.
  shift_down_ = shift_down_ || (shift & ssShift) != 0;
  ctrl_down_ = ctrl_down_ || (shift & ssCtrl) != 0;

  if (read_only_ && !(ctrl_down_ && key == kKeyC)) return;

  const std::string text_before = text_;
  const int caret_before = caret_pos_;
  const int sel_start_before = sel_start_;
  const int sel_end_before = sel_end_;
  bool edited = ctrl_down_ ? HandleCtrlKey(key) : HandlePlainKey(key);

  if (text_ != text_before && !text_.empty() && !TextFits(text_)) {
    text_ = text_before;
    caret_pos_ = caret_before;
    sel_start_ = sel_start_before;
    sel_end_ = sel_end_before;
    Refuse();
    edited = false;
  }
  if (input_format_ == itFixPoint) SelectDecimalAfterCaret();
  if (!read_only_) caret_visible_ = true;
  if (edited) OnChange(this);
  Invalidate();
}

bool TNumIO2::HandleCtrlKey(int key) {
  switch (key) {
    case kKeyC:
      if (HasSelection()) SetClipboardText(SelectedText());
      return false;
    case kKeyV:
      if (!HasClipboardText()) return false;
      InsertAtCaret(ClipboardText());
      return true;
    case kKeyX:
      if (!HasSelection()) return false;
      SetClipboardText(SelectedText());
      DeleteSelection();
      return true;
    default:
      Refuse();
      return false;
  }
}

bool TNumIO2::HandlePlainKey(int key) {
  const int length = static_cast<int>(text_.size());
  switch (key) {
    case VK_BACK:
      if (HasSelection()) {
        DeleteSelection();
        return true;
      }
      if (caret_pos_ == 0) return false;
      text_.erase(static_cast<std::size_t>(caret_pos_ - 1), 1);
      --caret_pos_;
      ClampCaretAndSelection();
      return true;
    case VK_DELETE:
      if (HasSelection()) {
        DeleteSelection();
        return true;
      }
      if (caret_pos_ >= length) return false;
      text_.erase(static_cast<std::size_t>(caret_pos_), 1);
      ClampCaretAndSelection();
      return true;
    case VK_TAB:
      // Tab reaches the field only when it is called directly; the form moves the focus on.
      if (Form* form = ParentForm()) form->SelectNext(this, true);
      return false;
    case VK_END:
      caret_pos_ = length;
      return false;
    case VK_HOME:
      caret_pos_ = 0;
      return false;
    case VK_LEFT:
    case VK_UP:
      if (caret_pos_ > 0) --caret_pos_;
      return false;
    case VK_RIGHT:
    case VK_DOWN:
      if (caret_pos_ < length) ++caret_pos_;
      return false;
    default:
      break;
  }
  const char character = InsertedCharacter(key);
  if (character == 0) {
    Refuse();
    return false;
  }
  // Typing over a selection replaces it: the character takes the place of the selected ones.
  RemoveSelectedCharacters();
  InsertAtCaret(std::string_view(&character, 1));
  return true;
}

char TNumIO2::InsertedCharacter(int key) const {
  if (key >= '0' && key <= '9') {
    if (shift_down_ && key == '4') return '$';
    if (shift_down_ && key == '5') return '%';
    if (shift_down_ && key == '6') return '&';
    return static_cast<char>(key);
  }
  if (key >= 'A' && key <= 'F') return static_cast<char>(key);
  // The numeric keypad types what its keys show.
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<char>('0' + key - VK_NUMPAD0);
  switch (key) {
    case VK_OEM_PLUS:
    case VK_ADD:
      return '+';
    case VK_OEM_COMMA:
      return ',';
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
      return '-';
    case VK_OEM_PERIOD:
      return '.';
    case VK_DECIMAL:
      return WrittenDecimalSeparator(dec_place_sep_);
    default:
      return 0;
  }
}

void TNumIO2::InsertAtCaret(std::string_view characters) {
  ClampCaretAndSelection();
  text_.insert(static_cast<std::size_t>(caret_pos_), characters);
  caret_pos_ += static_cast<int>(characters.size());
}

void TNumIO2::RemoveSelectedCharacters() {
  ClampCaretAndSelection();
  if (!HasSelection()) return;
  text_.erase(static_cast<std::size_t>(sel_start_),
              static_cast<std::size_t>(sel_end_ - sel_start_));
  caret_pos_ = sel_end_ = sel_start_;
}

void TNumIO2::DeleteSelection() {
  RemoveSelectedCharacters();
  if (text_.empty()) SetValue(0);
  caret_pos_ = sel_end_ = sel_start_;
}

// In a fixed-point field a digit typed among the decimal places overwrites the one after the
// caret, so the number of places never changes.
void TNumIO2::SelectDecimalAfterCaret() {
  const int length = static_cast<int>(text_.size());
  if (caret_pos_ > length - fix_point_dec_places_ - 1) {
    sel_start_ = std::min(caret_pos_, length);
    sel_end_ = std::min(caret_pos_ + 1, length);
  } else {
    sel_start_ = sel_end_;
  }
}

void TNumIO2::Refuse() {
  if (beep_) DefaultBeep();
}

}  // namespace stavik
