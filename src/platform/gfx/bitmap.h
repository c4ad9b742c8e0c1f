#pragma once
// An off-screen 32-bit bitmap with its own canvas. Every pixel is a plain colour 0x00BBGGRR
// (top byte zero), rows top to bottom without padding, so a back end can upload the pixels as
// they are (e.g. SDL_PIXELFORMAT_XBGR8888 on a little-endian machine).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace stavik {

class Canvas;

class Bitmap {
 public:
  Bitmap();
  // Negative sizes count as 0. New pixels are white.
  Bitmap(int width, int height);
  ~Bitmap();

  // Copies take the pixels; the copy's canvas starts with default pen, brush and font.
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }

  // Keeps the pixels of the overlapping top-left part; new pixels are white. Negative sizes
  // count as 0. The canvas keeps its pen, brush, font and origin; its clip is reset.
  void SetSize(int width, int height);

  // Sets every pixel (the colour is resolved first).
  void Fill(Color color);

  // Out-of-range reads return kColorBlack; out-of-range writes are ignored.
  Color PixelAt(int x, int y) const;
  void SetPixelAt(int x, int y, Color color);

  Color* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  const Color* Row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
  Color* Pixels() { return pixels_.data(); }
  const Color* Pixels() const { return pixels_.data(); }

  Canvas& GetCanvas() { return *canvas_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace stavik
