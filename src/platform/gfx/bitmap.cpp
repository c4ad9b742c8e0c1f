/*
 * Each canvas is created with, and points back to, its bitmap, and the constructors and
 * assignments keep that link right, moves included. Pixels are stored lazily: resizing a bitmap
 * without a buffer only changes its width and height, and reads of untouched pixels give white
 * without allocating.
 */
#include "platform/gfx/bitmap.h"

#include <algorithm>

#include "platform/gfx/canvas.h"

namespace stavik {

Bitmap::Bitmap() : canvas_(std::make_unique<Canvas>(*this)) {}

Bitmap::Bitmap(int width, int height) : Bitmap() {
  SetSize(width, height);
}

Bitmap::~Bitmap() = default;

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      canvas_(std::make_unique<Canvas>(*this)) {}

// Unlike the copy constructor, this keeps the existing canvas with its pen, brush, font and
// origin; only its clip is reset.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    canvas_->ResetClip();
  }
  return *this;
}

// A moved bitmap takes the other's canvas along, and the canvas is pointed at its new home.
// The moved-from bitmap is left empty with a fresh canvas.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      canvas_(std::move(other.canvas_)) {
  canvas_->target_ = this;
  other.width_ = 0;
  other.height_ = 0;
  other.pixels_.clear();
  other.canvas_ = std::make_unique<Canvas>(other);
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    // Swapping leaves a canvas on each side; both are then pointed at their new bitmap, and
    // `other` ends up empty.
    std::swap(canvas_, other.canvas_);
    canvas_->target_ = this;
    other.canvas_->target_ = &other;
    other.width_ = 0;
    other.height_ = 0;
    other.pixels_.clear();
  }
  return *this;
}

void Bitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  if (pixels_.empty()) {  // nothing drawn yet: the new size stays untouched too
    width_ = width;
    height_ = height;
    canvas_->ResetClip();
    return;
  }
  // Row(y) reads the old buffer with the old width_, so width_ and height_ may only change after
  // the copy. For example, going from 4x3 to 2x5 keeps columns 0-1 of rows 0-2, and rows 3 and 4
  // are white.
  std::vector<Color> resized(std::size_t(width) * std::size_t(height), kColorWhite);
  const int keep_width = std::min(width, width_);
  const int keep_height = std::min(height, height_);
  for (int y = 0; y < keep_height; ++y) {
    std::copy_n(Row(y), keep_width, resized.data() + std::size_t(y) * std::size_t(width));
  }
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
  canvas_->ResetClip();
}

void Bitmap::MakeWhitePixels() const {
  pixels_.assign(std::size_t(width_) * std::size_t(height_), kColorWhite);
}

void Bitmap::Fill(Color color) {
  // One pass over a new buffer, not white first.
  pixels_.assign(std::size_t(width_) * std::size_t(height_), ResolveColor(color));
}

Color Bitmap::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kColorBlack;
  // An untouched buffer reads as white without being made.
  if (pixels_.empty()) return kColorWhite;
  return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

void Bitmap::SetPixelAt(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Row makes the buffer when it does not exist yet, so the first write allocates it.
  Row(y)[x] = ResolveColor(color);
}

}  // namespace stavik
