// The BMP and PNG decoders on arbitrary bytes: no crash, no overread, and a decoded picture has
// a sane size within the pixel limit.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/gfx/bmp_decoder.h"
#include "platform/gfx/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stavik;
  // One decoding: PNG by its signature, anything else through the BMP decoder. A small file may
  // rightly describe a picture of up to kMaxImagePixels, so no copies of it are made here.
  const std::optional<Bitmap> decoded = DecodeImage(std::span<const std::uint8_t>(data, size));
  if (!decoded) return 0;
  const std::int64_t pixels = std::int64_t(decoded->Width()) * decoded->Height();
  if (decoded->Width() <= 0 || decoded->Height() <= 0 || pixels > kMaxImagePixels) std::abort();
  // Touch the corners, so that a wrongly sized pixel buffer shows.
  decoded->PixelAt(0, 0);
  decoded->PixelAt(decoded->Width() - 1, decoded->Height() - 1);
  return 0;
}
