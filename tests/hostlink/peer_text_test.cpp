// Another program's text printed in a log: one line, no terminal controls, everything else
// as it was.

#include "hostlink/peer_text.h"

#include <gtest/gtest.h>

namespace stavik {
namespace {

TEST(PeerText, ControlsAreEscapedAndTheRestConverted) {
  const struct {
    std::string text, printed;
  } cases[] = {
      {"Course Viewer", "Course Viewer"},
      {"a\nregistered 00000000 x", "a\\x0Aregistered 00000000 x"},
      {"\r\t\x1B[2J\x7F", "\\x0D\\x09\\x1B[2J\\x7F"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"\x9B\x81\x8D\x8F\x90\x9D", "\xE2\x80\xBA\\x81\\x8D\\x8F\\x90\\x9D"},  // › then undefined
      {"Gr\xFC\xDF"
       "e C:\\kurs",
       "Gr\xC3\xBC\xC3\x9F"
       "e C:\\kurs"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintablePeerText(c.text), c.printed) << c.text;
}

}  // namespace
}  // namespace stavik
