#include "app/calc_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc_fakes.h"

namespace stavik {
namespace {

using testing::FakeWindow;
using Calls = std::vector<std::string>;

class CalcHandlersTest : public ::testing::Test {
 protected:
  FakeWindow w;
  CalcHandlers h{w.Fields()};
};

TEST_F(CalcHandlersTest, DefaultInputsGiveTheKnownAnswersAndPlots) {
  for (int tab = 0; tab < 4; ++tab) h.RecomputeTab(tab);
  EXPECT_NEAR(w.NLProbZ.value, 0.1586553, 5e-8);
  EXPECT_NEAR(w.NLCritZ.value, 1.644854, 5e-7);
  EXPECT_NEAR(w.NLProbX.value, 0.849145, 5e-7);
  EXPECT_NEAR(w.NLCritX.value, 11.0705, 5e-5);
  EXPECT_NEAR(w.NLProbT.value, 0.050970, 5e-7);
  EXPECT_NEAR(w.NLCritT.value, 2.01505, 5e-6);
  EXPECT_NEAR(w.NLProbF.value, 0.232511, 5e-7);
  EXPECT_NEAR(w.NLCritF.value, 5.05033, 5e-6);
  for (auto* out : {&w.NLProbZ, &w.NLCritZ, &w.NLProbX, &w.NLCritX, &w.NLProbT, &w.NLCritT,
                    &w.NLProbF, &w.NLCritF}) {
    EXPECT_FALSE(out->empty);
  }
  // One-sided runs hide the lower outputs, even those the window starts visible.
  EXPECT_FALSE(w.NLCritZLow.visible);
  EXPECT_FALSE(w.NLCritXLow.visible);
  EXPECT_FALSE(w.NLCritTLow.visible);
  EXPECT_FALSE(w.NLCritFLow.visible);
  EXPECT_EQ(w.plots.Take(),
            (Calls{"SetProbChartInvalid(0)", "PlotNormalProb(1,1)", "SetCritChartInvalid(0)",
                   "PlotNormalCrit(1,1.64485)", "SetProbChartInvalid(0)", "PlotChiSqProb(5,2)",
                   "SetCritChartInvalid(0)", "PlotChiSqCrit(5,1,0,11.0705)",
                   "SetProbChartInvalid(0)", "PlotTProb(5,2)", "SetCritChartInvalid(0)",
                   "PlotTCrit(5,1,2.01505)", "SetProbChartInvalid(0)", "PlotFProb(5,5,2)",
                   "SetCritChartInvalid(0)", "PlotFCrit(5,5,1,0,5.05033)"}));
}

TEST_F(CalcHandlersTest, TwoSidedGivesUpperAndLowerCriticalValues) {
  w.RBCritOnes.checked = w.RBCritXOnes.checked = w.RBCritTOnes.checked = false;
  w.RBCritFOnes.checked = false;
  for (int tab = 0; tab < 4; ++tab) h.RecomputeTab(tab);
  struct Case {
    testing::FakeOutput& upper;
    testing::FakeOutput& lower;
    double high, low, tolerance;
  };
  for (const Case& c : {Case{w.NLCritZ, w.NLCritZLow, 1.95996, -1.95996, 5e-6},
                        Case{w.NLCritX, w.NLCritXLow, 12.8325, 0.83121, 5e-5},
                        Case{w.NLCritT, w.NLCritTLow, 2.57058, -2.57058, 5e-6},
                        Case{w.NLCritF, w.NLCritFLow, 7.14638, 0.139931, 5e-6}}) {
    EXPECT_NEAR(c.upper.value, c.high, c.tolerance);
    EXPECT_NEAR(c.lower.value, c.low, c.tolerance);
    EXPECT_TRUE(c.lower.visible);
    EXPECT_FALSE(c.upper.empty);
  }
  const Calls calls = w.plots.Take();
  EXPECT_EQ(calls[3], "PlotNormalCrit(0,1.95996)");
  EXPECT_EQ(calls[7], "PlotChiSqCrit(5,0,0.831212,12.8325)");
  EXPECT_EQ(calls[11], "PlotTCrit(5,0,2.57058)");
  EXPECT_EQ(calls[15], "PlotFCrit(5,5,0,0.139931,7.14638)");
}

TEST_F(CalcHandlersTest, AlphaOutsideTheOpenUnitIntervalEmptiesTheCriticalSide) {
  const Calls invalid = {"ClearGraph(RCCRit)", "SetCritChartInvalid(1)", "ShowGraph(RCCRit)"};
  for (const char* alpha : {"0", "1", "-0.5", "7"}) {
    SCOPED_TRACE(alpha);
    w.niCritZProb.Set(alpha);
    w.niCritXAlpha.Set(alpha);
    w.niCritTAlpha.Set(alpha);
    w.niCritFAlpha.Set(alpha);
    h.niCritZProbChange();
    h.niCritXDFChange();
    h.niCritTDFChange();
    h.niCritFdf1Change();
    Calls expected;
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), invalid.begin(), invalid.end());
    EXPECT_EQ(w.plots.Take(), expected);
    for (auto* out : {&w.NLCritZ, &w.NLCritX, &w.NLCritT, &w.NLCritF}) EXPECT_TRUE(out->empty);
    EXPECT_FALSE(w.RBCritOnesEnabled.enabled);
    EXPECT_FALSE(w.RBCritTwoSEnabled.enabled);
    EXPECT_FALSE(w.LblCritZEnabled.enabled);
  }
  // The next valid alpha brings the normal tab's choice back.
  w.niCritZProb.Set("0.1");
  h.niCritZProbChange();
  EXPECT_TRUE(w.RBCritOnesEnabled.enabled);
  EXPECT_TRUE(w.RBCritTwoSEnabled.enabled);
  EXPECT_TRUE(w.LblCritZEnabled.enabled);
  EXPECT_FALSE(w.NLCritZ.empty);
  EXPECT_EQ(w.plots.Take(), (Calls{"SetCritChartInvalid(0)", "PlotNormalCrit(1,1.28155)"}));
}

// A lower critical value belongs to the inputs it was computed from: once they are invalid it
// empties with the upper one, and stays shown (empty) while two-sided is chosen.
TEST_F(CalcHandlersTest, InvalidCriticalRunEmptiesTheLowerOutputToo) {
  struct Tab {
    testing::FakeRadio& one_sided;
    testing::FakeInput& alpha;
    void (CalcHandlers::*handler)();
    testing::FakeOutput& upper;
    testing::FakeOutput& lower;
  };
  const Tab tabs[] = {
      {w.RBCritOnes, w.niCritZProb, &CalcHandlers::niCritZProbChange, w.NLCritZ, w.NLCritZLow},
      {w.RBCritXOnes, w.niCritXAlpha, &CalcHandlers::niCritXDFChange, w.NLCritX, w.NLCritXLow},
      {w.RBCritTOnes, w.niCritTAlpha, &CalcHandlers::niCritTDFChange, w.NLCritT, w.NLCritTLow},
      {w.RBCritFOnes, w.niCritFAlpha, &CalcHandlers::niCritFdf1Change, w.NLCritF, w.NLCritFLow},
  };
  for (const Tab& t : tabs) {
    for (const char* invalid : {"0", "", "1.5"}) {
      SCOPED_TRACE(invalid);
      t.one_sided.checked = false;
      t.alpha.Set("0.05");
      (h.*t.handler)();
      EXPECT_FALSE(t.lower.empty);
      EXPECT_TRUE(t.lower.visible);
      t.alpha.Set(invalid);
      (h.*t.handler)();
      EXPECT_TRUE(t.upper.empty);
      EXPECT_TRUE(t.lower.empty);
      EXPECT_TRUE(t.lower.visible);
    }
    t.alpha.Set("0.05");
    (h.*t.handler)();
    EXPECT_FALSE(t.lower.empty);
  }
}

// 1 - alpha (one-sided) or 1 - alpha / 2 (two-sided) must stay below 1, else the quantile of 1
// would show 0 as the critical value.
TEST_F(CalcHandlersTest, LevelTooSmallToComputeShowsTheNoticeInsteadOfZero) {
  struct Case {
    const char* alpha;
    bool one_sided;
    bool computable;
  };
  const Case cases[] = {
      {"1e-17", true, false},  {"1e-17", false, false}, {"1e-16", true, true},
      {"1e-16", false, false}, {"1e-15", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.alpha) + (c.one_sided ? " one-sided" : " two-sided"));
    for (auto* alpha : {&w.niCritZProb, &w.niCritXAlpha, &w.niCritTAlpha, &w.niCritFAlpha}) {
      alpha->Set(c.alpha);
    }
    w.RBCritOnes.checked = w.RBCritXOnes.checked = w.RBCritTOnes.checked = c.one_sided;
    w.RBCritFOnes.checked = c.one_sided;
    w.plots.Take();
    for (int tab = 0; tab < 4; ++tab) h.RecomputeTab(tab);
    for (auto* out : {&w.NLCritZ, &w.NLCritX, &w.NLCritT, &w.NLCritF}) {
      EXPECT_EQ(out->empty, !c.computable);
      EXPECT_TRUE(!c.computable || out->value > 5) << out->value;
    }
    const Calls calls = w.plots.Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetCritChartInvalid(1)"),
              c.computable ? 0 : 4);
    // A level inside (0, 1) keeps the normal tab's choice of sides usable.
    EXPECT_TRUE(w.RBCritOnesEnabled.enabled);
    EXPECT_TRUE(w.RBCritTwoSEnabled.enabled);
  }
}

TEST_F(CalcHandlersTest, InvalidProbabilityInputsEmptyTheProbabilitySide) {
  const Calls invalid = {"ClearGraph(RCProb)", "SetProbChartInvalid(1)", "ShowGraph(RCProb)"};
  struct Case {
    testing::FakeInput& field;
    const char* text;
    void (CalcHandlers::*handler)();
    testing::FakeOutput& output;
  };
  const Case cases[] = {
      {w.niProbXdf, "0", &CalcHandlers::niProbXdfChange, w.NLProbX},
      {w.niProbXdf, "0.4", &CalcHandlers::niProbXdfChange, w.NLProbX},  // rounds to 0
      {w.niProbXdf, "-3", &CalcHandlers::niProbXdfChange, w.NLProbX},
      {w.niProbXcrit, "-0.5", &CalcHandlers::niProbXdfChange, w.NLProbX},
      {w.niProbTDF, "0", &CalcHandlers::niProbTDFChange, w.NLProbT},
      {w.niProbFdf1, "0", &CalcHandlers::niProbFdf1Change, w.NLProbF},
      {w.niProbFdf2, "0", &CalcHandlers::niProbFdf1Change, w.NLProbF},
      {w.niProbFCrit, "-2", &CalcHandlers::niProbFdf1Change, w.NLProbF},
      {w.niProbZCrit, "", &CalcHandlers::niProbZCritChange, w.NLProbZ},
      {w.niProbZCrit, "1.5e", &CalcHandlers::niProbZCritChange, w.NLProbZ},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string kept = c.field.Text();
    c.field.Set(c.text);
    c.output.empty = false;
    (h.*c.handler)();
    EXPECT_TRUE(c.output.empty);
    EXPECT_EQ(w.plots.Take(), invalid);
    c.field.Set(kept);
  }
}

TEST_F(CalcHandlersTest, ZTextDecidesNotTheStaleFieldValue) {
  w.niProbZCrit.Set("");
  w.niProbZCrit.SetStaleValue(1.0);
  h.niProbZCritChange();
  EXPECT_TRUE(w.NLProbZ.empty);
  w.niProbZCrit.Set("1,5");  // a comma separates decimals too
  h.niProbZCritChange();
  EXPECT_FALSE(w.NLProbZ.empty);
  EXPECT_NEAR(w.NLProbZ.value, 0.0668072, 5e-7);
}

TEST_F(CalcHandlersTest, FAlphaTextMustBeOneCompleteNumber) {
  w.niCritFAlpha.Set("0.05e");
  w.niCritFAlpha.SetStaleValue(0.05);
  h.niCritFdf1Change();
  EXPECT_TRUE(w.NLCritF.empty);
  EXPECT_EQ(w.plots.Take(),
            (Calls{"ClearGraph(RCCRit)", "SetCritChartInvalid(1)", "ShowGraph(RCCRit)"}));
}

TEST_F(CalcHandlersTest, NegativeTIsValidAndAboveOneHalf) {
  w.niProbTCrit.Set("-2");
  h.niProbTDFChange();
  EXPECT_FALSE(w.NLProbT.empty);
  EXPECT_NEAR(w.NLProbT.value, 1 - 0.050970, 5e-7);
}

TEST_F(CalcHandlersTest, SwitchingSidesHidesThenRecomputesTheLowerValue) {
  w.RBCritTOnes.checked = false;
  h.niCritTDFChange();
  EXPECT_TRUE(w.NLCritTLow.visible);
  EXPECT_NEAR(w.NLCritTLow.value, -2.57058, 5e-6);

  w.RBCritTOnes.checked = true;
  h.niCritTDFChange();
  EXPECT_FALSE(w.NLCritTLow.visible);
  EXPECT_NEAR(w.NLCritTLow.value, -2.57058, 5e-6);  // hidden, not cleared
  EXPECT_NEAR(w.NLCritT.value, 2.01505, 5e-6);

  w.niCritTAlpha.Set("0.1");
  w.RBCritTOnes.checked = false;
  h.niCritTDFChange();
  EXPECT_TRUE(w.NLCritTLow.visible);
  EXPECT_NEAR(w.NLCritTLow.value, -2.01505, 5e-6);
}

TEST_F(CalcHandlersTest, OneSidedChiSquarePassesTheLastLowerValueOn) {
  w.RBCritXOnes.checked = false;
  h.niCritXDFChange();
  w.RBCritXOnes.checked = true;
  w.plots.Take();
  h.niCritXDFChange();
  EXPECT_EQ(w.plots.Take(),
            (Calls{"SetCritChartInvalid(0)", "PlotChiSqCrit(5,1,0.831212,11.0705)"}));
}

TEST_F(CalcHandlersTest, HugeDegreesOfFreedomGiveFiniteAnswers) {
  for (auto* field : {&w.niProbXdf, &w.niCritXDF, &w.niProbTDF, &w.niCritTDF, &w.niProbFdf1,
                      &w.niProbFdf2, &w.niCritFdf1, &w.niCritFdf2}) {
    field->Set("1e300");
  }
  w.niProbXcrit.Set("1e300");
  for (int tab = 1; tab < 4; ++tab) h.RecomputeTab(tab);
  for (auto* out : {&w.NLProbX, &w.NLCritX, &w.NLProbT, &w.NLCritT, &w.NLProbF, &w.NLCritF}) {
    EXPECT_FALSE(out->empty);
    EXPECT_TRUE(std::isfinite(out->value));
  }
  EXPECT_NEAR(w.NLCritT.value, 1.644854, 1e-4);  // t tends to the normal
  EXPECT_NEAR(w.NLCritF.value, 1.0, 1e-3);       // F(inf, inf) sits at 1
}

}  // namespace
}  // namespace stavik
