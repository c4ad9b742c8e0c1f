#pragma once
// Drives a headless application the way a user would, in form coordinates: keys, typed text,
// mouse presses, moves and clicks, the passing of time. Every action is delivered like real
// input (through the application's dispatch, with its focus, capture and modal rules) and is
// followed by ProcessMessages, so the forms are painted when the call returns.

#include <functional>
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_backend.h"

namespace stavik {

class HeadlessDriver {
 public:
  // The application must run on the headless back end (throws std::logic_error otherwise).
  explicit HeadlessDriver(Application& app);

  HeadlessBackend& Backend() { return backend_; }

  void KeyDown(Form& form, int virtual_key, ShiftState shift = 0);
  void KeyUp(Form& form, int virtual_key, ShiftState shift = 0);
  void Character(Form& form, char character);
  // Key down, the character it types (when it types one), key up.
  void PressKey(Form& form, int virtual_key, ShiftState shift = 0);
  // Types each character as its key (Shift where needed) with the character itself.
  void Type(Form& form, std::string_view text);

  void MouseDown(Form& form, Point at, MouseButton button = MouseButton::mbLeft,
                 ShiftState shift = 0);
  void MouseUp(Form& form, Point at, MouseButton button = MouseButton::mbLeft,
               ShiftState shift = 0);
  void MouseMove(Form& form, Point at, ShiftState shift = 0);
  void Click(Form& form, Point at, MouseButton button = MouseButton::mbLeft);
  void DoubleClick(Form& form, Point at);
  void Wheel(Form& form, Point at, int notches);
  void MouseLeave(Form& form);
  void RequestClose(Form& form);
  void Resize(Form& form, Size client_size);

  // Moves the clock forward, firing every timer at its own deadline on the way.
  void AdvanceTime(Milliseconds ms);

  // Where SaveFormPng and SaveControlPng put a picture; false on failure. By default a PNG file
  // at `path`; a fuzzer paints for pictures but keeps them.
  using PictureWriter = std::function<bool(const std::string& path, const Bitmap& picture)>;
  void SetPictureWriter(PictureWriter writer);

  // Paints what is pending and writes the form's back buffer as PNG; false on failure.
  bool SaveFormPng(Form& form, const std::string& path);
  // Paints what is pending and writes the part of its form's back buffer that `control` covers
  // (cut to the form) as PNG; false on failure or when the control is not on a form.
  bool SaveControlPng(Control& control, const std::string& path);

 private:
  void PaintForPicture(Form& form);
  WindowEventSink& Sink() { return backend_.Sink(); }
  // Forms receive input only through their windows: make sure the form has one.
  WindowId WindowOf(Form& form);

  Application& app_;
  HeadlessBackend& backend_;
  PictureWriter write_picture_;
};

// The virtual-key code and Shift state that type `c` on a US keyboard; 0 when none does.
int VirtualKeyOfCharacter(char c, ShiftState* shift = nullptr);

}  // namespace stavik
