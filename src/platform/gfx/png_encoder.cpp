// PNG encoding in one pass. User-interface pictures are flat: few colours in long runs. Such a
// picture becomes an 8-bit palette image, unfiltered, which zlib packs as runs at its fastest
// level (a chart: a tenth smaller than its usual search, as fast); anything with more than 256
// colours is written as RGB.

#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/image_file.h"

namespace stavik {

namespace {

constexpr int kMaxPaletteColors = 256;

// The colours of a picture, as long as there are at most 256: an open-addressed table with
// twice the room it can ever fill, so every probe ends.
class PaletteBuilder {
 public:
  PaletteBuilder() { slots_.fill(kEmpty); }

  // The palette index of `color`, or -1 once the picture has too many colours.
  int IndexOf(Color color) {
    if (color == last_color_) return last_index_;
    std::size_t slot = (color * 2654435761u) >> 23;  // 9 bits: 512 slots
    while (slots_[slot] != kEmpty) {
      if (colors_[slots_[slot]] == color) return Remember(color, slots_[slot]);
      slot = (slot + 1) % slots_.size();
    }
    if (count_ == kMaxPaletteColors) return -1;
    colors_[count_] = color;
    slots_[slot] = std::int16_t(count_);
    return Remember(color, count_++);
  }

  int Count() const { return count_; }
  Color ColorAt(int index) const { return colors_[std::size_t(index)]; }

 private:
  static constexpr std::int16_t kEmpty = -1;

  int Remember(Color color, int index) {
    last_color_ = color;
    last_index_ = index;
    return index;
  }

  std::array<std::int16_t, 512> slots_;
  std::array<Color, kMaxPaletteColors> colors_{};
  int count_ = 0;
  Color last_color_ = 0xFFFFFFFFu;  // no pixel has this value: the top byte is always clear
  int last_index_ = -1;
};

// Pixel rows in the form libpng takes them: one byte per pixel (palette) or three (RGB).
struct PngImage {
  int width = 0;
  int height = 0;
  bool paletted = false;
  std::vector<png_color> palette;
  std::vector<std::uint8_t> pixels;
  std::vector<png_bytep> rows;
};

PngImage PrepareImage(const Bitmap& bitmap) {
  PngImage image;
  image.width = bitmap.Width();
  image.height = bitmap.Height();
  const std::size_t count = std::size_t(image.width) * std::size_t(image.height);
  PaletteBuilder palette;
  image.pixels.resize(count);
  const Color* in = bitmap.Pixels();
  image.paletted = true;
  // Pixels come in runs of one colour: only a change of colour asks the palette.
  std::uint8_t* indices = image.pixels.data();
  Color run_color = 0;
  int run_index = -1;
  for (std::size_t i = 0; i < count; ++i) {
    if (in[i] != run_color || run_index < 0) {
      run_color = in[i];
      run_index = palette.IndexOf(run_color);
      if (run_index < 0) {
        image.paletted = false;
        break;
      }
    }
    indices[i] = std::uint8_t(run_index);
  }
  if (image.paletted) {
    for (int i = 0; i < palette.Count(); ++i) {
      const Color c = palette.ColorAt(i);
      image.palette.push_back({RedOf(c), GreenOf(c), BlueOf(c)});
    }
  } else {
    image.pixels.resize(count * 3);
    std::uint8_t* out = image.pixels.data();
    for (std::size_t i = 0; i < count; ++i) {
      *out++ = RedOf(in[i]);
      *out++ = GreenOf(in[i]);
      *out++ = BlueOf(in[i]);
    }
  }
  const std::size_t stride = std::size_t(image.width) * (image.paletted ? 1 : 3);
  for (int y = 0; y < image.height; ++y) image.rows.push_back(image.pixels.data() + stride * y);
  return image;
}

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  try {
    out->insert(out->end(), data, data + length);
  } catch (...) {
    png_error(png, "out of memory");
  }
}

void NoFlush(png_structp) {}

// libpng reports errors by a long jump back here; only trivially destructible locals live in
// this function, so the jump skips no destructor.
bool WritePng(png_structp png, png_infop info, PngImage& image, std::vector<std::uint8_t>& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, AppendToVector, NoFlush);
  png_set_compression_level(png, 1);
  // Runs of one palette index are what such a picture is made of.
  if (image.paletted) png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, 0, image.paletted ? PNG_FILTER_NONE : PNG_FILTER_SUB);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
               image.paletted ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (image.paletted) png_set_PLTE(png, info, image.palette.data(), int(image.palette.size()));
  png_write_info(png, info);
  png_write_image(png, image.rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  PngImage image = PrepareImage(bitmap);
  std::vector<std::uint8_t> out;
  out.reserve(image.pixels.size() / 8 + 1024);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  const bool written = info && WritePng(png, info, image, out);
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!written) return {};
  return out;
}

}  // namespace stavik
