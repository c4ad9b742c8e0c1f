/*
 * Builds the toolkit's named button pictures from small character grids and draws any glyph bitmap
 * onto a canvas. Each grid cell is a letter looked up in a fixed palette, and any other character
 * becomes the transparent key. The bitmaps are made once, on first lookup, and kept until the
 * program ends. FindPicture and PictureNames read the same list. DrawGlyph works on any bitmap and
 * takes its transparent colour from the bottom-left pixel, which for these grids is the key,
 * because their last rows hold only dots.
 */
#include "platform/stdctrls/pictures.h"

#include <array>
#include <map>
#include <string>

#include "platform/core/class_info.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/color.h"

namespace stavik {
namespace {

// Every grid has this many rows, and BitmapFromArt reads this many columns from each row.
constexpr int kPictureSize = 16;
using PixelArt = std::array<const char*, kPictureSize>;

// Magenta never appears in the art, so it can stand for "no pixel here".
constexpr Color kTransparentKey = 0xFF00FF;

// Any character not listed, including '.', maps to the transparent key, so a dot marks an empty
// cell.
Color PaletteColor(char code) {
  switch (code) {
    case 'k':
      return 0x000000;  // outline
    case 'g':
      return 0x008000;  // green
    case 'G':
      return 0x00C000;  // light green
    case 'r':
      return 0x0000C0;  // red
    case 'R':
      return 0x4040FF;  // light red
    case 'n':
      return 0x800000;  // navy rim
    case 'b':
      return 0xE06020;  // blue
    case 'w':
      return 0xFFFFFF;  // white
    case 'o':
      return 0x2060A0;  // door brown
    case 'y':
      return 0x00FFFF;  // yellow knob
    default:
      return kTransparentKey;
  }
}

constexpr PixelArt kOkArt = {
    "................", "................", "................", "............gg..",
    "...........gGg..", "..........gGg...", "..gg.....gGg....", "..gGg...gGg.....",
    "...gGg.gGg......", "....gGgGg.......", ".....gGg........", "......g.........",
    "................", "................", "................", "................",
};

constexpr PixelArt kCancelArt = {
    "................", "................", "...rr......rr...", "...rRr....rRr...",
    "....rRr..rRr....", ".....rRrrRr.....", "......rRRr......", "......rRRr......",
    ".....rRrrRr.....", "....rRr..rRr....", "...rRr....rRr...", "...rr......rr...",
    "................", "................", "................", "................",
};

constexpr PixelArt kInfoArt = {
    "................", ".....nnnnnn.....", "....nbbbbbbn....", "...nbbbwwbbbn...",
    "..nbbbbwwbbbbn..", ".nbbbbbbbbbbbbn.", ".nbbbbwwwbbbbbn.", ".nbbbbbwwbbbbbn.",
    ".nbbbbbwwbbbbbn.", ".nbbbbbwwbbbbbn.", ".nbbbbbwwbbbbbn.", "..nbbbwwwwbbbn..",
    "...nbbbbbbbbn...", "....nbbbbbbn....", ".....nnnnnn.....", "................",
};

constexpr PixelArt kHelpArt = {
    "................", ".....nnnnnn.....", "....nbbbbbbn....", "...nbbwwwwbbn...",
    "..nbbwwbbwwbbn..", ".nbbbbbbbwwbbbn.", ".nbbbbbbwwbbbbn.", ".nbbbbbwwbbbbbn.",
    ".nbbbbbwwbbbbbn.", ".nbbbbbbbbbbbbn.", ".nbbbbbwwbbbbbn.", "..nbbbbwwbbbbn..",
    "...nbbbbbbbbn...", "....nbbbbbbn....", ".....nnnnnn.....", "................",
};

// A door with an arrow leading out of it.
constexpr PixelArt kExitArt = {
    "................", ".kkkkkkkkk......", ".koooooook......", ".koooooook......",
    ".koooooook......", ".koooooook...g..", ".koooooook...gg.", ".koooooyokgggggg",
    ".koooooyokgggggg", ".koooooook...gg.", ".koooooook...g..", ".koooooook......",
    ".koooooook......", ".koooooook......", ".kkkkkkkkk......", "................",
};

// A row shorter than the picture is padded with '.', so its missing cells end up transparent;
// characters past the sixteenth are never read.
Bitmap BitmapFromArt(const PixelArt& art) {
  Bitmap bitmap(kPictureSize, kPictureSize);
  for (int y = 0; y < kPictureSize; ++y) {
    const std::string_view row = art[y];
    for (int x = 0; x < kPictureSize; ++x) {
      bitmap.SetPixelAt(x, y, PaletteColor(x < int(row.size()) ? row[x] : '.'));
    }
  }
  return bitmap;
}

// Pairs a name with the bitmap made from its grid; FindPicture hands out pointers into this
// storage.
struct NamedPicture {
  std::string_view name;
  Bitmap bitmap;
};

const std::vector<NamedPicture>& Pictures() {
  // A function-local static is built on first use and kept until the program ends, so pointers
  // returned by FindPicture stay valid for that long.
  static const std::vector<NamedPicture> pictures = {
      {"ok", BitmapFromArt(kOkArt)},     {"cancel", BitmapFromArt(kCancelArt)},
      {"info", BitmapFromArt(kInfoArt)}, {"help", BitmapFromArt(kHelpArt)},
      {"exit", BitmapFromArt(kExitArt)},
  };
  return pictures;
}

bool IsDark(Color c) {
  // Weighs red, green and blue by 30, 59 and 11 and compares the sum with 192 scaled by 100. Black
  // scores 0 and counts as dark. White scores 25500 against the limit of 19200 and does not.
  return int(RedOf(c)) * 30 + int(GreenOf(c)) * 59 + int(BlueOf(c)) * 11 < 192 * 100;
}

}  // namespace

const Bitmap* FindPicture(std::string_view name) {
  for (const NamedPicture& picture : Pictures()) {
    // The first entry whose name matches wins.
    if (SameName(picture.name, name)) return &picture.bitmap;
  }
  return nullptr;
}

const std::vector<std::string_view>& PictureNames() {
  // Built once from the same list as Pictures(), so the names come in that list's order.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (const NamedPicture& picture : Pictures()) list.push_back(picture.name);
    return list;
  }();
  return names;
}

void DrawGlyph(Canvas& canvas, int x, int y, const Bitmap& glyph, bool enabled) {
  // An empty bitmap has no bottom-left pixel to read, so nothing is drawn.
  if (glyph.IsEmpty()) return;
  // The bottom-left pixel sets transparency for the whole glyph; every other pixel of that same
  // colour is skipped too.
  const Color transparent = glyph.PixelAt(0, glyph.Height() - 1);
  if (enabled) {
    for (int gy = 0; gy < glyph.Height(); ++gy) {
      const Color* row = glyph.Row(gy);
      for (int gx = 0; gx < glyph.Width(); ++gx) {
        if (row[gx] != transparent) canvas.SetPixel(x + gx, y + gy, row[gx]);
      }
    }
    return;
  }
  const Color highlight = ResolveColor(kColorBtnHighlight);
  const Color shadow = ResolveColor(kColorBtnShadow);
  // Pass 0 stamps the highlight one pixel down and to the right. Pass 1 then stamps the shadow in
  // place on top of it, so the highlight shows only where the shadow copy does not cover it.
  for (int pass = 0; pass < 2; ++pass) {
    const int offset = pass == 0 ? 1 : 0;
    const Color color = pass == 0 ? highlight : shadow;
    for (int gy = 0; gy < glyph.Height(); ++gy) {
      const Color* row = glyph.Row(gy);
      for (int gx = 0; gx < glyph.Width(); ++gx) {
        // Only dark pixels form the embossed shape; the light pixels of a disabled glyph are left
        // out entirely.
        if (row[gx] != transparent && IsDark(row[gx])) {
          canvas.SetPixel(x + gx + offset, y + gy + offset, color);
        }
      }
    }
  }
}

}  // namespace stavik
