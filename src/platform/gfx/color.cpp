#include "platform/gfx/color.h"

#include <array>

namespace stavik {

namespace {

// The classic grey desktop palette, in system colour index order.
constexpr std::array<Color, kSystemColorCount> kClassicPalette = {
    0xC8C8C8,  // scroll bar
    0x808000,  // desktop background
    0x800000,  // active caption
    0x808080,  // inactive caption
    0xC0C0C0,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC0C0C0,  // active border
    0xC0C0C0,  // inactive border
    0x808080,  // application workspace
    0x800000,  // highlight
    0xFFFFFF,  // highlight text
    0xC0C0C0,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0xC0C0C0,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x000000,  // 3-D dark shadow
    0xDFDFDF,  // 3-D light
    0x000000,  // tooltip text
    0xE1FFFF,  // tooltip background
    0xC0C0C0,  // (unused index 25)
    0x800000,  // hot-tracked item
    0xF0CAA6,  // gradient of the active caption
    0xC0C0C0,  // gradient of the inactive caption
    0x800000,  // highlighted menu item
    0xC0C0C0,  // menu bar
};

}  // namespace

Color ResolveColor(Color c) {
  if (!IsSystemColor(c)) return c & 0x00FFFFFFu;
  const Color index = c & ~kSystemColorFlag;
  if (index >= kClassicPalette.size()) return kColorBlack;
  return kClassicPalette[index];
}

}  // namespace stavik
