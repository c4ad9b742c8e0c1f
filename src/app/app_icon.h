#pragma once
// The program's icon: a blue tile with a white bell curve whose right tail, the probability of
// exceeding a value, is orange. Drawn in code at any size, so that the window's icon and the
// installed PNG icons (data/icons/, the SVG there is the same drawing) always agree.

#include <cstdint>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace stavik {

// The icon at `size` x `size` pixels (1 .. 1024), anti-aliased, as straight RGBA bytes row by
// row; the rounded corners are transparent.
std::vector<std::uint8_t> StavikIconRgba(int size);

// The same over white, for a window's icon (bitmaps have no transparency).
Bitmap StavikIconBitmap(int size);

}  // namespace stavik
