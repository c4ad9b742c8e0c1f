/*
 * Implements the windowed control, which keeps two lists: its children in paint order and its
 * windowed children in Tab order. InsertControl and RemoveControl keep the two lists in step; they
 * are private, with Control a friend. Focus moves along a depth-first list built from the Tab
 * lists, and hit testing and painting walk the paint list with windowed children above graphic
 * ones. Layout runs when the size changes or loading ends: anchors move or stretch unaligned
 * children by the size change, then Realign docks aligned children into what remains of the client
 * area. Tab orders set while loading wait in loaded_tab_order_ until the parent sorts its list
 * once.
 */
#include "platform/ui/win_control.h"

#include <algorithm>
#include <climits>

#include "platform/base/scoped_value.h"
#include "platform/core/class_builder.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace stavik {

namespace {

// Removes every occurrence of item. The check on the back is a fast path for children removed last
// first, as DestroyChildren does, and skips the linear scan.
template <class List, class Item>
void EraseFromList(List& list, Item* item) {
  if (!list.empty() && list.back() == item) {
    list.pop_back();
  } else {
    std::erase(list, item);
  }
}

}  // namespace

// Built once, on the first call, with Control's properties and events inherited under the name
// "TWinControl".
const ClassInfo& WinControl::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<WinControl>("TWinControl", Control::StaticClassInfo())
          .Int("TabOrder", &WinControl::TabOrder, &WinControl::SetTabOrder)
          .Bool("TabStop", &WinControl::TabStop, &WinControl::SetTabStop)
          .Event("OnKeyDown", [](WinControl& c) -> KeyEvent& { return c.OnKeyDown; })
          .Event("OnKeyUp", [](WinControl& c) -> KeyEvent& { return c.OnKeyUp; })
          .Event("OnKeyPress", [](WinControl& c) -> KeyPressEvent& { return c.OnKeyPress; })
          .Event("OnEnter", [](WinControl& c) -> NotifyEvent& { return c.OnEnter; })
          .Event("OnExit", [](WinControl& c) -> NotifyEvent& { return c.OnExit; })
          .Build();
  return info;
}

WinControl::WinControl(Component* owner) : Control(owner) {}

WinControl::~WinControl() {
  // Marks destruction first so that RemoveControl, reached as each child goes, skips Realign on
  // every removal.
  BeginDestroying();
  DestroyChildren();
}

void WinControl::DestroyChildren() {
  while (!controls_.empty()) delete controls_.back();  // its destructor removes it here
}

bool WinControl::Contains(const Control* control) const {
  // Starts at the control's parent, so null and this control itself both give false.
  for (const Control* c = control ? control->Parent() : nullptr; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

void WinControl::InsertControl(Control* control) {
  controls_.push_back(control);
  control->parent_ = this;
  // Only windowed children enter the Tab list, at its end. Clearing tab_order_applied_ lets a
  // stored order be sorted in when loading ends.
  if (auto* win = dynamic_cast<WinControl*>(control)) {
    tab_list_.push_back(win);
    tab_order_applied_ = false;
  }
  if (control->Align() != alNone) Realign();
}

void WinControl::RemoveControl(Control* control) {
  // The area is invalidated while the child is still attached, so its old bounds are known.
  if (control->Visible()) Invalidate(control->BoundsRect());
  if (Form* form = ParentForm()) form->ControlRemoved(*control);
  // Children are destroyed last first: take them off the back without a search.
  EraseFromList(controls_, control);
  EraseFromList(tab_list_, control);
  control->parent_ = nullptr;
  if (control->Align() != alNone && !IsDestroying()) Realign();
}

// --- Tab order and focus ----------------------------------------------------------------------

int WinControl::TabOrder() const {
  // While loading, returns the stored value rather than a list position. With no parent the order
  // is 0; -1 means the control is missing from its parent's list.
  if (IsLoading() && loaded_tab_order_ >= 0) return loaded_tab_order_;
  if (!Parent()) return 0;
  const auto& list = Parent()->tab_list_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : int(it - list.begin());
}

void WinControl::SetTabOrder(int order) {
  // While loading, the value is only recorded (negatives become 0), and the parent is marked to
  // sort again.
  if (IsLoading()) {
    loaded_tab_order_ = std::max(order, 0);
    if (Parent()) Parent()->tab_order_applied_ = false;
    return;
  }
  if (!Parent()) return;
  auto& list = Parent()->tab_list_;
  // Stored orders of all siblings are cleared so that a later ApplyLoadedTabOrder cannot undo this
  // move. Example: [A,B,C] with C set to 0 erases C to give [A,B], then inserts it to give
  // [C,A,B]; an order of 7 exceeds the size 2, so C goes last.
  for (WinControl* sibling : list) sibling->loaded_tab_order_ = -1;
  std::erase(list, this);
  if (order < 0 || order > int(list.size())) order = int(list.size());
  list.insert(list.begin() + order, this);
}

void WinControl::ApplyLoadedTabOrder() {
  // Each loaded child asks for this; one sort serves all siblings loaded together, since the
  // stored orders do not change once loading ends (sorting per child made loading quadratic).
  if (tab_order_applied_) return;
  tab_order_applied_ = true;
  // Controls without a stored order keep their creation order behind those with one.
  std::stable_sort(tab_list_.begin(), tab_list_.end(), [](WinControl* a, WinControl* b) {
    // Example: children stored as 2, none and 0 sort to third, first, second, because the unstored
    // one ranks as INT_MAX.
    int ka = a->loaded_tab_order_ >= 0 ? a->loaded_tab_order_ : INT_MAX;
    int kb = b->loaded_tab_order_ >= 0 ? b->loaded_tab_order_ : INT_MAX;
    return ka < kb;
  });
}

bool WinControl::Focused() const {
  const Form* form = ParentForm();
  Application* app = Application::Current();
  // True only when the form is the application's active form and this is its active control.
  return form && app && app->ActiveForm() == form && form->ActiveControl() == this;
}

bool WinControl::CanFocus() const {
  const Form* form = ParentForm();
  // A form cannot take the focus as a control, and neither can a control that is not on a form.
  if (!form || form == this) return false;
  return IsShowingInForm() && IsEnabledInTree();
}

void WinControl::SetFocus() {
  if (!CanFocus()) return;
  Form* form = ParentForm();
  // The form is activated only when visible; the active control is set on a hidden form too.
  if (Application* app = Application::Current(); app && form->Visible()) app->FormActivated(*form);
  form->SetActiveControl(this);
}

void WinControl::GetTabOrderList(std::vector<WinControl*>& list) const {
  // Preorder: each windowed child is followed by its own windowed descendants. Graphic controls
  // never appear.
  for (WinControl* child : tab_list_) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

bool WinControl::SelectNext(WinControl* current, bool forward) {
  std::vector<WinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return false;
  const int n = int(list.size());
  int start = -1;
  // If current is not in the list, start stays -1: forward scans from index 0, backward from n-1.
  if (auto it = std::find(list.begin(), list.end(), current); it != list.end())
    start = int(it - list.begin());
  for (int step = 1; step <= n; ++step) {
    int i = start < 0 ? (forward ? step - 1 : n - step)
                      : ((start + (forward ? step : -step)) % n + n) % n;
    WinControl* candidate = list[size_t(i)];
    // Reaching current again ends the scan, so current is never chosen; the result is false when
    // no other stop can take the focus.
    if (candidate == current) break;
    if (candidate->TabStop() && candidate->CanFocus()) {
      candidate->SetFocus();
      return true;
    }
  }
  return false;
}

void WinControl::KeyDown(int& key, ShiftState shift) {
  OnKeyDown(this, key, shift);
}

void WinControl::KeyUp(int& key, ShiftState shift) {
  OnKeyUp(this, key, shift);
}

void WinControl::KeyPress(char& key) {
  OnKeyPress(this, key);
}

void WinControl::DoEnter() {
  OnEnter(this);
}

void WinControl::DoExit() {
  OnExit(this);
}

// --- Hit testing and painting --------------------------------------------------------------

Control* WinControl::ControlAt(Point p) {
  // Windowed children lie above graphic ones; later children above earlier ones.
  for (bool windowed : {true, false}) {
    // Reverse order makes the topmost of overlapping children win. The point is moved into the
    // child's coordinates and passed down, so the deepest control is found; this is returned when
    // no visible child contains p.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
      Control* child = *it;
      if (child->IsWindowed() != windowed || !child->Visible()) continue;
      if (child->BoundsRect().Contains(p))
        return child->ControlAt({p.x - child->Left(), p.y - child->Top()});
    }
  }
  return this;
}

void WinControl::Paint(Canvas& canvas) {
  // Resets the brush afterwards so painting that follows starts from the default brush.
  canvas.brush() = Brush{GetColor(), BrushStyle::kSolid};
  canvas.FillRect(ClientRect());
  canvas.brush() = Brush{};
}

void WinControl::PaintWithChildren(Canvas& canvas, const Rect& area) {
  Control::PaintWithChildren(canvas, area);
  // Graphic children are painted first and windowed children last, so windowed ones lie above.
  // Example: area (0,0,100,100) and a 50 by 50 child at (10,20) give child_area (10,20,60,70),
  // then local (0,0,50,50). The guard restores origin and clip after each child.
  for (bool windowed : {false, true}) {
    for (Control* child : controls_) {
      if (child->IsWindowed() != windowed || !child->Visible()) continue;
      Rect child_area = Intersect(area, child->BoundsRect());
      if (child_area.IsEmpty()) continue;
      const CanvasStateGuard saved(canvas);
      canvas.OffsetOrigin(child->Left(), child->Top());
      Rect local = child_area.Offset(-child->Left(), -child->Top());
      canvas.IntersectClipRect(local);
      child->PaintWithChildren(canvas, local);
    }
  }
}

// --- Layout -----------------------------------------------------------------------------------

void WinControl::SetBounds(int left, int top, int width, int height) {
  const int old_width = Width();
  const int old_height = Height();
  Control::SetBounds(left, top, width, height);
  const int dw = Width() - old_width;
  const int dh = Height() - old_height;
  // Only a real change in size lays the children out again; moving the control, or any change
  // while loading, leaves them alone.
  if ((dw != 0 || dh != 0) && !IsLoading()) {
    ApplyAnchors(dw, dh);
    Realign();
  }
}

void WinControl::ApplyAnchors(int dw, int dh) {
  for (Control* child : controls_) {
    if (child->Align() != alNone) continue;
    const TAnchors a = child->Anchors();
    Rect r = child->BoundsRect();
    int left = r.left, top = r.top, width = r.Width(), height = r.Height();
    // Right anchor alone moves the child by dw, left and right stretch it, and neither keeps it
    // centred by moving it half of dw. Integer division truncates toward zero: dw = -3 moves it by
    // -1.
    if (a & AnchorBit(akRight)) {
      if (a & AnchorBit(akLeft))
        width += dw;
      else
        left += dw;
    } else if (!(a & AnchorBit(akLeft))) {
      left += dw / 2;
    }
    if (a & AnchorBit(akBottom)) {
      if (a & AnchorBit(akTop))
        height += dh;
      else
        top += dh;
    } else if (!(a & AnchorBit(akTop))) {
      top += dh / 2;
    }
    child->SetBounds(left, top, width, height);
  }
}

void WinControl::Realign() {
  // Returns at once while layout already runs on this control, so a nested call cannot restart it
  // midway.
  if (realigning_ || IsLoading() || IsDestroying()) return;
  const ScopedValue realigning(realigning_, true);
  Rect rest = ClientRect();
  auto placed = [&](TAlign align) {
    std::vector<Control*> list;
    for (Control* c : controls_)
      if (c->Align() == align && c->Visible()) list.push_back(c);
    // Controls already in place keep their order: top ones by their top edge, and so on.
    std::stable_sort(list.begin(), list.end(), [align](Control* a, Control* b) {
      switch (align) {
        case alTop:
          return a->Top() < b->Top();
        case alBottom:
          return a->BoundsRect().bottom > b->BoundsRect().bottom;
        case alLeft:
          return a->Left() < b->Left();
        case alRight:
          return a->BoundsRect().right > b->BoundsRect().right;
        default:
          return false;
      }
    });
    return list;
  };
  // Edges are taken in the order top, bottom, left, right, then client, each removing its band
  // from rest. Example: a 200 by 100 client area, a top child of height 20 and a left child of
  // width 30 give top (0,0,200,20), left (0,20,30,80) and client (30,20,170,80).
  for (Control* c : placed(alTop)) {
    c->SetBounds(rest.left, rest.top, rest.Width(), c->Height());
    rest.top += c->Height();
  }
  for (Control* c : placed(alBottom)) {
    c->SetBounds(rest.left, rest.bottom - c->Height(), rest.Width(), c->Height());
    rest.bottom -= c->Height();
  }
  for (Control* c : placed(alLeft)) {
    // The clamp keeps heights from going negative when top and bottom children take more than the
    // client height.
    c->SetBounds(rest.left, rest.top, c->Width(), std::max(0, rest.Height()));
    rest.left += c->Width();
  }
  for (Control* c : placed(alRight)) {
    c->SetBounds(rest.right - c->Width(), rest.top, c->Width(), std::max(0, rest.Height()));
    rest.right -= c->Width();
  }
  for (Control* c : placed(alClient))
    c->SetBounds(rest.left, rest.top, std::max(0, rest.Width()), std::max(0, rest.Height()));
}

void WinControl::PropagateFont() {
  // Only children with ParentFont set follow the new font.
  for (Control* child : controls_)
    if (child->ParentFont()) child->FollowParentFont();
}

void WinControl::Loaded() {
  // The parent sorts its Tab list once for all siblings loaded together; then this control lays
  // out its own children, which Realign skipped while loading.
  Control::Loaded();
  if (Parent()) Parent()->ApplyLoadedTabOrder();
  Realign();
}

void WinControl::DescribeAccessible(AccessibleInfo& info) const {
  // The caption serves as the accessible name.
  info.role = AccessibleRole::kPanel;
  info.name = Caption();
}

}  // namespace stavik
