#pragma once
// Loaded fonts, shared by every canvas. A font description resolves (through the alias table
// and fontconfig) to one face file at one pixel size; each such instance is loaded once and
// keeps the rendered glyphs of all 256 Windows-1252 bytes as they are first used. Everything
// lives until the program ends. The user-interface thread is the only one that draws.
//
// Rendering choices, made for the crisp classic look and for metrics that do not depend on the
// FreeType version or its hinting engine:
// - glyphs are rendered monochrome (FT_LOAD_TARGET_MONO, FT_RENDER_MODE_MONO, hinted by the
//   font's own instructions), so text has no anti-aliased edges;
// - advance widths are those of the same hinted glyphs, whole pixels, so every glyph sits in
//   its own cell and the gaps between letters are even; a text's width is the sum of its
//   characters';
// - ascent and descent are the OS/2 table's Windows ascent and descent, scaled and rounded up,
//   as the classic desktop reports them; their sum is the text height.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"

namespace stavik {

struct GlyphImage {
  int left = 0;  // from the pen position to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> mask;  // width * height, 1 where the glyph sets the pixel
};

struct LineDecoration {
  int offset = 0;  // from the baseline down to the first row (negative: above)
  int thickness = 1;
};

class FontInstance {
 public:
  virtual ~FontInstance() = default;

  virtual const TextMetrics& Metrics() const = 0;
  virtual int Advance(unsigned char byte) = 0;
  virtual const GlyphImage& Glyph(unsigned char byte) = 0;
  virtual LineDecoration Underline() const = 0;
  virtual LineDecoration Strikeout() const = 0;

  int TextWidth(std::string_view text) {
    int width = 0;
    for (char c : text) width += Advance(static_cast<unsigned char>(c));
    return width;
  }
};

// The loaded instance for a description (colour, underline and strikeout do not matter). Never
// fails: when no face can be loaded, the instance measures plausibly and draws nothing.
FontInstance& FindFontInstance(const Font& font);

// The face family a description name is looked up as ("MS Sans Serif" -> "Liberation Sans").
std::string AliasedFamily(const std::string& name);

// The file fontconfig picked for a description, for diagnostics and tests; empty if none.
std::string FontFileFor(const Font& font);

}  // namespace stavik
