/*
 * Checks StringList through its public calls. Each successful edit fires OnChange once with the
 * list itself as sender, while index errors throw std::out_of_range and fire nothing. SetText
 * splits at CR LF, LF and CR alike, and copies carry the lines but not the handler.
 */
#include "platform/core/string_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace stavik {
namespace {

TEST(StringList, EditsNotifyAndIndexErrorsThrow) {
  StringList list;
  int changes = 0;
  list.OnChange = [&](Persistent* sender) {
    EXPECT_EQ(sender, &list);
    ++changes;
  };
  list.Add("b");
  list.Insert(0, "a");
  list.Insert(2, "c");
  list.SetLine(1, "B");
  list.Delete(2);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "B"}));
  // One notification per edit, traced: Add gives [b], Insert(0) gives [a,b], Insert(2) at the end
  // appends to give [a,b,c], SetLine gives [a,B,c], Delete(2) gives [a,B].
  EXPECT_EQ(changes, 5);
  EXPECT_THROW(list.Line(2), std::out_of_range);
  EXPECT_THROW(list.Insert(3, "x"), std::out_of_range);
  EXPECT_THROW(list.Delete(-1), std::out_of_range);
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(list.IndexOf("B"), 1);
  // IndexOf matches case-sensitively and returns -1 when nothing matches.
  EXPECT_EQ(list.IndexOf("b"), -1);
}

TEST(StringList, TextSplitsAtEveryLineBreak) {
  StringList list;
  list.SetText("one\r\ntwo\nthree\rfour\n");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"one", "two", "three", "four"}));
  // Text joins with a bare LF and adds no final break, so the input's trailing LF produced no
  // empty fifth line.
  EXPECT_EQ(list.Text(), "one\ntwo\nthree\nfour");
  list.SetText("\n\nlast");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"", "", "last"}));
  list.SetText("");
  // Empty text gives no lines at all, not one empty line.
  EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, CopiesTakeLinesButNotTheOwnersHandler) {
  StringList original;
  int original_changes = 0;
  original.OnChange = [&](Persistent*) { ++original_changes; };
  original.Add("x");
  StringList copy(original);
  copy.Add("y");
  // The copy got no handler, so its Add did not reach original's counter.
  EXPECT_EQ(original_changes, 1);
  EXPECT_FALSE(copy.OnChange);
  original = copy;
  EXPECT_EQ(original.Lines(), (std::vector<std::string>{"x", "y"}));
  // Assigning into original keeps original's own handler and counts as exactly one change.
  EXPECT_EQ(original_changes, 2);
}

}  // namespace
}  // namespace stavik
