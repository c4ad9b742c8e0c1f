#pragma once
// A page control: a row of tabs above a bevelled body that shows one page (TTabSheet) at a
// time. The pages are the sheets among its children, in child order; only the active page is
// visible. The user switches pages by clicking a tab, with the arrow keys while the page
// control has the focus, and with Ctrl+Tab / Ctrl+Shift+Tab (also Ctrl+PageDown / PageUp);
// each switch by the user asks OnChanging and then fires OnChange. Switching in code
// (SetActivePage, SetActivePageIndex) fires neither.
//
// When a page control ends up without an active page while it has pages (after loading, or
// when the active page goes away), the first page becomes active.

#include <string>
#include <vector>

#include "platform/ui/win_control.h"

namespace stavik {

class TTabSheet;

// Sender, AllowChange (clear it to keep the current page).
using TabChangingEvent = Event<Persistent*, bool&>;

class TPageControl : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TPageControl(Component* owner = nullptr);
  ~TPageControl() override;

  int PageCount() const;
  // Throws ComponentError for an index outside 0 .. PageCount() - 1.
  TTabSheet* Pages(int index) const;
  int IndexOfPage(const TTabSheet* sheet) const;

  TTabSheet* ActivePage() const { return active_; }
  // A sheet of another control is ignored.
  void SetActivePage(TTabSheet* sheet);
  // -1 when there is no active page. Out-of-range indices leave no page active.
  int ActivePageIndex() const { return IndexOfPage(active_); }
  void SetActivePageIndex(int index);
  // The index of the selected tab; every page has a tab, so it equals ActivePageIndex.
  int TabIndex() const { return ActivePageIndex(); }
  void SetTabIndex(int index) { SetActivePageIndex(index); }

  // The published ActivePage: the name of the active sheet. While a description is read the
  // sheet may not exist yet, so the name is kept and resolved once loading completes.
  std::string ActivePageName() const;
  void SetActivePageName(std::string name);

  // Switches as the user does: asks OnChanging, switches, fires OnChange. Returns whether
  // the page changed.
  bool SelectPageByUser(int index);
  // The next (or previous) page, wrapping around, as Ctrl+Tab does.
  void SelectNextPage(bool forward);

  // Geometry, in control coordinates: the height of the tab row, the rectangle of tab
  // `index` (the active tab is drawn 2 pixels larger on each side and up) and the area the
  // pages fill.
  int TabHeight() const;
  Rect TabRect(int index) const;
  Rect DisplayRect() const;
  // The tab under `p`, or -1.
  int TabAt(Point p) const;

  TabChangingEvent OnChanging;
  NotifyEvent OnChange;

  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void KeyDown(int& key, ShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;
  void Loaded() override;

  // Called by TTabSheet.
  void PageInserted(TTabSheet& sheet);
  void PageRemoved(TTabSheet& sheet);
  void PageCaptionChanged() { Invalidate(); }

 protected:
  void Paint(Canvas& canvas) override;
  void DescribeAccessible(AccessibleInfo& info) const override;
  void Resized() override;
  void FontChanged() override;

 private:
  void ShowActivePage(TTabSheet* old_page);
  void LayoutPages();
  std::vector<int> TabWidths() const;

  TTabSheet* active_ = nullptr;
  // ActivePage / ActivePageIndex read from a description before the sheets exist.
  std::string pending_active_name_;
  int pending_active_index_ = -1;
};

}  // namespace stavik
