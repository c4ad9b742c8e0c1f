#pragma once
// Helpers for probing small bitmaps pixel by pixel.

#include <string>

#include "platform/gfx/bitmap.h"

namespace stavik::testing {

constexpr Color kPaper = kColorWhite;
constexpr Color kInk = kColorBlack;

// The bitmap as rows of '#' (ink) and '.' (anything else); handy in failure messages.
inline std::string Picture(const Bitmap& bitmap, Color ink = kInk) {
  std::string picture;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) picture += bitmap.PixelAt(x, y) == ink ? '#' : '.';
    picture += '\n';
  }
  return picture;
}

inline int CountPixels(const Bitmap& bitmap, Color color) {
  int count = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) count += bitmap.PixelAt(x, y) == color ? 1 : 0;
  }
  return count;
}

}  // namespace stavik::testing
