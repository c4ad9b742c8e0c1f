#pragma once
// The application: the forms, the message loop and the desktop services (timers, clipboard,
// beep, cursors, message boxes, opening addresses) behind one back end.
//
// One Application exists at a time; controls reach it through Application::Current(). The
// loop turns like the classic desktop's: window input first, then posted tasks, then due
// timers and readable descriptors; when nothing is left it paints what is invalid and waits
// for whichever comes first: input, a descriptor, the next timer. Exceptions thrown by
// handlers during dispatch are shown in an error message box (recorded when headless) and the
// loop goes on.
//
// Headless, nothing arrives by itself: when a loop (Run or ShowModal) finds nothing to do it
// calls the idle handler; the default ends the innermost modal form with mrCancel, or ends Run.
// Tests drive everything through HeadlessDriver.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/accessible.h"
#include "platform/ui/backend.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"

namespace stavik {

enum class BackendChoice : std::uint8_t {
  kFromEnvironment,  // headless when STAVIK_HEADLESS=1, else the screen
  kScreen,
  kHeadless,
};

class Application : public Component, private WindowEventSink {
  STAVIK_CLASS_INFO()

 public:
  // Throws std::runtime_error when the screen was chosen and no display can be opened.
  explicit Application(BackendChoice choice = BackendChoice::kFromEnvironment);
  explicit Application(std::unique_ptr<Backend> backend);
  ~Application() override;

  static Application* Current();

  Backend& GetBackend() { return *backend_; }
  bool IsHeadless() const { return backend_->IsHeadless(); }
  // A headless run that looks at its forms only through HeadlessDriver's pictures (a script)
  // paints them only when a picture is taken: nobody sees the forms in between, and painting
  // them on every change would cost such a run most of its time. Has no effect on a screen.
  void SetPaintOnDemand(bool on) { paint_on_demand_ = on; }
  bool PaintsOnDemand() const { return paint_on_demand_ && IsHeadless(); }
  EventLoop& Loop() { return loop_; }
  Milliseconds Now() { return backend_->Now(); }

  // --- Forms -------------------------------------------------------------------------------
  // Creates a form of class T owned by the application, applies the embedded window
  // description `description` when one is named, then fires OnCreate. The first form created
  // becomes the main form.
  template <class T>
  T& CreateForm(std::string_view description = {}) {
    T* form = new T(this);
    AdoptForm(*form, description);
    return *form;
  }
  Form* MainForm() const { return main_form_; }
  void SetMainForm(Form* form) { main_form_ = form; }
  const std::vector<Form*>& Forms() const { return forms_; }
  // The form that has the keyboard: the innermost modal form, else the last one activated.
  Form* ActiveForm() const;
  WinControl* FocusedControl() const;

  // --- The loop ----------------------------------------------------------------------------
  // Shows the main form and turns the loop until the application terminates (closing the main
  // form terminates it). Returns at once, without showing anything, when Terminate was called
  // before.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  // Dispatches whatever is pending without waiting, then paints.
  void ProcessMessages();
  // One turn: dispatch what is pending, or paint and wait when nothing is.
  void HandleMessage();
  // Runs a modal loop for `form` (Form::ShowModal calls this).
  ModalResult RunModal(Form& form);
  void Post(std::function<void()> task) { loop_.Post(std::move(task)); }
  void SetIdleHandler(std::function<void()> handler) { idle_handler_ = std::move(handler); }
  // Shows the error display for an exception caught during dispatch.
  void HandleException(const std::exception& error);

  // --- Timers (Control::SetTimer uses these) ------------------------------------------------
  bool SetTimer(Control& control, int id, unsigned interval_ms);
  bool KillTimer(Control& control, int id);
  // The most timers that may run at once; 0 makes every SetTimer fail.
  void SetTimerLimit(size_t limit) { loop_.SetTimerLimit(limit); }

  // --- Desktop services -----------------------------------------------------------------
  // A modal box with an OK button over the active form. Returns mrOk.
  ModalResult MessageBox(std::string_view text, std::string_view caption, MessageKind kind);
  std::string ClipboardText() { return backend_->ClipboardText(); }
  void SetClipboardText(std::string_view text) { backend_->SetClipboardText(text); }
  bool HasClipboardText() { return backend_->HasClipboardText(); }
  void Beep() { backend_->Beep(); }
  // Opens `address` with the desktop's default handler. `on_failure`, when given, runs when
  // nothing could be started (at once) or the handler failed (later, from the loop: no
  // browser, say). Returns false when nothing could be started.
  bool OpenAddress(std::string_view address, std::function<void()> on_failure = {});
  // The application-wide cursor: anything but crDefault overrides the controls' cursors.
  Cursor ScreenCursor() const { return screen_cursor_; }
  void SetScreenCursor(Cursor cursor);
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  // The picture the desktop shows for the program's windows (title bar, task switcher); none
  // while empty. Windows opened afterwards get it.
  const Bitmap& Icon() const { return icon_; }
  void SetIcon(Bitmap icon) { icon_ = std::move(icon); }

  // --- Assistive technology ---------------------------------------------------------------
  // The bridge that tells screen readers about the forms (none until one is set): the loop
  // lets it announce changes after each turn.
  void SetAccessibility(std::unique_ptr<AccessibilityBridge> bridge) {
    accessibility_ = std::move(bridge);
  }
  AccessibilityBridge* Accessibility() const { return accessibility_.get(); }

  // --- Hints ------------------------------------------------------------------------------
  // Hints appear after the mouse rests this long over a control with a hint.
  static constexpr Milliseconds kHintPause = 500;
  static constexpr Milliseconds kHintHidePause = 2500;
  bool ShowHints() const { return show_hints_; }
  void SetShowHints(bool show) { show_hints_ = show; }
  bool HintShowing() const { return hint_form_ != nullptr; }
  const std::string& HintText() const { return hint_text_; }
  Rect HintRect() const { return hint_rect_; }  // form coordinates
  // Shows `text` now as the hint of the control under the mouse (a short confirmation such as
  // "Copied"), for the usual time; nothing when the mouse rests on no control.
  void ActivateHint(std::string text);
  // Shows `text` just below `control` (above it when there is no room), wherever the mouse is,
  // for kNoticePause: the answer to something typed, such as a key the control refused. The
  // notice stays while the user types on in that control and the mouse moves; a key for
  // another control, a press or the end of its time takes it away.
  static constexpr Milliseconds kNoticePause = 4000;
  void ShowNotice(Control& control, std::string text);
  // Draws the hint over the back buffer of `form` when it shows one (the painter calls it).
  void PaintHint(Form& form, Canvas& canvas);

  // --- Texts --------------------------------------------------------------------------------
  // The toolkit's own texts (a field's notices) in the user's language: through the lookup
  // the program installs, else the English text itself.
  using TextLookup = std::function<std::string(std::string_view english)>;
  void SetTextLookup(TextLookup lookup) { text_lookup_ = std::move(lookup); }
  std::string LookUpText(std::string_view english) const;

  // --- Bookkeeping that forms and controls call --------------------------------------------
  void FormCreated(Form& form);
  void FormDestroyed(Form& form);
  void ControlDestroyed(Control& control);
  void FormActivated(Form& form);
  Form* FormOfWindow(WindowId window) const;
  Control* ControlUnderMouse() const { return hover_; }

 private:
  void AdoptForm(Form& form, std::string_view description);
  bool DispatchPending();
  void PaintInvalidForms();
  void WaitForWork();
  // What the loop waits on: the watched descriptors and those of launched programs.
  std::vector<int> WaitedDescriptors() const;
  void DispatchReadable(const std::vector<int>& ready);
  void Idle();
  bool AcceptsInput(const Form& form) const;
  template <class F>
  void Guarded(F&& action);

  // Input.
  void OnKeyDown(WindowId window, int virtual_key, ShiftState shift) override;
  void OnKeyUp(WindowId window, int virtual_key, ShiftState shift) override;
  void OnCharacter(WindowId window, char character) override;
  void OnMouseDown(WindowId window, MouseButton button, ShiftState shift, Point at,
                   bool double_click) override;
  void OnMouseUp(WindowId window, MouseButton button, ShiftState shift, Point at) override;
  void OnMouseMove(WindowId window, ShiftState shift, Point at) override;
  void OnMouseWheel(WindowId window, int delta, ShiftState shift, Point at) override;
  void OnMouseLeftWindow(WindowId window) override;
  void OnCloseRequested(WindowId window) override;
  void OnResized(WindowId window, Size client_size) override;
  void OnExposed(WindowId window) override;

  Control* HitTest(Form& form, Point at) const;
  void SetHover(Control* control);
  void UpdateCursor();
  void RestartHintTimer();
  // Shows the hint of the control under the mouse, or `text` instead when it is not empty.
  void ShowHintNow(std::string text = {});
  // Shows `text` in `rect` of `form` for `pause`, on behalf of `control`.
  void PlaceHint(Form& form, Control* control, std::string text, Rect rect, Milliseconds pause);
  Size HintSize(const std::string& text) const;
  void HideHint();

  std::unique_ptr<Backend> backend_;
  EventLoop loop_;
  std::unique_ptr<AccessibilityBridge> accessibility_;
  std::vector<Form*> forms_;
  Form* main_form_ = nullptr;
  Form* active_form_ = nullptr;
  std::vector<Form*> modal_stack_;
  bool terminated_ = false;
  bool running_ = false;
  std::function<void()> idle_handler_;
  bool paint_on_demand_ = false;
  int fruitless_idles_ = 0;
  std::string title_;
  Bitmap icon_;

  Control* capture_ = nullptr;  // receives the mouse while a button is held
  Control* clicked_ = nullptr;  // pressed with the left button; clicked when released on it
  Control* hover_ = nullptr;
  Form* hover_form_ = nullptr;
  Point mouse_at_;  // form coordinates of the last mouse position
  bool tab_navigated_ = false;

  Cursor screen_cursor_ = crDefault;
  bool show_hints_ = true;
  Form* hint_form_ = nullptr;
  Control* hint_control_ = nullptr;
  std::string hint_text_;
  Rect hint_rect_;
  bool hint_is_notice_ = false;  // shown by ShowNotice: not tied to the mouse
  TextLookup text_lookup_;
};

// Desktop services for code that has no Application at hand. Without an application the
// clipboard lives in memory, beeps are silent, and addresses are not opened.
void DefaultBeep();
std::string ClipboardText();
void SetClipboardText(std::string_view text);
bool HasClipboardText();
bool OpenWebAddress(std::string_view address);
void SetScreenCursor(Cursor cursor);
Cursor ScreenCursor();

}  // namespace stavik
