#pragma once
// An off-screen 32-bit bitmap with its own canvas. Every pixel is a plain colour 0x00BBGGRR
// (top byte zero), rows top to bottom without padding, so a back end can upload the pixels as
// they are (e.g. SDL_PIXELFORMAT_XBGR8888 on a little-endian machine).
//
// The pixel buffer is made when the pixels are first touched, not when the size is set: a
// window builds many controls and charts that a run may never paint (a script that only asks
// for answers), and an untouched buffer costs neither the filling nor the memory.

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

  // These make the buffer (all white) when it does not exist yet.
  Color* Row(int y) { return Pixels() + std::size_t(y) * std::size_t(width_); }
  const Color* Row(int y) const { return Pixels() + std::size_t(y) * std::size_t(width_); }
  Color* Pixels() {
    MakePixels();
    return pixels_.data();
  }
  const Color* Pixels() const {
    MakePixels();
    return pixels_.data();
  }
  // Whether the pixel buffer exists (false until a pixel is first touched).
  bool HasPixels() const { return !pixels_.empty(); }

  Canvas& GetCanvas() { return *canvas_; }

 private:
  // The buffer is logically part of the bitmap from the start (all white): making it on a
  // const read is not a visible change.
  void MakePixels() const {
    if (pixels_.empty() && width_ > 0 && height_ > 0) MakeWhitePixels();
  }
  void MakeWhitePixels() const;

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<Color> pixels_;  // empty until first touched
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace stavik
