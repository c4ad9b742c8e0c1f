// The BMP and PNG decoders on arbitrary bytes: no crash, no overread, and a decoded picture has
// a sane size within the pixel limit.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/gfx/bmp_decoder.h"
#include "platform/gfx/image_file.h"

namespace {

// A small file may rightly describe a picture of the program's largest size (a run-length
// BMP that ends at once is filled with its first colour), and filling 64 MB for every such
// input would leave the fuzzer crawling. The decoders meet the same code paths on a smaller
// limit.
constexpr std::int64_t kFuzzMaxPixels = std::int64_t(1) << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stavik;
  // One decoding: PNG by its signature, anything else through the BMP decoder.
  const std::optional<Bitmap> decoded =
      DecodeImage(std::span<const std::uint8_t>(data, size), kFuzzMaxPixels);
  if (!decoded) return 0;
  const std::int64_t pixels = std::int64_t(decoded->Width()) * decoded->Height();
  if (decoded->Width() <= 0 || decoded->Height() <= 0 || pixels > kFuzzMaxPixels) std::abort();
  // Touch the corners, so that a wrongly sized pixel buffer shows.
  decoded->PixelAt(0, 0);
  decoded->PixelAt(decoded->Width() - 1, decoded->Height() - 1);
  return 0;
}
