/*
 * Reads a BMP file held in memory. ReadHeader checks the file and info headers and builds a Header
 * with size, orientation, bit depth, compression, channel masks and palette. DecodeBmp then makes
 * a white Bitmap of that size and fills it either row by row (DecodeRows) or from run-length codes
 * (DecodeRle). Any check that fails makes the whole decode return nothing rather than a partial
 * image.
 */
#include "platform/gfx/bmp_decoder.h"

#include <array>
#include <bit>
#include <vector>

namespace stavik {

namespace {

// The compression codes as stored in the info header.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

// Bounds-checked little-endian reads from the file.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
  // Written as a subtraction so that offset + count cannot overflow; an offset past the end fails
  // on the first test.
  bool Has(std::size_t offset, std::size_t count) const {
    return offset <= data_.size() && count <= data_.size() - offset;
  }
  std::uint32_t U8(std::size_t offset) const { return data_[offset]; }
  std::uint32_t U16(std::size_t offset) const { return U8(offset) | (U8(offset + 1) << 8); }
  std::uint32_t U32(std::size_t offset) const { return U16(offset) | (U16(offset + 2) << 16); }
  std::size_t size() const { return data_.size(); }

 private:
  std::span<const std::uint8_t> data_;
};

// A colour channel packed under a bit mask, widened to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  // Example: mask 0x7C00 gives shift 10 and 5 bits. A zero mask leaves bits at 0, and the channel
  // then reads as 0.
  explicit Channel(std::uint32_t m) : mask(m) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    bits = std::popcount(mask >> shift);
  }
  // Channels wider than 8 bits keep their top 8 bits. Narrower ones are scaled to 0..255 with
  // rounding: a 5-bit value of 16 gives (16 * 255 + 15) / 31 = 132, and 31 gives 255.
  std::uint32_t Extract(std::uint32_t pixel) const {
    if (bits == 0) return 0;
    const std::uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8) return value >> (bits - 8);
    const std::uint32_t max = (1u << bits) - 1;
    return (value * 255 + max / 2) / max;
  }
};

struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;  // positive; see top_down
  bool top_down = false;
  int bits_per_pixel = 0;
  std::uint32_t compression = kRgb;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
  std::vector<Color> palette;
};

Color PaletteColor(const Header& header, std::uint32_t index) {
  return index < header.palette.size() ? header.palette[index] : kColorBlack;
}

// `pixel_offset` is set whenever the 'BM' check passes, even if the header is refused later. Sizes
// are held in 64 bits, so width * height cannot overflow when it is compared with `max_pixels`.
std::optional<Header> ReadHeader(const Reader& in, std::size_t& pixel_offset,
                                 std::int64_t max_pixels) {
  if (!in.Has(0, 18) || in.U8(0) != 'B' || in.U8(1) != 'M') return std::nullopt;
  // Both offsets lie inside the 18 bytes checked above.
  pixel_offset = in.U32(10);
  const std::uint32_t info_size = in.U32(14);
  constexpr std::size_t kInfo = 14;
  if (info_size < 12 || !in.Has(kInfo, info_size)) return std::nullopt;
  Header header;
  std::size_t palette_offset = kInfo + info_size;
  std::size_t palette_entry = 4;
  std::uint32_t colors_used = 0;
  // The 12-byte core header has unsigned 16-bit sizes, is always bottom-up and uncompressed, and
  // uses 3-byte palette entries instead of 4.
  if (info_size == 12) {  // OS/2 core header
    header.width = in.U16(kInfo + 4);
    header.height = in.U16(kInfo + 6);
    header.bits_per_pixel = int(in.U16(kInfo + 10));
    palette_entry = 3;
  } else {
    if (info_size < 40) return std::nullopt;
    header.width = std::int32_t(in.U32(kInfo + 4));
    // A negative height marks rows stored top to bottom; negating in 64 bits keeps INT32_MIN
    // representable.
    const std::int32_t height = std::int32_t(in.U32(kInfo + 8));
    header.top_down = height < 0;
    header.height = height < 0 ? -std::int64_t(height) : height;
    header.bits_per_pixel = int(in.U16(kInfo + 14));
    header.compression = in.U32(kInfo + 16);
    colors_used = in.U32(kInfo + 32);
    if (header.compression == kBitFields) {
      // The masks follow a plain info header and are part of the longer ones.
      const std::size_t masks_at = kInfo + 40;
      if (!in.Has(masks_at, 12)) return std::nullopt;
      header.masks = {in.U32(masks_at), in.U32(masks_at + 4), in.U32(masks_at + 8)};
      // After a 40-byte header the three masks sit between the header and the palette, so the
      // palette starts 12 bytes later; longer headers already include them.
      if (info_size == 40) palette_offset += 12;
    }
  }
  if (header.width <= 0 || header.height <= 0 || header.width * header.height > max_pixels) {
    return std::nullopt;
  }
  switch (header.bits_per_pixel) {
    case 1:
    case 4:
    case 8:
      break;
    case 16:
    case 24:
    case 32:
      // Uncompressed 16-bit pixels get 5-5-5 masks and 24- or 32-bit pixels get 8-8-8 masks, so
      // DecodeRows reads every depth above 8 through the same Channel path.
      if (header.compression == kRgb) {
        header.masks = header.bits_per_pixel == 16
                           ? std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                           : std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
      }
      break;
    default:
      return std::nullopt;
  }
  // Each compression is accepted only with the depths it is defined for: RLE8 with 8 bits, RLE4
  // with 4, and bit fields with 16 or 32.
  const bool compressed_ok = header.compression == kRgb ||
                             (header.compression == kRle8 && header.bits_per_pixel == 8) ||
                             (header.compression == kRle4 && header.bits_per_pixel == 4) ||
                             (header.compression == kBitFields &&
                              (header.bits_per_pixel == 16 || header.bits_per_pixel == 32));
  if (!compressed_ok) return std::nullopt;
  // DecodeRle fills rows from the bottom only, so top-down run-length images are refused.
  if ((header.compression == kRle8 || header.compression == kRle4) && header.top_down) {
    return std::nullopt;
  }
  // A colors_used of 0, or one above 2^bits, means all 2^bits entries, e.g. 256 for 8 bits.
  // Entries are stored blue, green, red.
  if (header.bits_per_pixel <= 8) {
    const std::uint32_t max_colors = 1u << header.bits_per_pixel;
    const std::uint32_t count =
        colors_used == 0 || colors_used > max_colors ? max_colors : colors_used;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t at = palette_offset + i * palette_entry;
      if (!in.Has(at, 3)) break;  // a short palette leaves the other entries black
      header.palette.push_back(RgbColor(std::uint8_t(in.U8(at + 2)), std::uint8_t(in.U8(at + 1)),
                                        std::uint8_t(in.U8(at))));
    }
  }
  return header;
}

// Each row is padded to a multiple of 4 bytes: 10 pixels at 24 bits take 240 bits, and (240 + 31)
// / 32 * 4 = 32 bytes. The whole pixel block is checked once, so the per-pixel reads below stay
// inside it.
bool DecodeRows(const Reader& in, std::size_t offset, const Header& header, Bitmap& out) {
  const std::int64_t stride = ((header.width * header.bits_per_pixel + 31) / 32) * 4;
  if (!in.Has(offset, std::size_t(stride * header.height))) return false;
  const Channel red(header.masks[0]);
  const Channel green(header.masks[1]);
  const Channel blue(header.masks[2]);
  for (std::int64_t row = 0; row < header.height; ++row) {
    const std::size_t start = offset + std::size_t(row * stride);
    // Bottom-up files store the last image row first, so file row 0 lands at y = height - 1.
    const int y = int(header.top_down ? row : header.height - 1 - row);
    Color* line = out.Row(y);
    for (std::int64_t x = 0; x < header.width; ++x) {
      Color color = kColorBlack;
      switch (header.bits_per_pixel) {
        case 1:
          // The leftmost pixel is in the highest bit for 1-bit data and in the high nibble for
          // 4-bit data.
          color = PaletteColor(header, (in.U8(start + std::size_t(x / 8)) >> (7 - x % 8)) & 1);
          break;
        case 4:
          color = PaletteColor(header, (in.U8(start + std::size_t(x / 2)) >> (x % 2 ? 0 : 4)) & 15);
          break;
        case 8:
          color = PaletteColor(header, in.U8(start + std::size_t(x)));
          break;
        case 16:
        case 24:
        case 32: {
          const std::size_t at = start + std::size_t(x * header.bits_per_pixel / 8);
          // A 24-bit pixel is assembled from three bytes into the same 0xRRGGBB layout that the
          // default masks expect.
          const std::uint32_t pixel = header.bits_per_pixel == 16 ? in.U16(at)
                                      : header.bits_per_pixel == 24
                                          ? in.U16(at) | (in.U8(at + 2) << 16)
                                          : in.U32(at);
          color = RgbColor(std::uint8_t(red.Extract(pixel)), std::uint8_t(green.Extract(pixel)),
                           std::uint8_t(blue.Extract(pixel)));
          break;
        }
      }
      line[x] = color;
    }
  }
  return true;
}

// Run-length data: pixels the runs skip keep palette colour 0.
bool DecodeRle(const Reader& in, std::size_t offset, const Header& header, Bitmap& out) {
  // Pixels are placed by position, so the image is first filled with palette colour 0. put drops
  // any pixel outside the image but still advances x.
  const bool four_bit = header.compression == kRle4;
  out.Fill(PaletteColor(header, 0));
  std::int64_t x = 0;
  std::int64_t row = 0;  // from the bottom
  auto put = [&](std::uint32_t index) {
    if (x < header.width && row < header.height) {
      out.Row(int(header.height - 1 - row))[x] = PaletteColor(header, index);
    }
    ++x;
  };
  std::size_t at = offset;
  while (in.Has(at, 2)) {
    // A non-zero count repeats `value` count times; for RLE4 its two nibbles alternate, high
    // nibble first.
    const std::uint32_t count = in.U8(at);
    const std::uint32_t value = in.U8(at + 1);
    at += 2;
    if (count > 0) {
      for (std::uint32_t i = 0; i < count; ++i) {
        put(four_bit ? (i % 2 ? value & 15 : value >> 4) : value);
      }
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++row;
    } else if (value == 1) {  // end of bitmap
      return true;
    } else if (value == 2) {  // move right and up
      if (!in.Has(at, 2)) return false;
      x += in.U8(at);
      row += in.U8(at + 1);
      at += 2;
    } else {  // `value` literal pixels, padded to a 16-bit boundary
      // Example: 5 literal 4-bit pixels take 3 bytes, which the padding step below rounds up to 4.
      const std::size_t bytes = four_bit ? (value + 1) / 2 : value;
      if (!in.Has(at, bytes)) return false;
      for (std::uint32_t i = 0; i < value; ++i) {
        const std::uint32_t byte = in.U8(at + (four_bit ? i / 2 : i));
        put(four_bit ? (i % 2 ? byte & 15 : byte >> 4) : byte);
      }
      at += bytes + (bytes % 2);
    }
    // Reaching past the last row ends the decode as a success.
    if (row >= header.height) return true;
  }
  // Data that ends without its end marker still gives the rows it had.
  return row > 0 || x > 0;
}

}  // namespace

std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> file, std::int64_t max_pixels) {
  const Reader in(file);
  std::size_t pixel_offset = 0;
  const std::optional<Header> header = ReadHeader(in, pixel_offset, max_pixels);
  // Pixel data that would start at or beyond the end of the file is refused here, before any
  // bitmap is made.
  if (!header || pixel_offset >= in.size()) return std::nullopt;
  // Width and height come from 16-bit or signed 32-bit fields and were checked to be positive, so
  // the int casts keep their values.
  Bitmap bitmap(int(header->width), int(header->height));
  const bool ok = header->compression == kRle8 || header->compression == kRle4
                      ? DecodeRle(in, pixel_offset, *header, bitmap)
                      : DecodeRows(in, pixel_offset, *header, bitmap);
  if (!ok) return std::nullopt;
  return bitmap;
}

}  // namespace stavik
