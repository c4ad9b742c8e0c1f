#pragma once
// Controls: the visual components of a form.
//
// How a control plugs in
// ----------------------
// * Derive from GraphicControl (windowless: no focus, no keys; it paints on its parent, so
//   what the parent painted below is still there) or WinControl (takes focus and keyboard
//   input, may hold children). Give the class a constructor taking the owner
//   (`explicit MyControl(Component* owner)`), STAVIK_CLASS_INFO() in the class body, and a
//   StaticClassInfo() built with ClassBuilder<MyControl>("TMyControl",
//   Parent::StaticClassInfo()).Creatable()...; register it with RegisterComponentClass so window
//   descriptions can create it. Inherited properties (Left, Top, Width, Height, Align, Anchors,
//   Visible, Enabled, Color, Font, ParentFont, Hint, ShowHint, ParentShowHint, Cursor and the
//   mouse events) are published by the base classes already.
// * Paint(Canvas&): draw the whole control. The canvas has its origin at the control's
//   top-left corner, is clipped to the control (and to the region being repainted), and starts
//   with the control's font, a black solid pen and a white solid brush. Draw into an off-screen
//   Bitmap and Draw() it onto the canvas in one step if the picture is built in stages.
//   WinControl's own Paint fills the control with Color; an override that draws everything
//   need not call it. Children are painted after their parent, windowed ones last.
// * Hooks: Resized (fires OnResize), FontChanged, EnabledChanged, VisibleChanged,
//   CaptionChanged, and Component::Loaded once a window description has been applied.
// * Property setters store the value and call Invalidate() (repaint when the loop is idle) or
//   Repaint() (paint at once). Painting happens only through the form's back buffer; code that
//   must draw outside Paint (a quick partial redraw) uses DrawNow.
// * Input: override the virtual MouseDown/MouseUp/MouseMove/Click/DblClick/MouseEnter/
//   MouseLeave/MouseWheel (call the base version to keep the published events firing), and on
//   a WinControl KeyDown/KeyUp/KeyPress/DoEnter/DoExit. Coordinates are the control's own.
//   A WinControl does not receive Tab unless WantTabs() says so: the form moves the focus.
// * Timers: SetTimer(id, ms) / KillTimer(id); ticks arrive in TimerTick(id). SetTimer returns
//   false when no timer is available. A control's timers die with it.
// * Getters whose names are also type names are spelled GetColor, GetFont and GetCursor, so
//   derived classes can keep using the types Color, Font and Cursor in their own declarations.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/accessible.h"
#include "platform/ui/cursors.h"
#include "platform/ui/font_settings.h"
#include "platform/ui/keys.h"

namespace stavik {

class Canvas;
class WinControl;
class Form;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
constexpr std::size_t EnumSize(TAlign) {
  return alClient + 1;
}

enum TAnchorKind : std::uint8_t { akLeft, akTop, akRight, akBottom };
constexpr std::size_t EnumSize(TAnchorKind) {
  return akBottom + 1;
}
using TAnchors = std::uint8_t;  // bit (1 << TAnchorKind)
constexpr TAnchors AnchorBit(TAnchorKind kind) {
  return TAnchors(1u << kind);
}
constexpr TAnchors kDefaultAnchors = AnchorBit(akLeft) | AnchorBit(akTop);

using MouseEvent = Event<Persistent*, MouseButton, ShiftState, int, int>;
using MouseMoveEvent = Event<Persistent*, ShiftState, int, int>;
// Sender, Shift, WheelDelta (120 per notch), MousePos (control coordinates), Handled.
using MouseWheelEvent = Event<Persistent*, ShiftState, int, Point, bool&>;

class Control : public Component {
  STAVIK_CLASS_INFO()

 public:
  explicit Control(Component* owner = nullptr);
  ~Control() override;

  // --- Place in the tree -------------------------------------------------------------------
  WinControl* Parent() const { return parent_; }
  // Moves the control into `parent`'s children (nullptr: out of any parent).
  void SetParent(WinControl* parent);
  void SetParentComponent(Component* parent) override;
  // The form this control lies on (itself for a form), or nullptr.
  Form* ParentForm();
  const Form* ParentForm() const;

  // --- Bounds, in the parent's client coordinates ------------------------------------------
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  // Negative sizes become 0; positions and sizes are limited to +-kMaxCoordinate.
  virtual void SetBounds(int left, int top, int width, int height);
  static constexpr int kMaxCoordinate = 1 << 24;
  Rect BoundsRect() const { return bounds_; }
  Rect ClientRect() const { return {0, 0, Width(), Height()}; }
  // Control coordinates <-> coordinates of the top-level form's client area.
  Point ClientToForm(Point p) const;
  Point FormToClient(Point p) const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors) { anchors_ = anchors; }

  // --- State --------------------------------------------------------------------------------
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible here and in every parent up to the form (the form's own visibility not counted).
  bool IsShowingInForm() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // Enabled here and in every parent.
  bool IsEnabledInTree() const;

  stavik::Color GetColor() const { return color_; }
  void SetColor(stavik::Color color);

  FontSettings& GetFont() { return font_; }
  const FontSettings& GetFont() const { return font_; }
  // Copies the font's description (the control stops following its parent's font).
  void SetFont(const Font& font) { font_.SetDescription(font); }
  bool ParentFont() const { return parent_font_; }
  // True copies the parent's font now and follows it from then on.
  void SetParentFont(bool follow);

  // Caption text, published by the controls that show one (forms, labels, panels, buttons).
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) { hint_ = std::move(hint); }
  bool ShowHint() const;  // the effective value (the parent's while ParentShowHint)
  void SetShowHint(bool show);
  bool ParentShowHint() const { return parent_show_hint_; }
  void SetParentShowHint(bool follow) { parent_show_hint_ = follow; }

  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor);

  // --- Assistive technology -----------------------------------------------------------------
  // What a screen reader learns about the control: its own description, with AccessibleName
  // and AccessibleDescription put in place of the described name and description when set.
  AccessibleInfo GetAccessibleInfo() const;
  const std::string& AccessibleName() const { return accessible_name_; }
  void SetAccessibleName(std::string name) { accessible_name_ = std::move(name); }
  const std::string& AccessibleDescription() const { return accessible_description_; }
  void SetAccessibleDescription(std::string description) {
    accessible_description_ = std::move(description);
  }
  // The action a screen reader asks for (press, check, select); false when there is none.
  virtual bool DoAccessibleAction() { return false; }
  // Sets the value as a screen reader asks; false when the control has no settable value.
  virtual bool SetAccessibleValue(double value) {
    (void)value;
    return false;
  }

  // --- Painting -----------------------------------------------------------------------------
  // Marks the control (or `area` of it, in control coordinates) for repainting when the loop
  // is idle.
  void Invalidate();
  void Invalidate(const Rect& area);
  // Paints what is marked on this control's form now and puts it on the screen.
  void Update();
  // Invalidate and Update.
  void Repaint();
  void Refresh() { Repaint(); }
  // Draws outside Paint: `draw` gets a canvas like Paint's, and the drawn area reaches the
  // screen at once. Does nothing while the control is not on a form or not showing.
  void DrawNow(const std::function<void(Canvas&)>& draw);
  // Paints the control (and its children) into `canvas`, whose origin is the control's
  // top-left corner. The form's painter calls it; controls rarely need to.
  virtual void PaintWithChildren(Canvas& canvas, const Rect& area);

  // --- Timers ------------------------------------------------------------------------------
  // Starts (or restarts) numbered timer `id`; false when no timer is available.
  bool SetTimer(int id, unsigned interval_ms);
  bool KillTimer(int id);

  // --- Events ------------------------------------------------------------------------------
  NotifyEvent OnClick;
  NotifyEvent OnDblClick;
  MouseEvent OnMouseDown;
  MouseEvent OnMouseUp;
  MouseMoveEvent OnMouseMove;
  NotifyEvent OnMouseEnter;
  NotifyEvent OnMouseLeave;
  MouseWheelEvent OnMouseWheel;
  NotifyEvent OnResize;

  // --- Input, called by the application; override to react --------------------------------
  virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y);
  virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
  virtual void MouseMove(ShiftState shift, int x, int y);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Returns whether the wheel was handled; unhandled wheels go on to the parent.
  virtual bool MouseWheel(ShiftState shift, int delta, Point at);
  virtual void TimerTick(int id) { (void)id; }

  // Whether the control takes part in hit testing and painting as a window of its own.
  virtual bool IsWindowed() const { return false; }
  // The control under `p` (control coordinates): a visible child or this control.
  virtual Control* ControlAt(Point p);

  void Loaded() override;
  // Set once a destructor has started tearing the control down: no repainting then.
  bool IsDestroying() const { return destroying_; }

 protected:
  virtual void Paint(Canvas& canvas);
  // Fills in role, text, value and states; the default exposes nothing (decoration).
  virtual void DescribeAccessible(AccessibleInfo& info) const { (void)info; }
  // Hooks for derived classes; the defaults do nothing (Resized fires OnResize).
  virtual void Resized();
  virtual void FontChanged() {}
  virtual void EnabledChanged() {}
  virtual void VisibleChanged() {}
  virtual void CaptionChanged() {}
  void BeginDestroying() { destroying_ = true; }

  // The rule of most published setters: store a changed value and repaint; an equal value
  // changes nothing.
  template <class Field, class Value>
  void SetAndInvalidate(Field& field, Value&& value) {
    if (field == value) return;
    field = std::forward<Value>(value);
    Invalidate();
  }

 private:
  friend class WinControl;

  void OnOwnFontChanged();
  // A hidden or disabled control gives up the focus it (or a child) had.
  void LoseFocus();
  void FollowParentFont();
  // The rectangle of the control in form coordinates, cut to what its parents show.
  Rect VisibleAreaInForm() const;
  bool AncestorIsDestroying() const;

  WinControl* parent_ = nullptr;
  Rect bounds_;
  TAlign align_ = alNone;
  TAnchors anchors_ = kDefaultAnchors;
  bool visible_ = true;
  bool enabled_ = true;
  stavik::Color color_ = kColorBtnFace;
  FontSettings font_;
  bool parent_font_ = true;
  bool copying_parent_font_ = false;
  std::string caption_;
  std::string hint_;
  std::string accessible_name_;
  std::string accessible_description_;
  bool show_hint_ = false;
  bool parent_show_hint_ = true;
  Cursor cursor_ = crDefault;
  bool destroying_ = false;
};

}  // namespace stavik
