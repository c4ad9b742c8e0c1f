// What a student types is what the window computes, as the scripted window shows it: an
// emptied field's zero is replaced by the next keys, a refused key is seen (warning colours and
// a notice below the field), and a number the field cannot hold is shown in warning colours.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "platform/base/program_path.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/gfx/image_file.h"
#include "script_run.h"

namespace stavik {
namespace {

constexpr Color kWarningBackground = 0x88FFF0;  // the fields' pale yellow
constexpr Color kBoxBackground = 0xFFFFFF;

// The printed NAME.PROP=VALUE lines by NAME.PROP.
std::map<std::string, std::string> Printed(const std::string& out) {
  std::map<std::string, std::string> values;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

class InputTrust : public testing::Test {
 protected:
  InputTrust() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stavik-input-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~InputTrust() override { std::filesystem::remove_all(folder_); }

  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  // The colour at (x, y) of a PNG the script saved; 1 (no colour of ours) when unreadable.
  Color PixelOf(const std::string& name, int x, int y) const {
    Bitmap picture;
    if (!LoadBitmapFile(File(name), picture) || x >= picture.Width() || y >= picture.Height())
      return 1;
    return picture.PixelAt(x, y) & 0xFFFFFF;
  }

  std::filesystem::path folder_;
};

TEST_F(InputTrust, TheZeroOfAnEmptiedFieldIsReplacedByWhatIsTyped) {
  const ScriptRun r = Script(
      "tab 1\ntype niProbXdf {Ctrl+A}{Backspace}\ntype niProbXdf 12\n"
      "type niProbXcrit {Ctrl+A}{Delete}3.5\ntype niCritXAlpha {Ctrl+A}{Ctrl+X}0.01\n"
      "print niProbXdf.Text niProbXcrit.Text niCritXAlpha.Text\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "niProbXdf.Text=12\nniProbXcrit.Text=3.5\nniCritXAlpha.Text=0.01\n");
}

// A point in a degrees-of-freedom field is refused, as before, but no longer silently: the
// box turns pale yellow for a moment and a notice below it says what the field takes.
TEST_F(InputTrust, ARefusedKeyShowsTheWarningColoursAndANotice) {
  const ScriptRun r = Script(
      "tab 1\ntype niProbXdf {Ctrl+A}7.5\n"
      "screenshot " +
      File("field.png") + " niProbXdf\n" + "screenshot " + File("window.png") + "\n" +
      "print niProbXdf.Text PCDistri.Left PCDistri.Top TabSheet2.Left TabSheet2.Top\n"
      "print niProbXdf.Left niProbXdf.Top\n"
      "print niProbXdf.Height niProbXdf.TextBoxWidth\n"
      "type niProbXdf 1\nscreenshot " +
      File("later.png") + " niProbXdf\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto v = Printed(r.out);
  EXPECT_EQ(v["niProbXdf.Text"], "75");
  EXPECT_EQ(PixelOf("field.png", 3, 3), kWarningBackground);
  // The notice lies just below the field, on the window: its first pixels are the hint's
  // black frame and its pale background.
  const int left = std::stoi(v["PCDistri.Left"]) + std::stoi(v["TabSheet2.Left"]) +
                   std::stoi(v["niProbXdf.Left"]);
  const int below = std::stoi(v["PCDistri.Top"]) + std::stoi(v["TabSheet2.Top"]) +
                    std::stoi(v["niProbXdf.Top"]) + std::stoi(v["niProbXdf.Height"]) + 2;
  EXPECT_EQ(PixelOf("window.png", left + 1, below), 0u);
  EXPECT_EQ(PixelOf("window.png", left + 1, below + 1), ResolveColor(kColorInfoBk) & 0xFFFFFF);
  // The moment passes: an accepted key later shows the number in its ordinary colours.
  EXPECT_EQ(PixelOf("later.png", 3, 3), kBoxBackground);
}

// 99999999999 degrees of freedom cannot be held (the field reads whole numbers up to
// 2147483647): the field says so in its warning colours instead of showing a number for
// another input as if it were fine. Spin buttons below the range warn as well.
TEST_F(InputTrust, NumbersTheFieldCannotHoldAreShownInTheWarningColours) {
  const ScriptRun r =
      Script("tab 1\nset niProbXdf 2147483647\nscreenshot " + File("largest.png") + " niProbXdf\n" +
             "set niProbXdf 99999999999\nscreenshot " + File("beyond.png") + " niProbXdf\n" +
             "set niProbXdf 1\nclick niProbXdf down\nscreenshot " + File("zero.png") +
             " niProbXdf\n" + "print niProbXdf.Text\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "niProbXdf.Text=0\n");
  EXPECT_EQ(PixelOf("largest.png", 3, 3), kBoxBackground);
  EXPECT_EQ(PixelOf("beyond.png", 3, 3), kWarningBackground);
  EXPECT_EQ(PixelOf("zero.png", 3, 3), kWarningBackground);
}

}  // namespace
}  // namespace stavik
