/*
 * Tests FindTranslationFile, which picks the ".itl" file from the path beside the program and a
 * list of preferred languages. A file beside the program wins, then a language folder in the
 * installed data folder, taken in list order, then the data folder's English file. With none of
 * these present, the path beside the program is returned anyway. The fixture builds a fake
 * install, PREFIX/bin plus the data folder reached from bin.
 */
#include "translation/translation_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace stavik {
namespace {

namespace fs = std::filesystem;

// An installed tree in a private temporary folder: PREFIX/bin/stavik and the data folder.
class TranslationLookup : public ::testing::Test {
 protected:
  // The seed and test name keep runs and tests apart, and remove_all first clears leftovers of an
  // earlier run. lexically_normal resolves the ".." parts of the data folder path.
  TranslationLookup() {
    prefix = fs::temp_directory_path() /
             ("stavik-lookup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    data = (prefix / "bin" / kInstalledDataFolder).lexically_normal();
  }
  ~TranslationLookup() override { fs::remove_all(prefix); }

  // Makes parent folders and writes one record, since only the file's existence matters.
  static void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "[Stavik]=Stavik|$$\n";
  }

  std::string Beside() const { return (prefix / "bin" / "stavik.itl").string(); }
  std::string Find(const std::vector<std::string>& languages) const {
    return FindTranslationFile(Beside(), languages);
  }

  fs::path prefix, data;
};

// kInstalledDataFolder, taken from bin, leads to PREFIX/share/stavik.
TEST_F(TranslationLookup, DataFolderIsTheSharedStavikFolderBesideBin) {
  EXPECT_EQ(data, (prefix / "share" / "stavik"));
}

TEST_F(TranslationLookup, FileBesideTheProgramWinsWhateverTheLanguage) {
  Touch(Beside());
  Touch(data / "stavik.itl");
  Touch(data / "de" / "stavik.itl");
  EXPECT_EQ(Find({"de_DE", "de"}), Beside());
  EXPECT_EQ(Find({}), Beside());
}

// "de_DE" has no folder, but "de" has one; "fr_FR" and "fr" have none either, so the list moves on
// to "de".
TEST_F(TranslationLookup, InstalledFileInTheFirstInstalledLanguageElseEnglish) {
  Touch(data / "stavik.itl");
  Touch(data / "de" / "stavik.itl");
  const std::string german = (data / "de" / "stavik.itl").string();
  const std::string english = (data / "stavik.itl").string();
  EXPECT_EQ(Find({"de_DE", "de"}), german);
  EXPECT_EQ(Find({"fr_FR", "fr", "de"}), german);
  EXPECT_EQ(Find({}), english);
  EXPECT_EQ(Find({"fr"}), english);
  // English asked for before German: the plain file.
  EXPECT_EQ(Find({"en_GB", "en", "de"}), english);
  // A language is never a path out of the data folder.
  Touch(prefix / "evil" / "stavik.itl");
  EXPECT_EQ(Find({"../../evil", "../evil"}), english);
}

TEST_F(TranslationLookup, GermanAskedForButOnlyEnglishInstalled) {
  Touch(data / "stavik.itl");
  EXPECT_EQ(Find({"de"}), (data / "stavik.itl").string());
}

TEST_F(TranslationLookup, NothingFoundAnswersTheFileBesideTheProgram) {
  // Nothing exists, yet the path beside the program is still returned.
  EXPECT_EQ(Find({"de"}), Beside());
  // A German file alone is not taken for English speakers.
  Touch(data / "de" / "stavik.itl");
  EXPECT_EQ(Find({}), Beside());
}

}  // namespace
}  // namespace stavik
