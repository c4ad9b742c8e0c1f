#pragma once
// Reading and writing bitmaps as files. Paths are Windows-1252 text like every string inside the
// system and are converted to UTF-8 for the file system.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"

namespace stavik {

// Loads a BMP (uncompressed 1, 4, 8, 16, 24 or 32 bits per pixel, or RLE8/RLE4) or PNG file,
// recognised by its content, not its name. Transparent PNG pixels are blended onto white. On
// failure (missing, unreadable, truncated or unknown file) returns false and leaves `bitmap`
// unchanged.
bool LoadBitmapFile(const std::string& path, Bitmap& bitmap);

// The same decoding for a file's bytes held in memory; nothing for anything it cannot read.
std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes);

// Writes the bitmap as an 8-bit RGB PNG file. Returns false when the file cannot be written or
// the bitmap is empty.
bool SaveBitmapPng(const std::string& path, const Bitmap& bitmap);

// Writes straight (not premultiplied) RGBA bytes, row by row, as an 8-bit RGBA PNG file, for
// pictures with transparent parts such as icons. Returns false when the file cannot be written
// or the size does not match the bytes.
bool SaveRgbaPng(const std::string& path, int width, int height,
                 std::span<const std::uint8_t> rgba);

}  // namespace stavik
