#pragma once
// One page of a page control: a windowed container whose Caption is its tab's text. The page
// control places it and shows it only while it is the active page.

#include "platform/ui/win_control.h"

namespace stavik {

class TPageControl;

class TTabSheet : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TTabSheet(Component* owner = nullptr);
  ~TTabSheet() override;

  // The page control holding the sheet (its parent), or nullptr.
  TPageControl* PageControl() const;
  // Moves the sheet into `page_control` as its last page (nullptr: out of any).
  void SetPageControl(TPageControl* page_control);
  // The position among the page control's pages, or -1.
  int PageIndex() const;

  void SetParentComponent(Component* parent) override;

  bool DoAccessibleAction() override;

 protected:
  // A page tab named by its caption, selected while it is the active page.
  void DescribeAccessible(AccessibleInfo& info) const override;
  void CaptionChanged() override;
};

}  // namespace stavik
