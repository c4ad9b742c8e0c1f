/*
 * Implements the application object; only one may exist at a time, reachable through Current(). It
 * owns the back end chosen at construction and tracks the forms, the modal stack and the active,
 * hovered and hint forms. It routes back-end events to a form that accepts input and on to its
 * controls. Each turn of HandleMessage dispatches back-end events, posted work, due timers and
 * readable descriptors, then updates accessibility and repaints invalid forms, then waits or,
 * headless, idles. Handlers run through Guarded, which shows exceptions in a message box instead
 * of letting them leave the loop. Forms and controls report their destruction so the pointers kept
 * here are cleared.
 */
#include "platform/ui/application.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/base/scoped_value.h"
#include "platform/core/class_builder.h"
#include "platform/core/window_description.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/headless_backend.h"
#include "platform/ui/launch.h"
#include "platform/ui/screen_backend.h"

namespace stavik {
namespace {

// Set by the constructor and cleared by the destructor. While it is null, the free functions at
// the end fall back to defaults.
Application* g_current = nullptr;

// A custom idle handler that keeps finding nothing to do this often in a row is ignored, so a
// headless loop can never spin for ever.
constexpr int kMaxFruitlessIdles = 10000;

std::unique_ptr<Backend> MakeBackend(BackendChoice choice) {
  // Headless only when STAVIK_HEADLESS is exactly "1"; unset or any other value picks the screen
  // back end.
  if (choice == BackendChoice::kFromEnvironment) {
    const char* headless = std::getenv("STAVIK_HEADLESS");
    choice = headless && std::strcmp(headless, "1") == 0 ? BackendChoice::kHeadless
                                                         : BackendChoice::kScreen;
  }
  if (choice == BackendChoice::kHeadless) return std::make_unique<HeadlessBackend>();
  return CreateScreenBackend();
}

// The first part of a hint; the part after '|' is meant for a status line.
std::string ShortHint(const std::string& hint) {
  // Without a '|', find gives npos and the whole hint is kept.
  return hint.substr(0, hint.find('|'));
}

// Clipboard text kept while no application exists, so setting and reading the clipboard still
// round-trips.
struct Fallbacks {
  std::string clipboard;
};
Fallbacks& NoApplication() {
  static Fallbacks fallbacks;
  return fallbacks;
}

}  // namespace

const ClassInfo& Application::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<Application>("TApplication", Component::StaticClassInfo())
          .String("Title", &Application::Title, &Application::SetTitle)
          .Build();
  return info;
}

Application::Application(BackendChoice choice) : Application(MakeBackend(choice)) {}

// A throw here leaves g_current pointing at the existing application.
Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  if (g_current) throw ComponentError("only one application can exist at a time");
  g_current = this;
  backend_->SetSink(this);
}

Application::~Application() {
  DestroyComponents();  // the forms, while the back end still exists
  // Destroying the forms reports each control to the bridge, so the bridge is reset only after
  // that.
  accessibility_.reset();
  backend_->SetSink(nullptr);
  g_current = nullptr;
}

Application* Application::Current() {
  return g_current;
}

// --- Forms -----------------------------------------------------------------------------------

void Application::AdoptForm(Form& form, std::string_view description) {
  // If loading fails, the form is deleted before the exception is rethrown, so the caller must not
  // touch it afterwards.
  if (!description.empty()) {
    try {
      LoadComponentFromResource(form, description);
    } catch (...) {
      delete &form;
      throw;
    }
  }
  // The first form adopted becomes the main form; destroying it while Run is active ends the loop.
  if (!main_form_) main_form_ = &form;
  form.DoCreate();
}

void Application::FormCreated(Form& form) {
  forms_.push_back(&form);
}

void Application::FormDestroyed(Form& form) {
  std::erase(forms_, &form);
  std::erase(modal_stack_, &form);
  if (main_form_ == &form) {
    main_form_ = nullptr;
    if (running_) terminated_ = true;
  }
  if (active_form_ == &form) active_form_ = nullptr;
  if (hover_form_ == &form) hover_form_ = nullptr;
  if (hint_form_ == &form) hint_form_ = nullptr;
}

void Application::ControlDestroyed(Control& control) {
  if (accessibility_) accessibility_->ControlDestroyed(control);
  loop_.KillTimersOf(&control);
  if (capture_ == &control) capture_ = nullptr;
  if (clicked_ == &control) clicked_ = nullptr;
  if (hover_ == &control) hover_ = nullptr;
  if (hint_control_ == &control) HideHint();
}

void Application::FormActivated(Form& form) {
  // While a modal form is up, no other form can become active.
  if (!modal_stack_.empty() && modal_stack_.back() != &form) return;
  active_form_ = &form;
}

Form* Application::ActiveForm() const {
  if (!modal_stack_.empty()) return modal_stack_.back();
  return active_form_;
}

WinControl* Application::FocusedControl() const {
  Form* form = ActiveForm();
  return form ? form->ActiveControl() : nullptr;
}

Form* Application::FormOfWindow(WindowId window) const {
  if (window == 0) return nullptr;
  for (Form* f : forms_)
    if (f->Window() == window) return f;
  return nullptr;
}

bool Application::AcceptsInput(const Form& form) const {
  // With a modal form up, only the top one takes input, visible or not. Otherwise a form must be
  // visible and enabled.
  if (!modal_stack_.empty()) return modal_stack_.back() == &form;
  return form.Visible() && form.Enabled();
}

// --- The loop ----------------------------------------------------------------------------------

template <class F>
void Application::Guarded(F&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    HandleException(error);
  } catch (...) {
    HandleException(std::runtime_error("unknown error"));
  }
}

void Application::HandleException(const std::exception& error) {
  // The application title captions the box, or "Error" when the title is empty.
  MessageBox(error.what(), title_.empty() ? std::string("Error") : title_, MessageKind::kError);
}

void Application::Run() {
  if (terminated_ || !main_form_) return;
  // running_ reverts when Run returns, so destroying the main form later no longer sets
  // terminated_.
  const ScopedValue running(running_, true);
  Guarded([&] {
    if (!main_form_->Visible()) main_form_->Show();
  });
  while (!terminated_ && main_form_) HandleMessage();
}

bool Application::DispatchPending() {
  // Each call comes before "|| did", so a source that did work never keeps a later source from
  // being polled.
  bool did = backend_->PumpEvents();
  did = loop_.RunPosted() || did;
  did = loop_.FireDueTimers(Now()) > 0 || did;
  std::vector<int> fds = WaitedDescriptors();
  if (!fds.empty()) {
    std::vector<int> ready = backend_->Wait(0, fds);
    if (!ready.empty()) {
      DispatchReadable(ready);
      did = true;
    }
  }
  return did;
}

void Application::PaintInvalidForms() {
  // This runs before the early return, so accessibility is updated even when forms paint on
  // demand.
  if (accessibility_) Guarded([&] { accessibility_->Update(); });
  if (PaintsOnDemand()) return;  // painted when a picture is taken
  // Copy: a paint handler may create or destroy forms.
  std::vector<Form*> forms = forms_;
  for (Form* f : forms) {
    // Skips forms that an earlier form's paint handler destroyed.
    if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) continue;
    Guarded([&] { f->PaintInvalid(); });
  }
}

void Application::ProcessMessages() {
  // At most 100 passes, so a handler that keeps posting work cannot hold this loop; painting
  // follows once.
  for (int pass = 0; pass < 100 && DispatchPending(); ++pass) {
  }
  PaintInvalidForms();
}

void Application::HandleMessage() {
  if (DispatchPending()) {
    fruitless_idles_ = 0;
    PaintInvalidForms();
    return;
  }
  // Nothing was pending: paint, collect ended programs, then block on the screen back end.
  // Headless runs never block here.
  PaintInvalidForms();
  ReapLaunchedPrograms();
  if (!IsHeadless()) {
    WaitForWork();
    return;
  }
  // Headless: the idle handler runs on up to 9999 fruitless turns in a row, since any dispatch
  // resets the count. After that, or without a handler, Idle ends the innermost loop.
  if (idle_handler_ && ++fruitless_idles_ < kMaxFruitlessIdles) {
    Guarded(idle_handler_);
    return;
  }
  fruitless_idles_ = 0;
  Idle();
}

// Hiding the top modal form makes RunModal return mrCancel; with no modal form, Run ends.
void Application::Idle() {
  // Headless and nothing left to happen: give up the innermost loop.
  if (!modal_stack_.empty())
    modal_stack_.back()->Hide();
  else
    terminated_ = true;
}

void Application::WaitForWork() {
  int timeout = -1;
  if (auto deadline = loop_.NextDeadline()) {
    Milliseconds now = Now();
    // Waits until the next timer deadline, or 0 when one is already due. The wait is capped at
    // 2^30 ms so the int cannot overflow, and it stays -1 while no timer is set.
    timeout = *deadline <= now ? 0 : int(std::min<Milliseconds>(*deadline - now, 1u << 30));
  }
  std::vector<int> ready = backend_->Wait(timeout, WaitedDescriptors());
  if (!ready.empty()) DispatchReadable(ready);
}

std::vector<int> Application::WaitedDescriptors() const {
  std::vector<int> fds = loop_.WatchedDescriptors();
  for (int fd : LaunchedProgramDescriptors()) fds.push_back(fd);
  return fds;
}

void Application::DispatchReadable(const std::vector<int>& ready) {
  Guarded([&] { loop_.DispatchReadable(ready); });
  // One of them may tell that a launched program ended; collecting is cheap.
  Guarded([] { ReapLaunchedPrograms(); });
}

ModalResult Application::RunModal(Form& form) {
  if (form.Visible()) throw ComponentError("a visible form cannot be shown modally");
  // Membership in forms_ tests whether a handler inside the loop has destroyed the form.
  auto alive = [&] { return std::find(forms_.begin(), forms_.end(), &form) != forms_.end(); };
  // Drops the hint, the capture and any pending click, so the form underneath gets no stray
  // release or click.
  HideHint();
  capture_ = nullptr;
  clicked_ = nullptr;
  Form* previous = active_form_;
  form.modal_ = true;
  form.modal_result_ = mrNone;
  modal_stack_.push_back(&form);
  // Whatever happens below, the form stops being modal and the previous form gets the
  // keyboard back.
  struct Restore {
    Application& app;
    Form& form;
    Form* previous;
    std::function<bool()> alive;
    ~Restore() {
      std::erase(app.modal_stack_, &form);
      // A destroyed form is not touched; alive() checks membership first.
      if (alive()) {
        form.modal_ = false;
        if (form.Visible()) form.Hide();
      }
      const auto& forms = app.forms_;
      if (previous && std::find(forms.begin(), forms.end(), previous) != forms.end()) {
        app.active_form_ = previous;
        // Where no window manager hands the keyboard back, the window under the closed one
        // would be left without it.
        if (previous->HasWindow() && previous->Visible())
          app.backend_->FocusWindow(previous->Window());
      }
    }
  } restore{*this, form, previous, alive};

  if (!form.HasWindow()) form.CreateNativeWindow();
  // Ties the modal window to the previously active window while that one is showing.
  if (previous && previous->HasWindow() && previous->Visible())
    backend_->SetModalFor(form.Window(), previous->Window());
  Guarded([&] { form.Show(); });
  for (;;) {
    // Turns the loop until the form gets a result, hides or is destroyed, or the application
    // terminates.
    while (alive() && form.modal_result_ == mrNone && form.Visible() && !terminated_)
      HandleMessage();
    if (!alive()) return mrCancel;
    if (terminated_ || !form.Visible()) break;
    // A result was chosen; the form may still refuse to close.
    bool closes = false;
    // A chosen result still passes CloseQuery and OnClose. A refusal, a caNone action or an
    // exception clears the result, and the loop goes on.
    Guarded([&] {
      if (!form.CloseQuery()) return;
      TCloseAction action = caHide;
      form.OnClose(&form, action);
      closes = action != caNone;
    });
    if (closes) break;
    form.modal_result_ = mrNone;
  }
  return form.modal_result_ == mrNone ? mrCancel : form.modal_result_;
}

// --- Timers ----------------------------------------------------------------------------------

bool Application::SetTimer(Control& control, int id, unsigned interval_ms) {
  Control* target = &control;
  // The callback holds a raw pointer; ControlDestroyed kills the control's timers so it is never
  // called for a destroyed control.
  return loop_.SetTimer(target, id, interval_ms, Now(),
                        [this, target, id] { Guarded([&] { target->TimerTick(id); }); });
}

bool Application::KillTimer(Control& control, int id) {
  return loop_.KillTimer(&control, id);
}

// --- Desktop services --------------------------------------------------------------------

ModalResult Application::MessageBox(std::string_view text, std::string_view caption,
                                    MessageKind kind) {
  // Paints the forms before the box shows and clears the mouse state, so a press begun earlier
  // cannot complete as a click afterwards.
  HideHint();
  PaintInvalidForms();
  capture_ = nullptr;
  clicked_ = nullptr;
  Form* owner = ActiveForm();
  // Owned by the window of the active or top modal form, or by 0 for none. The result is always
  // reported as mrOk.
  backend_->MessageBox(text, caption, kind, owner && owner->HasWindow() ? owner->Window() : 0);
  return mrOk;
}

bool Application::OpenAddress(std::string_view address, std::function<void()> on_failure) {
  // The handler may end after this application did (a test's): then nobody is told.
  auto on_end = [on_failure](bool succeeded) {
    Application* app = Application::Current();
    if (!succeeded && on_failure && app) app->Guarded(on_failure);
  };
  if (backend_->OpenAddress(address, on_end)) return true;
  if (on_failure) Guarded(on_failure);
  return false;
}

void Application::SetScreenCursor(Cursor cursor) {
  screen_cursor_ = cursor;
  UpdateCursor();
}

void Application::UpdateCursor() {
  Cursor cursor = screen_cursor_;
  // With no screen-wide cursor, the hovered control or its nearest ancestor with a non-default
  // cursor decides; a set screen cursor overrides all.
  if (cursor == crDefault) {
    for (Control* c = hover_; c; c = c->Parent()) {
      if (c->GetCursor() != crDefault) {
        cursor = c->GetCursor();
        break;
      }
    }
  }
  backend_->SetCursorShape(ShapeOfCursor(cursor));
}

// --- Input -----------------------------------------------------------------------------------

Control* Application::HitTest(Form& form, Point at) const {
  if (!form.ClientRect().Contains(at)) return nullptr;
  return form.ControlAt(at);
}

void Application::OnKeyDown(WindowId window, int virtual_key, ShiftState shift) {
  Form* form = FormOfWindow(window);
  if (!form || !AcceptsInput(*form)) return;
  // A notice answers typing, so typing on leaves it up; an ordinary hint goes.
  if (!hint_is_notice_ || hint_control_ != form->ActiveControl()) HideHint();
  Guarded([&] {
    WinControl* target = form->ActiveControl() ? form->ActiveControl() : form;
    int key = virtual_key;
    // With KeyPreview, the form sees the key first and swallows it by setting it to 0.
    if (form->KeyPreview() && target != form) {
      form->KeyDown(key, shift);
      if (key == 0) return;
    }
    // Plain Tab or Shift+Tab moves the focus forward or back unless the target wants tabs. With
    // Ctrl or Alt the key goes to the control.
    if (key == VK_TAB && !(shift & (ssCtrl | ssAlt)) && !target->WantTabs()) {
      form->SelectNext(form->ActiveControl(), !(shift & ssShift));
      return;
    }
    if (target->IsEnabledInTree()) target->KeyDown(key, shift);
  });
}

void Application::OnKeyUp(WindowId window, int virtual_key, ShiftState shift) {
  Form* form = FormOfWindow(window);
  if (!form || !AcceptsInput(*form)) return;
  Guarded([&] {
    WinControl* target = form->ActiveControl() ? form->ActiveControl() : form;
    int key = virtual_key;
    if (form->KeyPreview() && target != form) {
      form->KeyUp(key, shift);
      if (key == 0) return;
    }
    if (target->IsEnabledInTree()) target->KeyUp(key, shift);
  });
}

void Application::OnCharacter(WindowId window, char character) {
  Form* form = FormOfWindow(window);
  if (!form || !AcceptsInput(*form)) return;
  Guarded([&] {
    WinControl* target = form->ActiveControl() ? form->ActiveControl() : form;
    if (character == '\t' && !target->WantTabs()) return;  // Tab moved the focus instead
    char key = character;
    if (form->KeyPreview() && target != form) {
      form->KeyPress(key);
      if (key == 0) return;
    }
    if (target->IsEnabledInTree()) target->KeyPress(key);
  });
}

void Application::OnMouseDown(WindowId window, MouseButton button, ShiftState shift, Point at,
                              bool double_click) {
  Form* form = FormOfWindow(window);
  if (!form || !AcceptsInput(*form)) return;
  HideHint();
  // Also kills the pending show timer (id 1), so no hint pops up after the click.
  loop_.KillTimersOf(&hint_rect_);
  mouse_at_ = at;
  FormActivated(*form);
  backend_->FocusWindow(window);  // a click gives a window the keyboard, desktop or not
  // A capturing control receives every press; otherwise the control under the pointer does and
  // keeps the capture until all buttons are up.
  Control* target = capture_ ? capture_ : HitTest(*form, at);
  if (!target || !target->IsEnabledInTree()) return;
  capture_ = target;
  // The pressed button is added to the state so handlers see it held.
  shift |= ButtonState(button);
  Point local = target->FormToClient(at);
  Guarded([&] {
    if (double_click) {
      target->DblClick();
      // MouseDown with ssDouble follows DblClick only if the capture survived, which fails when
      // DblClick destroyed the target.
      if (capture_ == target) target->MouseDown(button, shift | ssDouble, local.x, local.y);
    } else {
      // Remembers the left press, so only the same control can be clicked on release.
      if (button == MouseButton::mbLeft) clicked_ = target;
      target->MouseDown(button, shift, local.x, local.y);
    }
  });
}

void Application::OnMouseUp(WindowId window, MouseButton button, ShiftState shift, Point at) {
  Form* form = FormOfWindow(window);
  if (!form) return;
  mouse_at_ = at;
  Control* target = capture_;
  if (!target) {
    // Without capture, a release over a form that takes no input is ignored. With capture it goes
    // to the capturing control regardless.
    if (!AcceptsInput(*form)) return;
    target = HitTest(*form, at);
  }
  // The released button leaves the state, and the capture ends once no button is held.
  shift &= ShiftState(~ButtonState(button));
  if (!(shift & (ssLeft | ssRight | ssMiddle))) capture_ = nullptr;
  if (!target || !target->IsEnabledInTree()) return;
  Point local = target->FormToClient(at);
  // keep is the capture after this release, null when all buttons are up. During the handlers
  // capture_ is the target, so ControlDestroyed shows whether it died.
  Control* keep = capture_;
  capture_ = target;  // cleared if a handler destroys the target
  Guarded([&] {
    if (button == MouseButton::mbLeft && clicked_ == target) {
      clicked_ = nullptr;
      // A click needs press and release on the same control with the release inside it, so
      // dragging off cancels the click.
      if (target->ClientRect().Contains(local)) target->Click();
    }
    if (capture_ == target) target->MouseUp(button, shift, local.x, local.y);
  });
  // If a handler destroyed the target, the capture is dropped entirely.
  capture_ = (capture_ == target) ? keep : nullptr;
}

void Application::OnMouseMove(WindowId window, ShiftState shift, Point at) {
  Form* form = FormOfWindow(window);
  if (!form) return;
  mouse_at_ = at;
  hover_form_ = form;
  const bool accepts = AcceptsInput(*form);
  // Under a modal form, hit testing is skipped and the hover cleared, so controls behind it get
  // MouseLeave.
  Control* hit = accepts ? HitTest(*form, at) : nullptr;
  Guarded([&] { SetHover(hit); });
  UpdateCursor();
  if (!accepts) return;
  RestartHintTimer();
  Control* target = capture_ ? capture_ : hover_;
  if (!target || !target->IsEnabledInTree()) return;
  Point local = target->FormToClient(at);
  Guarded([&] { target->MouseMove(shift, local.x, local.y); });
}

void Application::OnMouseWheel(WindowId window, int delta, ShiftState shift, Point at) {
  Form* form = FormOfWindow(window);
  if (!form || !AcceptsInput(*form)) return;
  HideHint();
  Guarded([&] {
    // The wheel bubbles from the control under the pointer up through its parents until one
    // reports using it.
    for (Control* c = HitTest(*form, at); c; c = c->Parent()) {
      if (c->IsEnabledInTree() && c->MouseWheel(shift, delta, c->FormToClient(at))) break;
    }
  });
}

void Application::OnMouseLeftWindow(WindowId window) {
  Form* form = FormOfWindow(window);
  // Only a leave from the hovered form counts, not a late one from another window.
  if (!form || form != hover_form_) return;
  loop_.KillTimersOf(&hint_rect_);
  HideHint();
  Guarded([&] { SetHover(nullptr); });
  hover_form_ = nullptr;
}

void Application::OnCloseRequested(WindowId window) {
  Form* form = FormOfWindow(window);
  if (!form || !AcceptsInput(*form)) return;
  Guarded([&] { form->Close(); });
}

void Application::OnResized(WindowId window, Size client_size) {
  Form* form = FormOfWindow(window);
  if (!form) return;
  Guarded([&] {
    // The new client size becomes the form's size at its old position, and the whole form is
    // repainted.
    form->SetBounds(form->Left(), form->Top(), client_size.width, client_size.height);
    form->PaintAll();
  });
}

void Application::OnExposed(WindowId window) {
  if (Form* form = FormOfWindow(window)) form->Present(form->ClientRect());
}

void Application::SetHover(Control* control) {
  if (control == hover_) return;
  Control* old = hover_;
  hover_ = control;
  if (old) old->MouseLeave();
  // MouseLeave may change the hover again, so MouseEnter goes only to a control that is still
  // hovered.
  if (hover_ == control && control) control->MouseEnter();
}

// --- Hints -------------------------------------------------------------------------------------

void Application::RestartHintTimer() {
  // The showing hint stays; so does a notice, which does not follow the mouse.
  if (hint_form_ && (hover_ == hint_control_ || hint_is_notice_)) return;
  // Each move restarts the pause, so a hint shows only once the pointer rests kHintPause over one
  // control.
  HideHint();
  loop_.KillTimersOf(&hint_rect_);
  if (!show_hints_ || !hover_ || !hover_->ShowHint()) return;
  // Timer 1 kills itself, so it fires once.
  loop_.SetTimer(&hint_rect_, 1, kHintPause, Now(), [this] {
    loop_.KillTimer(&hint_rect_, 1);
    ShowHintNow();
  });
}

void Application::ActivateHint(std::string text) {
  // An explicit text shows at once, skipping the pause and the control's ShowHint.
  if (!hover_ || !hover_form_ || text.empty()) return;
  HideHint();
  loop_.KillTimersOf(&hint_rect_);
  ShowHintNow(std::move(text));
}

void Application::ShowHintNow(std::string text) {
  if (!hover_ || !hover_form_ || (text.empty() && !hover_->ShowHint())) return;
  // Without explicit text, the nearest control up the parent chain with a hint supplies its short
  // part.
  for (Control* c = hover_; c && text.empty(); c = c->Parent()) text = ShortHint(c->Hint());
  if (text.empty()) return;
  const Size size = HintSize(text);
  Form& form = *hover_form_;
  // Placed 20 pixels below the pointer, then shifted left when it overflows but never past x 0.
  // Form width 300, hint 120 wide at x 250: right 370, so offset max(-250, -70) = -70 gives x 180.
  Rect r{mouse_at_.x, mouse_at_.y + 20, mouse_at_.x + size.width, mouse_at_.y + 20 + size.height};
  // Keep the hint inside the form: shift it left or above the pointer when needed.
  if (r.right > form.Width()) r = r.Offset(std::max(-r.left, form.Width() - r.right), 0);
  // Too low: it moves up so that its bottom ends 4 pixels above the pointer.
  if (r.bottom > form.Height()) r = r.Offset(0, -(size.height + 24));
  PlaceHint(form, hover_, std::move(text), r, kHintHidePause);
}

void Application::ShowNotice(Control& control, std::string text) {
  Form* form = control.ParentForm();
  if (!form || text.empty()) return;
  HideHint();
  loop_.KillTimersOf(&hint_rect_);
  const Size size = HintSize(text);
  // A notice sits 2 pixels below the control; when it would leave the form, it flips to end 2
  // pixels above it.
  const Point below = control.ClientToForm({0, control.Height() + 2});
  Rect r{below.x, below.y, below.x + size.width, below.y + size.height};
  if (r.right > form->Width()) r = r.Offset(std::max(-r.left, form->Width() - r.right), 0);
  if (r.bottom > form->Height()) r = r.Offset(0, -(control.Height() + 4 + size.height));
  PlaceHint(*form, &control, std::move(text), r, kNoticePause);
  // Set after PlaceHint, which clears the flag.
  hint_is_notice_ = true;
}

Size Application::HintSize(const std::string& text) const {
  // The default font on a throwaway bitmap; padding of 3 pixels each side and 2 above and below
  // matches PaintHint's text offset.
  Bitmap measure(1, 1);
  Canvas& canvas = measure.GetCanvas();
  canvas.font() = Font{};
  const Size size = canvas.TextExtent(text);
  return {size.width + 6, size.height + 4};
}

void Application::PlaceHint(Form& form, Control* control, std::string text, Rect rect,
                            Milliseconds pause) {
  hint_form_ = &form;
  hint_control_ = control;
  hint_text_ = std::move(text);
  hint_rect_ = rect;
  hint_is_notice_ = false;
  // Repainting the area lets PaintHint draw the hint, and timer 2 hides it after the pause.
  form.InvalidateArea(rect);
  loop_.SetTimer(&hint_rect_, 2, pause, Now(), [this] { HideHint(); });
}

void Application::HideHint() {
  loop_.KillTimer(&hint_rect_, 2);
  if (!hint_form_) return;
  hint_form_->InvalidateArea(hint_rect_);
  hint_form_ = nullptr;
  hint_control_ = nullptr;
  hint_text_.clear();
  hint_is_notice_ = false;
}

std::string Application::LookUpText(std::string_view english) const {
  return text_lookup_ ? text_lookup_(english) : std::string(english);
}

void Application::PaintHint(Form& form, Canvas& canvas) {
  if (hint_form_ != &form) return;
  const CanvasStateGuard saved(canvas);
  canvas.pen() = Pen{kColorBlack};
  canvas.brush() = Brush{ResolveColor(kColorInfoBk), BrushStyle::kSolid};
  canvas.Rectangle(hint_rect_);
  canvas.font() = Font{};
  canvas.font().color = kColorInfoText;
  canvas.brush().style = BrushStyle::kClear;
  canvas.TextOut(hint_rect_.left + 3, hint_rect_.top + 2, hint_text_);
}

// --- Services for code without an application at hand ---------------------------------------

void DefaultBeep() {
  if (Application* app = Application::Current()) app->Beep();
}

std::string ClipboardText() {
  if (Application* app = Application::Current()) return app->ClipboardText();
  // Without an application, the text lives in the process-wide fallback string.
  return NoApplication().clipboard;
}

void SetClipboardText(std::string_view text) {
  if (Application* app = Application::Current())
    app->SetClipboardText(text);
  else
    NoApplication().clipboard = std::string(text);
}

bool HasClipboardText() {
  if (Application* app = Application::Current()) return app->HasClipboardText();
  return !NoApplication().clipboard.empty();
}

bool OpenWebAddress(std::string_view address) {
  Application* app = Application::Current();
  return app && app->OpenAddress(address);
}

void SetScreenCursor(Cursor cursor) {
  if (Application* app = Application::Current()) app->SetScreenCursor(cursor);
}

Cursor ScreenCursor() {
  Application* app = Application::Current();
  return app ? app->ScreenCursor() : crDefault;
}

}  // namespace stavik
