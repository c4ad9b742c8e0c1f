/*
 * Drives a headless application from tests by turning form-level actions into the window events a
 * back end would deliver. Each action gets the form's window, creating it if needed. It then sends
 * events to the back end's sink in the order a user would produce them. Finally it runs
 * ProcessMessages, so handlers and posted tasks finish before the call returns. AdvanceTime steps
 * the clock through timer deadlines. The PNG savers paint the form before passing its back buffer,
 * or a piece of it, to the picture writer.
 */
#include "platform/ui/headless_driver.h"

#include <stdexcept>
#include <utility>

#include "platform/gfx/canvas.h"
#include "platform/gfx/image_file.h"
#include "platform/ui/sdl_keymap.h"

namespace stavik {
namespace {

HeadlessBackend& HeadlessOf(Application& app) {
  // This throws unless the application runs on the headless back end, whose clock the driver
  // moves.
  auto* headless = dynamic_cast<HeadlessBackend*>(&app.GetBackend());
  if (!headless) throw std::logic_error("the headless driver needs the headless back end");
  return *headless;
}

}  // namespace

// Maps a character to the key that types it and reports whether Shift is needed. For example, 'g'
// gives 'G' without Shift, 'G' gives 'G' with ssShift, and '%' gives '5' with Shift. Characters
// not covered give 0 and no Shift.
int VirtualKeyOfCharacter(char c, ShiftState* shift) {
  ShiftState s = 0;
  int key = 0;
  if (c >= 'a' && c <= 'z') {
    key = c - 'a' + 'A';
  } else if (c >= 'A' && c <= 'Z') {
    key = c;
    s = ssShift;
  } else if (c >= '0' && c <= '9') {
    key = c;
  } else {
    static constexpr struct {
      char c;
      int key;
      bool shifted;
    } kTable[] = {
        {' ', VK_SPACE, false},     {'.', VK_OEM_PERIOD, false},
        {',', VK_OEM_COMMA, false}, {'-', VK_OEM_MINUS, false},
        {'+', VK_OEM_PLUS, true},   {'=', VK_OEM_PLUS, false},
        {'$', '4', true},           {'%', '5', true},
        {'&', '7', true},           {'\b', VK_BACK, false},
        {'\t', VK_TAB, false},      {'\r', VK_RETURN, false},
        {'\n', VK_RETURN, false},   {27, VK_ESCAPE, false},
    };
    for (const auto& e : kTable) {
      if (e.c == c) {
        key = e.key;
        s = e.shifted ? ssShift : 0;
      }
    }
  }
  if (shift) *shift = s;
  return key;
}

HeadlessDriver::HeadlessDriver(Application& app)
    : app_(app), backend_(HeadlessOf(app)), write_picture_(SaveBitmapPng) {}

void HeadlessDriver::SetPictureWriter(PictureWriter writer) {
  // An empty writer restores PNG saving rather than leaving none.
  write_picture_ = writer ? std::move(writer) : PictureWriter(SaveBitmapPng);
}

WindowId HeadlessDriver::WindowOf(Form& form) {
  // Creating the window on demand lets tests send input to a form that was never shown.
  if (!form.HasWindow()) form.CreateNativeWindow();
  return form.Window();
}

void HeadlessDriver::KeyDown(Form& form, int virtual_key, ShiftState shift) {
  Sink().OnKeyDown(WindowOf(form), virtual_key, shift);
  app_.ProcessMessages();
}

void HeadlessDriver::KeyUp(Form& form, int virtual_key, ShiftState shift) {
  Sink().OnKeyUp(WindowOf(form), virtual_key, shift);
  app_.ProcessMessages();
}

void HeadlessDriver::Character(Form& form, char character) {
  Sink().OnCharacter(WindowOf(form), character);
  app_.ProcessMessages();
}

void HeadlessDriver::PressKey(Form& form, int virtual_key, ShiftState shift) {
  WindowId window = WindowOf(form);
  Sink().OnKeyDown(window, virtual_key, shift);
  // A key for which ControlCharacterOfKey returns 0 sends only the down and up events.
  if (char c = ControlCharacterOfKey(virtual_key, shift)) Sink().OnCharacter(window, c);
  Sink().OnKeyUp(window, virtual_key, shift);
  app_.ProcessMessages();
}

void HeadlessDriver::Type(Form& form, std::string_view text) {
  WindowId window = WindowOf(form);
  for (char c : text) {
    ShiftState shift = 0;
    int key = VirtualKeyOfCharacter(c, &shift);
    // Shifted characters are wrapped in a Shift press and release, as typed. A character with no
    // key still arrives as a lone character event.
    if (key != 0 && shift) Sink().OnKeyDown(window, VK_SHIFT, shift);
    if (key != 0) Sink().OnKeyDown(window, key, shift);
    // A newline is delivered as a carriage return, as the Enter key would type it.
    Sink().OnCharacter(window, c == '\n' ? '\r' : c);
    if (key != 0) Sink().OnKeyUp(window, key, shift);
    if (key != 0 && shift) Sink().OnKeyUp(window, VK_SHIFT, 0);
  }
  app_.ProcessMessages();
}

void HeadlessDriver::MouseDown(Form& form, Point at, MouseButton button, ShiftState shift) {
  Sink().OnMouseDown(WindowOf(form), button, shift, at, false);
  app_.ProcessMessages();
}

void HeadlessDriver::MouseUp(Form& form, Point at, MouseButton button, ShiftState shift) {
  // The up event carries the released button's bit in its shift state.
  Sink().OnMouseUp(WindowOf(form), button, ShiftState(shift | ButtonState(button)), at);
  app_.ProcessMessages();
}

void HeadlessDriver::MouseMove(Form& form, Point at, ShiftState shift) {
  Sink().OnMouseMove(WindowOf(form), shift, at);
  app_.ProcessMessages();
}

void HeadlessDriver::Click(Form& form, Point at, MouseButton button) {
  WindowId window = WindowOf(form);
  Sink().OnMouseMove(window, 0, at);
  Sink().OnMouseDown(window, button, 0, at, false);
  Sink().OnMouseUp(window, button, ButtonState(button), at);
  app_.ProcessMessages();
}

void HeadlessDriver::DoubleClick(Form& form, Point at) {
  WindowId window = WindowOf(form);
  Sink().OnMouseMove(window, 0, at);
  Sink().OnMouseDown(window, MouseButton::mbLeft, 0, at, false);
  Sink().OnMouseUp(window, MouseButton::mbLeft, ssLeft, at);
  // The second press carries the double-click flag.
  Sink().OnMouseDown(window, MouseButton::mbLeft, 0, at, true);
  Sink().OnMouseUp(window, MouseButton::mbLeft, ssLeft, at);
  app_.ProcessMessages();
}

void HeadlessDriver::Wheel(Form& form, Point at, int notches) {
  // Each notch is 120 wheel units, so 2 notches send 240.
  Sink().OnMouseWheel(WindowOf(form), notches * 120, 0, at);
  app_.ProcessMessages();
}

void HeadlessDriver::MouseLeave(Form& form) {
  Sink().OnMouseLeftWindow(WindowOf(form));
  app_.ProcessMessages();
}

void HeadlessDriver::RequestClose(Form& form) {
  Sink().OnCloseRequested(WindowOf(form));
  app_.ProcessMessages();
}

void HeadlessDriver::Resize(Form& form, Size client_size) {
  Sink().OnResized(WindowOf(form), client_size);
  app_.ProcessMessages();
}

void HeadlessDriver::AdvanceTime(Milliseconds ms) {
  const Milliseconds target = backend_.Now() + ms;
  for (;;) {
    // The loop stops at each timer deadline up to the target, so timers see the clock at their own
    // deadline. For example, advancing 100 from 0 with deadlines at 30 and 70 processes messages
    // at 30, 70 and then 100.
    auto next = app_.Loop().NextDeadline();
    if (!next || *next > target) break;
    // The clock never moves backwards when a deadline is already overdue.
    if (*next > backend_.Now()) backend_.SetNow(*next);
    app_.ProcessMessages();
  }
  backend_.SetNow(target);
  app_.ProcessMessages();
}

// A hidden form is painted whole; a shown one brings what has changed up to date, which is
// all of it when painting waits for the pictures (Application::SetPaintOnDemand).
void HeadlessDriver::PaintForPicture(Form& form) {
  // Pending events run first, so the picture reflects them.
  app_.ProcessMessages();
  if (!form.Visible()) {
    form.PaintAll();
    return;
  }
  // Painting may invalidate again (a control that lays itself out while drawn): a few rounds.
  for (int round = 0; round < 4 && form.PaintInvalid(); ++round) {
  }
}

bool HeadlessDriver::SaveFormPng(Form& form, const std::string& path) {
  PaintForPicture(form);
  return write_picture_(path, form.BackBuffer());
}

bool HeadlessDriver::SaveControlPng(Control& control, const std::string& path) {
  Form* form = control.ParentForm();
  if (!form) return false;
  // While painting waits for the pictures, only the control's part of a shown form is needed;
  // the rest stays invalid for a later picture.
  const bool control_only = app_.PaintsOnDemand() && form->Visible();
  if (control_only)
    app_.ProcessMessages();
  else
    PaintForPicture(*form);
  // This is the control's rectangle in form coordinates, clipped to the back buffer; a control
  // wholly outside the buffer gives no picture.
  const Point at = control.ClientToForm({0, 0});
  const Rect area = Intersect({at.x, at.y, at.x + control.Width(), at.y + control.Height()},
                              form->BackBuffer().Bounds());
  if (area.IsEmpty()) return false;
  if (control_only) form->PaintArea(area);
  Bitmap picture(area.Width(), area.Height());
  // Drawing the buffer at negative offsets puts the top-left corner of the area at the picture's
  // origin.
  picture.GetCanvas().Draw(-area.left, -area.top, form->BackBuffer());
  return write_picture_(path, picture);
}

}  // namespace stavik
