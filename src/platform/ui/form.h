#pragma once
// A top-level window. Its client area is its bounds (Width and Height are the client size;
// the desktop draws the frame and title around it). Every form owns an off-screen back buffer
// of its client size: invalidated parts are painted into it, and the back end copies it to
// the screen in one step.
//
// Life of a form: created (in code, or by Application::CreateForm from a window description),
// then OnCreate; Show makes it visible and then fires OnShow (so handlers of OnShow find the
// window on screen); Close asks OnCloseQuery and OnClose; closing the main form ends the
// application; closing a modal form ends its ShowModal with ModalResult (mrCancel unless a
// handler chose another).

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/ui/backend.h"
#include "platform/ui/win_control.h"

namespace stavik {

enum TFormBorderStyle : std::uint8_t {
  bsNone,
  bsSingle,
  bsSizeable,
  bsDialog,
  bsToolWindow,
  bsSizeToolWin
};
constexpr std::size_t EnumSize(TFormBorderStyle) {
  return bsSizeToolWin + 1;
}

enum TPosition : std::uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
constexpr std::size_t EnumSize(TPosition) {
  return poOwnerFormCenter + 1;
}

enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };

// Modal results, in the classic numbering.
using ModalResult = int;
constexpr ModalResult mrNone = 0;
constexpr ModalResult mrOk = 1;
constexpr ModalResult mrCancel = 2;
constexpr ModalResult mrAbort = 3;
constexpr ModalResult mrRetry = 4;
constexpr ModalResult mrIgnore = 5;
constexpr ModalResult mrYes = 6;
constexpr ModalResult mrNo = 7;

// Sender, Action (may be changed).
using CloseEvent = Event<Persistent*, TCloseAction&>;
// Sender, CanClose (may be cleared).
using CloseQueryEvent = Event<Persistent*, bool&>;

class Form : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  explicit Form(Component* owner = nullptr);
  ~Form() override;

  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int width) { SetWidth(width); }
  void SetClientHeight(int height) { SetHeight(height); }

  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle style) { border_style_ = style; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // Kept for window descriptions; layouts are never scaled with the screen density.
  bool Scaled() const { return scaled_; }
  void SetScaled(bool scaled) { scaled_ = scaled; }
  // Key events reach the form before the focused control.
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool preview) { key_preview_ = preview; }

  WinControl* ActiveControl() const { return active_control_; }
  // Moves the focus to `control` (a focusable control on this form, or nullptr), firing
  // DoExit on the old and DoEnter on the new one.
  void SetActiveControl(WinControl* control);
  // A control leaves the form, dies, hides or is disabled: the focus must not stay inside it.
  void ControlRemoved(Control& control);

  ModalResult GetModalResult() const { return modal_result_; }
  void SetModalResult(ModalResult result) { modal_result_ = result; }
  bool IsModal() const { return modal_; }

  // Show() / Visible = true makes the form visible (creating its window) and then fires
  // OnShow; Hide() hides it (the window stays) and fires OnHide.
  // Shows the form modally and returns its ModalResult once it closes.
  ModalResult ShowModal();
  // Asks the form to close (see above).
  void Close();

  NotifyEvent OnCreate;
  NotifyEvent OnShow;
  NotifyEvent OnHide;
  CloseEvent OnClose;
  CloseQueryEvent OnCloseQuery;
  NotifyEvent OnDestroy;

  // Called once after construction and loading (Application::CreateForm does it); fires
  // OnCreate.
  virtual void DoCreate();
  virtual bool CloseQuery();

  // --- Back buffer and native window -------------------------------------------------------
  Bitmap& BackBuffer() { return back_buffer_; }
  const Bitmap& BackBuffer() const { return back_buffer_; }
  // Form coordinates that need painting; empty when none.
  const Rect& InvalidArea() const { return invalid_; }
  void InvalidateArea(const Rect& area);
  // Paints the invalid area into the back buffer and presents it. Returns whether anything
  // was painted.
  bool PaintInvalid();
  // Paints the whole back buffer now, whether the form is visible or not.
  void PaintAll();
  WindowId Window() const { return window_; }
  bool HasWindow() const { return window_ != 0; }
  // Copies `area` of the back buffer to the window (when there is one).
  void Present(const Rect& area);

  // The client size is limited to kMaxClientSize in each direction.
  void SetBounds(int left, int top, int width, int height) override;
  static constexpr int kMaxClientSize = 8192;

 protected:
  // The main form is a frame, every other form a dialog; named by the caption.
  void DescribeAccessible(AccessibleInfo& info) const override;
  void CaptionChanged() override;
  void VisibleChanged() override;

 private:
  friend class Application;
  friend class HeadlessDriver;

  void CreateNativeWindow();
  void DestroyNativeWindow();
  void PaintArea(const Rect& area);

  TFormBorderStyle border_style_ = bsSizeable;
  TPosition position_ = poDesigned;
  bool scaled_ = true;
  bool key_preview_ = false;
  WinControl* active_control_ = nullptr;
  ModalResult modal_result_ = mrNone;
  bool modal_ = false;
  bool created_ = false;
  Bitmap back_buffer_;
  Rect invalid_;
  WindowId window_ = 0;
};

}  // namespace stavik
