#pragma once
// The toolkit's own button pictures (a tick, a cross, an info sign, a question mark, a door),
// drawn as tiny pixel maps in code. Window descriptions name them in a button's `Glyph`
// property; a program may also hand a button any bitmap of its own.
//
// A picture's transparent colour is the colour of its bottom-left pixel, so that any bitmap
// (loaded from a file or made here) can serve as a glyph without a separate mask.

#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace stavik {

// The picture of that name ("ok", "cancel", "info", "help", "exit", ignoring case), or nullptr.
// The empty name is no picture and also gives nullptr.
const Bitmap* FindPicture(std::string_view name);

// Every picture name, for error messages and tests.
const std::vector<std::string_view>& PictureNames();

// Draws `glyph` with its top-left corner at (x, y), leaving its transparent pixels out. A
// disabled glyph is drawn embossed: its darker pixels in the button shadow colour with a
// highlight one pixel below and to the right, the way classic desktops grey out pictures.
void DrawGlyph(Canvas& canvas, int x, int y, const Bitmap& glyph, bool enabled);

}  // namespace stavik
