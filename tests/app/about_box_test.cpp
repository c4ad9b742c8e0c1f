// The about box: its contents in either language, the links that light up under the mouse and
// open their addresses with the desktop, and its showing at start and from the info button.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frm_about.h"
#include "app/frm_stavik.h"
#include "platform/base/program_path.h"
#include "platform/stdctrls/label.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_backend.h"
#include "platform/ui/headless_driver.h"
#include "translation/babelfish.h"

namespace stavik {
namespace {

// Remembers which cursor showed whenever an address was opened.
class CursorWatchingBackend : public HeadlessBackend {
 public:
  // The cursor is recorded before anything else, so even a failed start shows which cursor was up.
  // When starts is false the call fails at once without keeping on_end; otherwise on_end is kept
  // for the test to call later and the base gets none, so only the test decides how the open ends.
  bool OpenAddress(std::string_view address, std::function<void(bool)> on_end) override {
    cursors_at_open.push_back(CurrentCursor());
    if (!starts) return false;
    on_ends.push_back(std::move(on_end));
    return HeadlessBackend::OpenAddress(address, nullptr);
  }
  bool starts = true;  // false: as if xdg-open were missing
  std::vector<std::function<void(bool)>> on_ends;
  std::vector<CursorShape> cursors_at_open;
};

class AboutBox : public testing::Test {
 protected:
  // The backend's raw pointer stays valid because app_ owns the backend; driver_ is declared after
  // app_, so it is destroyed first while the application it refers to still exists.
  AboutBox() {
    auto backend = std::make_unique<CursorWatchingBackend>();
    backend_ = backend.get();
    app_ = std::make_unique<Application>(std::move(backend));
    driver_ = std::make_unique<HeadlessDriver>(*app_);
    about_ = &app_->CreateForm<TFrmAbout>("frm_about.sdf");
  }

  // Each call loads another file into the same translator and refills the box; the language cases
  // expect each load to replace what the previous one held.
  void Fill(const std::string& records) {
    std::istringstream file(records);
    translator_.LoadTranslations(file);
    FillAboutBox(*about_, translator_);
  }

  TLabel& Label(const char* name) { return about_->RequireComponent<TLabel>(name); }
  Point CentreOf(const char* name) {
    TLabel& l = Label(name);
    // The label's centre in form coordinates, which is what the driver's mouse events take.
    return l.ClientToForm({l.Width() / 2, l.Height() / 2});
  }

  CursorWatchingBackend* backend_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<HeadlessDriver> driver_;
  TFrmAbout* about_;
  TBabelfish2000 translator_;
};

// The language record's value picks the English texts; the address records feed the two links.
constexpr const char* kEnglishFile =
    "[$dlglanguage$]=lgenglish|$$\n[HomePageURL]=https://home.example.org/|$$\n"
    "[HomePage]=Home page|$$\n[SimulationsURL]=https://sim.example.org/|$$\n";

TEST_F(AboutBox, ShowsNameVersionAndEnglishTexts) {
  Fill(kEnglishFile);
  EXPECT_EQ(Label("LblName").Caption(), "Stavik");
  EXPECT_EQ(Label("LblVersion").Caption(), "Version 1.3");
  EXPECT_EQ(Label("LblHomePage").Caption(), "Home page");
  EXPECT_EQ(Label("LblSimus").Caption(), "https://sim.example.org/");
  EXPECT_EQ(about_->HomePageURL(), "https://home.example.org/");
  EXPECT_EQ(Label("LblWebSite").Caption(),
            "More information can be found at the following Web sites:");
  EXPECT_EQ(Label("LblDescription")
                .Caption()
                .rfind("This program calculates the most often "
                       "needed distributions.",
                       0),
            0u);
  EXPECT_FALSE(Label("LblHomePage").Visible());  // until the box is shown
  about_->Show();
  EXPECT_TRUE(Label("LblHomePage").Visible());
}

TEST_F(AboutBox, LanguageNameChoosesTheTextsIgnoringCase) {
  struct Case {
    const char* language_record;
    bool german;
  };
  // Only a language value equal to "lggerman" in any case gives German; any other value or none
  // gives English.
  const Case cases[] = {
      {"[$dlglanguage$]=lggerman|$$\n", true},
      {"[$dlglanguage$]=LGGerman|$$\n", true},
      {"[$dlglanguage$]=lgfrench|$$\n", false},
      {"", false},  // without the record the key itself comes back
  };
  for (const Case& c : cases) {
    Fill(c.language_record);
    EXPECT_EQ(Label("LblWebSite").Caption(),
              c.german ? "Mehr Informationen finden Sie auf folgenden Webseiten:"
                       : "More information can be found at the following Web sites:")
        << c.language_record;
    // rfind with start position 0 equals 0 only when the caption begins with the text.
    EXPECT_EQ(Label("LblDescription").Caption().rfind("Das Programm Stavik berechnet", 0) == 0,
              c.german)
        << c.language_record;
  }
}

TEST_F(AboutBox, LinksTurnRedUnderTheMouseAndBlueAgainOnThePanel) {
  Fill(kEnglishFile);
  about_->Show();
  auto colour = [&](const char* name) { return Label(name).GetFont().GetColor(); };
  EXPECT_EQ(colour("LblHomePage"), kColorBlue);
  driver_->MouseMove(*about_, CentreOf("LblHomePage"));
  EXPECT_EQ(colour("LblHomePage"), kColorRed);
  EXPECT_EQ(colour("LblSimus"), kColorBlue);
  driver_->MouseMove(*about_, CentreOf("LblSimus"));
  EXPECT_EQ(colour("LblSimus"), kColorRed);
  // The strip between the two links belongs to the panel.
  const Point between = Label("LblHomePage").ClientToForm({5, 20});
  driver_->MouseMove(*about_, between);
  EXPECT_EQ(colour("LblHomePage"), kColorBlue);
  EXPECT_EQ(colour("LblSimus"), kColorBlue);
  // The red reaches the screen.
  driver_->MouseMove(*about_, CentreOf("LblSimus"));
  const TLabel& simus = Label("LblSimus");
  bool red_seen = false;
  // Scans the first 100 columns of the label's rows for any red pixel in the back buffer, which
  // proves the colour was painted and not only stored in the font.
  for (int x = 0; x < 100 && !red_seen; ++x) {
    for (int y = 0; y < simus.Height(); ++y) {
      const Point p = simus.ClientToForm({x, y});
      red_seen = red_seen || about_->BackBuffer().PixelAt(p.x, p.y) == kColorRed;
    }
  }
  EXPECT_TRUE(red_seen);
}

TEST_F(AboutBox, LinksOpenTheirAddressesWithTheStartingCursorMeanwhile) {
  Fill(kEnglishFile);
  about_->Show();
  driver_->Click(*about_, CentreOf("LblHomePage"));
  driver_->Click(*about_, CentreOf("LblSimus"));
  EXPECT_EQ(backend_->OpenedAddresses(),
            (std::vector<std::string>{"https://home.example.org/", "https://sim.example.org/"}));
  // Both opens ran while the wait-arrow cursor showed; afterwards the screen cursor is back to
  // default, while the mouse, still resting on a link, shows its hand.
  EXPECT_EQ(backend_->cursors_at_open,
            (std::vector<CursorShape>{CursorShape::kWaitArrow, CursorShape::kWaitArrow}));
  EXPECT_EQ(app_->ScreenCursor(), crDefault);
  EXPECT_EQ(backend_->CurrentCursor(), CursorShape::kHand);  // the link's own, under the mouse
}

// An empty home-page translation still shows the link; the desktop rejects the empty address,
// and the program says nothing about it.
TEST_F(AboutBox, EmptyHomePageAddressIsPassedOnSilently) {
  Fill("[HomePageURL]=|$$\n");
  about_->Show();
  EXPECT_TRUE(Label("LblHomePage").Visible());
  driver_->Click(*about_, CentreOf("LblHomePage"));
  EXPECT_EQ(backend_->OpenedAddresses(), std::vector<std::string>{""});
  EXPECT_TRUE(backend_->Messages().empty());
}

TEST_F(AboutBox, OkAndEscapeCloseTheModalBox) {
  Fill(kEnglishFile);
  int shown = 0;
  // The idle handler drives the modal loops: the first idle clicks OK and the second presses
  // Escape; each ShowModal returns only once its box has closed.
  app_->SetIdleHandler([&] {
    ++shown;
    if (shown == 1)
      driver_->Click(*about_, about_->RequireComponent<Control>("BButOK").ClientToForm({10, 10}));
    if (shown == 2) driver_->PressKey(*about_, VK_ESCAPE);
  });
  about_->ShowModal();
  EXPECT_FALSE(about_->Visible());
  about_->ShowModal();
  EXPECT_FALSE(about_->Visible());
  EXPECT_EQ(shown, 2);
}

// The program shows the box once over the main window when it starts, and again from Info.
TEST(StartUp, AboutBoxShowsOnceAtStartAndFromTheInfoButton) {
  // The program path is set for the start-up and cleared afterwards so later tests see none.
  SetProgramPath(STAVIK_PROGRAM);
  Application app(BackendChoice::kHeadless);
  HeadlessDriver driver(app);
  TFrmStavik& main = CreateStavikWindows(app);
  TFrmAbout* about = main.AboutBox();
  ASSERT_NE(about, nullptr);
  std::vector<std::string> seen;
  // Whenever the modal about box is active it is recorded and closed; the first time after one
  // record, "Info" is added and the Info button clicked, which makes the count two so the click
  // happens once; any later idle ends the run.
  app.SetIdleHandler([&] {
    Form* active = app.ActiveForm();
    if (active == about && about->IsModal()) {
      seen.push_back(about->RequireComponent<TLabel>("LblName").Caption() + " over " +
                     (main.Visible() ? "the window" : "nothing"));
      about->Close();
    } else if (seen.size() == 1) {
      seen.push_back("Info");
      driver.Click(main, main.RequireComponent<Control>("SButAbout").ClientToForm({5, 5}));
    } else {
      app.Terminate();
    }
  });
  app.Run();
  SetProgramPath({});
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Stavik over the window", "Info", "Stavik over the window"}));
}

// Without xdg-open, or when it finds no browser, clicking a link says so; an empty address
// fails without a word, as a link that leads nowhere would.
TEST_F(AboutBox, ALinkWithoutABrowserSaysSo) {
  Fill(kEnglishFile);
  about_->Show();
  // With the start failing at once, the message follows the click straight away.
  backend_->starts = false;
  driver_->Click(*about_, CentreOf("LblHomePage"));
  ASSERT_EQ(backend_->Messages().size(), 1u);
  EXPECT_EQ(backend_->Messages()[0].text,
            "No web browser could be started to open\nhttps://home.example.org/");
  backend_->starts = true;
  driver_->Click(*about_, CentreOf("LblSimus"));
  ASSERT_EQ(backend_->on_ends.size(), 1u);
  // A failure reported later through the kept callback gives the same message, and the callback
  // reporting success adds none.
  backend_->on_ends[0](false);  // xdg-open ended with a failure
  ASSERT_EQ(backend_->Messages().size(), 2u);
  EXPECT_EQ(backend_->Messages()[1].text,
            "No web browser could be started to open\nhttps://sim.example.org/");
  backend_->on_ends[0](true);
  EXPECT_EQ(backend_->Messages().size(), 2u);
  // An empty address stays silent even when the start fails.
  about_->SetHomePageURL("");
  backend_->starts = false;
  driver_->Click(*about_, CentreOf("LblHomePage"));
  EXPECT_EQ(backend_->Messages().size(), 2u);
}

}  // namespace
}  // namespace stavik
