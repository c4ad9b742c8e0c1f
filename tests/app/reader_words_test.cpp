// What the scripted window tells a screen reader beyond its captions, and its actions from the
// keyboard alone.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "platform/base/program_path.h"
#include "script_run.h"

namespace stavik {
namespace {

TEST(ReaderWords, FieldsSharingACaptionAreToldApartBySideAndNumber) {
  const ScriptRun r = Script(
      "print niProbXdf.AccessibleName niCritXDF.AccessibleName niProbFdf2.AccessibleName\n"
      "print niCritFdf1.AccessibleName NLCritXLow.AccessibleName NLCritX.AccessibleName\n"
      "print RCProb.AccessibleName RCCRit.AccessibleName niProbXcrit.AccessibleName\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "niProbXdf.AccessibleName=deg. of freedom (probability)\n"
            "niCritXDF.AccessibleName=deg. of freedom (critical value)\n"
            "niProbFdf2.AccessibleName=deg. of freedom 2 (probability)\n"
            "niCritFdf1.AccessibleName=deg. of freedom 1 (critical value)\n"
            "NLCritXLow.AccessibleName=critical chi-square value (lower)\n"
            "NLCritX.AccessibleName=critical chi-square value (upper)\n"
            "RCProb.AccessibleName=probability chart\n"
            "RCCRit.AccessibleName=critical value chart\n"
            // A caption of its own is name enough.
            "niProbXcrit.AccessibleName=\n");
}

TEST(ReaderWords, ChartsFollowTheTabAndTheEntries) {
  const ScriptRun r = Script(
      "tab 1\nset niProbXcrit 7.5\nprint RCProb.AccessibleDescription\n"
      "set niProbXdf 0\nprint RCProb.AccessibleDescription\n"
      "set niProbXdf 5\nprint RCProb.AccessibleDescription\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "RCProb.AccessibleDescription=Chi-square density, 5 degrees of freedom; upper tail "
            "beyond 7.5 hatched; area 0.18603\n"
            "RCProb.AccessibleDescription=Invalid parameters\n"
            "RCProb.AccessibleDescription=Chi-square density, 5 degrees of freedom; upper tail "
            "beyond 7.5 hatched; area 0.18603\n");
}

TEST(ReaderWords, EveryActionHasAKey) {
  const ScriptRun r = Script(
      // Ctrl+Tab turns the page; F1 opens the about box, Enter closes it; Ctrl+Q ends.
      "type niProbZCrit {Ctrl+Tab}\nprint PCDistri.ActivePageIndex\n"
      "type niProbXdf {F1}\nprint FrmAbout.Visible\n"
      "type BButOK {Enter}\nprint NLProbX.DisplayText\n"
      "type niProbXdf {Ctrl+Q}\nprint NLProbX.DisplayText\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "PCDistri.ActivePageIndex=1\nFrmAbout.Visible=true\n"
            // The about box is gone: the window's controls answer again.
            "NLProbX.DisplayText=0.84915\n");
}

}  // namespace
}  // namespace stavik
