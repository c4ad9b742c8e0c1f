/*
 * Checks text rendering and measuring on Canvas and on the font cache behind it. Classic family
 * names must resolve to Liberation font files, and widths and heights must match fixed values for
 * the classic faces. Glyph offsets taken from FindFontInstance must keep the letters of a word
 * evenly spaced. The remaining tests draw into small bitmaps and check, pixel by pixel, that
 * brush, clip rectangle and underline cover exactly the text cell, and that odd fonts or far-off
 * positions still measure and draw without failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "pixel_probe.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/font_cache.h"

namespace stavik {
namespace {

using testing::CountPixels;
using testing::kInk;
using testing::kPaper;
using testing::Picture;

// The controls' measuring sample: "(8g]}ÜÄ§" as Windows-1252 bytes.
constexpr const char* kSample = "(8g]}\xDC\xC4\xA7";

// Sets only the fields the tests vary. color is kInk, so drawn glyphs can be told apart from paper
// and brush by an exact match. A negative height is the em size in pixels, a positive one the cell
// height.
Font MakeFont(const std::string& name, int height, bool bold = false, bool italic = false) {
  Font font;
  font.name = name;
  font.height = height;
  font.bold = bold;
  font.italic = italic;
  font.color = kInk;
  return font;
}

// The first row (from the top) that holds ink, or -1.
int TopInkRow(const Bitmap& bitmap) {
  // Rows are scanned top down and the scan stops at the first ink pixel, so the result is the
  // highest row any glyph reaches.
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.PixelAt(x, y) == kInk) return y;
    }
  }
  return -1;
}

// One alias lookup: the family name as a caller writes it, the requested weight, the expected file
// base name, and the slant, which defaults to upright.
struct AliasCase {
  const char* name;
  bool bold;
  const char* file;
  bool italic = false;
};

class FontAliasTest : public ::testing::TestWithParam<AliasCase> {};

// The face of each style is its own file: the nearest face of the family in slant and weight,
// never a neighbour of the other style or a narrow cut of the same family.
TEST_P(FontAliasTest, ClassicNamesFindLiberationFaces) {
  const AliasCase& c = GetParam();
  // Requiring "/" before the base name and ".ttf" after it matches the whole file name, so a
  // longer name that merely contains the expected one fails. The mixed-case names in the cases
  // check that lookup ignores case.
  const std::string file = FontFileFor(MakeFont(c.name, -11, c.bold, c.italic));
  EXPECT_NE(file.find(std::string("/") + c.file + ".ttf"), std::string::npos) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Aliases, FontAliasTest,
    ::testing::Values(AliasCase{"MS Sans Serif", false, "LiberationSans-Regular"},
                      AliasCase{"Arial", false, "LiberationSans-Regular"},
                      AliasCase{"arial", true, "LiberationSans-Bold"},
                      AliasCase{"Courier New", true, "LiberationMono-Bold"},
                      AliasCase{"Times New Roman", false, "LiberationSerif-Regular"},
                      AliasCase{"Liberation Sans", false, "LiberationSans-Italic", true},
                      AliasCase{"Liberation Serif", true, "LiberationSerif-BoldItalic", true},
                      AliasCase{"LIBERATION MONO", false, "LiberationMono-Regular"}));

// Widths follow the design advance widths, which Liberation shares with the classic faces.
struct MetricCase {
  // Font name and height, the text to measure, and the expected TextWidth and TextHeight.
  const char* name;
  int height;
  const char* text;
  int width;
  int text_height;
};

class TextMetricTest : public ::testing::TestWithParam<MetricCase> {};

TEST_P(TextMetricTest, MeasuresLikeTheClassicFaces) {
  const MetricCase& c = GetParam();
  // A 1 x 1 bitmap is enough, because nothing is drawn, only measured.
  Bitmap bitmap(1, 1);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.font() = MakeFont(c.name, c.height);
  EXPECT_EQ(canvas.TextWidth(c.text), c.width);
  EXPECT_EQ(canvas.TextHeight(c.text), c.text_height);
  EXPECT_EQ(canvas.TextExtent(c.text), (Size{c.width, c.text_height}));
}

// The sample sums to 4 + 6 + 6 + 3 + 4 + 8 + 7 + 6 = 44. For Courier New, 1229 * 13 / 2048 is
// about 7.80; the expected 40 = 5 x 8 means each character is rounded to whole pixels, whereas
// rounding 5 x 7.80 once would give 39.
INSTANTIATE_TEST_SUITE_P(Metrics, TextMetricTest,
                         ::testing::Values(
                             // ( 4, 8 6, g 6, ] 3, } 4, Ü 8, Ä 7, § 6 pixels at 11 pixels per em.
                             MetricCase{"MS Sans Serif", -11, kSample, 44, 13},
                             MetricCase{"MS Sans Serif", -11, "", 0, 13},
                             MetricCase{"Arial", -11, "0", 6, 13},
                             // A positive height is the cell height itself.
                             MetricCase{"Arial", 13, "", 0, 13},
                             // Monospaced: 1229/2048 em per character.
                             MetricCase{"Courier New", -13, "abcde", 40, 15}));

TEST(TextTest, WidthIsTheSumOfTheCharacters) {
  Bitmap bitmap(1, 1);
  Canvas& canvas = bitmap.GetCanvas();
  int sum = 0;
  // Each byte is measured alone and the results are summed, so a whole string may not gain or lose
  // width between neighbouring characters. Bold may only widen the text.
  for (const char* p = kSample; *p != '\0'; ++p) sum += canvas.TextWidth(std::string(1, *p));
  EXPECT_EQ(canvas.TextWidth(kSample), sum);
  canvas.font().bold = true;
  EXPECT_GE(canvas.TextWidth(kSample), sum);
}

// Letters of one word are set with even gaps: no glyph drifts off its neighbours so far that
// the word seems to break ("crit. v alue", "signif ."). The gap is measured between the inked
// columns of neighbouring glyphs, as they are drawn, in the window's font and a smaller one.
TEST(TextTest, LettersOfAWordKeepEvenGaps) {
  for (const int height : {-11, -13, 13}) {
    // Glyph offsets and advances come straight from the cached instance, without any canvas.
    FontInstance& font = FindFontInstance(MakeFont("MS Sans Serif", height));
    for (const std::string word : {"value", "signif.", "level", "freedom", "critical", "statistic",
                                   "alpha", "Distribution", "Chi-Square"}) {
      int pen = 0;
      int previous_right = 0;
      for (std::size_t i = 0; i < word.size(); ++i) {
        // The cast keeps bytes above 0x7F positive when they select a glyph.
        const auto byte = static_cast<unsigned char>(word[i]);
        const GlyphImage& glyph = font.Glyph(byte);
        // A glyph's inked columns start glyph.left after the pen and run glyph.width wide. The gap
        // back to the previous glyph's last inked column may be at most 2 pixels.
        const int left = pen + glyph.left;
        if (i > 0) {
          EXPECT_LE(left - previous_right, 2)
              << "before '" << word[i] << "' in \"" << word << "\" at height " << height;
        }
        previous_right = left + glyph.width;
        // The pen moves by the advance width, not by the inked width, so the gaps match how the
        // text is drawn.
        pen += font.Advance(byte);
      }
    }
  }
}

TEST(TextTest, UmlautIsDecodedFromWindows1252) {
  // "Ü" must show its dots above a "U", not a missing-glyph box or another character.
  Bitmap plain(20, 20), umlaut(20, 20);
  plain.GetCanvas().font() = MakeFont("Arial", -16);
  umlaut.GetCanvas().font() = MakeFont("Arial", -16);
  plain.GetCanvas().TextOut(2, 0, "U");
  // The same byte as Ü in the sample. Its dots must put its top ink row above that of a plain U in
  // the same font, while both advance by the same width.
  umlaut.GetCanvas().TextOut(2, 0, "\xDC");
  ASSERT_GE(TopInkRow(plain), 0);
  ASSERT_GE(TopInkRow(umlaut), 0);
  EXPECT_LT(TopInkRow(umlaut), TopInkRow(plain)) << Picture(umlaut);
  EXPECT_EQ(plain.GetCanvas().TextWidth("U"), umlaut.GetCanvas().TextWidth("\xDC"));
}

TEST(TextTest, TextOutWithSolidBrushFillsItsCellAndMovesThePen) {
  Bitmap bitmap(60, 20);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.font() = MakeFont("MS Sans Serif", -11);
  canvas.brush().color = 0x00FFFF;
  // A solid brush fills the cell from (3, 2) under the glyphs, and the pen is left at the cell's
  // right edge on the same row.
  canvas.TextOut(3, 2, "Hg");
  const Size extent = canvas.TextExtent("Hg");
  EXPECT_EQ(canvas.PenPos(), (Point{3 + extent.width, 2}));
  int ink = 0, background = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      const bool in_cell = x >= 3 && x < 3 + extent.width && y >= 2 && y < 2 + extent.height;
      const Color pixel = bitmap.PixelAt(x, y);
      if (!in_cell) {
        ASSERT_EQ(pixel, kPaper) << x << "," << y;
      }
      ink += pixel == kInk;
      background += pixel == 0x00FFFF;
    }
  }
  EXPECT_GT(ink, 10);
  // Every pixel of the cell is either glyph ink or brush colour, with no blended shade, and more
  // than 10 are ink.
  EXPECT_EQ(ink + background, extent.width * extent.height);
}

TEST(TextTest, ClearBrushLeavesTheBackground) {
  Bitmap bitmap(40, 20);
  bitmap.Fill(0x0000FF);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.font() = MakeFont("Arial", -11);
  canvas.brush().style = BrushStyle::kClear;
  canvas.TextOut(1, 1, "Mm");
  // With a clear brush every pixel is either ink or the blue laid down before, so nothing is
  // painted behind the glyphs.
  EXPECT_EQ(CountPixels(bitmap, kInk) + CountPixels(bitmap, 0x0000FF), 40 * 20);
  EXPECT_GT(CountPixels(bitmap, kInk), 10);
}

TEST(TextTest, TextRectClipsAndFillsTheWholeRectangle) {
  Bitmap bitmap(40, 20);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.font() = MakeFont("Arial", -11);
  canvas.brush().color = 0x00FF00;
  const Rect clip{5, 4, 15, 12};
  // The text starts at (2, 2), left of and above the clip's corner (5, 4), and six W run past its
  // right edge. Only pixels inside the clip may change.
  canvas.TextRect(clip, 2, 2, "WWWWWW");
  int ink = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (!clip.Contains({x, y})) {
        ASSERT_EQ(bitmap.PixelAt(x, y), kPaper) << x << "," << y;
      } else {
        ink += bitmap.PixelAt(x, y) == kInk;
        // No pixel inside the clip stays paper, so the brush fills the whole rectangle and not
        // only the text cell.
        ASSERT_NE(bitmap.PixelAt(x, y), kPaper);
      }
    }
  }
  EXPECT_GT(ink, 5);
}

TEST(TextTest, UnderlineRunsUnderTheWholeText) {
  Bitmap bitmap(50, 20);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.font() = MakeFont("Arial", -11);
  canvas.font().underline = true;
  canvas.brush().style = BrushStyle::kClear;
  canvas.TextOut(0, 0, "a a");
  const TextMetrics metrics = canvas.GetTextMetrics();
  const int width = canvas.TextWidth("a a");
  bool found = false;
  // Only rows from the ascent down to the cell height are searched. A match needs columns 0 to
  // width - 1 all ink, the space included, and column width still paper, so the line ends exactly
  // at the end of the text.
  for (int y = metrics.ascent; y < metrics.height; ++y) {
    bool full = true;
    for (int x = 0; x < width; ++x) full = full && bitmap.PixelAt(x, y) == kInk;
    found = found || (full && bitmap.PixelAt(width, y) == kPaper);
  }
  EXPECT_TRUE(found) << Picture(bitmap);
}

TEST(TextTest, OddFontsNeverFail) {
  Bitmap bitmap(30, 30);
  Canvas& canvas = bitmap.GetCanvas();
  for (const Font& font :
       {MakeFont("No Such Family 123", -11), MakeFont("", 0), MakeFont("Arial", 1000000),
        MakeFont("Arial", -1000000), MakeFont("Arial", -1), MakeFont("\xC4rial", 7)}) {
    canvas.font() = font;
    canvas.TextOut(0, 0, "Ag\x81\x7F\n");
    EXPECT_GT(canvas.TextHeight("A"), 0) << font.name << " " << font.height;
    EXPECT_GE(canvas.TextWidth("A"), 0);
  }
  canvas.font() = MakeFont("Arial", -11);
  // Positions far outside the bitmap, or partly past its corner, must draw without failing.
  canvas.TextOut(-30000, 30000, "far away");
  canvas.TextOut(25, 25, "partly outside");
}

}  // namespace
}  // namespace stavik
