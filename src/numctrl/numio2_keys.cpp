// Key handling of the numeric input field: every key edit is tried on the text and kept only
// when the result still fits the input format.

#include <algorithm>

#include "numctrl/numio2.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace stavik {

namespace {

constexpr int kKeyA = 'A';
constexpr int kKeyC = 'C';
constexpr int kKeyE = 'E';
constexpr int kKeyV = 'V';
constexpr int kKeyX = 'X';

// Keys that only change what other keys mean (or switch the keyboard's modes); a field takes
// no notice of them, and neither of Alt combinations, which belong to the desktop.
bool IsModifierOrLock(int key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
      return true;
    default:
      return false;
  }
}

// What a spreadsheet cell or a terminal line puts around a number on the clipboard: blanks,
// tabs, line ends (and the no-break space of Windows-1252).
bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\xA0';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A refused paste is quoted in its notice; a long one only by its start.
std::string Quoted(std::string_view pasted) {
  constexpr std::size_t kMaxQuoted = 16;
  std::string quoted;
  for (const char c : pasted.substr(0, kMaxQuoted)) quoted += IsWhiteSpace(c) ? ' ' : c;
  if (pasted.size() > kMaxQuoted) quoted += "...";
  return "\"" + quoted + "\"";
}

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
  if (IsModifierOrLock(key) || (shift & ssAlt) != 0) return;
  // The state that comes with the key counts as well, so a modifier pressed before the field
  // had the focus is not missed.
  shift_down_ = shift_down_ || (shift & ssShift) != 0;
  ctrl_down_ = ctrl_down_ || (shift & ssCtrl) != 0;

  if (read_only_ && !(ctrl_down_ && key == kKeyC)) return;

  const std::string text_before = text_;
  const int caret_before = caret_pos_;
  const int sel_start_before = sel_start_;
  const int sel_end_before = sel_end_;
  keep_selection_ = false;
  std::string pasted;
  bool edited = ctrl_down_ ? HandleCtrlKey(key, pasted) : HandlePlainKey(key);

  // No edit makes the text longer than the limit, so every key costs the same however many
  // were typed before; a longer text written by SetValue can still be shortened.
  const bool too_long = text_.size() > kMaxTextLength && text_.size() > text_before.size();
  if (text_ != text_before && (too_long || (!text_.empty() && !TextFits(text_)))) {
    text_ = text_before;
    caret_pos_ = caret_before;
    sel_start_ = sel_start_before;
    sel_end_ = sel_end_before;
    keep_selection_ = true;  // a refused key changes nothing, the selection included
    const Refusal refusal = too_long                     ? Refusal::kTooLong
                            : ctrl_down_ && key == kKeyV ? Refusal::kPaste
                                                         : Refusal::kKey;
    Refuse(refusal, key, pasted);
    edited = false;
  }
  // A fixed-point field selects the digit to overwrite, unless the key chose the selection.
  if (input_format_ == itFixPoint && !keep_selection_) SelectDecimalAfterCaret();
  if (!read_only_) WakeCaret();
  if (edited) OnChange(this);
  Invalidate();
}

bool TNumIO2::HandleCtrlKey(int key, std::string& pasted) {
  switch (key) {
    case kKeyC:
      if (HasSelection()) {
        SetClipboardText(SelectedText());
        if (Application* app = Application::Current())
          app->ShowNotice(*this, app->LookUpText("Copied") + ": " + SelectedText());
      }
      return false;
    case kKeyA:
      SelectAll();
      return false;
    case kKeyV: {
      if (!HasClipboardText()) return false;
      // A number copied from a spreadsheet cell or a terminal comes with blanks or a line end.
      pasted = std::string(Trimmed(ClipboardText()));
      if (pasted.empty()) return false;
      // Pasting over a selection replaces it, as typing does.
      RemoveSelectedCharacters();
      InsertAtCaret(pasted);
      return true;
    }
    case kKeyX:
      if (!HasSelection()) return false;
      SetClipboardText(SelectedText());
      DeleteSelection();
      return true;
    default:
      // A number is a single word: Ctrl with the arrows goes to its ends.
      if (HandleNavigationKey(key, true)) return false;
      Refuse(Refusal::kKey, key);
      return false;
  }
}

bool TNumIO2::HandleNavigationKey(int key, bool whole_text) {
  const int length = static_cast<int>(text_.size());
  switch (key) {
    case VK_END:
      MoveCaret(length, shift_down_);
      return true;
    case VK_HOME:
      MoveCaret(0, shift_down_);
      return true;
    case VK_LEFT:
    case VK_UP:
      MoveCaret(whole_text ? 0 : std::max(0, caret_pos_ - 1), shift_down_);
      return true;
    case VK_RIGHT:
    case VK_DOWN:
      MoveCaret(whole_text ? length : std::min(length, caret_pos_ + 1), shift_down_);
      return true;
    default:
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
    default:
      break;
  }
  if (HandleNavigationKey(key, false)) return false;
  const char character = InsertedCharacter(key);
  if (character == 0) {
    Refuse(Refusal::kKey, key);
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
  if (!text_.empty()) return;
  SetValue(0);
  SelectZero();
}

void TNumIO2::SelectZero() {
  SelectAll();
  if (input_format_ == itFixPoint) {
    // The places after the point stay; the digits before it are what the user types anew.
    const std::size_t separator = text_.find_first_of(".,");
    if (separator != std::string::npos) sel_end_ = caret_pos_ = static_cast<int>(separator);
  }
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

// Moving the caret ends a selection, so the next key acts at the caret, not on the selection.
void TNumIO2::CollapseSelection() {
  sel_start_ = sel_end_ = caret_pos_;
}

void TNumIO2::MoveCaret(int to, bool extend) {
  if (!extend) {
    caret_pos_ = to;
    CollapseSelection();
    return;
  }
  // The selection grows or shrinks at the caret's end; its other end stays.
  int anchor = caret_pos_;
  if (HasSelection()) anchor = caret_pos_ == sel_start_ ? sel_end_ : sel_start_;
  caret_pos_ = to;
  sel_start_ = std::min(anchor, to);
  sel_end_ = std::max(anchor, to);
  keep_selection_ = true;
}

void TNumIO2::SelectAll() {
  sel_start_ = 0;
  sel_end_ = caret_pos_ = static_cast<int>(text_.size());
  keep_selection_ = true;
}

void TNumIO2::Refuse(Refusal refusal, int key, std::string_view pasted) {
  if (beep_) DefaultBeep();
  Application* app = Application::Current();
  if (!app) return;
  // The beep is silent on most desktops: the box turns to its warning colours for a moment,
  // and a notice below it says what the field takes.
  refusing_ = true;
  SetTimer(kRefusalTimer, kRefusalFlashMs);
  Invalidate();
  app->ShowNotice(*this, RefusalNotice(refusal, key, pasted));
}

std::string TNumIO2::RefusalNotice(Refusal refusal, int key, std::string_view pasted) const {
  const Application* app = Application::Current();
  auto text = [app](std::string_view english) {
    return app ? app->LookUpText(english) : std::string(english);
  };
  switch (refusal) {
    case Refusal::kTooLong:
      return text("At most 64 characters");
    case Refusal::kPaste:
      // A pasted exponent gets the same advice as a typed one.
      return text("Cannot paste") + " " + Quoted(pasted) + ": " +
             text(TakesText(pasted.find_first_of("eE") != std::string_view::npos ? kKeyE : 0));
    case Refusal::kKey:
    default:
      if (ctrl_down_) return text("Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X only");
      return text(TakesText(key));
  }
}

std::string_view TNumIO2::TakesText(int key) const {
  if (key == VK_RETURN) return "No Enter needed: the answer follows every key";
  switch (input_format_) {
    case itInt:
      return "Whole numbers only";
    case itFloat:
    case itFixPoint:
      if (key == kKeyE) return "No exponent: type 0.00001";
      if (input_format_ == itFixPoint) return "Digits and a sign; the decimals are typed over";
      return "Digits, one point and a leading sign only";
    case itExp:
      return "A number such as 1.5E-3";
    case itHex:
      return "Hexadecimal digits only (0-9, A-F)";
    case itOct:
      return "Octal digits only (0-7)";
    case itBin:
      return "Binary digits only (0, 1)";
    case itDynamic:
    default:
      return "A number, or $ hexadecimal, % binary, & octal";
  }
}

}  // namespace stavik
