#pragma once
// The window system behind the toolkit. Two back ends implement it: the screen (SDL2, one
// desktop window per top-level form) and headless (no display; tests inject events). The
// application talks to native windows only through a WindowId and receives their input through
// a WindowEventSink, in form client coordinates (any zoom is already undone) and with
// virtual-key codes. Texts cross this interface as Windows-1252; a back end converts at its edge.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/ui/cursors.h"
#include "platform/ui/keys.h"

namespace stavik {

class Bitmap;

using WindowId = int;
using Milliseconds = std::uint64_t;

struct WindowSpec {
  std::string title;  // Windows-1252
  Size client_size;
  bool resizable = false;
  bool decorated = true;  // false for borderless windows
  bool centered = false;  // centred on the desktop; otherwise placed at `position`
  Point position;
  const Bitmap* icon = nullptr;  // the window's picture on the desktop; none when null or empty
};

enum class MessageKind : std::uint8_t { kError, kInformation };

// Input and window-manager requests, already mapped to the toolkit's vocabulary.
class WindowEventSink {
 public:
  virtual ~WindowEventSink() = default;
  virtual void OnKeyDown(WindowId window, int virtual_key, ShiftState shift) = 0;
  virtual void OnKeyUp(WindowId window, int virtual_key, ShiftState shift) = 0;
  // A typed character (after the keyboard layout and Shift were applied).
  virtual void OnCharacter(WindowId window, char character) = 0;
  // `double_click` marks the second press of a double click.
  virtual void OnMouseDown(WindowId window, MouseButton button, ShiftState shift, Point at,
                           bool double_click) = 0;
  virtual void OnMouseUp(WindowId window, MouseButton button, ShiftState shift, Point at) = 0;
  virtual void OnMouseMove(WindowId window, ShiftState shift, Point at) = 0;
  // `delta` in the classic unit: 120 per notch, positive away from the user.
  virtual void OnMouseWheel(WindowId window, int delta, ShiftState shift, Point at) = 0;
  virtual void OnMouseLeftWindow(WindowId window) = 0;
  virtual void OnCloseRequested(WindowId window) = 0;
  // The user resized a resizable window; `client_size` is in form pixels.
  virtual void OnResized(WindowId window, Size client_size) = 0;
  // The window's pixels were lost (uncovered, restored): present the back buffer again.
  virtual void OnExposed(WindowId window) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool IsHeadless() const = 0;
  void SetSink(WindowEventSink* sink) { sink_ = sink; }

  // A monotonic clock for timers. The headless clock only moves when a test advances it.
  virtual Milliseconds Now() = 0;

  virtual WindowId CreateWindow(const WindowSpec& window_spec) = 0;
  virtual void DestroyWindow(WindowId window) = 0;
  virtual void ShowWindow(WindowId window, bool visible) = 0;
  virtual void SetTitle(WindowId window, std::string_view title) = 0;
  virtual void SetClientSize(WindowId window, Size size) = 0;
  // Keeps `window` above `owner` while it is shown modally (0: no owner).
  virtual void SetModalFor(WindowId window, WindowId owner) = 0;
  // Copies `area` of the form's back buffer (the whole client area) to the window in one step.
  virtual void Present(WindowId window, const Bitmap& back_buffer, Rect area) = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;

  // Hands every pending native event to the sink. Returns whether there were any.
  virtual bool PumpEvents() = 0;
  // Blocks until a native event is pending, one of `descriptors` is readable (returned), or
  // `timeout_ms` passed; a negative timeout waits without limit. Returns at once when nothing
  // could ever arrive (headless).
  virtual std::vector<int> Wait(int timeout_ms, const std::vector<int>& descriptors) = 0;

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  virtual bool HasClipboardText() = 0;

  // The desktop's default beep. Counted on every back end, so tests can see it.
  virtual void Beep() = 0;
  int BeepCount() const { return beep_count_; }

  // A modal box with one OK button over `owner` (0: none). Returns when it is dismissed.
  virtual void MessageBox(std::string_view text, std::string_view caption, MessageKind kind,
                          WindowId owner) = 0;

  // Opens an address with the desktop's default handler. Returns false when nothing could be
  // started; otherwise `on_end`, when given, learns later (from the loop) whether the handler
  // succeeded.
  virtual bool OpenAddress(std::string_view address,
                           std::function<void(bool succeeded)> on_end) = 0;

  // Gives the keyboard to `window` and raises it, where the desktop does not: after a modal
  // window closed, or when the window is clicked without having the keyboard.
  virtual void FocusWindow(WindowId window) = 0;

  // Integer magnification of every window (1 on the headless back end).
  virtual int Zoom() const = 0;

 protected:
  WindowEventSink* sink_ = nullptr;
  int beep_count_ = 0;
};

}  // namespace stavik
