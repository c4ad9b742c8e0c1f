// Caption text: accelerator marks, line breaking and alignment in a box.

#include "platform/stdctrls/text_layout.h"

#include <gtest/gtest.h>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

// Each case pairs a caption with the text left after the marks are stripped and the index of the
// underlined character, or -1 when there is none. Worked cases: "E&xit" drops the ampersand before
// x, so x sits at index 1 of "Exit". "&&&Yes" reads the first pair as a literal ampersand and the
// third as the mark, giving "&Yes" with index 1. A trailing ampersand marks nothing and stays in
// the text.
TEST(StripAcceleratorTest, Table) {
  struct Case {
    const char* caption;
    const char* text;
    int underline;
  } cases[] = {
      {"&Close", "Close", 0}, {"E&xit", "Exit", 1},           {"A && B", "A & B", -1},
      {"&&&Yes", "&Yes", 1},  {"trailing&", "trailing&", -1}, {"", "", -1},
      {"&a&b", "ab", 0},  // only the first mark counts
  };
  for (const Case& c : cases) {
    const CaptionText t = StripAccelerator(c.caption);
    // The caption is streamed into each failure so that one loop over the table still names the
    // failing case.
    EXPECT_EQ(t.text, c.text) << c.caption;
    EXPECT_EQ(t.underline_index, c.underline) << c.caption;
  }
}

class BreakLinesTest : public ::testing::Test {
 protected:
  // A one-pixel bitmap is enough, because these tests only use its canvas to measure text.
  Bitmap surface{1, 1};
  Canvas& canvas = surface.GetCanvas();
};

// With word wrap off, even a width of 1 leaves the sentence whole. Only CR LF, a lone LF and a
// lone CR end lines, and each counts as a single break.
TEST_F(BreakLinesTest, LineBreaksAlwaysSplitAndWrapOnlyWithWordWrap) {
  EXPECT_EQ(BreakLines(canvas, "a\r\nb\nc\rd", 1000, false),
            (std::vector<std::string>{"a", "b", "c", "d"}));
  const std::string text = "one two three four";
  EXPECT_EQ(BreakLines(canvas, text, 1, false), (std::vector<std::string>{text}));
}

TEST_F(BreakLinesTest, WordWrapFillsEachLineAndKeepsLongWordsWhole) {
  // The width of "one two" fits exactly those two words, and "three four" is wider, so the
  // remaining two words each get a line of their own.
  const int width = canvas.TextWidth("one two");
  EXPECT_EQ(BreakLines(canvas, "one two three four", width, true),
            (std::vector<std::string>{"one two", "three", "four"}));
  // A word wider than the box stands on its own line instead of being lost or split.
  EXPECT_EQ(BreakLines(canvas, "a extraordinarily b", canvas.TextWidth("a b"), true),
            (std::vector<std::string>{"a", "extraordinarily", "b"}));
  // Runs of spaces at a wrap point vanish; a zero width still ends.
  EXPECT_EQ(BreakLines(canvas, "x    y", 0, true), (std::vector<std::string>{"x", "y"}));
  // Empty text gives one empty line, not an empty list.
  EXPECT_EQ(BreakLines(canvas, "", 10, true), (std::vector<std::string>{""}));
}

TEST_F(BreakLinesTest, AlignmentPlacesTheInkInTheBox) {
  Bitmap b(120, 20);
  Canvas& c = b.GetCanvas();
  c.font().color = kColorBlack;
  // Draws "Mm" with the given alignment on a white 120 by 20 bitmap. It returns the leftmost and
  // rightmost columns that hold any non-white pixel, or -1 for both if nothing was drawn.
  auto ink_span = [&](TAlignment align) {
    b.Fill(kColorWhite);
    TextBoxStyle style;
    style.align = align;
    DrawCaption(c, b.Bounds(), "Mm", style);
    int first = -1, last = -1;
    for (int x = 0; x < b.Width(); ++x) {
      for (int y = 0; y < b.Height(); ++y) {
        if (b.PixelAt(x, y) != kColorWhite) {
          if (first < 0) first = x;
          last = x;
        }
      }
    }
    return std::pair{first, last};
  };
  const auto left = ink_span(taLeftJustify);
  const auto right = ink_span(taRightJustify);
  const auto centre = ink_span(taCenter);
  // Each check allows 3 pixels: left ink starts before column 3, right ink passes column 116 of 0
  // to 119, and the centred ink's midpoint is within 3 of column 60.
  EXPECT_LT(left.first, 3);
  EXPECT_GT(right.second, 116);
  EXPECT_NEAR((centre.first + centre.second) / 2, 60, 3);
}

}  // namespace
}  // namespace stavik
