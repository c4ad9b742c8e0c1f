// The shipped translation files: every text the program asks for has a record, and nothing else
// in them (comments included) is read as a record.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/cp1252.h"
#include "translation/ansi_case.h"
#include "translation/babelfish.h"

namespace stavik {
namespace {

// Each key the program asks for. Stored keys are lower-cased, so checks pass them through
// AnsiLowerCase.
const std::vector<std::string> kProgramKeys = {
    "About", "Chi-Square", "Stavik", "Exit", "F-Distribution", "F-statistic (crit. value)",
    "HomePage", "Info", "Normal Distribution", "OK", "chi square statistic", "close window",
    "critical F value", "critical chi-square value", "critical t value", "critical z value",
    "deg. of freedom", "level of signif.", "one sided", "t-statistic (crit. value)", "two sided",
    "upper tail", "lower tail", "one sided (lower)", "z-statistic (crit. value)", "Student's t",
    "MSG_invalid_parameters", "HomePageURL", "SimulationsURL",
    "Double-click or Ctrl+C copies the value", "Copied", "Free to use in teaching and learning.",
    "$dlglanguage$",
    // The input fields' notices, the about box's
    // message without a browser.
    "Whole numbers only", "No exponent: type 0.00001", "Digits, one point and a leading sign only",
    "Digits and a sign; the decimals are typed over", "A number such as 1.5E-3",
    "Hexadecimal digits only (0-9, A-F)", "Octal digits only (0-7)", "Binary digits only (0, 1)",
    "A number, or $ hexadecimal, % binary, & octal", "At most 64 characters",
    "No Enter needed: the answer follows every key", "Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X only",
    "Cannot paste", "No web browser could be started to open",
    // What screen readers say.
    "probability", "critical value", "lower", "upper", "probability chart", "critical value chart",
    "Standard normal density", "Chi-square density", "Student's t density", "F density", "and",
    "degree of freedom", "degrees of freedom", "upper tail beyond", "lower tail below",
    "tails below", "beyond", "hatched", "area"};

// STAVIK_LANG_DIR names the folder of the shipped files, and each test parameter is a path below
// it.
class LangFile : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    translator_.LoadTranslationFile(std::string(STAVIK_LANG_DIR) + "/" + GetParam());
  }
  TBabelfish2000 translator_;
};

// Equal sizes plus exactly one match per key mean there are no extra records and no duplicates, so
// a comment line read as a record would fail here.
TEST_P(LangFile, HoldsExactlyOneNonEmptyRecordPerProgramKey) {
  const auto& keys = translator_.Keys();
  EXPECT_EQ(keys.size(), kProgramKeys.size());
  for (const std::string& key : kProgramKeys) {
    EXPECT_EQ(std::count(keys.begin(), keys.end(), AnsiLowerCase(key)), 1) << key;
  }
  for (const std::string& text : translator_.Translations()) EXPECT_FALSE(text.empty());
}

// The English file lies at the top of the folder and the German one under "de".
INSTANTIATE_TEST_SUITE_P(Shipped, LangFile, testing::Values("stavik.itl", "de/stavik.itl"));

TEST(EnglishFile, TranslatesEveryWindowTextToItself) {
  TBabelfish2000 translator;
  translator.LoadTranslationFile(std::string(STAVIK_LANG_DIR) + "/stavik.itl");
  // The five skipped keys are not expected to map to themselves in the English file.
  for (const std::string& key : kProgramKeys) {
    if (key == "HomePage" || key == "MSG_invalid_parameters" || key == "HomePageURL" ||
        key == "SimulationsURL" || key == "$dlglanguage$") {
      continue;
    }
    EXPECT_EQ(translator.TranslateText(key), key);
  }
  // The English file's language name must differ from the German one's, so the two files cannot be
  // told apart wrongly.
  EXPECT_NE(AnsiLowerCase(translator.TranslateText("$dlglanguage$")), "lggerman");
}

// Translations are raw Windows-1252 bytes from the file, so the expected texts are converted from
// UTF-8 before comparing.
TEST(GermanFile, NamesItsLanguageAndCarriesWindows1252Umlauts) {
  TBabelfish2000 translator;
  translator.LoadTranslationFile(std::string(STAVIK_LANG_DIR) + "/de/stavik.itl");
  EXPECT_EQ(AnsiLowerCase(translator.TranslateText("$dlglanguage$")), "lggerman");
  EXPECT_EQ(translator.TranslateText("close window"), Utf8ToCp1252("Fenster schließen"));
  EXPECT_EQ(translator.TranslateText("MSG_invalid_parameters"),
            Utf8ToCp1252("Ungültige Parameter"));
  EXPECT_EQ(translator.TranslateText("About"),
            "\xDC"
            "ber Stavik");
  EXPECT_EQ(translator.TranslateText("Normal Distribution"), "Normalverteilung");
}

}  // namespace
}  // namespace stavik
