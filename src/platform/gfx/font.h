#pragma once
// A font description. Nothing here is loaded: the canvas finds the face when it draws.
//
// `height` is in pixels. A negative height is the character height (the em size, e.g. -11
// for 8 points at 96 pixels per inch); a positive height is the cell height (ascent plus
// descent, the value TextHeight reports); 0 means the default 8 points. Point sizes go through
// SetSize, which uses the screen's pixels per inch.
// Glyphs are drawn at most 500 pixels per em; larger heights draw at that size.
//
// Family names are looked up through a fixed alias table first, so the classic desktop names
// resolve to metric-compatible installed faces: "MS Sans Serif" and "Arial" to Liberation Sans,
// "Courier New" to Liberation Mono, "Times New Roman" to Liberation Serif.

#include <string>

#include "platform/gfx/color.h"

namespace stavik {

struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;
  Color color = kColorWindowText;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;

  // Size in points, derived from the height at the screen's pixels per inch.
  int Size() const;
  // Sets the height to the character height of `points` at the screen's pixels per inch.
  void SetSize(int points);

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace stavik
