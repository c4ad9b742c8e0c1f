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

namespace stavik {
namespace {

struct ScriptRun {
  int status;
  std::string out, err;
};

// Runs the window headless as the installed program would: its translation file sits beside
// the program in the build folder.
ScriptRun Script(const std::string& commands, const std::string& program = STAVIK_PROGRAM) {
  SetProgramPath(program);
  std::istringstream in(commands);
  std::ostringstream out, err;
  const int status = RunScript(in, out, err);
  SetProgramPath({});
  return {status, out.str(), err.str()};
}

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
      {"type niProbZCrit {Escape}\n", "unknown key {Escape}"},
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
      "screenshot " +
      dir / "about box.png" + "\n" + "screenshot " + dir / "ok.png" + " BButOK\n" +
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
