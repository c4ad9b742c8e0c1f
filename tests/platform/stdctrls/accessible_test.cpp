// What the standard controls tell a screen reader, and how a field without a caption of its own
// finds the caption that names it.

#include "platform/ui/accessible.h"

#include <algorithm>
#include <string>
#include <vector>

#include "std_fixture.h"

namespace stavik::testing {
namespace {

// An entry field of the kind the numeric controls are: it shows no name of its own.
class Field : public WinControl {
 public:
  using WinControl::WinControl;

 protected:
  void DescribeAccessible(AccessibleInfo& info) const override {
    info.role = AccessibleRole::kEntry;
    info.text.push_back('5');  // GCC 12 at -O3 misreads the assignment of a literal
  }
};

using AccessibleTest = StdTest;

std::string NameIn(const std::vector<Control*>& siblings, const Control& control) {
  for (const auto& [c, info] : DescribeSiblings(siblings))
    if (c == &control) return info.name;
  return "(not described)";
}

TEST_F(AccessibleTest, AFieldTakesTheCaptionRightAboveItOrLeftOfIt) {
  Form& form = MakeForm(400, 200);
  // Two captions side by side over two fields, the first wide enough to reach over the second
  // field as well: each field takes the one whose left edge is nearest its own.
  auto& first_caption = Add<TLabel>(form, 8, 10, 0, 0);
  first_caption.SetAutoSize(false);
  first_caption.SetBounds(8, 10, 150, 16);
  first_caption.SetCaption("&deg. of freedom");
  auto& second_caption = Add<TLabel>(form, 112, 10, 0, 0);
  second_caption.SetCaption("statistic");
  auto& first = Add<Field>(form, 8, 28, 69, 21);
  auto& second = Add<Field>(form, 112, 28, 67, 21);
  // A caption on the same row, left of its field.
  auto& row_caption = Add<TLabel>(form, 8, 80, 0, 0);
  row_caption.SetCaption("level");
  auto& row = Add<Field>(form, row_caption.Left() + row_caption.Width() + 4, 78, 60, 21);
  // Too far below any caption: no name rather than a wrong one.
  auto& lone = Add<Field>(form, 250, 160, 60, 21);
  const std::vector<Control*> all = {
      &first_caption, &second_caption, &first, &second, &row_caption, &row, &lone};

  EXPECT_EQ(NameIn(all, first), "deg. of freedom");
  EXPECT_EQ(NameIn(all, second), "statistic");
  EXPECT_EQ(NameIn(all, row), "level");
  EXPECT_EQ(NameIn(all, lone), "");

  // A hidden caption names nothing; a name set on the field wins over any caption.
  second_caption.Hide();
  EXPECT_EQ(NameIn(all, second), "deg. of freedom");
  first.SetAccessibleName("deg. of freedom (probability)");
  EXPECT_EQ(NameIn(all, first), "deg. of freedom (probability)");
  // Captions are named by their own text.
  EXPECT_EQ(NameIn(all, first_caption), "deg. of freedom");
}

TEST_F(AccessibleTest, StandardControlsDescribeRoleAndState) {
  Form& form = MakeForm(400, 200);
  auto& pages = Add<TPageControl>(form, 0, 0, 300, 150);
  auto* one = new TTabSheet(&form);
  one->SetPageControl(&pages);
  one->SetCaption("&Normal");
  auto* two = new TTabSheet(&form);
  two->SetPageControl(&pages);
  two->SetCaption("Chi-Square");
  pages.SetActivePage(one);
  auto& a = Add<TRadioButton>(*one, 10, 10, 100, 17);
  a.SetCaption("one sided");
  auto& b = Add<TRadioButton>(*one, 10, 30, 100, 17);
  b.SetCaption("two sided");
  a.SetChecked(true);
  auto& exit = Add<TSpeedButton>(form, 310, 10, 80, 25);
  exit.SetCaption("Exit");
  int clicks = 0;
  exit.OnClick = [&](Persistent*) { ++clicks; };

  EXPECT_EQ(pages.GetAccessibleInfo().role, AccessibleRole::kPageTabList);
  const AccessibleInfo tab = one->GetAccessibleInfo();
  EXPECT_EQ(tab.role, AccessibleRole::kPageTab);
  EXPECT_EQ(tab.name, "Normal");
  EXPECT_TRUE(tab.selected);
  EXPECT_FALSE(two->GetAccessibleInfo().selected);
  EXPECT_TRUE(a.GetAccessibleInfo().checked);
  EXPECT_FALSE(b.GetAccessibleInfo().checked);
  EXPECT_EQ(exit.GetAccessibleInfo().role, AccessibleRole::kPushButton);
  EXPECT_EQ(form.GetAccessibleInfo().role, AccessibleRole::kFrame);

  // The actions a reader asks for: checking, pressing, selecting a page.
  form.Show();
  EXPECT_TRUE(b.DoAccessibleAction());
  EXPECT_TRUE(b.GetAccessibleInfo().checked);
  EXPECT_FALSE(a.GetAccessibleInfo().checked);
  EXPECT_TRUE(exit.DoAccessibleAction());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(two->DoAccessibleAction());
  EXPECT_EQ(pages.ActivePage(), two);
  exit.SetEnabled(false);
  EXPECT_FALSE(exit.DoAccessibleAction());
  EXPECT_EQ(clicks, 1);

  // A label that answers a click is a link (and names no field); a plain one has no action.
  auto& link = Add<TLabel>(form, 310, 60, 0, 0);
  link.SetCaption("home page");
  EXPECT_EQ(link.GetAccessibleInfo().role, AccessibleRole::kLabel);
  EXPECT_TRUE(link.GetAccessibleInfo().caption);
  EXPECT_FALSE(link.DoAccessibleAction());
  link.OnClick = [&](Persistent*) { ++clicks; };
  EXPECT_EQ(link.GetAccessibleInfo().role, AccessibleRole::kLink);
  EXPECT_FALSE(link.GetAccessibleInfo().caption);
  EXPECT_TRUE(link.DoAccessibleAction());
  EXPECT_EQ(clicks, 2);

  // A second form is a dialog.
  app.SetMainForm(&form);
  Form& about = MakeForm();
  EXPECT_EQ(about.GetAccessibleInfo().role, AccessibleRole::kDialog);
}

}  // namespace
}  // namespace stavik::testing
