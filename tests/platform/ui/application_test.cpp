// The application: its loop, modal forms, message boxes, hints and desktop services.

#include <unistd.h>

#include <stdexcept>

#include "ui_fixture.h"

namespace stavik::testing {
namespace {

using ApplicationTest = UiTest;

// The idle handler fails the test whenever it is called. So Run must return by itself after the
// posted Close, with OnClose having run.
TEST_F(ApplicationTest, ClosingTheMainFormEndsRun) {
  Form& main = MakeForm();
  app.SetMainForm(&main);
  bool closed = false;
  main.OnClose = [&](Persistent*, TCloseAction&) { closed = true; };
  app.Post([&] { main.Close(); });
  app.SetIdleHandler([] { FAIL() << "Run should have ended by itself"; });
  app.Run();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(app.Terminated());
}

// Terminate is called before Run starts. Run then returns without firing OnShow, and the main form
// is left hidden and without a window.
TEST_F(ApplicationTest, TerminatingDuringCreationEndsRunWithoutShowingTheMainForm) {
  bool shown = false;
  Form* main = nullptr;
  app.Post([] {});  // would run if the loop turned
  struct Failing : Form {
    using Form::Form;
  };
  main = &app.CreateForm<Failing>();
  main->OnShow = [&](Persistent*) { shown = true; };
  main->OnCreate = [&](Persistent*) {};
  app.Terminate();  // what a failed start-up does from OnCreate
  app.Run();
  EXPECT_FALSE(shown);
  EXPECT_FALSE(main->Visible());
  EXPECT_FALSE(main->HasWindow());
}

// OnCreate is set in the constructor and counts once per form. Both forms count exactly one
// create, and only the first becomes the main form.
TEST_F(ApplicationTest, CreateFormMakesTheFirstFormTheMainFormAndFiresOnCreateOnce) {
  struct Counting : Form {
    explicit Counting(Component* owner) : Form(owner) {
      OnCreate = [this](Persistent*) { ++creates; };
    }
    int creates = 0;
  };
  auto& first = app.CreateForm<Counting>();
  auto& second = app.CreateForm<Counting>();
  EXPECT_EQ(app.MainForm(), &first);
  EXPECT_EQ(first.creates, 1);
  EXPECT_EQ(second.creates, 1);
}

// The probe covers the whole main form and logs any input it gets. The log is cleared after Show
// so that only later input counts. The click posted while the dialog is modal must leave the log
// empty, and the same click after ShowModal returns must reach the probe.
TEST_F(ApplicationTest, ShowModalReturnsTheChosenResultAndBlocksOtherForms) {
  Form& main = MakeForm(100, 100, "Main");
  Log log;
  Add<Probe>(main, "Behind", {0, 0, 100, 100}, &log);
  main.Show();
  log.clear();
  Form& dialog = MakeForm(50, 50, "Dialog");
  app.Post([&] {
    driver.Click(main, {10, 10});  // blocked by the modal dialog
    EXPECT_TRUE(dialog.Visible());
    dialog.SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_TRUE(log.empty());
  driver.Click(main, {10, 10});  // usable again
  EXPECT_FALSE(log.empty());
}

// Headless, with nothing posted to close it, ShowModal returns mrCancel and hides the form.
TEST_F(ApplicationTest, AModalFormThatNothingClosesEndsWithCancelHeadless) {
  Form& dialog = MakeForm(50, 50, "Dialog");
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_FALSE(dialog.Visible());
}

// The first Close is refused, because OnClose sets caNone. The nested Post queues SetModalResult
// one turn after that Close. attempts reaching 2 shows the modal result also passes through
// OnClose, which this time leaves the action as it is.
TEST_F(ApplicationTest, OnCloseCanKeepAModalFormOpen) {
  Form& dialog = MakeForm(50, 50, "Dialog");
  int attempts = 0;
  dialog.OnClose = [&](Persistent*, TCloseAction& action) {
    if (++attempts == 1) action = caNone;
  };
  app.Post([&] { dialog.Close(); });
  app.Post([&] { app.Post([&] { dialog.SetModalResult(mrOk); }); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(attempts, 2);
}

// ShowModal is called from inside the main form's OnShow while Run is active. The posted Close
// after it returns ends Run, and the result is kept for the check.
TEST_F(ApplicationTest, AModalFormCanBeShownFromOnShowOfTheMainForm) {
  Form& main = MakeForm(100, 100, "Main");
  Form& about = MakeForm(50, 50, "About");
  app.SetMainForm(&main);
  ModalResult about_result = mrNone;
  main.OnShow = [&](Persistent*) {
    EXPECT_TRUE(main.Visible());  // the about box opens over a visible main window
    app.Post([&] { about.SetModalResult(mrOk); });
    about_result = about.ShowModal();
    app.Post([&] { main.Close(); });
  };
  app.Run();
  EXPECT_EQ(about_result, mrOk);
}

// OnShow throws while the dialog opens. ShowModal still returns mrCancel and the error becomes one
// message box. The modal state is undone: the dialog is not modal, main is the active form, and
// clicks reach its probe again.
TEST_F(ApplicationTest, AnErrorWhileAModalFormOpensLeavesNoModalStateBehind) {
  Form& main = MakeForm(100, 100, "Main");
  Log log;
  Add<Probe>(main, "Behind", {0, 0, 100, 100}, &log);
  main.Show();
  Form& dialog = MakeForm(50, 50, "Dialog");
  dialog.OnShow = [](Persistent*) { throw std::runtime_error("show failed"); };
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  ASSERT_EQ(backend().Messages().size(), 1u);
  EXPECT_EQ(backend().Messages()[0].text, "show failed");
  EXPECT_FALSE(dialog.IsModal());
  EXPECT_EQ(app.ActiveForm(), &main);
  log.clear();
  driver.Click(main, {10, 10});
  EXPECT_FALSE(log.empty());
}

TEST_F(ApplicationTest, ShowingAVisibleFormModallyIsAnError) {
  Form& form = MakeForm();
  form.Show();
  EXPECT_THROW(form.ShowModal(), ComponentError);
}

// The headless backend records each message box's text, caption and kind, and answers mrOk.
TEST_F(ApplicationTest, MessageBoxesAreRecordedHeadless) {
  EXPECT_EQ(app.MessageBox("Cannot start", "Stavik", MessageKind::kError), mrOk);
  EXPECT_EQ(app.MessageBox("Done", "Info", MessageKind::kInformation), mrOk);
  ASSERT_EQ(backend().Messages().size(), 2u);
  EXPECT_EQ(backend().Messages()[0].text, "Cannot start");
  EXPECT_EQ(backend().Messages()[0].caption, "Stavik");
  EXPECT_EQ(backend().Messages()[1].kind, MessageKind::kInformation);
}

// Each click's exception becomes its own message, and the second click still reaches the handler,
// so two messages are recorded.
TEST_F(ApplicationTest, HandlerErrorsAreShownAndInputGoesOn) {
  Form& form = MakeForm();
  form.Show();
  auto& p = Add<Probe>(form, "P", {0, 0, 50, 50});
  p.OnClick = [](Persistent*) { throw std::runtime_error("click failed"); };
  driver.Click(form, {5, 5});
  driver.Click(form, {5, 5});
  ASSERT_EQ(backend().Messages().size(), 2u);
  EXPECT_EQ(backend().Messages()[1].text, "click failed");
}

// Timing trace: the pointer rests 300 ms, then a move restarts the count. After 499 ms there is
// still no hint, and one more millisecond shows it at 500 ms of rest. Only the text before the bar
// is shown. The box top at 30 is 20 pixels below the pointer's y of 10.
TEST_F(ApplicationTest, AHintAppearsAfterTheMouseRestsAndGoesWhenItLeaves) {
  Form& form = MakeForm(200, 100);
  form.Show();
  auto& p = Add<Probe>(form, "P", {0, 0, 50, 50});
  p.SetHint("close window|Ends the program");
  p.SetShowHint(true);
  auto& quiet = Add<Probe>(form, "Quiet", {100, 0, 150, 50});
  quiet.SetHint("never shown");

  driver.MouseMove(form, {10, 10});
  driver.AdvanceTime(300);
  driver.MouseMove(form, {11, 10});  // moving restarts the rest
  driver.AdvanceTime(499);
  EXPECT_FALSE(app.HintShowing());
  driver.AdvanceTime(1);
  ASSERT_TRUE(app.HintShowing());
  EXPECT_EQ(app.HintText(), "close window");
  Rect r = app.HintRect();
  EXPECT_EQ(r.top, 30);  // below the pointer
  // The hint is painted into the form's back buffer: info background inside and black at its
  // corner.
  EXPECT_EQ(form.BackBuffer().PixelAt(r.left + 1, r.bottom - 2), ResolveColor(kColorInfoBk));
  EXPECT_EQ(form.BackBuffer().PixelAt(r.left, r.top), kColorBlack);

  driver.MouseMove(form, {120, 10});  // ShowHint is off there
  EXPECT_FALSE(app.HintShowing());
  // Once the hint goes, the form's white is painted back where the hint stood.
  EXPECT_EQ(form.BackBuffer().PixelAt(r.left + 1, r.bottom - 2), kColorWhite);
  driver.AdvanceTime(1000);
  EXPECT_FALSE(app.HintShowing());
}

// While ParentShowHint holds, inner follows the form's ShowHint through the panel. Setting inner's
// own ShowHint clears ParentShowHint, and inner keeps its own false.
TEST_F(ApplicationTest, ChildrenTakeShowHintFromTheirParent) {
  Form& form = MakeForm();
  auto& panel = Add<Probe>(form, "Panel", {0, 0, 50, 50});
  auto& inner = Add<Probe>(panel, "Inner", {0, 0, 10, 10});
  EXPECT_FALSE(inner.ShowHint());
  form.SetShowHint(true);
  EXPECT_TRUE(inner.ShowHint());
  inner.SetShowHint(false);
  EXPECT_FALSE(inner.ParentShowHint());
  EXPECT_FALSE(inner.ShowHint());
}

// Without a window manager nobody gives the keyboard back to the window under a closed modal
// box; the application does.
TEST_F(ApplicationTest, AClosedModalFormGivesTheKeyboardBackToTheFormBelow) {
  Form& main = MakeForm(100, 100, "Main");
  main.Show();
  Form& dialog = MakeForm(50, 50, "Dialog");
  app.Post([&] { dialog.SetModalResult(mrOk); });
  dialog.ShowModal();
  EXPECT_EQ(backend().FocusedWindow(), main.Window());
}

// A click moves the keyboard to the window it lands in, in either order.
TEST_F(ApplicationTest, APressGivesItsWindowTheKeyboard) {
  Form& first = MakeForm(100, 100, "First");
  first.Show();
  Form& second = MakeForm(100, 100, "Second");
  second.Show();
  driver.Click(second, {10, 10});
  EXPECT_EQ(backend().FocusedWindow(), second.Window());
  driver.Click(first, {10, 10});
  EXPECT_EQ(backend().FocusedWindow(), first.Window());
}

// A notice answers typing: it stands below its control, wherever the mouse is, stays while the
// user types on there and the mouse moves, and goes after its time or with a key elsewhere.
TEST_F(ApplicationTest, ANoticeStandsBelowItsControlWhileTheUserTypesOn) {
  // The field spans 20 to 80 across and 10 to 30 down. The pointer is parked at (190, 90), far
  // from the field, to show the notice is placed by the field and not by the mouse.
  Form& form = MakeForm(200, 100);
  form.Show();
  auto& field = Add<Probe>(form, "Field", {20, 10, 80, 30});
  auto& other = Add<Probe>(form, "Other", {100, 10, 160, 30});
  field.SetFocus();
  driver.MouseMove(form, {190, 90});
  app.ShowNotice(field, "Whole numbers only");
  ASSERT_TRUE(app.HintShowing());
  EXPECT_EQ(app.HintText(), "Whole numbers only");
  EXPECT_EQ(app.HintRect().left, 20);
  EXPECT_EQ(app.HintRect().top, 32);  // two pixels below its bottom
  driver.PressKey(form, '5');
  driver.MouseMove(form, {150, 80});
  // After the key press and the mouse move, the notice still shows at kNoticePause minus 1 ms and
  // goes on the next millisecond.
  driver.AdvanceTime(Application::kNoticePause - 1);
  EXPECT_TRUE(app.HintShowing());
  driver.AdvanceTime(1);
  EXPECT_FALSE(app.HintShowing());

  app.ShowNotice(field, "again");
  // A key typed while another control has focus hides a notice that is still showing.
  other.SetFocus();
  driver.PressKey(form, '5');
  EXPECT_FALSE(app.HintShowing());
}

// The form is 60 high and the field's bottom is at 50, leaving no room below. So the notice's
// bottom must be at or above the field's top of 30.
TEST_F(ApplicationTest, ANoticeWithoutRoomBelowStandsAbove) {
  Form& form = MakeForm(200, 60);
  form.Show();
  auto& field = Add<Probe>(form, "Field", {20, 30, 80, 50});
  app.ShowNotice(field, "Whole numbers only");
  EXPECT_LE(app.HintRect().bottom, 30);
}

// An accepted address returns true and leaves the failure callback alone. An empty one returns
// false and calls the callback exactly once.
TEST_F(ApplicationTest, AnAddressThatCannotBeOpenedIsReported) {
  int failures = 0;
  EXPECT_TRUE(app.OpenAddress("https://example.org/", [&] { ++failures; }));
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(app.OpenAddress("", [&] { ++failures; }));
  EXPECT_EQ(failures, 1);
}

// The headless backend records the clipboard, a count of beeps and every address passed to it,
// including the rejected empty one, and shows no message.
TEST_F(ApplicationTest, DesktopServicesAreRecordedHeadless) {
  SetClipboardText("1.25");
  EXPECT_TRUE(HasClipboardText());
  EXPECT_EQ(ClipboardText(), "1.25");
  DefaultBeep();
  DefaultBeep();
  EXPECT_EQ(backend().BeepCount(), 2);
  EXPECT_TRUE(OpenWebAddress("https://example.org/a?b=1;c"));
  EXPECT_FALSE(OpenWebAddress(""));  // rejected, without a message
  EXPECT_EQ(backend().OpenedAddresses(),
            (std::vector<std::string>{"https://example.org/a?b=1;c", ""}));
  EXPECT_TRUE(backend().Messages().empty());
}

// The backend window mirrors the form: caption as title, client size, not resizable for bsDialog,
// centred for poScreenCenter. A caption set after Show reaches the title too.
TEST_F(ApplicationTest, WindowsFollowTheFormsBorderPositionAndCaption) {
  Form& form = MakeForm(604, 423);
  form.SetBorderStyle(bsDialog);
  form.SetPosition(poScreenCenter);
  form.SetCaption("Stavik \xE4");
  form.Show();
  const auto* window = backend().FindWindow(form.Window());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title, "Stavik \xE4");
  EXPECT_EQ(window->client_size, (Size{604, 423}));
  EXPECT_FALSE(window->resizable);
  EXPECT_TRUE(window->centered);
  EXPECT_TRUE(window->visible);
  form.SetCaption("Other");
  EXPECT_EQ(backend().FindWindow(form.Window())->title, "Other");
}

// The close box on a secondary form only hides it. On the main form it terminates the application.
TEST_F(ApplicationTest, TheWindowCloseBoxClosesTheForm) {
  Form& main = MakeForm();
  Form& other = MakeForm(10, 10, "Other");
  app.SetMainForm(&main);
  main.Show();
  other.Show();
  driver.RequestClose(other);
  EXPECT_FALSE(other.Visible());
  EXPECT_FALSE(app.Terminated());
  driver.RequestClose(main);
  EXPECT_TRUE(app.Terminated());
}

// The second form made becomes the main form, so closing the first does not end the application.
// caFree removes the form only when ProcessMessages next runs.
TEST_F(ApplicationTest, AFormClosedWithCaFreeIsDeletedAfterItsHandler) {
  Form* form = &MakeForm();
  MakeForm(10, 10, "Main");
  app.SetMainForm(app.Forms().back());
  form->Show();
  form->OnClose = [](Persistent*, TCloseAction& action) { action = caFree; };
  const size_t before = app.Forms().size();
  form->Close();
  EXPECT_EQ(app.Forms().size(), before);  // still there while the handler's caller runs
  app.ProcessMessages();
  EXPECT_EQ(app.Forms().size(), before - 1);
}

// With nothing written, ProcessMessages leaves received empty. After one byte is written, the next
// ProcessMessages calls the watcher, which reads it. The watch is removed before both ends of the
// pipe are closed.
TEST_F(ApplicationTest, WatchedDescriptorsAreServedByTheLoop) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string received;
  int watch = app.Loop().WatchDescriptor(fds[0], [&] {
    char c = 0;
    if (read(fds[0], &c, 1) == 1) received += c;
  });
  app.ProcessMessages();
  EXPECT_EQ(received, "");
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  app.ProcessMessages();
  EXPECT_EQ(received, "x");
  app.Loop().Unwatch(watch);
  close(fds[0]);
  close(fds[1]);
}

// Building a second Application while one exists throws ComponentError and leaves Current pointing
// at the first.
TEST_F(ApplicationTest, OnlyOneApplicationAtATime) {
  EXPECT_THROW(Application second(BackendChoice::kHeadless), ComponentError);
  EXPECT_EQ(Application::Current(), &app);
}

}  // namespace
}  // namespace stavik::testing
