// A window description with every standard control and every property kind: loaded headless,
// rendered to PNG, probed, and driven by mouse and keyboard through its handlers.

#include "platform/core/window_description.h"

#include "platform/core/class_builder.h"
#include "platform/core/errors.h"
#include "platform/gfx/image_file.h"
#include "platform/stdctrls/text_layout.h"
#include "std_fixture.h"

namespace stavik::testing {
namespace {

// The window class of the description: handlers that log, and a float property so that the
// description can hold a value of every kind.
class TStdShowcase : public Form {
  STAVIK_CLASS_INFO()

 public:
  explicit TStdShowcase(Component* owner = nullptr) : Form(owner) {}

  double Ratio() const { return ratio_; }
  void SetRatio(double ratio) { ratio_ = ratio; }

  // Each handler appends one entry, so a test can compare the whole sequence of events in the
  // order they fired.
  std::vector<std::string> log;

  void SButAboutClick(Persistent*) { log.push_back("about"); }
  void SButOKClick(Persistent*) { log.push_back("exit"); }
  // TabIndex is read while the handler runs, so the entry records the tab the page control has
  // just moved to.
  void PCDistriChange(Persistent*) {
    log.push_back("tab " + std::to_string(RequireComponent<TPageControl>("PCDistri").TabIndex()));
  }
  // The sender's Name tells which radio button fired, so one handler can serve every button wired
  // to RBClick.
  void RBClick(Persistent* sender) {
    log.push_back("radio " + static_cast<Component*>(sender)->Name());
  }
  void BButOKClick(Persistent*) { log.push_back("ok"); }

 private:
  double ratio_ = 0;
};

// Built once, on the first call, through the function-local static. It adds the Ratio property
// with its getter and setter, and each handler under the name the description uses in its event
// properties.
const ClassInfo& TStdShowcase::StaticClassInfo() {
  static const ClassInfo info = ClassBuilder<TStdShowcase>("TStdShowcase", Form::StaticClassInfo())
                                    .Float("Ratio", &TStdShowcase::Ratio, &TStdShowcase::SetRatio)
                                    .Handler("SButAboutClick", &TStdShowcase::SButAboutClick)
                                    .Handler("SButOKClick", &TStdShowcase::SButOKClick)
                                    .Handler("PCDistriChange", &TStdShowcase::PCDistriChange)
                                    .Handler("RBClick", &TStdShowcase::RBClick)
                                    .Handler("BButOKClick", &TStdShowcase::BButOKClick)
                                    .Build();
  return info;
}

class ShowcaseTest : public StdTest {
 protected:
  // The form is loaded from the description when the fixture is built, so each test starts from a
  // freshly loaded form.
  ShowcaseTest() : form(app.CreateForm<TStdShowcase>("std_showcase.sdf")) {}

  template <class T>
  T& Get(std::string_view name) {
    return form.RequireComponent<T>(name);
  }

  TStdShowcase& form;
};

// One check per property kind read from the description: integer, enumeration, float, colour, set,
// boolean, string, font style, and references to other components such as ActivePage.
TEST_F(ShowcaseTest, LoadsEveryKindOfProperty) {
  EXPECT_EQ(form.ClientWidth(), 604);
  EXPECT_EQ(form.BorderStyle(), bsDialog);
  EXPECT_EQ(form.Ratio(), 0.75);
  auto& panel2 = Get<TPanel>("Panel2");
  EXPECT_EQ(panel2.BevelInner(), bvRaised);
  EXPECT_EQ(panel2.BevelOuter(), bvLowered);
  EXPECT_EQ(panel2.BorderWidth(), 2);
  EXPECT_EQ(Get<TPanel>("Panel1").Align(), alTop);
  EXPECT_EQ(Get<TPanel>("Panel1").GetColor(), kColorSilver);
  EXPECT_EQ(Get<TSpeedButton>("SButOK").Anchors(), AnchorBit(akTop) | AnchorBit(akRight));
  EXPECT_TRUE(Get<TSpeedButton>("SButOK").Flat());
  EXPECT_EQ(Get<TSpeedButton>("SButOK").Glyph(), "exit");
  EXPECT_EQ(Get<TSpeedButton>("SButAbout").Hint(), "BF_close window");
  auto& name = Get<TLabel>("LblName");
  EXPECT_TRUE(name.GetFont().Style() & fsItalic);
  EXPECT_EQ(name.GetFont().GetColor(), 0x000080u);
  EXPECT_EQ(name.Alignment(), taCenter);
  EXPECT_TRUE(Get<TLabel>("LblDescription").WordWrap());
  EXPECT_EQ(Get<TLabel>("LblDescription").Layout(), tlCenter);
  EXPECT_FALSE(Get<TLabel>("LblCritZ").Enabled());
  EXPECT_TRUE(Get<TLabel>("LblChi").Transparent());
  EXPECT_GT(Get<TLabel>("LblChi").Width(), 20);  // fitted to its caption once loaded
  EXPECT_EQ(Get<TBevel>("Bevel1").Shape(), bsLeftLine);
  EXPECT_TRUE(Get<TRadioButton>("RBCritOnes").Checked());
  EXPECT_FALSE(Get<TRadioButton>("RBCritTwoS").Checked());
  auto& ok = Get<TBitBtn>("BButOK");
  EXPECT_EQ(ok.Caption(), "BF_OK");  // the description's caption stays
  EXPECT_EQ(ok.Kind(), bkOK);
  EXPECT_EQ(Get<TBitBtn>("BButCancel").Caption(), "Cancel");
  EXPECT_TRUE(Get<TSpeedButton>("SButGroup").Down());
  auto& pages = Get<TPageControl>("PCDistri");
  EXPECT_EQ(pages.PageCount(), 4);
  // TabSheet4 sits at PageIndex 2, so page order is not the order of the sheets' names.
  EXPECT_EQ(pages.ActivePage(), &Get<TTabSheet>("TabSheet1"));
  EXPECT_EQ(Get<TTabSheet>("TabSheet4").Caption(), "BF_Student's t");
  EXPECT_EQ(Get<TTabSheet>("TabSheet4").PageIndex(), 2);
  EXPECT_TRUE(form.log.empty());  // loading fires no handler
}

// Focus is set before painting so the picture shows the radio button in its focused state.
TEST_F(ShowcaseTest, RendersToPngWithTheClassicLook) {
  form.Show();
  Get<TRadioButton>("RBCritOnes").SetFocus();
  const Bitmap& picture = Render(form);
  // The PNG is written to the test output directory and read back. This shows the file decodes to
  // the form's client size of 604 by 423.
  const std::string path = std::string(STAVIK_TEST_OUTPUT_DIR) + "/std_showcase.png";
  ASSERT_TRUE(SaveBitmapPng(path, picture));
  Bitmap reread;
  ASSERT_TRUE(LoadBitmapFile(path, reread));
  EXPECT_EQ(reread.Width(), 604);
  EXPECT_EQ(reread.Height(), 423);

  // Panel2: lowered outer bevel, two pixels of border, raised inner bevel.
  auto& panel2 = Get<TPanel>("Panel2");
  // A trace along row 60 from each side. Column 0 and the last column are the lowered outer bevel,
  // shadow on the left and highlight on the right. Columns 1 and 2 are the two-pixel border in
  // face colour. Column 3 and width-4 are the raised inner bevel, highlight on the left and shadow
  // on the right.
  EXPECT_EQ(PixelOf(panel2, 0, 60), Shadow());
  EXPECT_EQ(PixelOf(panel2, panel2.Width() - 1, 60), Highlight());
  EXPECT_EQ(PixelOf(panel2, 1, 60), Face());
  EXPECT_EQ(PixelOf(panel2, 3, 60), Highlight());
  EXPECT_EQ(PixelOf(panel2, panel2.Width() - 4, 60), Shadow());
  // The checked radio button's dot.
  auto& radio = Get<TRadioButton>("RBCritOnes");
  const Rect mark = radio.MarkRect();
  // The probe is six pixels in from the mark's top-left corner, where a checked button's dot is
  // drawn in black.
  EXPECT_EQ(PixelOf(radio, mark.left + 6, mark.top + 6), kColorBlack);
  // The disabled caption has no black ink, only the embossed greys.
  auto& crit = Get<TLabel>("LblCritZ");
  const Point origin = crit.ClientToForm({0, 0});
  const Rect crit_box{origin.x, origin.y, origin.x + crit.Width(), origin.y + crit.Height()};
  // The label's box is converted to form coordinates, because CountColor reads the form's back
  // buffer.
  EXPECT_EQ(CountColor(picture, crit_box, kColorBlack), 0);
  EXPECT_GT(CountColor(picture, crit_box, Shadow()), 20);
  // The active tab rises to the top of the page control; the others start lower.
  auto& pages = Get<TPageControl>("PCDistri");
  // Row 0 of the page control is probed 10 pixels into each tab. Above the active first tab it is
  // highlight. Above the second tab it is still face colour, because inactive tabs start lower.
  EXPECT_EQ(PixelOf(pages, pages.TabRect(0).left + 10, 0), Highlight());
  EXPECT_EQ(PixelOf(pages, pages.TabRect(1).left + 10, 0), Face());
  // The flat tool bar buttons show the panel through, and the default button its ring.
  EXPECT_EQ(PixelOf(Get<TSpeedButton>("SButAbout"), 0, 0), kColorSilver);
  // The pixel at the default button's corner is black, not face colour.
  EXPECT_EQ(PixelOf(Get<TBitBtn>("BButOK"), 0, 0), kColorBlack);
}

// The log is checked once, at the end. The trace: clicking tab 2 logs "tab 2". Right moves to tab
// 3. Ctrl+Left switches nothing. SetActivePageIndex(0) is a change from code and logs nothing.
// Clicking RBCritTwoS logs its name. Ctrl+Tab moves from page 0 to page 1. The two speed buttons
// then log "about" and "exit".
TEST_F(ShowcaseTest, HandlersRunFromMouseAndKeyboard) {
  form.Show();
  auto& pages = Get<TPageControl>("PCDistri");
  const Rect tab = pages.TabRect(2);
  driver.Click(form, At(pages, tab.left + 5, tab.top + 5));
  driver.PressKey(form, VK_RIGHT);
  driver.PressKey(form, VK_LEFT, ssCtrl);  // Ctrl alone does not switch with arrows
  pages.SetActivePageIndex(0);             // code: no handler
  driver.Click(form, At(Get<TRadioButton>("RBCritTwoS"), 20, 8));
  driver.PressKey(form, VK_TAB, ssCtrl);  // from inside the page
  driver.Click(form, At(Get<TSpeedButton>("SButAbout"), 40, 13));
  driver.Click(form, At(Get<TSpeedButton>("SButOK"), 40, 13));
  EXPECT_EQ(form.log, (std::vector<std::string>{"tab 2", "tab 3", "radio RBCritTwoS", "tab 1",
                                                "about", "exit"}));
}

// ShowModal is run three times on the same form. A click on BButOK and a Return both give mrOk and
// both log "ok". Escape gives mrCancel and logs nothing, which is why the log ends with exactly
// two entries.
TEST_F(ShowcaseTest, BitmapButtonClosesTheModalWindow) {
  Form& main = MakeForm();
  app.SetMainForm(&main);
  main.Show();
  // Each input is posted so that it is handled inside the loop that ShowModal runs.
  app.Post([&] { driver.Click(form, At(Get<TBitBtn>("BButOK"), 50, 16)); });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(form.log, (std::vector<std::string>{"ok"}));
  app.Post([&] { driver.PressKey(form, VK_ESCAPE); });
  EXPECT_EQ(form.ShowModal(), mrCancel);
  app.Post([&] { driver.PressKey(form, VK_RETURN); });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(form.log, (std::vector<std::string>{"ok", "ok"}));
}

TEST_F(ShowcaseTest, BadValuesStopLoadingWithFileAndLine) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"object F: TForm\n  object B: TSpeedButton\n    Glyph = 'smiley'\n  end\nend\n", 3},
      {"object F: TForm\n  object P: TPanel\n    BevelOuter = bvSunken\n  end\nend\n", 3},
      {"object F: TForm\n  object C: TPageControl\n    object S: TTabSheet\n    end\n"
       "    ActivePage = 'Missing'\n  end\nend\n",
       2},  // resolved once loading completes: named with the page control's own line
  };
  for (const Case& c : cases) {
    // Each case loads into a new Form, which is deleted once the case is checked.
    Form* target = new Form(&app);
    try {
      LoadComponent(*target, c.text, "bad.sdf");
      // Reaching this line means the bad text loaded without throwing.
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const LoaderError& error) {
      EXPECT_EQ(error.File(), "bad.sdf");
      EXPECT_EQ(error.Line(), c.line) << error.what();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "not a loader error: " << error.what();
    }
    delete target;
  }
}

}  // namespace
}  // namespace stavik::testing
