/*
 * Reads image files whole into memory and decodes them as PNG or BMP, chosen by the first eight
 * bytes. It also writes PNG files. Loading goes ReadWholeFile, then DecodeImage, then DecodePng or
 * DecodeBmp; LoadBitmapFile changes its target only after decoding has succeeded. Both writers
 * encode into memory before opening the output, so an encoding failure leaves an existing file
 * untouched.
 */
#include "platform/gfx/image_file.h"

#include <png.h>

#include <fstream>
#include <optional>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/bmp_decoder.h"

namespace stavik {

namespace {

// Larger files are not images this program would show; refuse them before reading.
constexpr std::streamoff kMaxFileBytes = std::streamoff(256) << 20;

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  // Opening at the end (ios::ate) makes tellg return the file size. A failed tellg returns -1,
  // which the size <= 0 test also rejects, as it does empty files, files over 256 MiB and short
  // reads.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const std::streamoff size = file.tellg();
  if (size <= 0 || size > kMaxFileBytes) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

bool IsPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

// Straight-alpha blending onto white.
std::uint8_t OverWhite(std::uint8_t value, std::uint8_t alpha) {
  // Adding 127 rounds to the nearest value. Alpha 255 keeps the colour value, and alpha 0 gives
  // 255, pure white. For value 0 and alpha 128: (0 + 32385 + 127) / 255 = 127.
  return std::uint8_t((value * alpha + 255 * (255 - alpha) + 127) / 255);
}

std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes, std::int64_t max_pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // This call reads only the header, so the size can be checked before any pixel buffer is
  // allocated.
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    return std::nullopt;
  }
  // The product is taken in 64 bits so it cannot overflow int. Zero-sized or oversized images are
  // refused before PNG_IMAGE_SIZE allocates anything.
  if (image.width == 0 || image.height == 0 ||
      std::int64_t(image.width) * std::int64_t(image.height) > max_pixels) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Asking for RGBA makes libpng convert every colour type to four tightly packed bytes per pixel,
  // which is what the loop below steps through.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  Bitmap bitmap(int(image.width), int(image.height));
  const std::uint8_t* in = rgba.data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    Color* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x, in += 4) {
      row[x] = RgbColor(OverWhite(in[0], in[3]), OverWhite(in[1], in[3]), OverWhite(in[2], in[3]));
    }
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes, std::int64_t max_pixels) {
  // Anything without the PNG signature, including unknown content, goes to the BMP decoder, which
  // then has to reject it.
  return IsPng(bytes) ? DecodePng(bytes, max_pixels) : DecodeBmp(bytes, max_pixels);
}

bool LoadBitmapFile(const std::string& path, Bitmap& bitmap) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) return false;
  std::optional<Bitmap> decoded = DecodeImage(*bytes);
  if (!decoded) return false;
  // Take the pixels but keep the target's own canvas (and its pen, brush and font).
  bitmap.SetSize(decoded->Width(), decoded->Height());
  std::copy_n(decoded->Pixels(), std::size_t(decoded->Width()) * std::size_t(decoded->Height()),
              bitmap.Pixels());
  return true;
}

namespace {

// Encodes in memory first, so that a failed encoding never touches the file.
bool WritePng(const std::string& path, int width, int height, png_uint_32 format,
              const std::uint8_t* pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = format;
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only reports the encoded size. A size of zero is treated as
  // failure.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr) == 0 || size == 0) {
    png_image_free(&image);
    return false;
  }
  std::vector<std::uint8_t> encoded(size);
  // The second call fills the buffer and stores the actual length in size.
  if (png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels, 0, nullptr) == 0) {
    png_image_free(&image);
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(encoded.data()), std::streamsize(size));
  file.close();
  // close flushes the buffered bytes, so checking the stream afterwards also catches errors from
  // that final write.
  if (!file) return false;
  return true;
}

}  // namespace

bool SaveBitmapPng(const std::string& path, const Bitmap& bitmap) {
  // Encode in memory first, so that a failed encoding never touches the file.
  const std::vector<std::uint8_t> encoded = EncodePng(bitmap);
  if (encoded.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(encoded.data()), std::streamsize(encoded.size()));
  file.close();
  return bool(file);
}

bool SaveRgbaPng(const std::string& path, int width, int height,
                 std::span<const std::uint8_t> rgba) {
  // The sizes are multiplied as size_t, so a large width and height cannot overflow int before the
  // comparison.
  if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
    return false;
  }
  return WritePng(path, width, height, PNG_FORMAT_RGBA, rgba.data());
}

}  // namespace stavik
