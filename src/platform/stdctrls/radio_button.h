#pragma once
// A radio button: a round mark and a caption. Among the radio buttons of one parent at most
// one is checked; checking one clears the others. A click (mouse, Space, or an arrow key that
// moves to the next radio button of the parent) checks the button; a button whose Checked
// becomes true fires OnClick (not while a description is being read). Only the checked button
// of a group is a Tab stop.

#include "platform/ui/alignment.h"
#include "platform/ui/win_control.h"

namespace stavik {

class TRadioButton : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TRadioButton(Component* owner = nullptr);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // taRightJustify (the default) puts the caption to the right of the mark.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // The rectangle of the caption text in control coordinates (the focus rectangle surrounds
  // it).
  Rect CaptionRect() const;
  // The rectangle of the round mark.
  Rect MarkRect() const;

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
  void EnabledChanged() override;

 private:
  void UncheckSiblings();
  // The next (or previous) showing, enabled radio button of the same parent, wrapping around.
  TRadioButton* NeighbourInGroup(bool forward) const;
  void SetPressed(bool pressed);

  bool checked_ = false;
  TAlignment alignment_ = taRightJustify;
  bool mouse_pressed_ = false;
  bool mouse_inside_ = false;
  bool key_pressed_ = false;
  bool shown_pressed_ = false;
};

}  // namespace stavik
