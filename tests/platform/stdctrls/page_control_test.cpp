// Page controls: switching by mouse and keyboard with OnChanging/OnChange, only the active
// page visible, the classic tab look, and pages that come and go.

#include "platform/core/errors.h"
#include "platform/gfx/canvas.h"
#include "std_fixture.h"

namespace stavik::testing {
namespace {

class PageControlTest : public StdTest {
 protected:
  PageControlTest() : form(MakeForm(300, 200)), pages(Add<TPageControl>(form, 0, 0, 300, 180)) {
    for (const char* caption : {"Normal", "Chi-Square", "Student's t"}) {
      auto* sheet = new TTabSheet(&form);
      sheet->SetCaption(caption);
      sheet->SetPageControl(&pages);
      sheets.push_back(sheet);
    }
    pages.OnChange = [this](Persistent*) { changes.push_back(pages.ActivePageIndex()); };
    form.Show();
  }

  Point TabCentre(int index) {
    const Rect r = pages.TabRect(index);
    return At(pages, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  void ExpectOnlyVisible(int index) {
    for (int i = 0; i < int(sheets.size()); ++i) EXPECT_EQ(sheets[i]->Visible(), i == index) << i;
  }

  Form& form;
  TPageControl& pages;
  std::vector<TTabSheet*> sheets;
  std::vector<int> changes;
};

TEST_F(PageControlTest, FirstPageIsActiveAndPagesFillTheBody) {
  EXPECT_EQ(pages.PageCount(), 3);
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_EQ(pages.TabIndex(), 0);
  ExpectOnlyVisible(0);
  const Rect body = pages.DisplayRect();
  EXPECT_EQ(sheets[2]->BoundsRect(), body);
  EXPECT_EQ(body.left, 4);
  EXPECT_EQ(body.right, 296);
  EXPECT_EQ(body.bottom, 176);
  EXPECT_GT(body.top, pages.TabHeight());
}

TEST_F(PageControlTest, ClickingATabSwitchesAndFiresOnChangeOnce) {
  driver.Click(form, TabCentre(2));
  EXPECT_EQ(pages.ActivePageIndex(), 2);
  EXPECT_EQ(pages.ActivePage(), sheets[2]);
  ExpectOnlyVisible(2);
  EXPECT_TRUE(pages.Focused());
  driver.Click(form, TabCentre(2));         // the active tab again: no change
  driver.Click(form, At(pages, 150, 100));  // the body: no change either
  EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(PageControlTest, ChangingInCodeFiresNothingAndOnChangingCanRefuse) {
  pages.SetActivePageIndex(1);
  pages.SetActivePage(sheets[2]);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(pages.ActivePageIndex(), 2);
  pages.SetActivePageIndex(7);  // out of range: no page
  EXPECT_EQ(pages.ActivePageIndex(), -1);
  ExpectOnlyVisible(-1);
  pages.SetActivePageIndex(0);

  bool allow = false;
  pages.OnChanging = [&](Persistent*, bool& allow_change) { allow_change = allow; };
  driver.Click(form, TabCentre(1));
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  allow = true;
  driver.Click(form, TabCentre(1));
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(PageControlTest, ArrowKeysMoveWhileFocusedAndStopAtTheEnds) {
  pages.SetFocus();
  driver.PressKey(form, VK_RIGHT);
  driver.PressKey(form, VK_RIGHT);
  driver.PressKey(form, VK_RIGHT);  // already last
  EXPECT_EQ(pages.ActivePageIndex(), 2);
  driver.PressKey(form, VK_LEFT);
  driver.PressKey(form, VK_HOME);
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0}));
  driver.PressKey(form, VK_TAB, ssCtrl);
  EXPECT_EQ(pages.ActivePageIndex(), 1);
}

TEST_F(PageControlTest, CtrlTabFromInsideAPageSwitchesAndWraps) {
  auto& button = Add<TButton>(*sheets[0], 10, 10, 60, 24);
  button.SetFocus();  // the pages installed the form's key routing when they were added
  ASSERT_TRUE(button.Focused());
  driver.PressKey(form, VK_TAB, ssCtrl);
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  // The focused button went out of sight with its page; the focus moved to the tabs.
  EXPECT_TRUE(pages.Focused());
  driver.PressKey(form, VK_TAB, ssCtrl | ssShift);
  driver.PressKey(form, VK_TAB, ssCtrl | ssShift);
  EXPECT_EQ(pages.ActivePageIndex(), 2);
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 2}));
}

TEST_F(PageControlTest, ActiveTabStandsOutAndMergesWithTheBody) {
  pages.SetActivePageIndex(1);
  Render(form);
  const Rect active = pages.TabRect(1);
  const Rect inactive = pages.TabRect(0);
  const int mid_active = (active.left + active.right) / 2;
  const int mid_inactive = (inactive.left + inactive.right) / 2;
  EXPECT_EQ(active.top, 0);
  EXPECT_EQ(inactive.top, 2);
  EXPECT_EQ(PixelOf(pages, mid_active, 0), Highlight());  // the active tab's top edge
  EXPECT_EQ(PixelOf(pages, mid_inactive, 0), Face());     // above an inactive tab: nothing
  EXPECT_EQ(PixelOf(pages, mid_inactive, 2), Highlight());
  // Below an inactive tab the body's top edge runs on; below the active one it is open.
  const int body_top = pages.TabHeight();
  EXPECT_EQ(PixelOf(pages, mid_inactive, body_top), Highlight());
  EXPECT_EQ(PixelOf(pages, mid_active, body_top), Face());
  EXPECT_EQ(PixelOf(pages, active.left, body_top), Highlight());  // its left edge goes on down
  EXPECT_EQ(PixelOf(pages, active.right - 1, 5), DarkShadow());
}

TEST_F(PageControlTest, RemovingTheActivePageHandsOverToTheFirstRemaining) {
  pages.SetActivePageIndex(0);
  delete sheets[0];
  EXPECT_EQ(pages.PageCount(), 2);
  EXPECT_EQ(pages.ActivePage(), sheets[1]);
  EXPECT_TRUE(sheets[1]->Visible());
  EXPECT_FALSE(sheets[2]->Visible());
  sheets[2]->SetPageControl(nullptr);
  EXPECT_EQ(pages.PageCount(), 1);
  delete sheets[2];
  delete sheets[1];
  EXPECT_EQ(pages.ActivePage(), nullptr);
  EXPECT_EQ(pages.ActivePageIndex(), -1);
  Render(form);  // paints without pages
  sheets.clear();
}

TEST_F(PageControlTest, UnknownActivePageNameIsAnError) {
  EXPECT_THROW(pages.SetActivePageName("Nowhere"), PropertyError);
  sheets[2]->SetName("Third");
  pages.SetActivePageName("third");
  EXPECT_EQ(pages.ActivePageIndex(), 2);
  EXPECT_EQ(pages.ActivePageName(), "Third");
  EXPECT_THROW(pages.Pages(3), ComponentError);
}

}  // namespace
}  // namespace stavik::testing
