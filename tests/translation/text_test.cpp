/*
 * Tests the text helpers the translator uses: AnsiLowerCase on ASCII and Windows-1252 capitals,
 * and ReplaceText over a table of cases with and without case sensitivity.
 */
#include <gtest/gtest.h>

#include "platform/base/cp1252.h"
#include "translation/ansi_case.h"
#include "translation/replace_text.h"

namespace stavik {
namespace {

// The literals are converted to Windows-1252 first, since AnsiLowerCase works on single code-page
// bytes.
TEST(AnsiLowerCase, LowersAsciiAndWindows1252Capitals) {
  EXPECT_EQ(AnsiLowerCase(Utf8ToCp1252("Größe ÄÖÜ ŠŒŽŸ")), Utf8ToCp1252("größe äöü šœžÿ"));
  // The multiplication sign and the sharp s have no case partner in the code page.
  EXPECT_EQ(AnsiLowerCase("\xD7\xDF[]=|$$"), "\xD7\xDF[]=|$$");
}

struct ReplaceCase {
  const char* text;
  const char* search;
  const char* replacement;
  bool ignore_case;
  const char* expected;
};

class ReplaceTextTable : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTextTable, ReplacesEveryOccurrence) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceText(c.text, c.search, c.replacement, c.ignore_case), c.expected);
}

// Matches are taken left to right without overlap: in "aaa" the first "aa" becomes "b" and one "a"
// is left. An empty search leaves the text unchanged, and an empty replacement deletes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTextTable,
    testing::Values(
        ReplaceCase{"a-b-c", "-", "+", false, "a+b+c"},
        ReplaceCase{"<%1%> and <%1%>", "<%1%>", "x", false, "x and x"},
        ReplaceCase{"Hello <%AppName%>", "<%APPNAME%>", "Stavik", true, "Hello Stavik"},
        ReplaceCase{"Hello <%AppName%>", "<%APPNAME%>", "Stavik", false, "Hello <%AppName%>"},
        // A replacement holding the search text is not replaced again.
        ReplaceCase{"aa", "a", "aa", false, "aaaa"}, ReplaceCase{"aXa", "x", "<x>", true, "a<x>a"},
        ReplaceCase{"aaa", "aa", "b", false, "ba"}, ReplaceCase{"", "a", "b", false, ""},
        ReplaceCase{"abc", "", "x", false, "abc"}, ReplaceCase{"abc", "b", "", false, "ac"}));

}  // namespace
}  // namespace stavik
