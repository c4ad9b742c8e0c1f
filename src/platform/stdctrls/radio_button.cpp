/*
 * Implements a radio button that, when checked, clears the other radio buttons sharing its parent.
 * Checking goes through SetChecked, which unchecks the siblings and fires the base click. Mouse,
 * Space, arrow keys and accessibility actions all end in Click, which checks the button. Four
 * flags track the pressed look: mouse_pressed_ and mouse_inside_ follow a held mouse button,
 * key_pressed_ a held Space, and shown_pressed_ holds what Paint draws, which SetPressed sets from
 * the others. MarkRect and CaptionRect place the mark and the text on the side Alignment selects.
 */
#include "platform/stdctrls/radio_button.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/draw3d.h"
#include "platform/stdctrls/text_layout.h"

namespace stavik {
namespace {

constexpr int kMarkSize = 12;
constexpr int kCaptionGap = 5;  // between the mark and the caption

// The classic round mark: shadow and dark shadow arcs above and left, highlight and light
// arcs below and right, the inside in the window colour ('w').
constexpr std::array<std::string_view, kMarkSize> kMarkArt = {
    "....ssss....", "..ssddddss..", ".sddwwwwdlh.", ".sdwwwwwwlh.", "sdwwwwwwwwlh", "sdwwwwwwwwlh",
    "sdwwwwwwwwlh", "sdwwwwwwwwlh", ".sdwwwwwwlh.", ".sdlwwwwllh.", "..hhllllhh..", "....hhhh....",
};

// The dot of a checked button, inside the mark.
constexpr std::array<std::string_view, 4> kDotArt = {".xx.", "xxxx", "xxxx", ".xx."};
// Places the 4 by 4 dot 4 pixels in from the mark's top-left corner, so it covers rows and columns
// 4 to 7 of the 12-pixel mark.
constexpr int kDotOffset = 4;

// Draws the mark pixel by pixel from the grid. Each letter picks a system colour constant that is
// resolved per pixel, and any other character leaves the canvas untouched there.
void DrawMark(Canvas& canvas, Point at, bool checked, bool enabled, bool pressed) {
  // The inside uses the window colour only when the button is enabled and not shown pressed;
  // otherwise it uses the button face colour.
  const Color inside = ResolveColor(enabled && !pressed ? kColorWindow : kColorBtnFace);
  for (int y = 0; y < kMarkSize; ++y) {
    for (int x = 0; x < kMarkSize; ++x) {
      Color color;
      switch (kMarkArt[y][x]) {
        case 's':
          color = kColorBtnShadow;
          break;
        case 'd':
          color = kColor3DDkShadow;
          break;
        case 'h':
          color = kColorBtnHighlight;
          break;
        case 'l':
          color = kColor3DLight;
          break;
        case 'w':
          color = inside;
          break;
        default:
          // Cells outside the circle skip SetPixel, so whatever is already on the canvas there
          // stays.
          continue;
      }
      canvas.SetPixel(at.x + x, at.y + y, ResolveColor(color));
    }
  }
  if (!checked) return;
  const Color dot = ResolveColor(enabled ? kColorWindowText : kColorBtnShadow);
  for (int y = 0; y < int(kDotArt.size()); ++y) {
    for (int x = 0; x < int(kDotArt[y].size()); ++x) {
      if (kDotArt[y][x] == 'x') canvas.SetPixel(at.x + kDotOffset + x, at.y + kDotOffset + y, dot);
    }
  }
}

}  // namespace

const ClassInfo& TRadioButton::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TRadioButton>("TRadioButton", WinControl::StaticClassInfo())
          .Creatable()
          .Enum("Alignment", kAlignmentNames, &TRadioButton::Alignment, &TRadioButton::SetAlignment)
          .String("Caption", &TRadioButton::Caption, &TRadioButton::SetCaption)
          .Bool("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked)
          .Build();
  return info;
}

namespace {
const ClassRegistration registration(TRadioButton::StaticClassInfo());
}  // namespace

TRadioButton::TRadioButton(Component* owner) : WinControl(owner) {
  SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool checked) {
  // Returning when nothing changes stops the recursion: a sibling asked to uncheck while already
  // unchecked stops here.
  if (checked == checked_) return;
  checked_ = checked;
  // Only a checked button is a Tab stop, so Tab enters a group at its checked button.
  SetTabStop(checked);
  Invalidate();
  if (!checked) return;
  UncheckSiblings();
  // Calls the base Click directly, because this class's Click would call SetChecked(true) again
  // and stop at the no-change test.
  if (!IsLoading()) WinControl::Click();
}

void TRadioButton::UncheckSiblings() {
  if (!Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
    // SetChecked(false) on a sibling never reaches UncheckSiblings, so this loop does not recurse
    // further.
    if (sibling && sibling != this) sibling->SetChecked(false);
  }
}

void TRadioButton::SetAlignment(TAlignment alignment) {
  // A radio button knows only two sides; centred captions go to the right like the default.
  if (alignment == taCenter) alignment = taRightJustify;
  SetAndInvalidate(alignment_, alignment);
}

Rect TRadioButton::MarkRect() const {
  // With taRightJustify the mark sits at the left edge; any other alignment puts it against the
  // right edge. For the default 113 by 17 size the mark is at x 0, y (17 - 12) / 2 = 2.
  const int x = alignment_ == taRightJustify ? 0 : Width() - kMarkSize;
  const int y = (Height() - kMarkSize) / 2;
  return {x, y, x + kMarkSize, y + kMarkSize};
}

Rect TRadioButton::CaptionRect() const {
  // Measures the caption in the control's font after StripAccelerator, so the rectangle has the
  // size of the text as drawn.
  Canvas& canvas = MeasuringCanvas(GetFont().Description());
  const std::string text = StripAccelerator(Caption()).text;
  const int width = canvas.TextWidth(text);
  const int height = canvas.TextHeight(text);
  // A right-justified caption starts 5 pixels past the mark. Otherwise the caption starts at the
  // left edge and the mark sits at the right.
  const int x = alignment_ == taRightJustify ? kMarkSize + kCaptionGap : 0;
  const int y = (Height() - height) / 2;
  return {x, y, x + width, y + height};
}

void TRadioButton::Click() {
  SetChecked(true);
}

void TRadioButton::SetPressed(bool pressed) {
  SetAndInvalidate(shown_pressed_, pressed);
}

void TRadioButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft && IsEnabledInTree()) {
    SetFocus();
    // mouse_pressed_ holds until MouseUp, so MouseMove can keep toggling the pressed look as the
    // pointer leaves and re-enters.
    mouse_pressed_ = true;
    mouse_inside_ = true;
    SetPressed(true);
  }
  WinControl::MouseDown(button, shift, x, y);
}

void TRadioButton::MouseMove(ShiftState shift, int x, int y) {
  if (mouse_pressed_) {
    mouse_inside_ = ClientRect().Contains({x, y});
    // A held Space keeps the button shown pressed even while the mouse is outside.
    SetPressed(mouse_inside_ || key_pressed_);
  }
  WinControl::MouseMove(shift, x, y);
}

void TRadioButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft) {
    mouse_pressed_ = false;
    // No Click is made here; this override only restores the look, and a held Space keeps it
    // pressed.
    SetPressed(key_pressed_);
  }
  WinControl::MouseUp(button, shift, x, y);
}

TRadioButton* TRadioButton::NeighbourInGroup(bool forward) const {
  if (!Parent()) return nullptr;
  const int count = Parent()->ControlCount();
  int self = 0;
  while (self < count && Parent()->Controls(self) != this) ++self;
  for (int step = 1; step < count; ++step) {
    // Steps round the parent's controls with wrap-around; going backward adds count - step to stay
    // non-negative. With 4 controls and self at 1, forward tries 2, 3, 0 and backward tries 0, 3,
    // 2.
    const int index = (self + (forward ? step : count - step)) % count;
    auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(index));
    // The search passes over controls that are not radio buttons, are not showing or are disabled.
    if (other && other->IsShowingInForm() && other->IsEnabledInTree()) return other;
  }
  return nullptr;
}

void TRadioButton::KeyDown(int& key, ShiftState shift) {
  WinControl::KeyDown(key, shift);
  switch (key) {
    case VK_SPACE:
      key_pressed_ = true;
      SetPressed(true);
      break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      // An arrow key moves the focus and the check together. If no other button qualifies, the key
      // is left unchanged.
      if (TRadioButton* next = NeighbourInGroup(key == VK_RIGHT || key == VK_DOWN)) {
        // Setting key to 0 reports back, through the reference, that the key was used.
        key = 0;
        next->SetFocus();
        next->Click();
      }
      break;
    default:
      break;
  }
}

void TRadioButton::KeyUp(int& key, ShiftState shift) {
  WinControl::KeyUp(key, shift);
  if (key == VK_SPACE && key_pressed_) {
    key_pressed_ = false;
    // After Space is released, the button stays shown pressed only if the mouse is still held
    // inside it.
    SetPressed(mouse_pressed_ && mouse_inside_);
    Click();
  }
}

void TRadioButton::DoEnter() {
  WinControl::DoEnter();
  Invalidate();
}

void TRadioButton::DoExit() {
  // Losing the focus cancels a held Space without a click, so a later KeyUp does not check the
  // button.
  key_pressed_ = false;
  SetPressed(mouse_pressed_ && mouse_inside_);
  WinControl::DoExit();
  Invalidate();
}

void TRadioButton::EnabledChanged() {
  // Any press in progress is dropped, so a later KeyUp or MouseMove finds no held state and makes
  // no click.
  mouse_pressed_ = key_pressed_ = false;
  shown_pressed_ = false;
}

void TRadioButton::Loaded() {
  WinControl::Loaded();
  // Of several buttons a description checks, the last one read stays checked.
  if (checked_) UncheckSiblings();
}

void TRadioButton::Paint(Canvas& canvas) {
  WinControl::Paint(canvas);
  const bool enabled = IsEnabledInTree();
  const Rect mark = MarkRect();
  DrawMark(canvas, {mark.left, mark.top}, checked_, enabled, shown_pressed_);
  const Rect text = CaptionRect();
  TextBoxStyle style;
  style.enabled = enabled;
  // Clips the caption at the control's right edge so long text stops there.
  DrawCaption(canvas, {text.left, text.top, std::min(text.right, Width()), text.bottom}, Caption(),
              style);
  if (Focused()) {
    // The focus rectangle is one pixel wider than the text on each side and is cut to the client
    // area.
    DrawFocusRect(canvas,
                  Intersect({text.left - 1, text.top, text.right + 1, text.bottom}, ClientRect()));
  }
}

void TRadioButton::DescribeAccessible(AccessibleInfo& info) const {
  info.role = AccessibleRole::kRadioButton;
  info.name = StripAccelerator(Caption()).text;
  info.checkable = true;
  info.checked = checked_;
  info.has_action = true;
}

bool TRadioButton::DoAccessibleAction() {
  if (!IsEnabledInTree()) return false;
  // Goes through Click, so an accessibility action checks the button just as a mouse click does.
  Click();
  return true;
}

}  // namespace stavik
