/*
 * Implements the base behaviour of controls: the published properties a window description can
 * set, the place in the parent tree, bounds and alignment, visible, enabled, font and hint state,
 * painting into the owning form's back buffer, timers, and input hooks that fire the matching
 * events. A change rarely paints at once; it marks areas of the parent form invalid and the form
 * paints them later, while the parent WinControl realigns when an aligned child moves, resizes or
 * changes visibility. Timers, hover and cursors go through Application::Current(), so they do
 * nothing or fail while no application exists.
 */
#include "platform/ui/control.h"

#include <algorithm>

#include "platform/base/scoped_value.h"
#include "platform/core/class_builder.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/win_control.h"

namespace stavik {
namespace {

// Cursor identifiers by ordinal: ordinal i is cursor -i.
constexpr EnumNames<TAlign> kAlignNames({
    {alNone, "alNone"},
    {alTop, "alTop"},
    {alBottom, "alBottom"},
    {alLeft, "alLeft"},
    {alRight, "alRight"},
    {alClient, "alClient"},
});

constexpr EnumNames<TAnchorKind> kAnchorNames({
    {akLeft, "akLeft"},
    {akTop, "akTop"},
    {akRight, "akRight"},
    {akBottom, "akBottom"},
});

// The list is indexed by ordinal, where ordinal i names cursor -i, so it runs from 0 through
// -crSizeAll and is empty unless crSizeAll is negative.
std::vector<std::string> CursorNames() {
  std::vector<std::string> names;
  for (int i = 0; i <= -crSizeAll; ++i) {
    std::string name = CursorToIdentifier(-i);
    names.push_back(name[0] == 'c' ? name : "crSize");  // -5 is the old name of crSizeAll
  }
  return names;
}

}  // namespace

const ClassInfo& Control::StaticClassInfo() {
  // Built once, on the first call. The Cursor property is stored as ordinal -cursor, and ordinal 5
  // is read back as crSizeAll to match the "crSize" name. ShowHint is read from the raw field
  // rather than ShowHint(), so the stored value is the control's own and not one inherited from
  // its parent.
  static const ClassInfo info =
      ClassBuilder<Control>("TControl", Component::StaticClassInfo())
          .Enum("Align", kAlignNames, &Control::Align, &Control::SetAlign)
          .Set("Anchors", kAnchorNames, &Control::Anchors, &Control::SetAnchors)
          .Int("Left", &Control::Left, &Control::SetLeft)
          .Int("Top", &Control::Top, &Control::SetTop)
          .Int("Width", &Control::Width, &Control::SetWidth)
          .Int("Height", &Control::Height, &Control::SetHeight)
          .Color("Color", &Control::GetColor, &Control::SetColor)
          .Enum(
              "Cursor", CursorNames(), [](const Control& c) { return -c.GetCursor(); },
              [](Control& c, int ordinal) { c.SetCursor(ordinal == 5 ? crSizeAll : -ordinal); })
          .Bool("Enabled", &Control::Enabled, &Control::SetEnabled)
          .Object("Font", [](Control& c) -> FontSettings& { return c.GetFont(); })
          .Bool("ParentFont", &Control::ParentFont, &Control::SetParentFont)
          .String("Hint", &Control::Hint, &Control::SetHint)
          .Bool(
              "ShowHint", [](const Control& c) { return c.show_hint_; }, &Control::SetShowHint)
          .Bool("ParentShowHint", &Control::ParentShowHint, &Control::SetParentShowHint)
          .Bool("Visible", &Control::Visible, &Control::SetVisible)
          .String("AccessibleName", &Control::AccessibleName, &Control::SetAccessibleName)
          .String("AccessibleDescription", &Control::AccessibleDescription,
                  &Control::SetAccessibleDescription)
          .Event("OnClick", [](Control& c) -> NotifyEvent& { return c.OnClick; })
          .Event("OnDblClick", [](Control& c) -> NotifyEvent& { return c.OnDblClick; })
          .Event("OnMouseDown", [](Control& c) -> MouseEvent& { return c.OnMouseDown; })
          .Event("OnMouseUp", [](Control& c) -> MouseEvent& { return c.OnMouseUp; })
          .Event("OnMouseMove", [](Control& c) -> MouseMoveEvent& { return c.OnMouseMove; })
          .Event("OnMouseEnter", [](Control& c) -> NotifyEvent& { return c.OnMouseEnter; })
          .Event("OnMouseLeave", [](Control& c) -> NotifyEvent& { return c.OnMouseLeave; })
          .Event("OnMouseWheel", [](Control& c) -> MouseWheelEvent& { return c.OnMouseWheel; })
          .Event("OnResize", [](Control& c) -> NotifyEvent& { return c.OnResize; })
          .Build();
  return info;
}

Control::Control(Component* owner) : Component(owner) {
  // The observer sees every change to the control's own font; OnOwnFontChanged uses it to stop
  // following the parent unless the change is the parent's font being copied in.
  font_.SetChangeObserver([this] { OnOwnFontChanged(); });
}

Control::~Control() {
  // Set first, so Invalidate, Update and DrawNow on this control or any descendant do nothing
  // while it is torn down; the application hears of the destruction before the control leaves its
  // parent.
  destroying_ = true;
  if (Application* app = Application::Current()) app->ControlDestroyed(*this);
  if (parent_) parent_->RemoveControl(this);
}

AccessibleInfo Control::GetAccessibleInfo() const {
  AccessibleInfo info;
  DescribeAccessible(info);
  // Explicit names and descriptions override what DescribeAccessible filled in; empty ones leave
  // that value.
  if (!accessible_name_.empty()) info.name = accessible_name_;
  if (!accessible_description_.empty()) info.description = accessible_description_;
  return info;
}

// --- Tree ---------------------------------------------------------------------------------

void Control::SetParent(WinControl* parent) {
  if (parent == parent_) return;
  // Walking up from the new parent rejects cycles before the tree changes: making a control the
  // child of its own grandchild throws here.
  for (const Control* c = parent; c; c = c->parent_)
    if (c == this) throw ComponentError("a control cannot be its own parent");
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
  // After the move the font is copied from the new parent when the control follows its parent's
  // font.
  if (parent_font_) FollowParentFont();
  Invalidate();
}

void Control::SetParentComponent(Component* parent) {
  if (!parent) {
    SetParent(nullptr);
    return;
  }
  auto* win = dynamic_cast<WinControl*>(parent);
  // Only a WinControl can hold controls; any other component throws, naming its class.
  if (!win) throw ComponentError(parent->ClassName() + " cannot hold controls");
  SetParent(win);
}

Form* Control::ParentForm() {
  Control* root = this;
  while (root->parent_) root = root->parent_;
  return dynamic_cast<Form*>(root);
}

const Form* Control::ParentForm() const {
  return const_cast<Control*>(this)->ParentForm();
}

// --- Bounds -------------------------------------------------------------------------------

void Control::SetBounds(int left, int top, int width, int height) {
  // Limits far beyond any screen keep every sum of coordinates clear of integer overflow.
  left = std::clamp(left, -kMaxCoordinate, kMaxCoordinate);
  top = std::clamp(top, -kMaxCoordinate, kMaxCoordinate);
  // Negative sizes clamp to 0, giving an empty rectangle rather than an inverted one.
  width = std::clamp(width, 0, kMaxCoordinate);
  height = std::clamp(height, 0, kMaxCoordinate);
  // The rectangle keeps right and bottom: left 10 with width 30 gives right 40.
  Rect bounds{left, top, left + width, top + height};
  if (bounds == bounds_) return;
  const bool resized = bounds.Width() != bounds_.Width() || bounds.Height() != bounds_.Height();
  // The old area is invalidated before the bounds change and the new one after, so both the
  // uncovered and the covered pixels get repainted.
  Invalidate();
  bounds_ = bounds;
  Invalidate();
  // OnResize fires only when the size changed, not for a pure move.
  if (resized) Resized();
  // realigning_ keeps the parent's own Realign, which sets its children's bounds, from starting
  // another Realign.
  if (align_ != alNone && parent_ && !parent_->realigning_) parent_->Realign();
}

Point Control::ClientToForm(Point p) const {
  // Adds the offset of each control up to the root but not the root's own bounds: client (1,1) of
  // a control at (5,5) in a panel at (10,20) on a form becomes (16,26).
  for (const Control* c = this; c->parent_; c = c->parent_) {
    p.x += c->bounds_.left;
    p.y += c->bounds_.top;
  }
  return p;
}

Point Control::FormToClient(Point p) const {
  Point origin = ClientToForm({0, 0});
  return {p.x - origin.x, p.y - origin.y};
}

void Control::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

// --- State --------------------------------------------------------------------------------

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  // The old area is invalidated while still visible, because Invalidate skips hidden controls; the
  // new one after.
  if (visible_) Invalidate();
  visible_ = visible;
  if (visible_) Invalidate();
  if (align_ != alNone && parent_) parent_->Realign();
  // A hidden control gives up the keyboard through its form.
  if (!visible_) LoseFocus();
  VisibleChanged();
}

void Control::LoseFocus() {
  Form* form = ParentForm();
  // A form does not report itself as removed.
  if (form && form != this) form->ControlRemoved(*this);
}

bool Control::IsShowingInForm() const {
  // The root's own visible flag is not checked, so a control on a hidden form still counts as
  // showing.
  for (const Control* c = this; c->parent_; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled_) LoseFocus();
  EnabledChanged();
  Invalidate();
}

bool Control::IsEnabledInTree() const {
  // Unlike IsShowingInForm, this includes the root: a disabled form disables everything on it.
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void Control::SetColor(stavik::Color color) {
  SetAndInvalidate(color_, color);
}

void Control::SetParentFont(bool follow) {
  parent_font_ = follow;
  // Turning it off keeps the current font and only stops following.
  if (follow) FollowParentFont();
}

void Control::FollowParentFont() {
  if (!parent_) return;
  // Marks the copy so OnOwnFontChanged leaves parent_font_ set.
  const ScopedValue copying(copying_parent_font_, true);
  font_.Assign(parent_->font_);
}

void Control::OnOwnFontChanged() {
  // Any change not copied from the parent makes the font the control's own.
  if (!copying_parent_font_) parent_font_ = false;
  FontChanged();
  Invalidate();
  // A WinControl passes the change on to its children that follow their parent's font.
  if (auto* win = dynamic_cast<WinControl*>(this)) win->PropagateFont();
}

void Control::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  CaptionChanged();
  Invalidate();
}

bool Control::ShowHint() const {
  // Inheritance climbs while each control follows its parent; the first control that does not, or
  // the root, answers with its own flag.
  if (parent_show_hint_ && parent_) return parent_->ShowHint();
  return show_hint_;
}

void Control::SetShowHint(bool show) {
  show_hint_ = show;
  // Setting the flag explicitly stops inheriting it.
  parent_show_hint_ = false;
}

void Control::SetCursor(Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (Application* app = Application::Current()) {
    // A control under the mouse shows its new cursor at once.
    for (Control* c = app->ControlUnderMouse(); c; c = c->parent_) {
      if (c == this) {
        app->SetScreenCursor(app->ScreenCursor());
        break;
      }
    }
  }
}

// --- Painting ---------------------------------------------------------------------------------

bool Control::AncestorIsDestroying() const {
  for (const Control* c = this; c; c = c->parent_)
    if (c->destroying_) return true;
  return false;
}

Rect Control::VisibleAreaInForm() const {
  Point origin = ClientToForm({0, 0});
  Rect area = ClientRect().Offset(origin.x, origin.y);
  // Each ancestor's client rectangle clips the area, so parts outside any ancestor are dropped;
  // the result may be empty.
  for (const Control* p = parent_; p; p = p->parent_) {
    Point o = p->ClientToForm({0, 0});
    area = Intersect(area, p->ClientRect().Offset(o.x, o.y));
  }
  return area;
}

void Control::Invalidate() {
  Invalidate(ClientRect());
}

void Control::Invalidate(const Rect& area) {
  if (AncestorIsDestroying() || !IsShowingInForm()) return;
  Form* form = ParentForm();
  if (!form) return;
  Point origin = ClientToForm({0, 0});
  // Normalized lets an inverted rectangle still mark its area.
  Rect in_form = Intersect(area.Normalized().Offset(origin.x, origin.y), VisibleAreaInForm());
  if (!in_form.IsEmpty()) form->InvalidateArea(in_form);
}

void Control::Update() {
  if (AncestorIsDestroying()) return;
  // Paints everything invalid on the whole form, not just this control.
  if (Form* form = ParentForm()) form->PaintInvalid();
}

void Control::Repaint() {
  Invalidate();
  Update();
}

void Control::DrawNow(const std::function<void(Canvas&)>& draw) {
  if (AncestorIsDestroying() || !IsShowingInForm()) return;
  Form* form = ParentForm();
  if (!form || !form->Visible()) return;
  // Draws at once into the back buffer, clipped to the visible area, then presents only that area,
  // bypassing invalidation.
  Rect area = VisibleAreaInForm();
  if (area.IsEmpty()) return;
  // Nobody sees the form until a picture is taken, and the picture paints what is invalid:
  // drawing now would only make the back buffer early.
  if (Application* app = Application::Current(); app && app->PaintsOnDemand()) {
    form->InvalidateArea(area);
    return;
  }
  Canvas& canvas = form->BackBuffer().GetCanvas();
  {
    const CanvasStateGuard saved(canvas);
    Point origin = ClientToForm({0, 0});
    canvas.ResetClip();
    // The origin moves to the control's client origin so `draw` works in client coordinates; the
    // clip is given relative to that origin.
    canvas.SetOrigin(origin);
    canvas.IntersectClipRect(area.Offset(-origin.x, -origin.y));
    canvas.pen() = Pen{};
    canvas.brush() = Brush{};
    canvas.font() = font_.Description();
    draw(canvas);
  }
  form->Present(area);
}

void Control::PaintWithChildren(Canvas& canvas, const Rect&) {
  // Each control starts painting with default pen and brush and its own font, whatever the
  // previous control left; the area argument is ignored here.
  canvas.pen() = Pen{};
  canvas.brush() = Brush{};
  canvas.font() = font_.Description();
  canvas.MoveTo(0, 0);
  Paint(canvas);
}

void Control::Paint(Canvas&) {}

void Control::Resized() {
  OnResize(this);
}

// --- Timers -------------------------------------------------------------------------------

bool Control::SetTimer(int id, unsigned interval_ms) {
  Application* app = Application::Current();
  return app && app->SetTimer(*this, id, interval_ms);
}

bool Control::KillTimer(int id) {
  Application* app = Application::Current();
  return app && app->KillTimer(*this, id);
}

// --- Input ----------------------------------------------------------------------------------

void Control::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void Control::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  OnMouseUp(this, button, shift, x, y);
}

void Control::MouseMove(ShiftState shift, int x, int y) {
  OnMouseMove(this, shift, x, y);
}

void Control::Click() {
  OnClick(this);
}

void Control::DblClick() {
  OnDblClick(this);
}

void Control::MouseEnter() {
  OnMouseEnter(this);
}

void Control::MouseLeave() {
  OnMouseLeave(this);
}

bool Control::MouseWheel(ShiftState shift, int delta, Point at) {
  // A handler sets `handled` to claim the wheel; left false, the caller may pass it on.
  bool handled = false;
  OnMouseWheel(this, shift, delta, at, handled);
  return handled;
}

Control* Control::ControlAt(Point) {
  // The base answers itself for any point.
  return this;
}

void Control::Loaded() {
  if (parent_font_) FollowParentFont();
  // Siblings loaded together are placed once, when the last of them is done; a control loaded
  // on its own places its siblings when it is aligned. (Realigning per child made loading a
  // form with many children quadratic.)
  if (parent_) {
    // Example: a form with 100 children loaded together realigns once, when the hundredth
    // finishes, because only then is this control the last child.
    const Control* last = parent_->Controls(parent_->ControlCount() - 1);
    // An aligned control loaded on its own, while the last sibling is not loading, realigns its
    // siblings at once.
    if (last == this || (Align() != alNone && !last->IsLoading())) parent_->Realign();
  }
  Invalidate();
}

}  // namespace stavik
