/*
 * Tests ReadWholeFile and WriteTextLines against a fresh temporary directory per test. Writing
 * replaces the whole file and ends every line with the given terminator. Failures throw FileError
 * with the path in the message, and ReadWholeFile refuses files larger than a given byte limit.
 */
#include "platform/core/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/errors.h"

namespace stavik {
namespace {

class FileIo : public ::testing::Test {
 protected:
  // The directory name includes the test's name, so each test starts with its own directory, and
  // TearDown removes it.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("stavik_core_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

TEST_F(FileIo, WrittenLinesReadBackByteForByte) {
  // Bytes are written unchanged with no encoding conversion, and the default terminator "\n"
  // follows every line, including the last and empty ones.
  const std::vector<std::string> lines = {"[key]=value|$$", "", "\xE4\xF6\xFC"};
  WriteTextLines(Path("a.itl"), lines);
  EXPECT_EQ(ReadWholeFile(Path("a.itl")), "[key]=value|$$\n\n\xE4\xF6\xFC\n");
  WriteTextLines(Path("a.itl"), {"x"}, "\r\n");  // replaces, does not append
  EXPECT_EQ(ReadWholeFile(Path("a.itl")), "x\r\n");
  WriteTextLines(Path("empty"), {});
  EXPECT_EQ(ReadWholeFile(Path("empty")), "");
}

TEST_F(FileIo, FailuresAreReportedWithThePath) {
  // A missing file, a directory and /dev/null must each fail with the path in the message.
  for (const std::string& path : {Path("missing.itl"), dir_.string(), std::string("/dev/null")}) {
    try {
      ReadWholeFile(path);
      ADD_FAILURE() << path << ": no error";
    } catch (const FileError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  // The file holds "0123456789\n", 11 bytes, so a limit of 11 reads it and a limit of 10 throws.
  WriteTextLines(Path("big"), {"0123456789"});
  EXPECT_EQ(ReadWholeFile(Path("big"), 11).size(), 11u);
  EXPECT_THROW(ReadWholeFile(Path("big"), 10), FileError);
  EXPECT_THROW(WriteTextLines(Path("no/such/dir/file"), {"x"}), FileError);
  EXPECT_THROW(WriteTextLines(dir_.string(), {"x"}), FileError);
}

}  // namespace
}  // namespace stavik
