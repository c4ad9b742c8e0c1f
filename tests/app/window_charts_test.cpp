// The calculator's two charts on the real window: the first plots on the initial -8 to 8, the
// ranges of each tab and the wider ones of answers beyond them, hatching of each tail and
// markers where the pixels show them, and the grey chart with its notice while an input is
// invalid.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/frm_stavik.h"
#include "app/tab_sides.h"
#include "chart/rchart.h"
#include "distributions/distributions.h"
#include "gradient/grad_fill.h"
#include "numctrl/numio2.h"
#include "numctrl/numlab.h"
#include "platform/base/program_path.h"
#include "platform/stdctrls/page_control.h"
#include "platform/stdctrls/radio_button.h"
#include "platform/ui/application.h"
#include "platform/ui/headless_driver.h"

namespace stavik {
namespace {

constexpr Color kRed = 0x0000FF;
constexpr Color kNavy = 0x800000;
constexpr Color kGrey = 0x808080;

class WindowCharts : public testing::Test {
 protected:
  WindowCharts() : app_((SetProgramPath(STAVIK_PROGRAM), BackendChoice::kHeadless)), driver_(app_) {
    form_ = &CreateStavikWindows(app_);
    form_->SetAboutAtStart(false);
    form_->Show();
    app_.ProcessMessages();
  }
  ~WindowCharts() override { SetProgramPath({}); }

  TRChart& Chart(const char* name) { return form_->RequireComponent<TRChart>(name); }
  // The window's pixel at world point (x, y) of a chart.
  Color PixelAt(const char* chart, double x, double y) {
    TRChart& c = Chart(chart);
    app_.ProcessMessages();
    const Point p = c.ClientToForm(c.WorldToPixel(1, x, y));
    return form_->BackBuffer().PixelAt(p.x, p.y);
  }
  void Set(const char* field, const char* text) {
    auto& f = form_->RequireComponent<TNumIO2>(field);
    f.SetText(text);
    f.OnChange(&f);
    app_.ProcessMessages();
  }
  void Tab(int index) {
    form_->RequireComponent<TPageControl>("PCDistri").SelectPageByUser(index);
    app_.ProcessMessages();
  }
  void Click(const char* name) {
    auto& c = form_->RequireComponent<Control>(name);
    driver_.Click(*form_, c.ClientToForm({c.Width() / 2, c.Height() / 2}));
  }

  Application app_;
  HeadlessDriver driver_;
  TFrmStavik* form_;
};

struct Range {
  double low, high, y_low, y_high;
  friend bool operator==(const Range&, const Range&) = default;
};
// The largest x of a chart's display list: how far its curve reaches.
double Reach(TRChart& c) {
  double reach = -1e9;
  for (const TDisplayItem& item : c.Items().Items()) reach = std::max(reach, item.x1);
  return reach;
}

Range RangeOf(TRChart& c) {
  return {c.ScaleX(1).RangeLow(), c.ScaleX(1).RangeHigh(), c.ScaleY(1).RangeLow(),
          c.ScaleY(1).RangeHigh()};
}

TEST_F(WindowCharts, FirstPlotsUseTheInitialRangeAndTabsSetTheirOwn) {
  EXPECT_EQ(RangeOf(Chart("RCProb")), (Range{-8, 8, 0, 0.5}));
  EXPECT_EQ(Reach(Chart("RCProb")), 8);
  EXPECT_EQ(Reach(Chart("RCCRit")), 8);
  const Range tabs[] = {{-5, 5, 0, 0.5}, {0, 20, 0, 0.4}, {-8, 8, 0, 0.5}, {0, 8, 0, 0.9}};
  for (int tab : {1, 2, 3, 0}) {
    Tab(tab);
    EXPECT_EQ(RangeOf(Chart("RCProb")), tabs[tab]) << tab;
    EXPECT_EQ(RangeOf(Chart("RCCRit")), tabs[tab]) << tab;
  }
  EXPECT_EQ(Reach(Chart("RCProb")), 5);  // back on the normal tab: -5 to 5
}

// At start the critical chart hatches x > 1.644854 and marks it with a grey line above the
// curve; left of it the area under the curve stays white.
TEST_F(WindowCharts, OneSidedNormalHatchesTheUpperTailAndMarksTheValue) {
  const double z = 1.644854;
  EXPECT_EQ(PixelAt("RCCRit", 2.2, NormalDensity(2.2) / 2), kRed);
  EXPECT_EQ(PixelAt("RCCRit", 1.0, NormalDensity(1.0) / 2), kColorWhite);
  EXPECT_EQ(PixelAt("RCCRit", -2.2, NormalDensity(2.2) / 2), kColorWhite);
  EXPECT_EQ(PixelAt("RCCRit", z, NormalDensity(z) + 0.05), kGrey);
  EXPECT_EQ(PixelAt("RCCRit", 0, NormalDensity(0)), kNavy);
}

TEST_F(WindowCharts, TwoSidedHatchesBothTails) {
  Click("RBCritTwoS");
  EXPECT_EQ(PixelAt("RCCRit", 2.3, NormalDensity(2.3) / 2), kRed);
  EXPECT_EQ(PixelAt("RCCRit", -2.3, NormalDensity(2.3) / 2), kRed);
  EXPECT_EQ(PixelAt("RCCRit", 1.5, NormalDensity(1.5) / 2), kColorWhite);
  EXPECT_EQ(PixelAt("RCCRit", -1.959964, NormalDensity(1.959964) + 0.05), kGrey);
}

// The t probability plot samples the chart's range like every other plot (it once drew its own
// -6 to 6, leaving the right end of the -8 to 8 axis blank).
TEST_F(WindowCharts, TProbabilityPlotSamplesTheChartsRange) {
  Tab(2);
  Set("niProbTCrit", "-7.00");
  EXPECT_EQ(PixelAt("RCProb", 3.0, TDensity(5, 3.0) / 2), kRed);
  EXPECT_EQ(PixelAt("RCProb", -3.0, TDensity(5, 3.0) / 2), kRed);
  EXPECT_EQ(Reach(Chart("RCProb")), 8);
  EXPECT_EQ(Chart("RCProb").Items().Items().front().x1, -6.975);  // the first hatch line
}

// Each tail hatches its own area: the upper tail right of z, the lower one left of it, the
// two-sided probability both tails beyond |z|.
TEST_F(WindowCharts, TailChoiceHatchesTheMatchingArea) {
  struct Case {
    const char* radio;
    bool left, middle, right;
  };
  const Case cases[] = {{"RBProbZLower", true, true, false},
                        {"RBProbZTwoS", true, false, true},
                        {"RBProbZUpper", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    Click(c.radio);
    auto red = [&](double x) { return PixelAt("RCProb", x, NormalDensity(x) / 2) == kRed; };
    EXPECT_EQ(red(-1.5), c.left);
    EXPECT_EQ(red(0.5), c.middle);
    EXPECT_EQ(red(1.5), c.right);
  }
  Click("RBCritLower");
  EXPECT_EQ(PixelAt("RCCRit", -2.2, NormalDensity(2.2) / 2), kRed);
  EXPECT_EQ(PixelAt("RCCRit", 2.2, NormalDensity(2.2) / 2), kColorWhite);
  EXPECT_EQ(PixelAt("RCCRit", -1.644854, NormalDensity(1.644854) + 0.05), kGrey);
}

// An answer that does not fit the tab's range gets a range that shows it: curve, hatching and
// marker inside the plot; the tab's own range returns with inputs that fit it.
TEST_F(WindowCharts, ChartsWidenToAnswersOutsideTheTabsRange) {
  Tab(1);
  Set("niProbXdf", "50");
  Set("niProbXcrit", "60.00");
  EXPECT_EQ(RangeOf(Chart("RCProb")), (Range{20, 80, 0, 0.05}));
  const double peak = ChiSqDensity(50, 48);
  EXPECT_EQ(PixelAt("RCProb", 70, ChiSqDensity(50, 70) / 2), kRed);
  EXPECT_EQ(PixelAt("RCProb", 50, ChiSqDensity(50, 50) / 2), kColorWhite);
  EXPECT_EQ(PixelAt("RCProb", 48, peak), kNavy);
  EXPECT_EQ(PixelAt("RCProb", 60, ChiSqDensity(50, 60) + 0.005), kGrey);
  Set("niProbXdf", "5");
  Set("niProbXcrit", "2.00");
  EXPECT_EQ(RangeOf(Chart("RCProb")), (Range{0, 20, 0, 0.4}));

  Tab(3);
  Set("niProbFdf1", "100");
  Set("niProbFdf2", "100");
  const Range f = RangeOf(Chart("RCProb"));
  EXPECT_EQ(f.high, 8);
  EXPECT_GT(f.y_high, FDensity(100, 100, 0.98));  // the whole peak
  EXPECT_EQ(PixelAt("RCProb", 0.98, FDensity(100, 100, 0.98)), kNavy);
}

TEST_F(WindowCharts, InvalidInputGreysItsChartWithTheNoticeUntilValidAgain) {
  Set("niCritZProb", "0");
  TRChart& crit = Chart("RCCRit");
  EXPECT_EQ(crit.ChartColor(), 0xDDDDDDu);
  EXPECT_EQ(crit.ScaleX(1).ColorScale(), kGrey);
  EXPECT_EQ(crit.TextLabels(1).Caption(), "Invalid parameters");
  EXPECT_TRUE(crit.TextLabels(1).Visible());
  EXPECT_EQ(crit.ItemCount(), 0u);
  EXPECT_EQ(PixelAt("RCCRit", -6, 0.4), 0xDDDDDDu);
  EXPECT_EQ(PixelAt("RCCRit", 0, 0.25), 0xF0FBFFu);      // inside the box at the centre
  EXPECT_EQ(Chart("RCProb").ChartColor(), kColorWhite);  // the other side is unaffected

  Set("niCritZProb", "0.05");
  EXPECT_EQ(crit.ChartColor(), kColorWhite);
  EXPECT_EQ(crit.ScaleX(1).ColorScale(), kColorBlack);
  EXPECT_FALSE(crit.TextLabels(1).Visible());
  EXPECT_EQ(PixelAt("RCCRit", -6, 0.4), kColorWhite);
}

// The choices of tail are in the tab order after their side's fields, and the arrow keys move
// the choice within its own group only.
TEST_F(WindowCharts, TailChoicesAreInTheTabOrderAndTheirOwnGroup) {
  auto control = [this](const char* name) { return &form_->RequireComponent<WinControl>(name); };
  form_->SetActiveControl(control("niProbZCrit"));
  driver_.PressKey(*form_, VK_TAB);
  EXPECT_EQ(form_->ActiveControl(), control("RBProbZUpper"));
  driver_.PressKey(*form_, VK_DOWN);
  EXPECT_EQ(form_->ActiveControl(), control("RBProbZLower"));
  EXPECT_EQ(form_->RequireComponent<TNumLab>("NLProbZ").DisplayText(), "0.84134");
  EXPECT_TRUE(form_->RequireComponent<TRadioButton>("RBCritOnes").Checked());
  driver_.PressKey(*form_, VK_TAB);
  EXPECT_EQ(form_->ActiveControl(), control("niCritZProb"));
  driver_.PressKey(*form_, VK_TAB);
  EXPECT_EQ(form_->ActiveControl(), control("RBCritOnes"));
  driver_.PressKey(*form_, VK_DOWN);
  driver_.PressKey(*form_, VK_DOWN);
  EXPECT_EQ(form_->ActiveControl(), control("RBCritLower"));
  EXPECT_EQ(form_->RequireComponent<TNumLab>("NLCritZ").DisplayText(), "-1.64485");
  EXPECT_TRUE(form_->RequireComponent<TRadioButton>("RBProbZLower").Checked());
}

// Every control the table of sides names is in the window, of the kind the side takes it for.
TEST_F(WindowCharts, EveryControlTheSidesNameIsInTheWindow) {
  auto is = [this]<class T>(const char* name, T*) {
    return dynamic_cast<T*>(form_->FindComponent(name)) != nullptr;
  };
  for (const TabSide& side : TabSides()) {
    SCOPED_TRACE(side.handler);
    for (const char* field : side.fields) {
      if (field) {
        EXPECT_TRUE(is(field, (TNumIO2*)nullptr)) << field;
      }
    }
    for (const TailChoice& choice : side.choices) {
      EXPECT_TRUE(is(choice.radio, (TRadioButton*)nullptr)) << choice.radio;
    }
    EXPECT_TRUE(is(side.result, (TNumLab*)nullptr));
    if (side.low_result) {
      EXPECT_TRUE(is(side.low_result, (TNumLab*)nullptr));
    }
    EXPECT_TRUE(is(side.chart, (TRChart*)nullptr));
  }
}

TEST_F(WindowCharts, TitleBarGradientRunsFromSilverTowardsWhite) {
  auto& fill = form_->RequireComponent<TGradFill>("GradFill1");
  EXPECT_EQ(fill.Width(), 604);
  EXPECT_EQ(fill.Height(), 31);
  app_.ProcessMessages();
  form_->PaintAll();
  EXPECT_EQ(form_->BackBuffer().PixelAt(300, 0), 0xC0C0C0u);
  EXPECT_EQ(form_->BackBuffer().PixelAt(300, 16), 0xE0E0E0u);
  EXPECT_EQ(form_->BackBuffer().PixelAt(300, 30), 0xFBFBFBu);
}

}  // namespace
}  // namespace stavik
