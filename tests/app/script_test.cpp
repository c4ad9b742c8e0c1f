#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "full_stream.h"
#include "platform/base/program_path.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/image_file.h"
#include "script_run.h"

namespace stavik {
namespace {

TEST(ScriptedWindow, StartsTranslatedWithTheNormalTabComputed) {
  const ScriptRun r = Script(
      "print NLProbZ.DisplayText NLCritZ.DisplayText NLCritZLow.Visible\n"
      "print FrmStavik.Caption TabSheet2.Caption RBCritOnes.Checked niProbZCrit.Value\n"
      "print NLProbX.Empty NLCritXLow.Visible\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "NLProbZ.DisplayText=0.15866\nNLCritZ.DisplayText=1.64485\nNLCritZLow.Visible=false\n"
            "FrmStavik.Caption=Stavik\nTabSheet2.Caption=Chi-Square\nRBCritOnes.Checked=true\n"
            "niProbZCrit.Value=1\n"
            // The chi-square tab is computed on its first visit only.
            "NLProbX.Empty=false\nNLCritXLow.Visible=true\n");
}

TEST(ScriptedWindow, TwoSidedChiSquareExample) {
  const ScriptRun r = Script(
      "tab 1\nset niCritXAlpha 0.01\nclick RBCritXTwos\n"
      "print NLCritX.DisplayText NLCritXLow.Visible NLCritXLow.DisplayText "
      "PCDistri.ActivePageIndex\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "NLCritX.DisplayText=16.7496\nNLCritXLow.Visible=true\nNLCritXLow.DisplayText=0.4117\n"
            "PCDistri.ActivePageIndex=1\n");
}

TEST(ScriptedWindow, TabVisitRecomputesBothSidesAndHidesOneSidedLowerValues) {
  const ScriptRun r = Script(
      "tab 3\nprint NLProbF.DisplayText NLCritF.DisplayText NLCritFLow.Visible\n"
      "tab 2\nprint NLProbT.DisplayText NLCritT.DisplayText\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "NLProbF.DisplayText=0.23251\nNLCritF.DisplayText=5.0503\nNLCritFLow.Visible=false\n"
            "NLProbT.DisplayText=0.05097\nNLCritT.DisplayText=2.0150\n");
}

TEST(ScriptedWindow, InvalidAlphaEmptiesTheOutputAndGreysTheNormalChoice) {
  const ScriptRun r = Script(
      "set niCritZProb 0\nprint NLCritZ.DisplayText RBCritOnes.Enabled LblCritZ.Enabled\n"
      "set niCritZProb 0.10\nprint NLCritZ.DisplayText RBCritTwoS.Enabled\n"
      "set niProbZCrit \nprint NLProbZ.DisplayText NLProbZ.Empty\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "NLCritZ.DisplayText=\nRBCritOnes.Enabled=false\nLblCritZ.Enabled=false\n"
            "NLCritZ.DisplayText=1.28155\nRBCritTwoS.Enabled=true\n"
            "NLProbZ.DisplayText=\nNLProbZ.Empty=true\n");
}

// Every tail and test of every tab, clicked as a user would, against R: pnorm, pchisq, pt and pf
// with lower.tail = TRUE, the two-sided rules 2 P(X >= |x|) and 2 min(P(X <= x), P(X >= x)),
// and qnorm, qchisq, qt and qf for the lower critical values, at the window's start inputs.
TEST(ScriptedWindow, EveryTailChoiceGivesRsValue) {
  const ScriptRun r = Script(
      "click RBProbZLower\nclick RBCritLower\nprint NLProbZ.DisplayText NLCritZ.DisplayText\n"
      "click RBProbZTwoS\nprint NLProbZ.DisplayText NLCritZLow.Visible\n"
      "tab 1\nclick RBProbXLower\nclick RBCritXLower\nprint NLProbX.DisplayText "
      "NLCritX.DisplayText\nclick RBProbXTwoS\nprint NLProbX.DisplayText NLCritXLow.Visible\n"
      "tab 2\nclick RBProbTLower\nclick RBCritTLower\nprint NLProbT.DisplayText "
      "NLCritT.DisplayText\nclick RBProbTTwoS\nprint NLProbT.DisplayText\n"
      "tab 3\nclick RBProbFLower\nclick RBCritFLower\nprint NLProbF.DisplayText "
      "NLCritF.DisplayText\nclick RBProbFTwoS\nprint NLProbF.DisplayText\n"
      "click RBProbFUpper\nprint NLProbF.DisplayText RBProbFTwoS.Checked\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "NLProbZ.DisplayText=0.84134\nNLCritZ.DisplayText=-1.64485\n"
            "NLProbZ.DisplayText=0.31731\nNLCritZLow.Visible=false\n"
            "NLProbX.DisplayText=0.15085\nNLCritX.DisplayText=1.1455\n"
            "NLProbX.DisplayText=0.30171\nNLCritXLow.Visible=false\n"
            "NLProbT.DisplayText=0.94903\nNLCritT.DisplayText=-2.0150\n"
            "NLProbT.DisplayText=0.10194\n"
            "NLProbF.DisplayText=0.76749\nNLCritF.DisplayText=0.1980\n"
            "NLProbF.DisplayText=0.46502\n"
            "NLProbF.DisplayText=0.23251\nRBProbFTwoS.Checked=false\n");
}

// An empty or sign-only statistic is invalid on every tab: it once computed as 0 on the
// chi-square, t and F tabs (1.00000 and 0.50000).
TEST(ScriptedWindow, EmptyOrSignOnlyStatisticEmptiesTheResultOnEveryTab) {
  std::string commands, expected;
  const char* tabs[][2] = {
      {"0", "niProbZCrit"}, {"1", "niProbXcrit"}, {"2", "niProbTCrit"}, {"3", "niProbFCrit"}};
  const char* labels[] = {"NLProbZ", "NLProbX", "NLProbT", "NLProbF"};
  for (int t = 0; t < 4; ++t) {
    commands += std::string("tab ") + tabs[t][0] + "\n";
    for (const char* text : {"", "-", "+"}) {
      commands += std::string("set ") + tabs[t][1] + " " + text + "\nprint " + labels[t] +
                  ".DisplayText " + labels[t] + ".Empty\n";
      expected += std::string(labels[t]) + ".DisplayText=\n" + labels[t] + ".Empty=true\n";
    }
  }
  const ScriptRun r = Script(commands);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, expected);
}

// Degrees of freedom beyond 2,147,483,647 give the invalid side, never the answer for the
// largest count (df 99999999999 once showed 0.00000 where the true value is 0.4999994).
TEST(ScriptedWindow, DegreesOfFreedomBeyondTheLargestCountAreInvalid) {
  const ScriptRun r = Script(
      "tab 1\nset niProbXdf 99999999999\nset niCritXDF 2147483648\n"
      "print NLProbX.Empty NLCritX.Empty RCProb.ChartColor\n"
      "set niProbXdf 2147483647\nprint NLProbX.Empty\n"
      "tab 3\nset niCritFdf2 99999999999\nprint NLCritF.Empty\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "NLProbX.Empty=true\nNLCritX.Empty=true\nRCProb.ChartColor=$00DDDDDD\n"
            "NLProbX.Empty=false\nNLCritF.Empty=true\n");
}

// Results fit their boxes: a probability below the shown decimals in exponent form (z = 5 once
// showed 0.00000), values too wide for the box with the digits that fit (they once showed
// asterisks), and zero never with a sign (two-sided 0.999999 once showed -0.00000).
TEST(ScriptedWindow, ResultsShowDigitsThatFitTheirBoxes) {
  const ScriptRun r = Script(
      "set niProbZCrit 5.00\nset niCritZProb 0.999999\nclick RBCritTwoS\n"
      "print NLProbZ.DisplayText NLCritZ.DisplayText NLCritZLow.DisplayText\n"
      "tab 1\nset niCritXDF 20000\nset niCritXAlpha 0.01\nclick RBCritXTwos\n"
      "print NLCritX.DisplayText NLCritXLow.DisplayText\n"
      "tab 3\nset niCritFdf1 1\nset niCritFdf2 1\nset niCritFAlpha 0.01\nclick RBCritFTwos\n"
      "print NLCritF.DisplayText NLCritFLow.DisplayText\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // R: pnorm(5, lower.tail = FALSE) 2.8665157e-07, qnorm(0.4999995) -1.2533141e-06,
  // qchisq(0.005, 20000, lower.tail = FALSE) 20518.9219, qchisq(0.005, 20000) 19488.5912,
  // qf(0.005, 1, 1, lower.tail = FALSE) 16210.7227, qf(0.005, 1, 1) 6.1687564e-05.
  EXPECT_EQ(r.out,
            "NLProbZ.DisplayText=2.8665E-7\nNLCritZ.DisplayText=1.2533E-6\n"
            "NLCritZLow.DisplayText=-1.253E-6\n"
            "NLCritX.DisplayText=20518.922\nNLCritXLow.DisplayText=19488.591\n"
            "NLCritF.DisplayText=16210.723\nNLCritFLow.DisplayText=0.0000617\n");
}

TEST(ScriptedWindow, TypedKeysAndSpinButtonsRecompute) {
  const ScriptRun r = Script(
      "type niProbZCrit {End}{Backspace}{Backspace}{Backspace}{Backspace}2\n"
      "print niProbZCrit.Text NLProbZ.DisplayText\n"
      "tab 1\nclick niProbXdf up\nprint niProbXdf.Text NLProbX.DisplayText\n"
      "click niProbXdf down\nclick niProbXdf down\nprint niProbXdf.Text\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "niProbZCrit.Text=2\nNLProbZ.DisplayText=0.02275\n"
            "niProbXdf.Text=6\nNLProbX.DisplayText=0.91970\nniProbXdf.Text=4\n");
}

TEST(ScriptedWindow, BadCommandsStopWithTheLineNumber) {
  struct Case {
    std::string script;
    const char* says;
  };
  const Case cases[] = {
      {"# comment\n\nfly away\n", "line 3: unknown command \"fly\""},
      {"print Nothing.Text\n", "line 1: unknown control \"Nothing\""},
      {"print NLProbZ.Colour\n", "line 1: NLProbZ:"},
      {"print NLProbZ\n", "line 1: \"NLProbZ\" is not NAME.PROPERTY"},
      {"tab 4\n", "line 1: tab index \"4\" is not one of 0 to 3"},
      {"tab x\n", "tab index \"x\""},
      {"set NLProbZ 3\n", "\"NLProbZ\" is a TNumLab"},
      {"click niProbZCrit up\n", "has no spin buttons"},
      {"type niProbZCrit {Insert}\n", "unknown key {Insert}"},
      {"type niProbZCrit 1{Backspace\n", "line 1: \"{\" without \"}\" in \"{Backspace\""},
      // Every byte of the line shows in the message, a NUL included.
      {std::string("fly\0away\n", 9), "line 1: unknown command \"fly\\x00away\""},
  };
  for (const Case& c : cases) {
    const ScriptRun r = Script(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_EQ(r.out, "") << c.script;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(ScriptedWindow, UncomputableLevelsLeaveNoStaleCriticalValues) {
  const ScriptRun r = Script(
      // 1 - 1e-17 rounds to 1, but the critical value is taken from the level itself.
      "set niCritZProb 0.00000000000000001\nprint NLCritZ.DisplayText\n"
      "set niCritZProb 0\nprint NLCritZ.DisplayText RBCritTwoS.Enabled\n"
      "tab 1\nclick RBCritXTwos\nset niCritXAlpha 0\n"
      "print NLCritX.DisplayText NLCritXLow.DisplayText NLCritXLow.Visible\n"
      "set niCritXAlpha 0.05\nprint NLCritXLow.DisplayText\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "NLCritZ.DisplayText=8.49379\n"
            "NLCritZ.DisplayText=\nRBCritTwoS.Enabled=false\n"
            "NLCritX.DisplayText=\nNLCritXLow.DisplayText=\nNLCritXLow.Visible=true\n"
            "NLCritXLow.DisplayText=0.8312\n");
}

// A folder of this test process's own, removed at the end.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "stavik-script-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~PrivateFolder() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

Size PngSize(const std::string& path) {
  Bitmap b;
  if (!LoadBitmapFile(path, b)) return {-1, -1};
  return {b.Width(), b.Height()};
}

TEST(ScriptedWindow, AboutBoxWaitsForTheInfoButtonAndTakesCommandsWhileOpen) {
  PrivateFolder dir;
  const ScriptRun r = Script(
      "click SButAbout\n"
      "print LblName.Caption LblHomePage.Visible\n"
      "screenshot \"" +
      dir / "about box.png" + "\"\n" + "screenshot " + dir / "ok.png" + " BButOK\n" +
      "click BButOK\n"
      "print NLProbZ.DisplayText\n"
      "screenshot " +
      dir / "window.png" + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "LblName.Caption=Stavik\nLblHomePage.Visible=true\nNLProbZ.DisplayText=0.15866\n");
  EXPECT_EQ(PngSize(dir / "about box.png"), (Size{543, 332}));
  EXPECT_EQ(PngSize(dir / "ok.png"), (Size{113, 33}));
  EXPECT_EQ(PngSize(dir / "window.png"), (Size{604, 423}));
}

TEST(ScriptedWindow, ControlScreenshotSavesJustThatControl) {
  PrivateFolder dir;
  const ScriptRun r = Script("screenshot " + dir / "label.png" + " NLProbZ\n" + "screenshot " +
                             dir / "hidden.png" + " NLProbX\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 2: \"NLProbX\" is not showing"), std::string::npos) << r.err;
  EXPECT_EQ(PngSize(dir / "label.png"), (Size{67, 21}));
}

// A word after the file name names a control or is an error; a file name with blanks is
// quoted. A mistyped control name once became part of the file name.
TEST(ScriptedWindow, ScreenshotFileNameIsOneWordOrQuoted) {
  PrivateFolder dir;
  struct Case {
    std::string args;
    int status;
    std::string error;    // part of the message on failure
    std::string written;  // the file that must exist afterwards
    Size size;            // its picture's size
  };
  const Case cases[] = {
      {dir / "x.png" + " NoSuchControl", 2, "unknown control \"NoSuchControl\"", "", {}},
      {dir / "my shot.png", 2, "unknown control \"shot.png\"", "", {}},
      {dir / "x.png" + " NLProbZ extra", 2, "double quotes", "", {}},
      {"\"" + dir / "my shot.png" + "\"", 0, "", dir / "my shot.png", {604, 423}},
      {"\"" + dir / "my label.png" + "\" NLProbZ", 0, "", dir / "my label.png", {67, 21}},
      {"\"" + dir / "open.png", 2, "closing", "", {}},
      {"\"" + dir / "glued.png" + "\"NLProbZ", 2, "blank must follow", "", {}},
      {"\"\"", 2, "needs a file name", "", {}},
  };
  for (const Case& c : cases) {
    const ScriptRun r = Script("screenshot " + c.args + "\n");
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    if (c.status != 0) {
      EXPECT_NE(r.err.find(c.error), std::string::npos) << c.args << ": " << r.err;
    }
    if (!c.written.empty()) {
      EXPECT_EQ(PngSize(c.written), c.size) << c.args;
    }
  }
  // Nothing was written under a name the user did not give.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir / "")) ++files;
  EXPECT_EQ(files, 2u);
}

// A runaway line is refused at a bounded length and is not echoed back.
TEST(ScriptedWindow, OverlongLineIsAnErrorWithoutItsText) {
  const ScriptRun r = Script("print NLProbZ.DisplayText\n" + std::string(1 << 20, 'x') + "\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "NLProbZ.DisplayText=0.15866\n");
  EXPECT_NE(r.err.find("line 2: the line is longer than 65536 bytes"), std::string::npos) << r.err;
  EXPECT_LT(r.err.size(), 200u);
  // A line of exactly the limit is still read (and here refused as a command).
  const ScriptRun at_limit = Script("#" + std::string(65535, 'x') + "\nprint NLProbZ.Visible\n");
  EXPECT_EQ(at_limit.status, 0) << at_limit.err.substr(0, 200);
}

TEST(ScriptedWindow, ExitButtonQuitAndEndOfInputEndTheRun) {
  const char* const scripts[] = {
      "click SButOK\nprint NLProbZ.DisplayText\n",
      "click SButAbout\nquit\nprint NLProbZ.DisplayText\n",
      "click SButAbout\n",
  };
  for (const char* script : scripts) {
    const ScriptRun r = Script(script);
    EXPECT_EQ(r.status, 0) << script << r.err;
    EXPECT_EQ(r.out, "") << script;
  }
}

TEST(ScriptedWindow, BadCommandInTheAboutBoxStopsWithItsLineNumber) {
  const ScriptRun r =
      Script("click SButAbout\nprint LblName.Caption\ntab 1\nprint NLProbZ.Empty\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "LblName.Caption=Stavik\n");
  EXPECT_NE(r.err.find("line 3: unknown control \"PCDistri\""), std::string::npos) << r.err;
}

TEST(ScriptedWindow, MissingTranslationFileEndsWithTheStartupMessage) {
  const auto folder = std::filesystem::temp_directory_path() / "stavik-no-itl";
  std::filesystem::create_directories(folder);
  const ScriptRun r = Script("print NLProbZ.DisplayText\n", (folder / "my.calc.exe").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("Cannot start Stavik because the file \"stavik.itl\" is missing."),
            std::string::npos)
      << r.err;
}

// A refused text would leave the old one in place, and the next print would answer for an input
// the script never gave: the run stops at that line instead.
TEST(ScriptedWindow, SetThatTheFieldRefusesStopsTheRun) {
  for (const char* text : {"abc", "nan", "1e999", "0,5\xC3\xA4", "\xE2\x82\xAC"}) {
    const ScriptRun r = Script(std::string("set niCritZProb 0.10\nset niCritZProb ") + text +
                               "\nprint NLCritZ.DisplayText\n");
    EXPECT_EQ(r.status, 2) << text;
    EXPECT_EQ(r.out, "") << text;
    EXPECT_NE(r.err.find(std::string("line 2: niCritZProb refuses the text \"") + text + "\""),
              std::string::npos)
        << r.err;
  }
  // What the field takes still goes through, the empty text included.
  const ScriptRun r = Script("set niCritZProb 0.10\nset niProbZCrit \nprint niCritZProb.Text\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "niCritZProb.Text=0.10\n");
}

// The window's field as a user meets it: the number selected, pasted over, recomputed.
TEST(ScriptedWindow, PasteOverTheSelectedNumberReplacesIt) {
  const ScriptRun r = Script(
      "type niCritZProb {Ctrl+A}{Ctrl+C}\ntype niProbZCrit {Ctrl+A}{Ctrl+V}\n"
      "print niProbZCrit.Text NLProbZ.DisplayText\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "niProbZCrit.Text=0.05\nNLProbZ.DisplayText=0.48006\n");
}

TEST(ScriptedWindow, LostOutputEndsTheRunWithStatusOne) {
  SetProgramPath(STAVIK_PROGRAM);
  std::istringstream in("print NLProbZ.DisplayText\nprint NLCritZ.DisplayText\n");
  FullStream out;
  std::ostringstream err;
  EXPECT_EQ(RunScript(in, out, err), 1);
  SetProgramPath({});
  EXPECT_NE(err.str().find("line 1: cannot write the output"), std::string::npos) << err.str();
}

class ScriptFilesTest : public ::testing::Test {
 protected:
  ScriptFilesTest() {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("stavik-script-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  ~ScriptFilesTest() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

// Commands handed out a line at a time; before each line (and at the end) it notes how many
// entries the runtime folder holds, which shows what the running script has put there.
class FolderWatchingCommands : public std::streambuf {
 public:
  FolderWatchingCommands(std::vector<std::string> lines, std::filesystem::path folder)
      : lines_(std::move(lines)), folder_(std::move(folder)) {}
  std::vector<int> counts;

 protected:
  int_type underflow() override {
    int count = 0;
    if (std::filesystem::exists(folder_))
      for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_))
        ++count;
    counts.push_back(count);
    if (next_ == lines_.size()) return traits_type::eof();
    line_ = lines_[next_++] + "\n";
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::filesystem::path folder_;
  std::size_t next_ = 0;
  std::string line_;
};

// An ordinary script is invisible on the desktop: its window listens only once it serves.
TEST_F(ScriptFilesTest, OnlyServingPutsAnEndpointInTheRuntimeFolder) {
  const char* old_runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string saved = old_runtime ? old_runtime : "";
  // Socket paths are short: a runtime folder of its own with a short name.
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("srt" + std::to_string(getpid()));
  std::filesystem::create_directories(runtime);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  SetProgramPath(STAVIK_PROGRAM);
  FolderWatchingCommands commands({"print NLProbZ.DisplayText", "serve 0", "tab 1"},
                                  runtime / "stavik");
  std::istream in(&commands);
  std::ostringstream out, err;
  const int status = RunScript(in, out, err);
  SetProgramPath({});
  if (old_runtime)
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
  std::filesystem::remove_all(runtime);
  EXPECT_EQ(status, 0) << err.str();
  ASSERT_GE(commands.counts.size(), 3u);
  EXPECT_EQ(commands.counts[0], 0);  // the window is up, its first command not yet read
  EXPECT_EQ(commands.counts[1], 0);
  EXPECT_EQ(commands.counts[2], 1);  // served: the endpoint stays until the window ends
  EXPECT_NE(out.str().find("serving "), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("serving 00000000"), std::string::npos) << out.str();
}

// File names are the user's bytes: "\xC3\xA4" is "ä" in UTF-8 and must stay exactly that.
TEST_F(ScriptFilesTest, ScreenshotNamesPassThroughUntouched) {
  const std::string folder = folder_.string() + "/\xC3\xB6rdner";
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/\xC3\xA4.png";
  const ScriptRun r = Script("screenshot " + file + "\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(folder + "/\xC3\x83\xC2\xA4.png"));
}

// The program's folder may have any name; the translation file beside it is found.
TEST_F(ScriptFilesTest, TranslationFileInAFolderWithNonAsciiName) {
  const std::string folder = folder_.string() + "/\xC3\xBC-\xE9";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(std::filesystem::path(STAVIK_PROGRAM).parent_path() / "stavik.itl",
                             folder + "/stavik.itl");
  const ScriptRun r = Script("print NLProbZ.DisplayText\n", folder + "/stavik");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "NLProbZ.DisplayText=0.15866\n");
}

TEST_F(ScriptFilesTest, TranslationFileThatIsAFolderIsNamedAsSuch) {
  std::filesystem::create_directories(folder_ / "stavik.itl");
  const ScriptRun r = Script("print NLProbZ.DisplayText\n", (folder_ / "stavik").string());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("stavik.itl': not a regular file"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace stavik
