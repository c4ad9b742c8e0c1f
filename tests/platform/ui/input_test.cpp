// Mouse and keyboard dispatch: hit testing, click sequences, capture, hover, wheel, focus and
// Tab order.

#include "ui_fixture.h"

namespace stavik::testing {
namespace {

// Each test gets a shown 200 x 100 form. Probe controls append their events to log as "Name:event"
// lines, which the tests compare.
class InputTest : public UiTest {
 protected:
  void SetUp() override {
    form = &MakeForm(200, 100);
    form->Show();
  }
  Form* form = nullptr;
  Log log;
};

// Points are given in form coordinates, but the log holds the receiver's own. For example, (35,
// 25) minus the panel's origin (20, 10) is (15, 15), and minus the inner control's (10, 10) it is
// (5, 5).
TEST_F(InputTest, MouseGoesToTheDeepestVisibleControlInItsCoordinates) {
  auto& panel = Add<Probe>(*form, "Panel", {20, 10, 120, 90}, &log);
  auto& inner = Add<Probe>(panel, "Inner", {10, 10, 50, 40}, &log);
  // This control covers the whole panel; because it is hidden, it must take none of the hits
  // below.
  auto& hidden = Add<Probe>(panel, "Hidden", {0, 0, 100, 80}, &log);
  hidden.Hide();
  (void)inner;

  struct Case {
    Point at;
    std::string expected;
  } cases[] = {
      {{35, 25}, "Inner:down 5,5"},    // inside the inner control
      {{30, 10}, "Panel:down 10,0"},   // the panel's first row, beside the inner control
      {{60, 49}, "Inner:down 30,29"},  // the inner control's last pixel
      {{60, 50}, "Panel:down 40,40"},  // one below it: exclusive bottom edge
  };
  for (const Case& c : cases) {
    log.clear();
    driver.MouseDown(*form, c.at);
    driver.MouseUp(*form, c.at);
    ASSERT_FALSE(log.empty());
    // Only the first line, the press, is checked.
    EXPECT_EQ(log.front(), c.expected) << c.at.x << "," << c.at.y;
  }
}

TEST_F(InputTest, WindowedChildrenLieAboveGraphicOnesWhereverTheyWereAdded) {
  auto& windowed = Add<Probe>(*form, "Windowed", {0, 0, 50, 50}, &log);
  // The graphic control is added after the windowed probe and overlaps it, yet the click at (10,
  // 10) reaches the probe. log[3] is the probe's click, after enter, move and down.
  auto& graphic = Add<Swatch>(*form, "Graphic", {0, 0, 100, 100});
  int graphic_clicks = 0;
  graphic.OnClick = [&](Persistent*) { ++graphic_clicks; };
  driver.Click(*form, {10, 10});
  EXPECT_EQ(log.at(3), windowed.Name() + ":click");
  EXPECT_EQ(graphic_clicks, 0);
  // Outside the windowed probe, the graphic control gets the click.
  driver.Click(*form, {70, 70});
  EXPECT_EQ(graphic_clicks, 1);
}

TEST_F(InputTest, ClickAndDoubleClickArriveInTheClassicOrder) {
  Add<Probe>(*form, "P", {0, 0, 100, 100}, &log);
  // The second press is logged as down2 after dblclick, and only the first press/release pair
  // produces a click.
  driver.DoubleClick(*form, {3, 4});
  EXPECT_EQ(log, (Log{"P:enter", "P:move 3,4", "P:down 3,4", "P:click", "P:up 3,4", "P:dblclick",
                      "P:down2 3,4", "P:up 3,4"}));
}

TEST_F(InputTest, ThePressedControlKeepsTheMouseUntilRelease) {
  Add<Probe>(*form, "A", {0, 0, 50, 50}, &log);
  Add<Probe>(*form, "B", {100, 0, 150, 50}, &log);
  driver.MouseMove(*form, {10, 10});
  driver.MouseDown(*form, {10, 10});
  log.clear();
  driver.MouseMove(*form, {120, 10}, ssLeft);
  driver.MouseUp(*form, {120, 10});
  // B is entered, but A receives the move and the release; released outside A: no click.
  EXPECT_EQ(log, (Log{"A:leave", "B:enter", "A:move 120,10", "A:up 120,10"}));
}

TEST_F(InputTest, LeavingTheWindowLeavesTheControl) {
  Add<Probe>(*form, "P", {0, 0, 50, 50}, &log);
  driver.MouseMove(*form, {10, 10});
  // The pointer leaves the whole window, so the hovered control must be told and then forgotten.
  driver.MouseLeave(*form);
  EXPECT_EQ(log, (Log{"P:enter", "P:move 10,10", "P:leave"}));
  EXPECT_EQ(app.ControlUnderMouse(), nullptr);
}

TEST_F(InputTest, DisabledControlsGetNoInput) {
  auto& p = Add<Probe>(*form, "P", {0, 0, 50, 50}, &log);
  // Hover still reaches a disabled control, but no move, press or click does.
  p.SetEnabled(false);
  driver.Click(*form, {10, 10});
  EXPECT_EQ(log, (Log{"P:enter"}));
}

TEST_F(InputTest, TheWheelBubblesUpUntilAControlHandlesIt) {
  auto& outer = Add<Probe>(*form, "Outer", {0, 0, 100, 100}, &log);
  Add<Probe>(outer, "Inner", {0, 0, 50, 50}, &log);
  outer.handles_wheel = true;
  // One notch down is logged as -120. Inner does not handle it, so it passes to Outer, which does,
  // and it stops there.
  driver.Wheel(*form, {10, 10}, -1);
  EXPECT_EQ(log, (Log{"Inner:wheel -120", "Outer:wheel -120"}));
}

TEST_F(InputTest, KeysGoToTheFocusedControlWithVirtualKeyCodes) {
  auto& a = Add<Probe>(*form, "A", {0, 0, 50, 20}, &log);
  Add<Probe>(*form, "B", {0, 30, 50, 50}, &log);
  a.SetFocus();
  EXPECT_TRUE(a.Focused());
  log.clear();
  // '$' is typed as Shift plus the '4' key (52), with Shift released last; '1' needs no Shift.
  driver.Type(*form, "1$");
  EXPECT_EQ(log, (Log{"A:keydown 49", "A:char 1", "A:keyup 49", "A:keydown 16+shift",
                      "A:keydown 52+shift", "A:char $", "A:keyup 52", "A:keyup 16"}));
}

TEST_F(InputTest, TabWalksTheTabOrderAndSkipsWhatCannotTakeTheFocus) {
  auto& a = Add<Probe>(*form, "A", {0, 0, 10, 10}, &log);
  auto& b = Add<Probe>(*form, "B", {0, 10, 10, 20}, &log);
  auto& c = Add<Probe>(*form, "C", {0, 20, 10, 30}, &log);
  auto& panel = Add<Probe>(*form, "Panel", {50, 0, 100, 50}, &log);
  auto& nested = Add<Probe>(panel, "Nested", {0, 0, 10, 10}, &log);
  // Panel itself is skipped, but its child Nested remains reachable; B is skipped because it is
  // disabled.
  panel.SetTabStop(false);
  b.SetEnabled(false);
  c.SetTabOrder(0);  // C, A, B, Panel(Nested)
  EXPECT_EQ(c.TabOrder(), 0);
  EXPECT_EQ(a.TabOrder(), 1);

  c.SetFocus();
  auto focused = [&] { return app.FocusedControl() ? app.FocusedControl()->Name() : "-"; };
  std::vector<std::string> forward;
  for (int i = 0; i < 3; ++i) {
    driver.PressKey(*form, VK_TAB);
    forward.push_back(focused());
  }
  // From C the focus goes to A, then past B and Panel to Nested, then wraps back to C.
  EXPECT_EQ(forward, (std::vector<std::string>{"A", "Nested", "C"}));
  // Shift+Tab steps back from C, wrapping round to Nested.
  driver.PressKey(*form, VK_TAB, ssShift);
  EXPECT_EQ(focused(), "Nested");
  (void)nested;
  // Tab itself never reached a control.
  for (const std::string& line : log) EXPECT_EQ(line.find("keydown 9"), std::string::npos);
  for (const std::string& line : log) EXPECT_EQ(line.find("char \t"), std::string::npos);
}

TEST_F(InputTest, FocusChangesFireExitThenEnter) {
  auto& a = Add<Probe>(*form, "A", {0, 0, 10, 10}, &log);
  auto& b = Add<Probe>(*form, "B", {0, 10, 10, 20}, &log);
  a.SetFocus();
  log.clear();
  b.SetFocus();
  EXPECT_EQ(log, (Log{"A:blur", "B:focus"}));
  b.Hide();  // a hidden control loses the focus
  EXPECT_FALSE(b.CanFocus());
  log.clear();
  // Focusing a control that cannot take the focus does nothing, not even a blur.
  b.SetFocus();
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, TheFirstTabStopHasTheFocusWhenAFormIsShown) {
  Form& other = MakeForm(100, 100, "Other");
  auto& x = Add<Probe>(other, "X", {0, 0, 10, 10}, &log);
  auto& y = Add<Probe>(other, "Y", {0, 10, 10, 20}, &log);
  y.SetTabOrder(0);
  // Showing the form focuses the first control in tab order, Y, not the first one added.
  other.Show();
  EXPECT_EQ(other.ActiveControl(), &y);
  (void)x;
}

TEST_F(InputTest, KeyPreviewLetsTheFormSwallowKeys) {
  auto& a = Add<Probe>(*form, "A", {0, 0, 10, 10}, &log);
  a.SetFocus();
  // With key preview, the form's OnKeyDown sees each key first; setting the key to 0 keeps it from
  // the focused control.
  form->SetKeyPreview(true);
  form->OnKeyDown = [](Persistent*, int& key, ShiftState) {
    if (key == VK_ESCAPE) key = 0;
  };
  log.clear();
  driver.KeyDown(*form, VK_ESCAPE);
  driver.KeyDown(*form, VK_LEFT);
  EXPECT_EQ(log, (Log{"A:keydown 37"}));
}

TEST_F(InputTest, AControlMayDestroyItselfFromItsOwnClick) {
  auto* p = &Add<Probe>(*form, "P", {0, 0, 50, 50}, &log);
  p->SetFocus();
  // This probe deletes itself from its own click handler while dispatch is still handling the
  // click.
  p->delete_on_click = true;
  driver.Click(*form, {5, 5});
  EXPECT_EQ(form->ControlCount(), 0);
  // Focus and hover references to the deleted control have been cleared.
  EXPECT_EQ(app.FocusedControl(), nullptr);
  EXPECT_EQ(app.ControlUnderMouse(), nullptr);
  driver.Click(*form, {5, 5});  // and the form goes on working
  driver.PressKey(*form, VK_TAB);
}

TEST_F(InputTest, CursorsFollowTheControlUnderTheMouseUnlessTheScreenCursorIsSet) {
  auto& p = Add<Probe>(*form, "P", {0, 0, 50, 50}, &log);
  p.SetCursor(crHandPoint);
  driver.MouseMove(*form, {10, 10});
  EXPECT_EQ(backend().CurrentCursor(), CursorShape::kHand);
  driver.MouseMove(*form, {100, 10});
  EXPECT_EQ(backend().CurrentCursor(), CursorShape::kArrow);
  // A screen cursor overrides every control's cursor until it is reset.
  app.SetScreenCursor(crCross);
  driver.MouseMove(*form, {10, 10});
  EXPECT_EQ(backend().CurrentCursor(), CursorShape::kCrosshair);
  // Resetting to crDefault brings back P's cursor at once, without another mouse move.
  app.SetScreenCursor(crDefault);
  EXPECT_EQ(backend().CurrentCursor(), CursorShape::kHand);
}

}  // namespace
}  // namespace stavik::testing
