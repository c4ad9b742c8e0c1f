#pragma once
// Reading and writing bitmaps as files. Paths are file-system paths, passed to the system byte
// for byte as the user gave them (they are not text of the program and are never converted).

#include <string>

namespace stavik {

class Bitmap;

// Loads a BMP (uncompressed 1, 4, 8, 16, 24 or 32 bits per pixel, or RLE8/RLE4) or PNG file,
// recognised by its content, not its name. Transparent PNG pixels are blended onto white. On
// failure (missing, unreadable, truncated or unknown file) returns false and leaves `bitmap`
// unchanged.
bool LoadBitmapFile(const std::string& path, Bitmap& bitmap);

// Writes the bitmap as an 8-bit RGB PNG file. Returns false when the file cannot be written or
// the bitmap is empty.
bool SaveBitmapPng(const std::string& path, const Bitmap& bitmap);

}  // namespace stavik
