#pragma once
// Decoding of Windows BMP files held in memory.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gfx/bitmap.h"

namespace stavik {

// Uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel (with or without bit-field masks) and
// RLE8/RLE4 data; both OS/2 core and Windows info headers. Returns nothing for anything
// malformed, truncated, unsupported or larger than `max_pixels`.
// Images with more pixels than this are refused rather than allocated.
constexpr std::int64_t kMaxImagePixels = std::int64_t(1) << 24;  // e.g. 4096 x 4096

std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> file,
                                std::int64_t max_pixels = kMaxImagePixels);

}  // namespace stavik
