/*
 * Drives CalcHandlers against a FakeWindow. Each test edits fake inputs and radio buttons, then
 * calls a tab's change handler or RecomputeTab, and checks the fake outputs' value, empty and
 * visible flags together with the chart calls recorded in w.plots. Take() hands back the calls
 * recorded so far and starts a new list, so tests call it once to drop earlier calls before the
 * run they check. A valid side records SetXChartInvalid(0) and then its plot. An invalid side
 * records ClearGraph, SetXChartInvalid(1) and ShowGraph on that side's chart.
 */
#include "app/calc_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc_fakes.h"

namespace stavik {
namespace {

using testing::FakeWindow;
using Calls = std::vector<std::string>;

// Each test gets a fresh FakeWindow in its start state and a CalcHandlers bound to its fields. w
// must stay declared before h, since members are built in declaration order and h reads w.Fields()
// while it is constructed.
class CalcHandlersTest : public ::testing::Test {
 protected:
  FakeWindow w;
  CalcHandlers h{w.Fields()};
};

TEST_F(CalcHandlersTest, DefaultInputsGiveTheKnownAnswersAndPlots) {
  // Tabs 0 to 3 are normal, chi-square, t and F, as the order of the recorded plot calls below
  // shows.
  for (int tab = 0; tab < 4; ++tab) h.RecomputeTab(tab);
  EXPECT_NEAR(w.NLProbZ.value, 0.1586553, 5e-8);
  EXPECT_NEAR(w.NLCritZ.value, 1.644854, 5e-7);
  EXPECT_NEAR(w.NLProbX.value, 0.849145, 5e-7);
  EXPECT_NEAR(w.NLCritX.value, 11.0705, 5e-5);
  EXPECT_NEAR(w.NLProbT.value, 0.050970, 5e-7);
  EXPECT_NEAR(w.NLCritT.value, 2.01505, 5e-6);
  EXPECT_NEAR(w.NLProbF.value, 0.232511, 5e-7);
  EXPECT_NEAR(w.NLCritF.value, 5.05033, 5e-6);
  // Every probability and critical output of the four tabs must be filled after a default run.
  for (auto* out : {&w.NLProbZ, &w.NLCritZ, &w.NLProbX, &w.NLCritX, &w.NLProbT, &w.NLCritT,
                    &w.NLProbF, &w.NLCritF}) {
    EXPECT_FALSE(out->empty);
  }
  // One-sided runs hide the lower outputs, even those the window starts visible.
  EXPECT_FALSE(w.NLCritZLow.visible);
  EXPECT_FALSE(w.NLCritXLow.visible);
  EXPECT_FALSE(w.NLCritTLow.visible);
  EXPECT_FALSE(w.NLCritFLow.visible);
  // Four calls per tab, in the order probability side then critical side. The 1 is the one-sided
  // flag. The chi-square and F critical plots also carry a lower value, 0 here, before the upper
  // one, and 1.644854 is printed as 1.64485.
  EXPECT_EQ(w.plots.Take(),
            (Calls{"SetProbChartInvalid(0)", "PlotNormalProb(1,1)", "SetCritChartInvalid(0)",
                   "PlotNormalCrit(1,1.64485)", "SetProbChartInvalid(0)", "PlotChiSqProb(5,2)",
                   "SetCritChartInvalid(0)", "PlotChiSqCrit(5,1,0,11.0705)",
                   "SetProbChartInvalid(0)", "PlotTProb(5,2)", "SetCritChartInvalid(0)",
                   "PlotTCrit(5,1,2.01505)", "SetProbChartInvalid(0)", "PlotFProb(5,5,2)",
                   "SetCritChartInvalid(0)", "PlotFCrit(5,5,1,0,5.05033)"}));
}

// With alpha 0.05 split over two tails, the normal upper value 1.95996 is the 97.5 % quantile. The
// normal and t lower values are the negated upper ones. The chi-square and F lower values
// (0.83121, 0.139931) are separate quantiles.
TEST_F(CalcHandlersTest, TwoSidedGivesUpperAndLowerCriticalValues) {
  w.RBCritOnes.checked = w.RBCritXOnes.checked = w.RBCritTOnes.checked = false;
  w.RBCritFOnes.checked = false;
  for (int tab = 0; tab < 4; ++tab) h.RecomputeTab(tab);
  // The outputs are held by reference so the loop reads what the handlers wrote into the window.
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
  // Indexes 3, 7, 11 and 15 are the critical plot of each tab, since every tab records four calls.
  const Calls calls = w.plots.Take();
  EXPECT_EQ(calls[3], "PlotNormalCrit(0,1.95996)");
  // The two-sided chi-square and F plots take the lower value before the upper one.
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
    // The df change handlers are also the ones called after an alpha edit, and each one reruns its
    // tab's critical side.
    h.niCritZProbChange();
    h.niCritXDFChange();
    h.niCritTDFChange();
    h.niCritFdf1Change();
    Calls expected;
    // One invalid triple per tab, in the order the handlers were called above.
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), invalid.begin(), invalid.end());
    EXPECT_EQ(w.plots.Take(), expected);
    for (auto* out : {&w.NLCritZ, &w.NLCritX, &w.NLCritT, &w.NLCritF}) EXPECT_TRUE(out->empty);
    // Only the normal tab's side radios and label are checked for being disabled.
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
  // Only the critical side is recorded: a critical handler leaves the probability chart alone.
  // One-sided alpha 0.1 gives 1.28155.
  EXPECT_EQ(w.plots.Take(), (Calls{"SetCritChartInvalid(0)", "PlotNormalCrit(1,1.28155)"}));
}

// A lower critical value belongs to the inputs it was computed from: once they are invalid it
// empties with the upper one, and stays shown (empty) while two-sided is chosen.
TEST_F(CalcHandlersTest, InvalidCriticalRunEmptiesTheLowerOutputToo) {
  // Bundles one tab's radio, alpha field, handler and outputs, so a single loop covers all four
  // tabs.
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
    // Zero, empty text and a level above one each count as an invalid alpha.
    for (const char* invalid : {"0", "", "1.5"}) {
      SCOPED_TRACE(invalid);
      // Starting from a valid two-sided run makes the lower output filled and visible before the
      // invalid text arrives.
      t.one_sided.checked = false;
      t.alpha.Set("0.05");
      (h.*t.handler)();
      EXPECT_FALSE(t.lower.empty);
      EXPECT_TRUE(t.lower.visible);
      t.alpha.Set(invalid);
      (h.*t.handler)();
      EXPECT_TRUE(t.upper.empty);
      EXPECT_TRUE(t.lower.empty);
      // The lower output stays visible though empty, because two-sided is still chosen.
      EXPECT_TRUE(t.lower.visible);
    }
    t.alpha.Set("0.05");
    (h.*t.handler)();
    // A valid alpha again refills the lower output.
    EXPECT_FALSE(t.lower.empty);
  }
}

// 1 - alpha (one-sided) or 1 - alpha / 2 (two-sided) must stay below 1, else the quantile of 1
// would show 0 as the critical value.
TEST_F(CalcHandlersTest, TinyLevelsGiveTheirCriticalValuesInAllDigits) {
  // Taken from 1 - alpha, 1e-17 rounded to 1 and 1e-12 kept only four digits; the values come
  // from Boost.Math in long double, with the default df (5, and 5 and 5 for F).
  struct Case {
    const char* alpha;
    bool one_sided;
    double z, x, t, f;
    // Read only for the two-sided rows.
    double x_low, f_low;  // two-sided only
  };
  const Case cases[] = {
      {"1e-17", true, 8.4937932241095981, 89.177881174317013, 3939.6234445579057,
       12416508.307928158, 0, 0},
      {"1e-17", false, 8.5739440767208828, 90.610949706858236, 4525.4391213627701,
       16383681.392928451, 3.8837253057600907e-07, 6.1036343176913919e-08},
      {"1e-12", true, 7.0344838253011319, 65.238636213367845, 393.95695957760377, 124163.6687916499,
       0, 0},
      {"1e-300", true, 37.047096299361199, 1400.6405856530269, 1.5683925590993378e+60,
       1.9678841755505359e+120, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.alpha) + (c.one_sided ? " one-sided" : " two-sided"));
    for (auto* alpha : {&w.niCritZProb, &w.niCritXAlpha, &w.niCritTAlpha, &w.niCritFAlpha}) {
      alpha->Set(c.alpha);
    }
    // All four tabs get the same side choice, and the earlier calls are dropped so only this run's
    // calls are counted.
    w.RBCritOnes.checked = w.RBCritXOnes.checked = w.RBCritTOnes.checked = c.one_sided;
    w.RBCritFOnes.checked = c.one_sided;
    w.plots.Take();
    for (int tab = 0; tab < 4; ++tab) h.RecomputeTab(tab);
    const std::pair<const testing::FakeOutput*, double> expected[] = {
        {&w.NLCritZ, c.z}, {&w.NLCritX, c.x}, {&w.NLCritT, c.t}, {&w.NLCritF, c.f}};
    for (const auto& [out, value] : expected) {
      EXPECT_FALSE(out->empty);
      // The tolerance is relative, so it scales with values as large as 1e120.
      EXPECT_NEAR(out->value, value, 1e-12 * value);
    }
    if (!c.one_sided) {
      // The normal and t lower values are the negated upper ones, checked against the positive
      // upper value's tolerance.
      EXPECT_NEAR(w.NLCritZLow.value, -c.z, 1e-12 * c.z);
      EXPECT_NEAR(w.NLCritTLow.value, -c.t, 1e-12 * c.t);
      EXPECT_NEAR(w.NLCritXLow.value, c.x_low, 1e-12 * c.x_low);
      EXPECT_NEAR(w.NLCritFLow.value, c.f_low, 1e-12 * c.f_low);
    }
    const Calls calls = w.plots.Take();
    // None of these tiny levels may raise the notice on any critical chart.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetCritChartInvalid(1)"), 0);
  }
}

TEST_F(CalcHandlersTest, LevelWithNoCriticalValueShowsTheNotice) {
  struct Case {
    const char* alpha;
    bool one_sided;
    int df;
  };
  // 0 and 1 are no levels; half the smallest double is 0; with one degree of freedom t and F
  // at 1e-320 lie beyond the largest double.
  const Case cases[] = {
      {"0", true, 5}, {"1", false, 5}, {"", true, 5}, {"4.9e-324", false, 5}, {"1e-320", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.alpha) + (c.one_sided ? " one-sided" : " two-sided"));
    for (auto* alpha : {&w.niCritZProb, &w.niCritXAlpha, &w.niCritTAlpha, &w.niCritFAlpha}) {
      alpha->Set(c.alpha);
    }
    // One df string goes to the chi-square and t df fields and to both F fields.
    const std::string df = std::to_string(c.df);
    for (auto* field : {&w.niCritXDF, &w.niCritTDF, &w.niCritFdf1, &w.niCritFdf2}) {
      field->Set(df.c_str());
    }
    w.RBCritOnes.checked = w.RBCritXOnes.checked = w.RBCritTOnes.checked = c.one_sided;
    w.RBCritFOnes.checked = c.one_sided;
    w.plots.Take();
    for (int tab = 0; tab < 4; ++tab) h.RecomputeTab(tab);
    // With df 1 only t and F fail at 1e-320; normal and chi-square still give values.
    const bool t_and_f_only = c.df == 1;
    EXPECT_EQ(w.NLCritZ.empty, !t_and_f_only);
    EXPECT_EQ(w.NLCritX.empty, !t_and_f_only);
    EXPECT_TRUE(w.NLCritT.empty);
    EXPECT_TRUE(w.NLCritF.empty);
    const Calls calls = w.plots.Take();
    // One notice per failing tab: 2 when only t and F fail, 4 when every tab fails.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetCritChartInvalid(1)"),
              t_and_f_only ? 2 : 4);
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
    // The field's text is restored after each case, so later cases start from the defaults.
    const std::string kept = c.field.Text();
    c.field.Set(c.text);
    // The output is forced non-empty first, so the check proves that the handler emptied it.
    c.output.empty = false;
    (h.*c.handler)();
    EXPECT_TRUE(c.output.empty);
    // Exactly the probability chart's invalid triple, with no critical-side calls.
    EXPECT_EQ(w.plots.Take(), invalid);
    c.field.Set(kept);
  }
}

TEST_F(CalcHandlersTest, ZTextDecidesNotTheStaleFieldValue) {
  w.niProbZCrit.Set("");
  // The field's stale numeric value disagrees with its text; the empty text must still win.
  w.niProbZCrit.SetStaleValue(1.0);
  h.niProbZCritChange();
  EXPECT_TRUE(w.NLProbZ.empty);
  w.niProbZCrit.Set("1,5");  // a comma separates decimals too
  h.niProbZCritChange();
  EXPECT_FALSE(w.NLProbZ.empty);
  // 1,5 is read as 1.5, whose upper normal tail is 0.0668072.
  EXPECT_NEAR(w.NLProbZ.value, 0.0668072, 5e-7);
}

TEST_F(CalcHandlersTest, FAlphaTextMustBeOneCompleteNumber) {
  w.niCritFAlpha.Set("0.05e");
  // The stale value 0.05 is valid, yet the incomplete exponent in the text rejects the run.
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
  // By symmetry the tail beyond -2 is 1 minus the tail beyond 2 (0.050970 for df 5).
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
  // Switching to one-sided only hides the lower output, while the upper one becomes the one-sided
  // 2.01505.
  EXPECT_NEAR(w.NLCritTLow.value, -2.57058, 5e-6);  // hidden, not cleared
  EXPECT_NEAR(w.NLCritT.value, 2.01505, 5e-6);

  w.niCritTAlpha.Set("0.1");
  w.RBCritTOnes.checked = false;
  h.niCritTDFChange();
  EXPECT_TRUE(w.NLCritTLow.visible);
  // Two-sided alpha 0.1 puts 0.05 in each tail, so the lower value is minus the one-sided 0.05
  // value.
  EXPECT_NEAR(w.NLCritTLow.value, -2.01505, 5e-6);
}

TEST_F(CalcHandlersTest, OneSidedChiSquarePassesTheLastLowerValueOn) {
  w.RBCritXOnes.checked = false;
  h.niCritXDFChange();
  w.RBCritXOnes.checked = true;
  w.plots.Take();
  h.niCritXDFChange();
  // The one-sided chi-square plot still receives 0.831212 from the earlier two-sided run, where a
  // default run passes 0.
  EXPECT_EQ(w.plots.Take(),
            (Calls{"SetCritChartInvalid(0)", "PlotChiSqCrit(5,1,0.831212,11.0705)"}));
}

TEST_F(CalcHandlersTest, HugeDegreesOfFreedomGiveFiniteAnswers) {
  for (auto* field : {&w.niProbXdf, &w.niCritXDF, &w.niProbTDF, &w.niCritTDF, &w.niProbFdf1,
                      &w.niProbFdf2, &w.niCritFdf1, &w.niCritFdf2}) {
    field->Set("1e300");
  }
  // The chi-square statistic is raised too, so it stays in proportion to the huge df.
  w.niProbXcrit.Set("1e300");
  // Tab 0 is skipped: the normal tab has no degrees of freedom.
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
