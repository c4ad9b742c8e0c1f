// The calculator's two charts on the real window: the first plots on the initial -8 to 8, the
// ranges of each tab, hatching and markers where the pixels show them, and the grey chart with
// its notice while an input is invalid.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/frm_stavik.h"
#include "chart/rchart.h"
#include "distributions/distributions.h"
#include "gradient/grad_fill.h"
#include "numctrl/numio2.h"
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

// The t probability plot keeps its own -8 to 6 whatever the range: on the t tab (-8 to 8) the
// hatching reaches 6 and nothing lies beyond it.
TEST_F(WindowCharts, TProbabilityPlotEndsAtSix) {
  Tab(2);
  Set("niProbTCrit", "-7.00");
  EXPECT_EQ(PixelAt("RCProb", 3.0, TDensity(5, 3.0) / 2), kRed);
  EXPECT_EQ(PixelAt("RCProb", -3.0, TDensity(5, 3.0) / 2), kRed);
  EXPECT_EQ(Reach(Chart("RCProb")), 6);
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
