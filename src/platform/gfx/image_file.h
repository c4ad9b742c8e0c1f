#pragma once
// Reading and writing bitmaps as files. Paths are file-system paths, passed to the system byte
// for byte as the user gave them (they are not text of the program and are never converted).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/bmp_decoder.h"

namespace stavik {

// Loads a BMP (uncompressed 1, 4, 8, 16, 24 or 32 bits per pixel, or RLE8/RLE4) or PNG file,
// recognised by its content, not its name. Transparent PNG pixels are blended onto white. On
// failure (missing, unreadable, truncated or unknown file) returns false and leaves `bitmap`
// unchanged.
bool LoadBitmapFile(const std::string& path, Bitmap& bitmap);

// The same decoding for a file's bytes held in memory; nothing for anything it cannot read or
// with more than `max_pixels` pixels.
std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes,
                                  std::int64_t max_pixels = kMaxImagePixels);

// The bitmap as PNG bytes: an 8-bit palette image when it has at most 256 colours (as user
// interface pictures do), else 8-bit RGB; compressed once, at a fast level. Empty for an empty
// bitmap or when encoding fails.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

// Writes the bitmap as a PNG file (EncodePng). Returns false when the file cannot be written or
// the bitmap is empty; a failed encoding never touches the file.
bool SaveBitmapPng(const std::string& path, const Bitmap& bitmap);

// Writes straight (not premultiplied) RGBA bytes, row by row, as an 8-bit RGBA PNG file, for
// pictures with transparent parts such as icons. Returns false when the file cannot be written
// or the size does not match the bytes.
bool SaveRgbaPng(const std::string& path, int width, int height,
                 std::span<const std::uint8_t> rgba);

}  // namespace stavik
