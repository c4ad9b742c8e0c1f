/*
 * Implements the top-level form. This covers its published properties and its life from
 * construction through DoCreate, showing, closing and destruction. It also covers focus tracking
 * and painting through the back buffer. Construction and destruction are reported to the current
 * Application, if there is one. Invalidations collect into one bounding rectangle in invalid_.
 * PaintInvalid or PaintAll draws that rectangle into the back buffer via PaintArea and then hands
 * it to the back end's Present. The native window is created only when needed, and back-end calls
 * are skipped when there is no application or no window.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/core/class_builder.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"

namespace stavik {
namespace {

// These names are what the BorderStyle property reads and writes in window descriptions.
constexpr EnumNames<TFormBorderStyle> kBorderStyleNames({
    {bsNone, "bsNone"},
    {bsSingle, "bsSingle"},
    {bsSizeable, "bsSizeable"},
    {bsDialog, "bsDialog"},
    {bsToolWindow, "bsToolWindow"},
    {bsSizeToolWin, "bsSizeToolWin"},
});

constexpr EnumNames<TPosition> kPositionNames({
    {poDesigned, "poDesigned"},
    {poDefault, "poDefault"},
    {poDefaultPosOnly, "poDefaultPosOnly"},
    {poDefaultSizeOnly, "poDefaultSizeOnly"},
    {poScreenCenter, "poScreenCenter"},
    {poDesktopCenter, "poDesktopCenter"},
    {poMainFormCenter, "poMainFormCenter"},
    {poOwnerFormCenter, "poOwnerFormCenter"},
});

}  // namespace

const ClassInfo& Form::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<Form>("TForm", WinControl::StaticClassInfo())
          .Creatable()
          .String("Caption", &Form::Caption, &Form::SetCaption)
          .Int("ClientWidth", &Form::ClientWidth, &Form::SetClientWidth)
          .Int("ClientHeight", &Form::ClientHeight, &Form::SetClientHeight)
          .Enum("BorderStyle", kBorderStyleNames, &Form::BorderStyle, &Form::SetBorderStyle)
          .Enum("Position", kPositionNames, &Form::Position, &Form::SetPosition)
          .Bool("Scaled", &Form::Scaled, &Form::SetScaled)
          .Bool("KeyPreview", &Form::KeyPreview, &Form::SetKeyPreview)
          .Int("ModalResult", &Form::GetModalResult, &Form::SetModalResult)
          .Event("OnCreate", [](Form& f) -> NotifyEvent& { return f.OnCreate; })
          .Event("OnShow", [](Form& f) -> NotifyEvent& { return f.OnShow; })
          .Event("OnHide", [](Form& f) -> NotifyEvent& { return f.OnHide; })
          .Event("OnClose", [](Form& f) -> CloseEvent& { return f.OnClose; })
          .Event("OnCloseQuery", [](Form& f) -> CloseQueryEvent& { return f.OnCloseQuery; })
          .Event("OnDestroy", [](Form& f) -> NotifyEvent& { return f.OnDestroy; })
          .Build();
  return info;
}

Form::Form(Component* owner) : WinControl(owner) {
  // A new form starts hidden, uses its own font rather than its parent's, and has a 320 by 240
  // client area. All of this happens before the application is told the form exists.
  SetVisible(false);
  SetParentFont(false);
  SetBounds(0, 0, 320, 240);
  if (Application* app = Application::Current()) app->FormCreated(*this);
}

Form::~Form() {
  // Order of teardown: OnDestroy handlers run while children and owned components still exist. The
  // native window goes after them, and the application is told last.
  BeginDestroying();
  OnDestroy(this);
  DestroyChildren();
  DestroyComponents();
  DestroyNativeWindow();
  if (Application* app = Application::Current()) app->FormDestroyed(*this);
}

void Form::SetBounds(int left, int top, int width, int height) {
  // The back buffer holds every client pixel; a size beyond any screen is cut down rather than
  // exhausting memory.
  WinControl::SetBounds(left, top, std::min(width, kMaxClientSize),
                        std::min(height, kMaxClientSize));
  // The check compares against the size stored after clamping. A move without a resize keeps the
  // buffer and its pixels. For example, a width of 10000 becomes 8192. A real resize invalidates
  // the whole client area and resizes the window.
  if (back_buffer_.Width() != Width() || back_buffer_.Height() != Height()) {
    back_buffer_.SetSize(Width(), Height());
    invalid_ = ClientRect();
    if (Application* app = Application::Current(); app && HasWindow())
      app->GetBackend().SetClientSize(window_, {Width(), Height()});
  }
}

void Form::CaptionChanged() {
  if (Application* app = Application::Current(); app && HasWindow())
    app->GetBackend().SetTitle(window_, Caption());
}

void Form::DescribeAccessible(AccessibleInfo& info) const {
  const Application* app = Application::Current();
  // The form is secondary only when the application has a main form and that main form is another
  // one. With no main form, the form is a frame.
  const bool secondary = app && app->MainForm() && app->MainForm() != this;
  info.role = secondary ? AccessibleRole::kDialog : AccessibleRole::kFrame;
  info.name = Caption();
}

// --- Focus ----------------------------------------------------------------------------------

void Form::SetActiveControl(WinControl* control) {
  if (control == active_control_) return;
  // A control on another form, or one that cannot take the focus, is refused and the focus stays
  // where it was.
  if (control && (control->ParentForm() != this || !control->CanFocus())) return;
  WinControl* old = active_control_;
  // active_control_ is set before DoExit, so the old control's exit handler already sees the new
  // focus.
  active_control_ = control;
  if (old) {
    old->DoExit();
    old->Invalidate();
  }
  // This is rechecked because the exit handler may have moved the focus elsewhere; in that case
  // the requested control gets no DoEnter.
  if (control && active_control_ == control) {
    control->DoEnter();
    control->Invalidate();
  }
}

void Form::ControlRemoved(Control& control) {
  // The walk goes from the focused control up through its parents, so removing any ancestor of the
  // focused control clears the focus.
  for (Control* c = active_control_; c; c = c->Parent()) {
    if (c != &control) continue;
    if (control.IsDestroying() || IsDestroying())
      active_control_ = nullptr;  // too late for its exit handler
    else
      SetActiveControl(nullptr);
    return;
  }
}

// --- Showing and closing ------------------------------------------------------------------

void Form::VisibleChanged() {
  if (IsLoading() || IsDestroying()) return;  // loading: shown once created
  Application* app = Application::Current();
  if (Visible()) {
    if (!app) return;
    if (!HasWindow()) CreateNativeWindow();
    // With on-demand painting, the client area is only marked invalid. Otherwise it is painted
    // now, so the window has a complete picture when it appears.
    if (app->PaintsOnDemand())
      InvalidateArea(ClientRect());
    else
      PaintAll();
    app->GetBackend().ShowWindow(window_, true);
    app->FormActivated(*this);
    // When nothing has the focus yet, SelectNext is called with no starting control, before OnShow
    // runs.
    if (!active_control_) SelectNext(nullptr, true);
    OnShow(this);
  } else {
    // Hiding keeps the native window; only its visibility changes.
    if (app && HasWindow()) app->GetBackend().ShowWindow(window_, false);
    OnHide(this);
  }
}

void Form::DoCreate() {
  // created_ makes repeated calls do nothing, so OnCreate fires at most once.
  if (created_) return;
  created_ = true;
  OnCreate(this);
  // A form made visible during loading had its showing skipped by VisibleChanged, so it is shown
  // here.
  if (Visible() && !HasWindow()) VisibleChanged();
}

bool Form::CloseQuery() {
  // Closing is allowed unless an OnCloseQuery handler clears can_close.
  bool can_close = true;
  OnCloseQuery(this, can_close);
  return can_close;
}

ModalResult Form::ShowModal() {
  Application* app = Application::Current();
  // There is no loop to run without an application, so this throws instead of returning a result.
  if (!app) throw ComponentError("a form can be shown modally only inside an application");
  return app->RunModal(*this);
}

void Form::Close() {
  if (modal_) {
    modal_result_ = mrCancel;  // the modal loop asks OnCloseQuery and OnClose
    return;
  }
  // OnCloseQuery may veto the close. OnClose starts from caHide: caNone stops here, caFree hides
  // the form and deletes it later, and any other action just hides it.
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  OnClose(this, action);
  if (action == caNone) return;
  Application* app = Application::Current();
  // Closing the main form ends the application whatever action was chosen, except caNone.
  if (app && app->MainForm() == this) {
    app->Terminate();
    return;
  }
  if (action == caFree && app) {
    Hide();
    // Freed once the current handler has returned.
    app->Post([app, this] {
      // The form is deleted only if it is still listed among the application's forms when the
      // posted task runs.
      for (Form* f : app->Forms())
        if (f == this) {
          delete this;
          return;
        }
    });
    return;
  }
  Hide();
}

// --- Back buffer and window ---------------------------------------------------------------

void Form::InvalidateArea(const Rect& area) {
  // The area is clipped to the client area first; an area wholly outside changes nothing.
  Rect clipped = Intersect(area, ClientRect());
  if (clipped.IsEmpty()) return;
  if (invalid_.IsEmpty()) {
    invalid_ = clipped;
  } else {
    // The union is a bounding box. For example, (0,0,10,10) and then (50,50,60,60) give
    // (0,0,60,60), which includes the pixels between them.
    invalid_ = {std::min(invalid_.left, clipped.left), std::min(invalid_.top, clipped.top),
                std::max(invalid_.right, clipped.right), std::max(invalid_.bottom, clipped.bottom)};
  }
}

bool Form::PaintInvalid() {
  // Nothing is painted while hidden or loading, and the invalid area stays for a later call.
  if (!Visible() || invalid_.IsEmpty() || IsLoading()) return false;
  Rect area = invalid_;
  invalid_ = {};  // painting may invalidate again
  PaintArea(area);
  Present(area);
  return true;
}

void Form::PaintAll() {
  // Pending invalidations are dropped because everything is repainted. Present does nothing while
  // hidden, so a hidden form still gets a current back buffer.
  invalid_ = {};
  PaintArea(ClientRect());
  Present(ClientRect());
}

void Form::PaintArea(const Rect& area) {
  // A back buffer with no pixels has nothing to paint into.
  if (back_buffer_.IsEmpty()) return;
  Canvas& canvas = back_buffer_.GetCanvas();
  // Clip and origin are reset before and after, so earlier drawing state cannot leak in or out.
  // The application's hint is drawn over the controls, inside the same clip.
  canvas.ResetClip();
  canvas.SetOrigin({0, 0});
  canvas.IntersectClipRect(area);
  PaintWithChildren(canvas, area);
  if (Application* app = Application::Current()) app->PaintHint(*this, canvas);
  canvas.ResetClip();
  canvas.SetOrigin({0, 0});
}

void Form::Present(const Rect& area) {
  Application* app = Application::Current();
  if (app && HasWindow() && Visible()) app->GetBackend().Present(window_, back_buffer_, area);
}

void Form::CreateNativeWindow() {
  Application* app = Application::Current();
  if (!app || HasWindow()) return;
  WindowSpec window_spec;
  window_spec.title = Caption();
  window_spec.client_size = {Width(), Height()};
  // Only the two sizeable styles give a resizable window, and every style but bsNone is decorated.
  // The four centring positions ask for centring; the other positions rely on Left and Top.
  window_spec.resizable = border_style_ == bsSizeable || border_style_ == bsSizeToolWin;
  window_spec.decorated = border_style_ != bsNone;
  window_spec.centered = position_ == poScreenCenter || position_ == poDesktopCenter ||
                         position_ == poMainFormCenter || position_ == poOwnerFormCenter;
  window_spec.position = {Left(), Top()};
  window_spec.icon = &app->Icon();
  window_ = app->GetBackend().CreateWindow(window_spec);
}

void Form::DestroyNativeWindow() {
  if (!HasWindow()) return;
  if (Application* app = Application::Current()) app->GetBackend().DestroyWindow(window_);
  // 0 means no window, which is what HasWindow tests.
  window_ = 0;
}

}  // namespace stavik
