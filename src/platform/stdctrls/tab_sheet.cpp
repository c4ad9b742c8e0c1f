/*
 * Keeps a tab sheet and its page control in step. The page control is simply the sheet's parent
 * when that parent is a TPageControl. SetPageControl and SetParentComponent tell the old page
 * control PageRemoved before the sheet leaves, and the new one PageInserted after the parent is
 * set. The destructor and caption changes also report to the page control. The accessible
 * description and action are read from the page control's active page and page index.
 */
#include "platform/stdctrls/tab_sheet.h"

#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"
#include "platform/stdctrls/page_control.h"
#include "platform/stdctrls/text_layout.h"

namespace stavik {

const ClassInfo& TTabSheet::StaticClassInfo() {
  static const ClassInfo info = ClassBuilder<TTabSheet>("TTabSheet", WinControl::StaticClassInfo())
                                    .Creatable()
                                    .String("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption)
                                    .Build();
  return info;
}

namespace {
// A static object, so the class is registered while the program's static objects are initialised.
const ClassRegistration registration(TTabSheet::StaticClassInfo());
}  // namespace

TTabSheet::TTabSheet(Component* owner) : WinControl(owner) {
  SetVisible(false);
}

TTabSheet::~TTabSheet() {
  // While the page control itself is being destroyed it is no TPageControl any more, and
  // PageControl() gives nullptr: nothing to tell it then.
  if (TPageControl* pages = PageControl()) pages->PageRemoved(*this);
}

TPageControl* TTabSheet::PageControl() const {
  return dynamic_cast<TPageControl*>(Parent());
}

void TTabSheet::SetPageControl(TPageControl* page_control) {
  // Setting the current page control again does nothing, so the sheet keeps its position. nullptr
  // falls through and clears the parent.
  if (page_control == PageControl() && page_control) return;
  if (TPageControl* old = PageControl()) {
    old->PageRemoved(*this);
  }
  SetParent(page_control);
  if (page_control) page_control->PageInserted(*this);
}

int TTabSheet::PageIndex() const {
  const TPageControl* pages = PageControl();
  return pages ? pages->IndexOfPage(this) : -1;
}

void TTabSheet::SetParentComponent(Component* parent) {
  if (auto* pages = dynamic_cast<TPageControl*>(parent)) {
    SetPageControl(pages);
    return;
  }
  // For any other parent, leave the old page control first so it stops listing the sheet, then
  // reparent as usual.
  if (TPageControl* old = PageControl()) old->PageRemoved(*this);
  WinControl::SetParentComponent(parent);
}

void TTabSheet::CaptionChanged() {
  if (TPageControl* pages = PageControl()) pages->PageCaptionChanged();
}

void TTabSheet::DescribeAccessible(AccessibleInfo& info) const {
  info.role = AccessibleRole::kPageTab;
  info.name = StripAccelerator(Caption()).text;
  info.selectable = true;
  const TPageControl* pages = PageControl();
  info.selected = pages && pages->ActivePage() == this;
  info.has_action = true;
}

bool TTabSheet::DoAccessibleAction() {
  TPageControl* pages = PageControl();
  // Selects the tab as a user click would, but only while the page control is enabled in its tree.
  if (!pages || !pages->IsEnabledInTree()) return false;
  pages->SelectPageByUser(PageIndex());
  return true;
}

}  // namespace stavik
