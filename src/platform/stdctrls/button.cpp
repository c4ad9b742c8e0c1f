/*
 * Registers TButton with its Cancel, Caption, Default and ModalResult properties. It turns mouse,
 * key and focus events into a pressed state and clicks. The pressed state is kept in three flags,
 * and the button repaints only when the combined IsPressed value changes. Default and Cancel
 * install the form's Enter and Escape keys. Paint draws the face, the content, the default ring
 * and the focus rectangle.
 */
#include "platform/stdctrls/button.h"

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/draw3d.h"
#include "platform/stdctrls/form_keys.h"
#include "platform/stdctrls/text_layout.h"

namespace stavik {
namespace {

// The default buttons' rings depend on which control has the focus.
void InvalidateDefaultButtons(Form* form) {
  // A null form is ignored. Every control on the form is visited, and only buttons with Default
  // set are repainted.
  if (!form) return;
  VisitControls(*form, [](Control& control) {
    if (auto* button = dynamic_cast<TButton*>(&control); button && button->Default()) {
      button->Invalidate();
    }
    return false;
  });
}

}  // namespace

const ClassInfo& TButton::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TButton>("TButton", WinControl::StaticClassInfo())
          .Creatable()
          .Bool("Cancel", &TButton::Cancel, &TButton::SetCancel)
          .String("Caption", &TButton::Caption, &TButton::SetCaption)
          .Bool("Default", &TButton::Default, &TButton::SetDefault)
          .Int("ModalResult", &TButton::GetModalResult, &TButton::SetModalResult)
          .Build();
  return info;
}

namespace {
const ClassRegistration registration(TButton::StaticClassInfo());
}  // namespace

TButton::TButton(Component* owner) : WinControl(owner) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::SetDefault(bool is_default) {
  // An unchanged value returns early. SetCancel has no such check and reinstalls the form keys on
  // every call.
  if (is_default == default_) return;
  default_ = is_default;
  InstallKeysOnForm();
  Invalidate();
}

void TButton::SetCancel(bool is_cancel) {
  cancel_ = is_cancel;
  InstallKeysOnForm();
}

void TButton::InstallKeysOnForm() {
  // Skipped while loading, because Loaded calls this again once the description has been read.
  // Also skipped when neither flag is set.
  if (IsLoading() || !(default_ || cancel_)) return;
  if (Form* form = ParentForm()) InstallFormKeys(*form);
}

void TButton::Loaded() {
  WinControl::Loaded();
  InstallKeysOnForm();
}

bool TButton::HasDefaultRing() const {
  // The focused button always shows the ring. An unfocused Default button shows it only when the
  // active control is not a button, for example while an edit has the focus or no control is
  // active.
  if (Focused()) return true;
  if (!default_) return false;
  const Form* form = ParentForm();
  const WinControl* active = form ? form->ActiveControl() : nullptr;
  return !dynamic_cast<const TButton*>(active);
}

void TButton::Click() {
  // The ModalResult is passed to the form before WinControl::Click runs, and only when it is not
  // mrNone.
  if (modal_result_ != mrNone) {
    if (Form* form = ParentForm()) form->SetModalResult(modal_result_);
  }
  WinControl::Click();
}

void TButton::SetPressedState(bool mouse_pressed, bool mouse_inside, bool key_pressed) {
  const bool was_pressed = IsPressed();
  mouse_pressed_ = mouse_pressed;
  mouse_inside_ = mouse_inside;
  key_pressed_ = key_pressed;
  // Repaints only when the drawn state flips. For example, dragging out of a held button clears
  // mouse_inside_ and redraws it raised.
  if (IsPressed() != was_pressed) Invalidate();
}

void TButton::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft && IsEnabledInTree()) {
    SetFocus();
    SetPressedState(true, true, key_pressed_);
  }
  WinControl::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(ShiftState shift, int x, int y) {
  if (mouse_pressed_) SetPressedState(true, ClientRect().Contains({x, y}), key_pressed_);
  WinControl::MouseMove(shift, x, y);
}

void TButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft) SetPressedState(false, false, key_pressed_);
  WinControl::MouseUp(button, shift, x, y);
}

void TButton::KeyDown(int& key, ShiftState shift) {
  WinControl::KeyDown(key, shift);
  // Space only presses the button here and clicks it on KeyUp. Enter clicks at once.
  if (key == VK_SPACE) {
    SetPressedState(mouse_pressed_, mouse_inside_, true);
  } else if (key == VK_RETURN) {
    key = 0;
    Click();
  }
}

void TButton::KeyUp(int& key, ShiftState shift) {
  WinControl::KeyUp(key, shift);
  // Because of the key_pressed_ check, a Space release with no press seen here does not click.
  // This covers focus arriving in the middle of a press, or the button being disabled meanwhile.
  if (key == VK_SPACE && key_pressed_) {
    SetPressedState(mouse_pressed_, mouse_inside_, false);
    Click();
  }
}

void TButton::DoEnter() {
  WinControl::DoEnter();
  InvalidateDefaultButtons(ParentForm());
  Invalidate();
}

void TButton::DoExit() {
  // A button losing the focus in the middle of a Space press does not click.
  SetPressedState(mouse_pressed_, mouse_inside_, false);
  WinControl::DoExit();
  InvalidateDefaultButtons(ParentForm());
  Invalidate();
}

void TButton::EnabledChanged() {
  // Clearing every flag stops a disabled button from staying drawn pressed or from clicking on a
  // later Space release.
  SetPressedState(false, false, false);
}

void TButton::Paint(Canvas& canvas) {
  WinControl::Paint(canvas);
  const bool pressed = IsPressed();
  Rect face = DrawButtonFace(canvas, ClientRect(), pressed, HasDefaultRing());
  if (pressed) face = face.Offset(1, 1);
  PaintContent(canvas, face);
  if (Focused()) {
    const Rect r = ClientRect();
    // The focus rectangle sits 4 pixels inside the client area, so a 75 by 25 button gets {4, 4,
    // 71, 21}.
    DrawFocusRect(canvas, {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4});
  }
}

void TButton::PaintContent(Canvas& canvas, const Rect& face) {
  TextBoxStyle style;
  style.align = taCenter;
  style.layout = tlCenter;
  style.enabled = IsEnabledInTree();
  DrawCaption(canvas, face, Caption(), style);
}

void TButton::DescribeAccessible(AccessibleInfo& info) const {
  info.role = AccessibleRole::kPushButton;
  info.name = StripAccelerator(Caption()).text;
  info.has_action = true;
}

bool TButton::DoAccessibleAction() {
  if (!IsEnabledInTree()) return false;
  Click();
  return true;
}

}  // namespace stavik
