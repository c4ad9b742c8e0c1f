/*
 * Gives each gtest case a fresh headless application with its driver, plus helpers that create a
 * form and place named controls on it at given bounds. Probe forwards every event it overrides to
 * WinControl, except the mouse enter, leave and wheel events, so default handling still runs;
 * before that it appends a "<name>:<what>" line to an optional shared log. Probe also counts
 * paints and records timer ids. Swatch counts its paints and fills beyond its own bounds, so tests
 * can check clipping.
 */
#pragma once
// A headless application per test, and two recording controls: Probe (windowed) and Swatch
// (graphic). Both log what reaches them as "<name>:<what>" lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/headless_driver.h"

namespace stavik::testing {

using Log = std::vector<std::string>;

class Probe : public WinControl {
 public:
  // Both arguments may be left out; without a log every Note is dropped. The white colour gives
  // the probe a known fill in pixel checks.
  explicit Probe(Component* owner = nullptr, Log* log = nullptr) : WinControl(owner), log_(log) {
    SetTabStop(true);
    SetColor(kColorWhite);
  }

  int paints = 0;
  bool handles_wheel = false;
  // When set, Click deletes the probe after WinControl::Click returns.
  bool delete_on_click = false;
  std::vector<int> timer_ticks;

  void KeyDown(int& key, ShiftState shift) override {
    // Example: key 65 with Shift held logs "<name>:keydown 65+shift".
    Note("keydown " + std::to_string(key) + (shift & ssShift ? "+shift" : ""));
    WinControl::KeyDown(key, shift);
  }
  void KeyUp(int& key, ShiftState shift) override {
    Note("keyup " + std::to_string(key));
    WinControl::KeyUp(key, shift);
  }
  void KeyPress(char& key) override {
    Note(std::string("char ") + key);
    WinControl::KeyPress(key);
  }
  void MouseDown(MouseButton b, ShiftState shift, int x, int y) override {
    // The ssDouble flag in shift turns the entry into "down2", so a double press can be told apart
    // from a single one.
    Note(std::string(shift & ssDouble ? "down2 " : "down ") + Xy(x, y));
    WinControl::MouseDown(b, shift, x, y);
  }
  void MouseUp(MouseButton b, ShiftState shift, int x, int y) override {
    Note("up " + Xy(x, y));
    WinControl::MouseUp(b, shift, x, y);
  }
  void MouseMove(ShiftState shift, int x, int y) override {
    Note("move " + Xy(x, y));
    WinControl::MouseMove(shift, x, y);
  }
  void Click() override {
    Note("click");
    WinControl::Click();
    if (delete_on_click) delete this;  // nothing of this object is touched afterwards
  }
  void DblClick() override {
    Note("dblclick");
    WinControl::DblClick();
  }
  void MouseEnter() override { Note("enter"); }
  void MouseLeave() override { Note("leave"); }
  // The return value reports whether the wheel was handled; handles_wheel is false by default, so
  // the event counts as unhandled.
  bool MouseWheel(ShiftState, int delta, Point) override {
    Note("wheel " + std::to_string(delta));
    return handles_wheel;
  }
  void DoEnter() override {
    Note("focus");
    WinControl::DoEnter();
  }
  void DoExit() override {
    Note("blur");
    WinControl::DoExit();
  }
  // Ids are stored in arrival order, and WinControl::TimerTick is not called.
  void TimerTick(int id) override { timer_ticks.push_back(id); }

 protected:
  void Paint(Canvas& canvas) override {
    ++paints;
    WinControl::Paint(canvas);
  }

 private:
  static std::string Xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  void Note(const std::string& what) {
    // The name is read when the event arrives, so a rename shows up only in later entries.
    if (log_) log_->push_back(Name() + ":" + what);
  }
  Log* log_;
};

class Swatch : public GraphicControl {
 public:
  explicit Swatch(Component* owner = nullptr, Color fill = kColorRed)
      : GraphicControl(owner), fill_(fill) {}
  int paints = 0;
  void SetFill(Color fill) {
    fill_ = fill;
    Invalidate();
  }

 protected:
  void Paint(Canvas& canvas) override {
    ++paints;
    // The fill runs 50 pixels past every edge, so any colour outside the control shows a clipping
    // failure.
    canvas.brush() = Brush{fill_, BrushStyle::kSolid};
    // Deliberately larger than the control: the clip must keep it inside.
    canvas.FillRect({-50, -50, Width() + 50, Height() + 50});
  }

 private:
  Color fill_;
};

class UiTest : public ::testing::Test {
 protected:
  Application app{BackendChoice::kHeadless};
  // Members are built in declaration order, so app exists before the driver that is constructed
  // from it.
  HeadlessDriver driver{app};
  HeadlessBackend& backend() { return driver.Backend(); }

  // A visible form of `width` x `height`.
  Form& MakeForm(int width = 200, int height = 100, const std::string& name = "Form") {
    Form* form = new Form(&app);
    form->SetName(name);
    form->SetBounds(0, 0, width, height);
    return *form;
  }

  template <class T, class... Args>
  T& Add(WinControl& parent, const std::string& name, Rect r, Args&&... args) {
    // The owner is the parent's form, not the parent itself. Extra arguments go to T's constructor
    // after the owner, for example Swatch's fill colour. The Rect is turned into left, top, width
    // and height.
    T* c = new T(parent.ParentForm(), std::forward<Args>(args)...);
    c->SetName(name);
    c->SetParent(&parent);
    c->SetBounds(r.left, r.top, r.Width(), r.Height());
    return *c;
  }
};

}  // namespace stavik::testing
