#pragma once
// A push button. It clicks when the left mouse button is released over it, on Space (pressed
// while down, clicked when released) and on Enter while it has the focus. A click first gives
// the owning form the button's ModalResult (which ends a modal form's ShowModal) and then
// fires OnClick.
//
// The Default button also answers Enter and the Cancel button Escape anywhere on its form
// (form_keys.h); the default button shows a black ring while no other button has the focus.

#include "platform/ui/form.h"
#include "platform/ui/win_control.h"

namespace stavik {

class TButton : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TButton(Component* owner = nullptr);

  bool Default() const { return default_; }
  void SetDefault(bool is_default);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool is_cancel);
  ModalResult GetModalResult() const { return modal_result_; }
  void SetModalResult(ModalResult result) { modal_result_ = result; }

  // Whether the button is drawn pressed in.
  bool IsPressed() const { return (mouse_pressed_ && mouse_inside_) || key_pressed_; }
  // Whether the button shows the black ring of the button that answers Enter.
  bool HasDefaultRing() const;

  void Click() override;
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseMove(ShiftState shift, int x, int y) override;
  void KeyDown(int& key, ShiftState shift) override;
  void KeyUp(int& key, ShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;
  void Loaded() override;
  bool DoAccessibleAction() override;

 protected:
  void Paint(Canvas& canvas) override;
  void DescribeAccessible(AccessibleInfo& info) const override;
  // The face inside the edges; buttons with pictures override it.
  virtual void PaintContent(Canvas& canvas, const Rect& face);
  void EnabledChanged() override;

 private:
  void SetPressedState(bool mouse_pressed, bool mouse_inside, bool key_pressed);
  // Lets the form route Enter and Escape to this button.
  void InstallKeysOnForm();

  bool default_ = false;
  bool cancel_ = false;
  ModalResult modal_result_ = mrNone;
  bool mouse_pressed_ = false;
  bool mouse_inside_ = false;
  bool key_pressed_ = false;
};

}  // namespace stavik
