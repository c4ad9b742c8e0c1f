// Numbered timers owned by controls, driven by the headless clock.

#include <stdexcept>

#include "ui_fixture.h"

namespace stavik::testing {
namespace {

// Blinks a caret with timer 1 every 500 ms while it has the focus, as an input field does.
class Blinker : public WinControl {
 public:
  // Being a tab stop lets SetFocus give this field the focus in the tests below.
  explicit Blinker(Component* owner) : WinControl(owner) { SetTabStop(true); }
  bool caret_visible = false;
  int toggles = 0;

  // Killing timer 1 first restarts the 500 ms count from now and shows the caret again. When
  // SetTimer reports failure by returning false, the error names the component, which is the text
  // NoTimerAvailableIsReportedByTheControl compares.
  void RestartCaret() {
    KillTimer(1);
    caret_visible = true;
    if (!SetTimer(1, 500))
      throw std::runtime_error("Component \"" + Name() + "\": no timer available");
  }

  // Ticks from any timer number other than 1 are ignored. Once the focus has gone, the next tick
  // kills its own timer and hides the caret, so blinking stops without outside help.
  void TimerTick(int id) override {
    if (id != 1) return;
    if (Focused()) {
      caret_visible = !caret_visible;
      ++toggles;
    } else {
      KillTimer(1);
      caret_visible = false;
    }
  }
};

using TimerTest = UiTest;

TEST_F(TimerTest, ACaretBlinksEvery500Milliseconds) {
  Form& form = MakeForm();
  auto& b = Add<Blinker>(form, "Field", {0, 0, 50, 20});
  form.Show();
  b.SetFocus();
  b.RestartCaret();
  // Worked: the timer first fires at 500 ms, so 499 ms gives no toggle and the next 1 ms gives
  // one, which hides the caret. The next 1500 ms reach 2000 ms, giving four toggles in all; an
  // even count leaves the caret visible.
  driver.AdvanceTime(499);
  EXPECT_EQ(b.toggles, 0);
  driver.AdvanceTime(1);
  EXPECT_EQ(b.toggles, 1);
  EXPECT_FALSE(b.caret_visible);
  driver.AdvanceTime(1500);
  EXPECT_EQ(b.toggles, 4);
  EXPECT_TRUE(b.caret_visible);
}

TEST_F(TimerTest, ATimerStopsItselfWhenItsControlLosesTheFocus) {
  Form& form = MakeForm();
  auto& b = Add<Blinker>(form, "Field", {0, 0, 50, 20});
  auto& other = Add<Probe>(form, "Other", {0, 30, 50, 50});
  form.Show();
  b.SetFocus();
  b.RestartCaret();
  other.SetFocus();
  // The tick at 500 ms finds the field unfocused and kills timer 1, so the loop holds no timers
  // afterwards.
  driver.AdvanceTime(500);
  EXPECT_FALSE(b.caret_visible);
  EXPECT_EQ(app.Loop().TimerCount(), 0u);
}

TEST_F(TimerTest, NoTimerAvailableIsReportedByTheControl) {
  Form& form = MakeForm();
  auto& b = Add<Blinker>(form, "niProbZCrit", {0, 0, 50, 20});
  // A limit of 0 makes SetTimer fail, so RestartCaret throws; raising the limit to 10 lets the
  // same call succeed.
  app.SetTimerLimit(0);
  try {
    b.RestartCaret();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Component \"niProbZCrit\": no timer available");
  }
  app.SetTimerLimit(10);
  EXPECT_NO_THROW(b.RestartCaret());
}

TEST_F(TimerTest, TimersDieWithTheirControl) {
  Form& form = MakeForm();
  auto* p = &Add<Probe>(form, "P", {0, 0, 10, 10});
  ASSERT_TRUE(p->SetTimer(3, 100));
  ASSERT_TRUE(p->SetTimer(4, 100));
  // Deleting the control must take both of its timers out of the loop; the later AdvanceTime
  // checks that no tick reaches the deleted object.
  delete p;
  EXPECT_EQ(app.Loop().TimerCount(), 0u);
  driver.AdvanceTime(1000);  // nothing left to call
}

TEST_F(TimerTest, TicksCarryTheirNumberAndTimersCanBeKilled) {
  Form& form = MakeForm();
  auto& p = Add<Probe>(form, "P", {0, 0, 10, 10});
  p.SetTimer(7, 100);
  p.SetTimer(8, 250);
  // Worked: in 300 ms timer 7 fires at 100, 200 and 300 and timer 8 at 250, so the ids arrive in
  // time order 7, 7, 8, 7. In the next 300 ms, 300 to 600, only timer 8 fires, at 500.
  driver.AdvanceTime(300);
  EXPECT_EQ(p.timer_ticks, (std::vector<int>{7, 7, 8, 7}));
  EXPECT_TRUE(p.KillTimer(7));
  // KillTimer returns true only while the timer exists, so the second call returns false.
  EXPECT_FALSE(p.KillTimer(7));
  p.timer_ticks.clear();
  driver.AdvanceTime(300);
  EXPECT_EQ(p.timer_ticks, (std::vector<int>{8}));
}

class Throwing : public Probe {
 public:
  using Probe::Probe;
  void TimerTick(int) override { throw std::runtime_error("tick failed"); }
};

TEST_F(TimerTest, AnErrorInATickGoesToTheErrorDisplayAndTheLoopGoesOn) {
  Form& form = MakeForm();
  auto& t = Add<Throwing>(form, "T", {0, 0, 10, 10});
  auto& p = Add<Probe>(form, "P", {0, 0, 10, 10});
  t.SetTimer(1, 100);
  p.SetTimer(1, 100);
  // Both timers fire at 100 ms. The throwing tick's message becomes one error shown by the
  // backend, and the probe's tick still arrives.
  driver.AdvanceTime(100);
  ASSERT_EQ(backend().Messages().size(), 1u);
  EXPECT_EQ(backend().Messages()[0].kind, MessageKind::kError);
  EXPECT_EQ(backend().Messages()[0].text, "tick failed");
  EXPECT_EQ(p.timer_ticks.size(), 1u);
}

}  // namespace
}  // namespace stavik::testing
