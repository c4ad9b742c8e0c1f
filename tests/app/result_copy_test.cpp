// Result labels a student can take away: a double-click, or Ctrl+C while the mouse rests on a
// label, puts the shown text on the clipboard and says so in a hint. A selection in the focused
// field comes first: Ctrl+C copies what the user selected, as in any editor.

#include <gtest/gtest.h>

#include "app/frm_stavik.h"
#include "numctrl/numio2.h"
#include "numctrl/numlab.h"
#include "platform/base/program_path.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_driver.h"

namespace stavik {
namespace {

class ResultCopy : public testing::Test {
 protected:
  ResultCopy() : app_((SetProgramPath(STAVIK_PROGRAM), BackendChoice::kHeadless)), driver_(app_) {
    form_ = &CreateStavikWindows(app_);
    form_->SetAboutAtStart(false);
    form_->Show();
    app_.ProcessMessages();
  }
  ~ResultCopy() override { SetProgramPath({}); }

  Point CentreOf(const char* name) {
    auto& c = form_->RequireComponent<Control>(name);
    return c.ClientToForm({c.Width() / 2, c.Height() / 2});
  }
  void CtrlC() {
    driver_.KeyDown(*form_, VK_CONTROL, ssCtrl);
    driver_.PressKey(*form_, 'C', ssCtrl);
    driver_.KeyUp(*form_, VK_CONTROL, 0);
  }
  std::string Clipboard() { return driver_.Backend().ClipboardText(); }

  Application app_;
  HeadlessDriver driver_;
  TFrmStavik* form_;
};

TEST_F(ResultCopy, DoubleClickCopiesTheShownTextAndSaysSo) {
  driver_.DoubleClick(*form_, CentreOf("NLProbZ"));
  EXPECT_EQ(Clipboard(), "0.15866");
  EXPECT_TRUE(app_.HintShowing());
  EXPECT_EQ(app_.HintText(), "Copied: 0.15866");
  // The confirmation goes the way hints go.
  driver_.AdvanceTime(Application::kHintHidePause + 10);
  EXPECT_FALSE(app_.HintShowing());
}

// A value written in another form to fit its box is copied in that form, as shown.
TEST_F(ResultCopy, FittedFormsAreCopiedAsShown) {
  auto& field = form_->RequireComponent<TNumIO2>("niProbZCrit");
  field.SetText("5.00");
  field.OnChange(&field);
  app_.ProcessMessages();
  driver_.DoubleClick(*form_, CentreOf("NLProbZ"));
  EXPECT_EQ(Clipboard(), "2.8665E-7");
  EXPECT_EQ(Clipboard(), form_->RequireComponent<TNumLab>("NLProbZ").DisplayText());
}

TEST_F(ResultCopy, CtrlCCopiesTheFieldSelectionElseTheLabelUnderTheMouse) {
  auto& field = form_->RequireComponent<TNumIO2>("niProbZCrit");
  form_->SetActiveControl(&field);
  driver_.PressKey(*form_, VK_END);  // nothing selected in the field
  driver_.MouseMove(*form_, CentreOf("NLCritZ"));
  CtrlC();
  EXPECT_EQ(Clipboard(), "1.64485");
  EXPECT_EQ(field.Text(), "1.00");
  // With a selection in the field, that is what Ctrl+C copies, wherever the mouse rests.
  field.SetSelStart(0);
  field.SetSelEnd(3);
  CtrlC();
  EXPECT_EQ(Clipboard(), "1.0");
  EXPECT_EQ(app_.HintText(), "Copied: 1.0");
  driver_.MouseMove(*form_, CentreOf("LblProbZCrit"));
  field.SetSelEnd(4);
  CtrlC();
  EXPECT_EQ(Clipboard(), "1.00");
}

TEST_F(ResultCopy, AnEmptyLabelCopiesNothing) {
  driver_.Backend().SetClipboardText("kept");
  auto& field = form_->RequireComponent<TNumIO2>("niCritZProb");
  field.SetText("0");
  field.OnChange(&field);
  driver_.DoubleClick(*form_, CentreOf("NLCritZ"));
  EXPECT_EQ(Clipboard(), "kept");
}

TEST_F(ResultCopy, ResultLabelsTellHowInTheirHint) {
  driver_.MouseMove(*form_, CentreOf("NLProbZ"));
  driver_.AdvanceTime(Application::kHintPause + 10);
  EXPECT_EQ(app_.HintText(), "Double-click or Ctrl+C copies the value");
}

}  // namespace
}  // namespace stavik
