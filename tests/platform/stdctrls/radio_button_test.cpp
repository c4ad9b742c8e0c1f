// Radio buttons: one checked per parent, OnClick, mouse and keyboard, the mark and the focus.

#include "platform/gfx/canvas.h"
#include "std_fixture.h"

namespace stavik::testing {
namespace {

class RadioButtonTest : public StdTest {
 protected:
  RadioButtonTest() : form(MakeForm(300, 120)) {
    for (int i = 0; i < 3; ++i) {
      auto& radio = Add<TRadioButton>(form, 10, 10 + 24 * i, 120, 17);
      radio.SetCaption("Choice " + std::to_string(i));
      radio.OnClick = [this, i](Persistent*) { clicks.push_back(i); };
      radios.push_back(&radio);
    }
    form.Show();
  }

  std::vector<bool> States() const {
    std::vector<bool> states;
    for (TRadioButton* r : radios) states.push_back(r->Checked());
    return states;
  }

  Form& form;
  std::vector<TRadioButton*> radios;
  std::vector<int> clicks;
};

TEST_F(RadioButtonTest, CheckingOneClearsItsSiblingsAndFiresOnClickOnlyOnChange) {
  radios[1]->SetChecked(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  radios[2]->SetChecked(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  radios[2]->SetChecked(true);   // no change, no click
  radios[2]->SetChecked(false);  // unchecking in code leaves none checked and fires nothing
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
  // Only the checked button is a Tab stop.
  radios[0]->SetChecked(true);
  EXPECT_TRUE(radios[0]->TabStop());
  EXPECT_FALSE(radios[2]->TabStop());
}

TEST_F(RadioButtonTest, ButtonsOfAnotherParentAreAnotherGroup) {
  auto& panel = Add<TPanel>(form, 150, 0, 140, 100);
  auto& other = Add<TRadioButton>(panel, 5, 5, 100, 17);
  radios[0]->SetChecked(true);
  other.SetChecked(true);
  EXPECT_TRUE(radios[0]->Checked());
  EXPECT_TRUE(other.Checked());
}

TEST_F(RadioButtonTest, MouseClickChecksAndFocuses) {
  driver.Click(form, At(*radios[2], 30, 8));
  EXPECT_TRUE(radios[2]->Checked());
  EXPECT_TRUE(radios[2]->Focused());
  driver.Click(form, At(*radios[2], 30, 8));  // already checked
  // Pressing and then leaving the button before releasing does not check it.
  driver.MouseDown(form, At(*radios[0], 5, 8));
  driver.MouseMove(form, At(*radios[0], 200, 8), ssLeft);
  driver.MouseUp(form, At(*radios[0], 200, 8));
  EXPECT_FALSE(radios[0]->Checked());
  EXPECT_EQ(clicks, (std::vector<int>{2}));
}

TEST_F(RadioButtonTest, SpaceChecksAndArrowsMoveThroughTheGroup) {
  radios[0]->SetFocus();
  driver.PressKey(form, VK_SPACE);
  EXPECT_TRUE(radios[0]->Checked());
  driver.PressKey(form, VK_DOWN);
  EXPECT_TRUE(radios[1]->Focused());
  EXPECT_TRUE(radios[1]->Checked());
  radios[2]->SetEnabled(false);
  driver.PressKey(form, VK_DOWN);  // skips the disabled one and wraps around
  EXPECT_TRUE(radios[0]->Checked());
  driver.PressKey(form, VK_UP);
  EXPECT_TRUE(radios[1]->Checked());
  EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(RadioButtonTest, DotFocusRectangleAndDisabledLook) {
  radios[0]->SetChecked(true);
  radios[0]->SetFocus();
  Render(form);
  const Rect mark = radios[0]->MarkRect();
  const Point centre{mark.left + 6, mark.top + 6};
  EXPECT_EQ(PixelOf(*radios[0], centre.x, centre.y), kColorBlack);            // the dot
  EXPECT_EQ(PixelOf(*radios[1], centre.x, centre.y), kColorWhite);            // empty mark
  EXPECT_EQ(PixelOf(*radios[0], mark.left + 5, mark.top), Shadow());          // outer arc above
  EXPECT_EQ(PixelOf(*radios[0], mark.left + 5, mark.top + 11), Highlight());  // and below
  // The focused button has dotted ink around its caption, the others none.
  const Rect text = radios[0]->CaptionRect();
  auto frame_inverted = [&](TRadioButton& r) {
    int changed = 0;
    for (int x = text.left - 1; x < text.right + 1; ++x) {
      changed += PixelOf(r, x, text.top) != Face() ? 1 : 0;
    }
    return changed;
  };
  EXPECT_GT(frame_inverted(*radios[0]), text.Width() / 3);
  EXPECT_EQ(frame_inverted(*radios[1]), 0);

  radios[0]->SetEnabled(false);
  Render(form);
  EXPECT_EQ(PixelOf(*radios[0], centre.x, centre.y), Shadow());         // grey dot
  EXPECT_EQ(PixelOf(*radios[0], mark.left + 3, mark.top + 6), Face());  // grey inside
}

TEST_F(RadioButtonTest, LoadingKeepsTheLastCheckedAndFiresNothing) {
  Form& loaded = MakeForm();
  loaded.BeginLoading();
  auto* a = new TRadioButton(&loaded);
  auto* b = new TRadioButton(&loaded);
  for (TRadioButton* r : {a, b}) {
    r->BeginLoading();
    r->SetParent(&loaded);
    r->OnClick = [this](Persistent*) { clicks.push_back(99); };
    r->SetChecked(true);
  }
  loaded.EndLoading();
  a->EndLoading();
  b->EndLoading();
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace stavik::testing
