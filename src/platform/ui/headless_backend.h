#pragma once
// The back end without a display. Windows are records; forms keep rendering into their back
// buffers, which tests read or save as PNG. Input is injected by the test (usually through
// HeadlessDriver, which speaks in forms rather than window numbers), time moves only when the
// test advances the clock, message boxes and opened addresses are recorded and return at once.

#include <map>
#include <string>
#include <vector>

#include "platform/ui/backend.h"

namespace stavik {

class HeadlessBackend : public Backend {
 public:
  struct WindowRecord {
    std::string title;
    Size client_size;
    bool resizable = false;
    bool centered = false;
    bool visible = false;
    int presents = 0;  // how often the window received pixels
    Size icon_size;    // of the picture the window was given, empty without one
  };
  struct RecordedMessage {
    MessageKind kind;
    std::string caption;
    std::string text;
  };

  bool IsHeadless() const override { return true; }
  Milliseconds Now() override { return now_; }
  // Moves the clock; timers fire when the application next turns its loop.
  void SetNow(Milliseconds now) { now_ = now; }

  WindowId CreateWindow(const WindowSpec& window_spec) override;
  void DestroyWindow(WindowId window) override;
  void ShowWindow(WindowId window, bool visible) override;
  void SetTitle(WindowId window, std::string_view title) override;
  void SetClientSize(WindowId window, Size size) override;
  void SetModalFor(WindowId, WindowId) override {}
  void Present(WindowId window, const Bitmap& back_buffer, Rect area) override;
  void SetCursorShape(CursorShape shape) override { cursor_ = shape; }

  bool PumpEvents() override { return false; }  // injected events are delivered at once
  std::vector<int> Wait(int timeout_ms, const std::vector<int>& descriptors) override;

  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = std::string(text); }
  bool HasClipboardText() override { return !clipboard_.empty(); }

  void Beep() override { ++beep_count_; }
  void MessageBox(std::string_view text, std::string_view caption, MessageKind kind,
                  WindowId owner) override;
  // Records the address; `on_end` is never called (nothing runs).
  bool OpenAddress(std::string_view address, std::function<void(bool)> on_end) override;
  void FocusWindow(WindowId window) override { focused_ = window; }
  int Zoom() const override { return 1; }

  // What tests read back.
  const WindowRecord* FindWindow(WindowId window) const;
  const std::vector<RecordedMessage>& Messages() const { return messages_; }
  const std::vector<std::string>& OpenedAddresses() const { return opened_; }
  CursorShape CurrentCursor() const { return cursor_; }
  // The window last given the keyboard by FocusWindow (0: none yet).
  WindowId FocusedWindow() const { return focused_; }

  // Injection, in client coordinates of the window.
  WindowEventSink& Sink() { return *sink_; }

 private:
  Milliseconds now_ = 0;
  WindowId next_id_ = 1;
  std::map<WindowId, WindowRecord> windows_;
  std::string clipboard_;
  std::vector<RecordedMessage> messages_;
  std::vector<std::string> opened_;
  CursorShape cursor_ = CursorShape::kArrow;
  WindowId focused_ = 0;
};

}  // namespace stavik
