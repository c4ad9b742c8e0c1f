/*
 * Tests the file-format helpers. ReadUntil pulls raw text up to and including a terminator, and
 * ParseRecord splits a record into a key and a translation. That key matches NormalizeKey's form
 * and that translation matches DecodeTranslation's. FormatRecord writes a record back in the same
 * syntax.
 */
#include "translation/translation_file.h"

#include <gtest/gtest.h>

#include <sstream>

namespace stavik {
namespace {

struct KeyCase {
  const char* raw;
  const char* normalized;
};

class NormalizeKeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(NormalizeKeyTable, Normalizes) {
  EXPECT_EQ(NormalizeKey(GetParam().raw), GetParam().normalized);
}

// Each run of blanks, tabs, CR or LF becomes one blank, leading whitespace is dropped and text is
// lower-cased. A trailing run stays as one blank: "\tOne\t\tSided\n" gives "one sided ".
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeKeyTable,
    testing::Values(KeyCase{"  Normal\r\nDistribution ", "normal distribution "},
                    KeyCase{"\tOne\t\tSided\n", "one sided "}, KeyCase{"a     b", "a b"},
                    KeyCase{" \r\n\t ", ""},
                    KeyCase{"MSG_Invalid_Parameters", "msg_invalid_parameters"}, KeyCase{"", ""}));

struct DecodeCase {
  const char* raw;
  const char* decoded;
};

class DecodeTranslationTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTranslationTable, Decodes) {
  EXPECT_EQ(DecodeTranslation(GetParam().raw, "Stavik"), GetParam().decoded);
}

// Only a lower-case "\\n" becomes a line feed. Each CR and each LF alone becomes a blank, so
// "\r\n" gives two. Tabs and blank runs stay, and "<%AppName%>" is replaced in any case.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeTranslationTable,
                         testing::Values(DecodeCase{"Line one\\nLine two", "Line one\nLine two"},
                                         DecodeCase{"Line one\r\nLine two", "Line one  Line two"},
                                         DecodeCase{"Line one\rLine two\n", "Line one Line two "},
                                         DecodeCase{"upper \\N stays", "upper \\N stays"},
                                         DecodeCase{"About <%appname%>!", "About Stavik!"},
                                         DecodeCase{"<%APPNAME%><%AppName%>", "StavikStavik"},
                                         DecodeCase{"tab\t and  blanks", "tab\t and  blanks"}));

TEST(DecodeTranslation, EmptyAppNameRemovesThePlaceholder) {
  EXPECT_EQ(DecodeTranslation("About <%APPNAME%>", ""), "About ");
}

// start is where the stream is placed before reading, and found tells whether the terminator was
// met.
struct ReadUntilCase {
  std::string content;
  std::streamoff start;
  const char* terminator;
  std::string text;
  bool found;
};

class ReadUntilTable : public testing::TestWithParam<ReadUntilCase> {};

// The tellg check shows that text read ahead past the terminator is given back to the stream.
TEST_P(ReadUntilTable, ReadsUpToAndIncludingTheTerminator) {
  const ReadUntilCase& c = GetParam();
  std::istringstream stream(c.content);
  stream.seekg(c.start);
  const ReadUntilResult result = ReadUntil(stream, c.terminator);
  EXPECT_EQ(result.found, c.found);
  EXPECT_EQ(result.text, c.text);
  if (c.found) {
    // The stream is left just behind the terminator, whatever was read ahead.
    EXPECT_EQ(stream.tellg(), c.start + static_cast<std::streamoff>(c.text.size()));
    std::string rest(std::istreambuf_iterator<char>(stream), {});
    EXPECT_EQ(rest, c.content.substr(c.start + c.text.size()));
  }
}

// Starting at 8 returns the "\n" between records as part of the next text. "end" meets "END", so
// the terminator match ignores case. 253 "x" plus "|$$" ends exactly at byte 256, while 254 "x"
// puts the terminator across that boundary.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadUntilTable,
    testing::Values(
        ReadUntilCase{"[a]=b|$$\n[c]=d|$$", 0, "|$$", "[a]=b|$$", true},
        ReadUntilCase{"[a]=b|$$\n[c]=d|$$", 8, "|$$", "\n[c]=d|$$", true},
        ReadUntilCase{"abcENDdef", 0, "end", "abcEND", true},
        ReadUntilCase{"no terminator", 0, "|$$", "no terminator", false},
        ReadUntilCase{"", 0, "|$$", "", false},
        // Terminators straddling the 256-byte chunks, ending exactly on one, and far behind.
        ReadUntilCase{std::string(254, 'x') + "|$$tail", 0, "|$$", std::string(254, 'x') + "|$$",
                      true},
        ReadUntilCase{std::string(253, 'x') + "|$$tail", 0, "|$$", std::string(253, 'x') + "|$$",
                      true},
        ReadUntilCase{std::string(700, 'x') + "|$$", 0, "|$$", std::string(700, 'x') + "|$$", true},
        ReadUntilCase{std::string(256, 'x'), 0, "|$$", std::string(256, 'x'), false},
        ReadUntilCase{std::string(512, 'x'), 0, "|$$", std::string(512, 'x'), false}));

// A stream in a bad state raises instead of reporting "not found".
TEST(ReadUntil, StreamThatCannotBeReadRaises) {
  std::istringstream stream("[a]=b|$$");
  stream.setstate(std::ios::badbit);
  EXPECT_THROW(ReadUntil(stream, "|$$"), std::ios_base::failure);
}

struct RecordCase {
  const char* text;
  const char* key;
  const char* translation;
};

class ParseRecordTable : public testing::TestWithParam<RecordCase> {};

TEST_P(ParseRecordTable, SplitsKeyAndTranslation) {
  const TranslationRecord record = ParseRecord(GetParam().text, "Stavik");
  EXPECT_EQ(record.key, GetParam().key);
  EXPECT_EQ(record.translation, GetParam().translation);
}

// Text before "[" is skipped, and the first "]=" splits key from translation, so "a]=b" stays
// whole as the translation; "|$$" is removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRecordTable,
    testing::Values(RecordCase{"[Exit]=Beenden|$$", "exit", "Beenden"},
                    RecordCase{"\r\n; comment line\r\n[Exit]=Quit|$$", "exit", "Quit"},
                    RecordCase{"[Two\r\n Lines]=First\r\nSecond|$$", "two lines", "First  Second"},
                    RecordCase{"[Empty]=|$$", "empty", ""}, RecordCase{"[x]=a]=b|$$", "x", "a]=b"},
                    // No "[": the key starts at the beginning of the record.
                    RecordCase{"Exit]=Quit|$$", "exit", "Quit"},
                    // No "]=": an empty key with an empty translation.
                    RecordCase{"[Exit=Quit|$$", "", ""},
                    // "]=" before "[": no key, the translation runs from "]=".
                    RecordCase{"a]=b[c|$$", "", "b[c"}));

// The key is written as given, not normalized, and no line break follows "|$$".
TEST(FormatRecord, WritesLineFeedsAsBackslashN) {
  EXPECT_EQ(FormatRecord("exit", "Quit"), "[exit]=Quit|$$");
  EXPECT_EQ(FormatRecord("two lines", "First\nSecond"), "[two lines]=First\\nSecond|$$");
}

}  // namespace
}  // namespace stavik
