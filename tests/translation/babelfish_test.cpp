/*
 * Tests TBabelfish2000, which reads "[key]=text|$$" records from a stream or file and looks texts
 * up by lower-cased key. Lookups fill "<%n%>" placeholders, report found texts through
 * OnTranslated and fall back to the given text. When auto-creation is on, misses are gathered and
 * written to an ".itl" file, either by WriteMissingKeysFile or by the destructor into the working
 * folder. Load and ReadFile move text in and out without manual stream handling, and TempDir gives
 * the file tests their own folder.
 */
#include "translation/babelfish.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/errors.h"

namespace stavik {
namespace {

namespace fs = std::filesystem;

// Wraps the text in a string stream, so tests can feed record text without a file on disk.
void Load(TBabelfish2000& translator, const std::string& content) {
  std::istringstream stream(content);
  translator.LoadTranslations(stream);
}

// Binary mode keeps "\r\n" as two bytes, so the expected file contents compare byte for byte on
// every platform.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  // The folder is the temp folder plus "stavik_tr_<suite>_<test>", so each test that makes one
  // gets its own folder; create_directories also makes missing parents.
  TempDir() : path_(fs::temp_directory_path() / ("stavik_tr_" + UniqueName())) {
    fs::create_directories(path_);
  }
  // The error_code overload of remove_all reports failure instead of throwing, so a leftover file
  // cannot make the destructor throw.
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  // current_test_info is only set while a test runs, so a TempDir may only be built inside a test
  // body.
  static std::string UniqueName() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "_" + info->name();
  }
  fs::path path_;
};

// Trace: "  Normal\r\nDistribution " becomes "normal distribution ", with leading blanks dropped,
// the CR LF run made one blank and the trailing blank kept. "\\n" becomes a line feed and
// "<%AppName%>" becomes "Stavik". The lines without "[" and the trailing text after the last "|$$"
// yield no record.
TEST(LoadTranslations, KeepsRecordsInFileOrderAndSkipsTextBetweenThem) {
  TBabelfish2000 translator("Stavik");
  Load(translator,
       "; English texts\r\n"
       "[  Normal\r\nDistribution ]=Normal\\ndistribution|$$\r\n"
       "comment without bracket\r\n"
       "[Exit]=Leave <%AppName%>|$$\r\n"
       "[exit]=Second|$$ trailing text [ignored]=x");
  EXPECT_EQ(translator.Keys(), (std::vector<std::string>{"normal distribution ", "exit", "exit"}));
  EXPECT_EQ(translator.Translations(),
            (std::vector<std::string>{"Normal\ndistribution", "Leave Stavik", "Second"}));
  // Duplicates stay; the first one answers.
  EXPECT_EQ(translator.TranslateText("EXIT"), "Leave Stavik");
}

// The second load finds "c" although the stream was left at its end, so loading rewinds to
// position 0 and drops the records "a" and "b".
TEST(LoadTranslations, LoadingAgainReplacesEverythingAndStartsAtTheBeginning) {
  TBabelfish2000 translator;
  Load(translator, "[a]=1|$$[b]=2|$$");
  std::istringstream stream("[c]=3|$$");
  stream.seekg(0, std::ios::end);
  translator.LoadTranslations(stream);
  EXPECT_EQ(translator.Keys(), std::vector<std::string>{"c"});
  EXPECT_EQ(translator.Translations(), std::vector<std::string>{"3"});

  // Text without any "|$$" yields no record, and the load still clears the earlier "c".
  Load(translator, "[no]=terminator");
  EXPECT_TRUE(translator.Keys().empty());
  EXPECT_TRUE(translator.Translations().empty());
}

// A stream that failed to open raises std::ios_base::failure, while a missing path or a folder
// given as a file raises FileError. In every case the record "a" from before still answers.
TEST(LoadTranslations, UnreadableStreamOrFileRaisesAndKeepsTheLoadedRecords) {
  TBabelfish2000 translator;
  Load(translator, "[a]=1|$$");
  std::ifstream missing("/nonexistent/stavik.itl");
  EXPECT_THROW(translator.LoadTranslations(missing), std::ios_base::failure);
  EXPECT_THROW(translator.LoadTranslationFile("/nonexistent/stavik.itl"), FileError);
  EXPECT_THROW(translator.LoadTranslationFile(fs::temp_directory_path().string()), FileError);
  EXPECT_EQ(translator.TranslateText("a"), "1");
}

class TranslateTextTest : public testing::Test {
 protected:
  // All three records are read through the fixture translator, whose app name is "Stavik".
  void SetUp() override {
    Load(translator_,
         "[Normal Distribution]=Gaussian distribution|$$"
         "[Found <%1%> of <%2%>]=<%2%> items, <%1%> found|$$"
         "[MSG_invalid_parameters]=Invalid parameters|$$");
  }
  TBabelfish2000 translator_{"Stavik"};
};

// The look-up key is lower-cased first, so "NORMAL distribution" meets the stored "normal
// distribution".
TEST_F(TranslateTextTest, LooksUpLowerCasedKeys) {
  EXPECT_EQ(translator_.TranslateText("Normal Distribution"), "Gaussian distribution");
  EXPECT_EQ(translator_.TranslateText("NORMAL distribution"), "Gaussian distribution");
  EXPECT_EQ(translator_.TranslateText("MSG_invalid_parameters"), "Invalid parameters");
}

TEST_F(TranslateTextTest, MissingKeyShowsAsGiven) {
  EXPECT_EQ(translator_.TranslateText("Exit"), "Exit");
  // Look-up keys are only lower-cased, so a run of blanks never matches a stored key.
  EXPECT_EQ(translator_.TranslateText("Normal  Distribution"), "Normal  Distribution");
  // An empty key is a miss like any other and comes back empty.
  EXPECT_EQ(translator_.TranslateText(""), "");
}

// Trace: the found text "<%2%> items, <%1%> found" gets <%1%>→"3" and <%2%>→"7". On a miss, the
// same filling works on the given key text.
TEST_F(TranslateTextTest, FillsNumberedPlaceholders) {
  EXPECT_EQ(translator_.TranslateText("Found <%1%> of <%2%>", {"3", "7"}), "7 items, 3 found");
  EXPECT_EQ(translator_.TranslateText("Missing <%1%> of <%2%>", {"3", "7"}), "Missing 3 of 7");
  // Placeholders without a parameter stay; parameters without a placeholder are unused.
  EXPECT_EQ(translator_.TranslateText("<%1%> <%3%>", {"a", "b"}), "a <%3%>");
  // "<%10%>" survives the parameter for "<%1%>" because the whole token up to "%>" must match.
  EXPECT_EQ(translator_.TranslateText("<%10%> <%1%>", {"x"}), "<%10%> x");
}

// The hook gets the sender, the lower-cased key and the found text by reference. Whatever it
// leaves in the text is returned, and misses never reach it.
TEST_F(TranslateTextTest, OnTranslatedSeesFoundTextsOnlyAndMayChangeThem) {
  std::vector<std::string> seen;
  translator_.OnTranslated = [&](TBabelfish2000& sender, const std::string& key,
                                 std::string& text) {
    EXPECT_EQ(&sender, &translator_);
    seen.push_back(key);
    text += "!";
  };
  EXPECT_EQ(translator_.TranslateText("normal distribution"), "Gaussian distribution!");
  EXPECT_EQ(translator_.TranslateText("Exit"), "Exit");
  EXPECT_EQ(seen, std::vector<std::string>{"normal distribution"});
}

// Trace: three "Exit" misses give one entry, the found "Normal Distribution" gives none, and
// "Missing <%1%>" is kept unfilled. "EXIT" adds its own entry, because entries keep the caller's
// spelling.
TEST_F(TranslateTextTest, MissingKeysAreCollectedOnlyWhenAsked) {
  translator_.TranslateText("Exit");
  EXPECT_TRUE(translator_.MissingEntries().empty());

  translator_.SetAutoCreateItlFile(true);
  for (int i = 0; i < 3; ++i) translator_.TranslateText("Exit");
  translator_.TranslateText("Normal Distribution");
  translator_.TranslateText("Missing <%1%>", {"one"});
  translator_.TranslateText("EXIT");
  EXPECT_EQ(translator_.MissingEntries(),
            (std::vector<std::string>{"[Exit]=Exit|$$", "[Missing <%1%>]=Missing <%1%>|$$",
                                      "[EXIT]=EXIT|$$"}));
  translator_.SetAutoCreateItlFile(false);  // no file from the destructor
}

// The written file holds the missing entries first, then the loaded records with normalized keys
// and line feeds written back as "\\n". Every record ends in "\r\n". A second translator reads the
// same keys and texts back.
TEST(MissingKeysFile, HoldsMissingEntriesThenLoadedRecordsAndReadsBackUnchanged) {
  TempDir dir;
  TBabelfish2000 translator;
  Load(translator, "[  Two  Lines]=First\\nSecond|$$\n[Exit]=Quit|$$");
  translator.SetAutoCreateItlFile(true);
  translator.TranslateText("About");

  const fs::path path = dir.path() / "out.itl";
  ASSERT_TRUE(translator.WriteMissingKeysFile(path.string()));
  EXPECT_EQ(ReadFile(path),
            "[About]=About|$$\r\n"
            "[two lines]=First\\nSecond|$$\r\n"
            "[exit]=Quit|$$\r\n");

  TBabelfish2000 reader;
  std::ifstream file(path, std::ios::binary);
  reader.LoadTranslations(file);
  EXPECT_EQ(reader.Keys(), (std::vector<std::string>{"about", "two lines", "exit"}));
  EXPECT_EQ(reader.Translations(), (std::vector<std::string>{"About", "First\nSecond", "Quit"}));
  translator.SetAutoCreateItlFile(false);  // no file from the destructor
}

// A write that cannot open its file reports false instead of throwing.
TEST(MissingKeysFile, UnwritablePathReportsFailure) {
  TBabelfish2000 translator;
  EXPECT_FALSE(translator.WriteMissingKeysFile("/nonexistent/dir/out.itl"));
}

// The destructor writes relative to the working folder, so the test moves into its temp folder and
// moves back before dir removes that folder. With auto-creation off, no "other.itl" appears.
TEST(MissingKeysFile, DestructionWritesItIntoTheWorkingFolderOnlyWhenOn) {
  TempDir dir;
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  {
    TBabelfish2000 off;
    off.SetExecutablePath("/opt/stavik/other.exe");
    off.TranslateText("Exit");
  }
  {
    TBabelfish2000 on;
    on.SetExecutablePath("/opt/stavik/stavik.exe");
    on.SetAutoCreateItlFile(true);
    on.TranslateText("Exit");
  }
  fs::current_path(previous);
  EXPECT_FALSE(fs::exists(dir.path() / "other.itl"));
  EXPECT_EQ(ReadFile(dir.path() / "stavik.itl"), "[Exit]=Exit|$$\r\n");
}

struct FileNameCase {
  const char* executable;
  const char* itl;
};

class MissingKeysFileNameTable : public testing::TestWithParam<FileNameCase> {};

// Only the last path part counts, and only a trailing ".exe" is swapped for ".itl": "tool.x"
// becomes "tool.x.itl", and dots in folder names are ignored.
TEST_P(MissingKeysFileNameTable, DerivesFromTheExecutableName) {
  EXPECT_EQ(MissingKeysFileName(GetParam().executable), GetParam().itl);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingKeysFileNameTable,
                         testing::Values(FileNameCase{"C:/Programs/stavik.exe", "stavik.itl"},
                                         FileNameCase{"/usr/bin/stavik", "stavik.itl"},
                                         FileNameCase{"my.calc.exe", "my.calc.itl"},
                                         FileNameCase{"/opt/my.calc/stavik", "stavik.itl"},
                                         FileNameCase{"/opt/tool.x", "tool.x.itl"},
                                         // Names are bytes and stay as they are.
                                         FileNameCase{"/opt/\xC3\xA4/r\xC3\xA9"
                                                      "chner",
                                                      "r\xC3\xA9"
                                                      "chner.itl"}));

// A new translator uses the marker "BF_", has auto-creation off and holds no records or misses.
TEST(TBabelfish2000, StartsWithTheMarkerAndNoRecords) {
  TBabelfish2000 translator("Stavik");
  EXPECT_EQ(translator.AppName(), "Stavik");
  EXPECT_EQ(translator.Prefix(), "BF_");
  EXPECT_FALSE(translator.AutoCreateItlFile());
  EXPECT_TRUE(translator.Keys().empty());
  EXPECT_TRUE(translator.MissingEntries().empty());
}

}  // namespace
}  // namespace stavik
