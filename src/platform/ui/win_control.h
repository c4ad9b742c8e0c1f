#pragma once
// A control with a window of its own: it can hold child controls, take the keyboard focus
// and receive keys (virtual-key codes on key down and key up, characters on key press). Its
// background is filled with Color before Paint; graphic children are painted next, windowed
// children last, so windowed children lie above graphic ones as on the desktop.

#include <vector>

#include "platform/ui/control.h"

namespace stavik {

// Sender, Key (may be changed; 0 swallows it), Shift.
using KeyEvent = Event<Persistent*, int&, ShiftState>;
// Sender, Key (the character; may be changed; 0 swallows it).
using KeyPressEvent = Event<Persistent*, char&>;

class WinControl : public Control {
  STAVIK_CLASS_INFO()

 public:
  explicit WinControl(Component* owner = nullptr);
  ~WinControl() override;

  // --- Children -----------------------------------------------------------------------------
  int ControlCount() const { return int(controls_.size()); }
  Control* Controls(int index) const { return controls_.at(size_t(index)); }
  bool Contains(const Control* control) const;  // a child at any depth

  // --- Tab order and focus ----------------------------------------------------------------
  // Position among the parent's windowed children when Tab moves the focus. Out-of-range
  // values put the control last. While loading, values are kept and applied once loaded.
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool stop) { tab_stop_ = stop; }
  bool Focused() const;
  // Showing and enabled all the way up, on a form.
  bool CanFocus() const;
  // Gives this control the focus (ignored when it cannot take it).
  void SetFocus();
  // Windowed descendants in Tab order, depth first (parents before their children).
  void GetTabOrderList(std::vector<WinControl*>& list) const;
  // Moves the focus from `current` to the next (or previous) focusable tab stop inside this
  // control, wrapping around. Returns whether the focus moved.
  bool SelectNext(WinControl* current, bool forward);

  KeyEvent OnKeyDown;
  KeyEvent OnKeyUp;
  KeyPressEvent OnKeyPress;
  NotifyEvent OnEnter;
  NotifyEvent OnExit;

  // --- Keyboard, called by the application ------------------------------------------------
  virtual void KeyDown(int& key, ShiftState shift);
  virtual void KeyUp(int& key, ShiftState shift);
  virtual void KeyPress(char& key);
  // The control receives the focus / loses it (fires OnEnter / OnExit).
  virtual void DoEnter();
  virtual void DoExit();
  // True for controls that handle Tab themselves.
  virtual bool WantTabs() const { return false; }

  bool IsWindowed() const override { return true; }
  Control* ControlAt(Point p) override;
  void SetBounds(int left, int top, int width, int height) override;
  void PaintWithChildren(Canvas& canvas, const Rect& area) override;
  // Lays out the children by their Align and Anchors; done by itself after loading and
  // whenever sizes change.
  void Realign();
  void Loaded() override;

 protected:
  void Paint(Canvas& canvas) override;
  // A panel named by its caption.
  void DescribeAccessible(AccessibleInfo& info) const override;
  // Deletes the children (they may be owned elsewhere), last first.
  void DestroyChildren();

 private:
  friend class Control;

  void InsertControl(Control* control);
  void RemoveControl(Control* control);
  void ApplyAnchors(int width_delta, int height_delta);
  void ApplyLoadedTabOrder();
  void PropagateFont();

  std::vector<Control*> controls_;     // paint order
  std::vector<WinControl*> tab_list_;  // windowed children in Tab order
  bool tab_stop_ = false;
  int loaded_tab_order_ = -1;
  bool tab_order_applied_ = true;  // false while added children await their stored order
  bool realigning_ = false;
};

}  // namespace stavik
