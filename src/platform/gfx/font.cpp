#include "platform/gfx/font.h"

#include "platform/gfx/mul_div.h"
#include "platform/gfx/screen.h"

namespace stavik {

namespace {
constexpr int kDefaultPoints = 8;
}

int Font::Size() const {
  if (height == 0) return kDefaultPoints;
  // A positive height is a cell height; its size in points is reported like a character height
  // of the same number of pixels, which is close enough for the few callers that read it.
  const int pixels = height < 0 ? -height : height;
  return MulDiv(pixels, 72, ScreenPixelsPerInch());
}

void Font::SetSize(int points) {
  height = -MulDiv(points, ScreenPixelsPerInch(), 72);
}

}  // namespace stavik
