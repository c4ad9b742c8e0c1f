/*
 * Implements TPageControl. Its pages are the TTabSheet children, found by scanning the child list
 * on each call, and active_ points at the one shown. Tab geometry comes from the font's measuring
 * canvas. TabWidths sizes each tab to its stripped caption, TabRect places tabs left to right and
 * enlarges the active one, and DisplayRect is the area under the tabs that every page is sized to.
 * A change in code runs SetActivePage then ShowActivePage, which moves the focus off the old page
 * and swaps visibility. SelectPageByUser wraps that in OnChanging and OnChange. While loading,
 * ActivePage and ActivePageIndex wait in pending fields that Loaded resolves; Loaded also hides
 * all but the active page and installs the form's key routing.
 */
#include "platform/stdctrls/page_control.h"

#include <algorithm>
#include <utility>

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/core/errors.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/draw3d.h"
#include "platform/stdctrls/form_keys.h"
#include "platform/stdctrls/tab_sheet.h"
#include "platform/stdctrls/text_layout.h"
#include "platform/ui/form.h"

namespace stavik {
namespace {

constexpr int kTabRowLeft = 2;    // the first tab starts this far in
constexpr int kTabPadding = 6;    // on each side of a tab's caption
constexpr int kMinTabWidth = 40;  // so that short captions still make a tab to aim at
constexpr int kActiveGrowth = 2;  // the active tab stands out by this much
constexpr int kPageMargin = 4;    // between the body's edge and the pages

void FillSolid(Canvas& canvas, const Rect& r, Color color) {
  canvas.brush() = Brush{color, BrushStyle::kSolid};
  canvas.FillRect(r);
}

// One tab in the classic look: highlight on the left and top with a cut corner, shadow and
// dark shadow on the right with a cut corner, open at the bottom.
void DrawTab(Canvas& canvas, const Rect& r) {
  // For a tab 52 wide: the face spans x 1–49. Highlight goes in column 0 and along the top row
  // from x 2 to 49, with pixel (1,1) as the left cut corner. Shadow is column 50 and dark shadow
  // column 51, both from the third row, with (50,1) as the right cut corner. No bottom edge is
  // drawn, so the tab opens into the body.
  FillSolid(canvas, {r.left + 1, r.top + 1, r.right - 2, r.bottom}, kColorBtnFace);
  FillSolid(canvas, {r.left, r.top + 2, r.left + 1, r.bottom}, kColorBtnHighlight);
  FillSolid(canvas, {r.left + 1, r.top + 1, r.left + 2, r.top + 2}, kColorBtnHighlight);
  FillSolid(canvas, {r.left + 2, r.top, r.right - 2, r.top + 1}, kColorBtnHighlight);
  FillSolid(canvas, {r.right - 2, r.top + 1, r.right - 1, r.top + 2}, kColor3DDkShadow);
  FillSolid(canvas, {r.right - 2, r.top + 2, r.right - 1, r.bottom}, kColorBtnShadow);
  FillSolid(canvas, {r.right - 1, r.top + 2, r.right, r.bottom}, kColor3DDkShadow);
}

}  // namespace

const ClassInfo& TPageControl::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<TPageControl>("TPageControl", WinControl::StaticClassInfo())
          .Creatable()
          .Reference("ActivePage", &TPageControl::ActivePageName, &TPageControl::SetActivePageName)
          .Int("ActivePageIndex", &TPageControl::ActivePageIndex, &TPageControl::SetActivePageIndex)
          .Int("TabIndex", &TPageControl::TabIndex, &TPageControl::SetTabIndex)
          .Event("OnChange", [](TPageControl& c) -> NotifyEvent& { return c.OnChange; })
          .Event("OnChanging", [](TPageControl& c) -> TabChangingEvent& { return c.OnChanging; })
          .Build();
  return info;
}

namespace {
const ClassRegistration registration(TPageControl::StaticClassInfo());
}  // namespace

TPageControl::TPageControl(Component* owner) : WinControl(owner) {
  SetBounds(0, 0, 289, 193);
  // As a tab stop the control can hold the focus and answer the arrow keys.
  SetTabStop(true);
}

TPageControl::~TPageControl() {
  // The sheets are destroyed after this object has stopped being a page control.
  active_ = nullptr;
}

int TPageControl::PageCount() const {
  int count = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    // Only sheets count; other child controls are not pages.
    if (dynamic_cast<TTabSheet*>(Controls(i))) ++count;
  }
  return count;
}

// Indices count sheets only, so index 1 is the second sheet even when another control lies between
// the two.
TTabSheet* TPageControl::Pages(int index) const {
  int seen = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(Controls(i))) {
      if (seen++ == index) return sheet;
    }
  }
  // A negative index also ends here, because seen never equals it.
  throw ComponentError("page index " + std::to_string(index) + " out of range");
}

int TPageControl::IndexOfPage(const TTabSheet* sheet) const {
  if (!sheet) return -1;
  int seen = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* page = dynamic_cast<TTabSheet*>(Controls(i))) {
      if (page == sheet) return seen;
      ++seen;
    }
  }
  return -1;
}

void TPageControl::SetActivePage(TTabSheet* sheet) {
  // A null sheet is allowed and leaves no page active.
  if (sheet && sheet->PageControl() != this) return;
  // Choosing the active page again changes nothing and does not repaint.
  if (sheet == active_) return;
  TTabSheet* old_page = active_;
  active_ = sheet;
  ShowActivePage(old_page);
}

void TPageControl::SetActivePageIndex(int index) {
  // The sheets may not exist yet, so only the index is kept. The pending name is forgotten, so
  // whichever of the two properties is read last wins.
  if (IsLoading()) {
    pending_active_index_ = index;
    pending_active_name_.clear();
    return;
  }
  // Any out-of-range index, -1 included, clears the active page.
  SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

std::string TPageControl::ActivePageName() const {
  // While loading, the pending name is reported, so reading the property back gives what was set.
  if (IsLoading() && !pending_active_name_.empty()) return pending_active_name_;
  return active_ ? active_->Name() : std::string();
}

void TPageControl::SetActivePageName(std::string name) {
  if (IsLoading()) {
    pending_active_name_ = std::move(name);
    pending_active_index_ = -1;
    return;
  }
  if (name.empty()) {
    SetActivePage(nullptr);
    return;
  }
  for (int i = 0; i < PageCount(); ++i) {
    if (SameName(Pages(i)->Name(), name)) {
      SetActivePage(Pages(i));
      return;
    }
  }
  // An unknown name leaves the active page as it was.
  throw PropertyError("'" + name + "' is not a page of " + Name());
}

void TPageControl::ShowActivePage(TTabSheet* old_page) {
  // The focus must not stay on a control that is about to be hidden.
  if (Form* form = ParentForm(); form && old_page) {
    if (WinControl* focused = form->ActiveControl(); focused && old_page->Contains(focused)) {
      if (CanFocus()) {
        SetFocus();
      } else {
        form->SetActiveControl(nullptr);
      }
    }
  }
  if (active_) {
    // The page is sized to the display area before it is shown.
    active_->SetBounds(DisplayRect().left, DisplayRect().top, DisplayRect().Width(),
                       DisplayRect().Height());
    active_->SetVisible(true);
  }
  if (old_page && old_page != active_) old_page->SetVisible(false);
  Invalidate();
}

bool TPageControl::SelectPageByUser(int index) {
  // Out-of-range indices and the page already active fire no events and return false.
  if (index < 0 || index >= PageCount() || index == ActivePageIndex()) return false;
  bool allow = true;
  // A handler clears allow to veto the switch.
  OnChanging(this, allow);
  if (!allow) return false;
  SetActivePageIndex(index);
  OnChange(this);
  return true;
}

void TPageControl::SelectNextPage(bool forward) {
  const int count = PageCount();
  if (count < 2) return;
  // With no active page the count starts at 0. Adding count - 1 steps back without going negative:
  // 3 pages with current 0 going back give (0 + 2) % 3 = 2, the last page.
  const int current = std::max(ActivePageIndex(), 0);
  SelectPageByUser((current + (forward ? 1 : count - 1)) % count);
}

int TPageControl::TabHeight() const {
  // The tab row is one text line plus 6 pixels high.
  return MeasuringCanvas(GetFont().Description()).TextHeight("") + 6;
}

std::vector<int> TPageControl::TabWidths() const {
  Canvas& canvas = MeasuringCanvas(GetFont().Description());
  std::vector<int> widths;
  for (int i = 0; i < PageCount(); ++i) {
    const int text = canvas.TextWidth(StripAccelerator(Pages(i)->Caption()).text);
    // Example: a caption 20 wide gives 32, raised to the minimum 40; one 50 wide gives 62.
    widths.push_back(std::max(text + 2 * kTabPadding, kMinTabWidth));
  }
  return widths;
}

Rect TPageControl::TabRect(int index) const {
  const std::vector<int> widths = TabWidths();
  // An index with no tab gives an empty rectangle.
  if (index < 0 || index >= int(widths.size())) return {};
  int left = kTabRowLeft;
  for (int i = 0; i < index; ++i) left += widths[i];
  // Inactive tabs start 2 pixels down. With widths {40, 62}, tab 1 spans x 42–104. Active, it
  // spans 40–106 from row 0 and ends one row past TabHeight so it overlaps the body.
  const Rect tab{left, kActiveGrowth, left + widths[index], TabHeight()};
  if (index != ActivePageIndex()) return tab;
  return {tab.left - kActiveGrowth, 0, tab.right + kActiveGrowth, tab.bottom + 1};
}

Rect TPageControl::DisplayRect() const {
  const int top = TabHeight() + kPageMargin;
  // The max calls keep the rectangle empty rather than inverted on a control smaller than its
  // margins. With height 20 and a tab height of 19, top is 23 and bottom is max(23, 16) = 23.
  return {kPageMargin, top, std::max(kPageMargin, Width() - kPageMargin),
          std::max(top, Height() - kPageMargin)};
}

int TPageControl::TabAt(Point p) const {
  // The active tab overlaps its neighbours, so it is asked first.
  const int active = ActivePageIndex();
  if (active >= 0 && TabRect(active).Contains(p)) return active;
  for (int i = 0; i < PageCount(); ++i) {
    if (TabRect(i).Contains(p)) return i;
  }
  return -1;
}

void TPageControl::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::mbLeft) {
    const int tab = TabAt({x, y});
    if (tab >= 0) {
      // The focus moves to the page control before the switch, so the switch has no focus to move
      // off the old page.
      SetFocus();
      SelectPageByUser(tab);
    }
  }
  // The base class still sees every press, on a tab or not.
  WinControl::MouseDown(button, shift, x, y);
}

void TPageControl::KeyDown(int& key, ShiftState shift) {
  // The base class sees the key first; if it clears the key, no case below matches.
  WinControl::KeyDown(key, shift);
  const int index = ActivePageIndex();
  if (shift & ssCtrl) {
    // Ctrl+Tab while the page control itself has the focus (inside a page the form's key
    // routing does it).
    if (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR) {
      // PageUp goes back, PageDown forward, and Tab forward unless Shift is held.
      SelectNextPage(key == VK_PRIOR ? false : key == VK_NEXT || !(shift & ssShift));
      key = 0;
    }
    // Any other Ctrl combination, arrows included, is left to others.
    return;
  }
  switch (key) {
    case VK_LEFT:
    case VK_UP:
      // Arrow keys do not wrap, unlike Ctrl+Tab, and are consumed even at the first or last page.
      // With no active page (index -1), Right selects page 0.
      if (index > 0) SelectPageByUser(index - 1);
      key = 0;
      break;
    case VK_RIGHT:
    case VK_DOWN:
      if (index + 1 < PageCount()) SelectPageByUser(index + 1);
      key = 0;
      break;
    case VK_HOME:
      // With no pages, Home and End ask for indices 0 and -1, which SelectPageByUser refuses.
      SelectPageByUser(0);
      key = 0;
      break;
    case VK_END:
      SelectPageByUser(PageCount() - 1);
      key = 0;
      break;
    default:
      break;
  }
}

void TPageControl::DoEnter() {
  WinControl::DoEnter();
  // Repaints so the focus rectangle on the active tab appears or goes.
  Invalidate();
}

void TPageControl::DoExit() {
  WinControl::DoExit();
  Invalidate();
}

void TPageControl::Loaded() {
  WinControl::Loaded();
  // The name is taken out first so ActivePageName stops reporting it. A name that matches no page
  // throws from here.
  std::string pending = std::move(pending_active_name_);
  pending_active_name_.clear();
  if (!pending.empty()) SetActivePageName(pending);
  // The setters clear each other's pending value, so at most one of these two applies.
  if (pending_active_index_ >= 0) SetActivePageIndex(std::exchange(pending_active_index_, -1));
  if (!active_ && PageCount() > 0) SetActivePage(Pages(0));
  // A description may have made a page visible; only the active one shows.
  for (int i = 0; i < PageCount(); ++i) Pages(i)->SetVisible(Pages(i) == active_);
  // Every page is sized, hidden ones too, so a later switch shows a page already in place.
  LayoutPages();
  if (Form* form = ParentForm()) InstallFormKeys(*form);
}

void TPageControl::PageInserted(TTabSheet& sheet) {
  // A new sheet is visible only if it is already the active one.
  sheet.SetVisible(&sheet == active_);
  const Rect r = DisplayRect();
  sheet.SetBounds(r.left, r.top, r.Width(), r.Height());
  // During loading, activation and key routing wait for Loaded.
  if (IsLoading()) return;
  // The first sheet inserted into an empty control becomes active.
  if (!active_) SetActivePage(&sheet);
  if (Form* form = ParentForm()) InstallFormKeys(*form);
  Invalidate();
}

void TPageControl::PageRemoved(TTabSheet& sheet) {
  if (&sheet == active_) {
    // Clearing active_ first makes SetActivePage see a change and gives ShowActivePage no old page
    // to hide or take the focus from.
    active_ = nullptr;
    // The first remaining page takes over, as long as the page control is not going away.
    if (!IsDestroying()) {
      for (int i = 0; i < PageCount(); ++i) {
        // The removed sheet is skipped in case it is still among the children.
        if (Pages(i) != &sheet) {
          SetActivePage(Pages(i));
          break;
        }
      }
    }
  }
  Invalidate();
}

void TPageControl::LayoutPages() {
  const Rect r = DisplayRect();
  for (int i = 0; i < PageCount(); ++i) Pages(i)->SetBounds(r.left, r.top, r.Width(), r.Height());
}

void TPageControl::Resized() {
  WinControl::Resized();
  // A new size moves the display area, so every page is resized.
  LayoutPages();
}

void TPageControl::FontChanged() {
  WinControl::FontChanged();
  // The font sets the tab height, which moves the top of the display area.
  LayoutPages();
}

void TPageControl::Paint(Canvas& canvas) {
  WinControl::Paint(canvas);
  const int tab_height = TabHeight();
  // The body: a two-pixel raised frame below the tabs.
  Rect body{0, tab_height, Width(), Height()};
  body = Frame3D(canvas, body, kColorBtnHighlight, kColor3DDkShadow, 1);
  Frame3D(canvas, body, kColor3DLight, kColorBtnShadow, 1);

  const bool enabled = IsEnabledInTree();
  const int active = ActivePageIndex();
  TextBoxStyle style;
  style.align = taCenter;
  style.layout = tlCenter;
  style.enabled = enabled;
  for (int i = 0; i < PageCount(); ++i) {
    if (i == active) continue;
    const Rect tab = TabRect(i);
    DrawTab(canvas, tab);
    // The caption box starts one row down, below the tab's highlight line.
    DrawCaption(canvas, {tab.left, tab.top + 1, tab.right, tab.bottom}, Pages(i)->Caption(), style);
  }
  if (active < 0) return;
  // The active tab is drawn last, over its neighbours' edges and the body's top edge.
  const Rect tab = TabRect(active);
  // TabRect already ends one row past TabHeight. One more row lets the face cover both rows of the
  // body's top frame, so the active tab joins its page.
  DrawTab(canvas, {tab.left, tab.top, tab.right, tab.bottom + 1});
  const Rect text_box{tab.left, tab.top, tab.right, tab.bottom - 2};
  DrawCaption(canvas, text_box, Pages(active)->Caption(), style);
  if (Focused()) {
    // The text is measured unwrapped and centred the same way DrawCaption centres it. The focus
    // rectangle then goes 3 pixels either side and 1 above and below, kept inside the tab's edges.
    const Size text = MeasureCaption(canvas, Pages(active)->Caption(), 0, style);
    const int x = text_box.left + (text_box.Width() - text.width) / 2;
    const int y = text_box.top + (text_box.Height() - text.height) / 2;
    DrawFocusRect(canvas, Intersect({x - 3, y - 1, x + text.width + 3, y + text.height + 1},
                                    Rect{tab.left + 2, tab.top + 2, tab.right - 2, tab.bottom}));
  }
}

void TPageControl::DescribeAccessible(AccessibleInfo& info) const {
  info.role = AccessibleRole::kPageTabList;
}

}  // namespace stavik
