#pragma once
// TGradFill: a decorative panel that fills its rectangle with a stepped gradient between two
// colours in one of nine patterns, optionally overlaid with a two-pixel line screen and framed.
// A windowless control: every paint renders the whole picture into an off-screen bitmap of the
// control's size and copies it in one step, so the bands never flicker.

#include <cstddef>
#include <cstdint>

#include "platform/core/event.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/frame_style.h"
#include "platform/ui/graphic_control.h"

namespace stavik {

enum TGradType : std::uint8_t {
  gtHoriz,
  gtVert,
  gtMidBandHoriz,
  gtMidBandVert,
  gtEllipticFull,
  gtEllipticFit,
  gtRadial,
  gtDiagGrid,
  gtRect
};
constexpr std::size_t EnumSize(TGradType) {
  return gtRect + 1;
}

enum TGridMode : std::uint8_t { gmNone, gmHoriz, gmVert, gmBoth };
constexpr std::size_t EnumSize(TGridMode) {
  return gmBoth + 1;
}

class TGradFill : public GraphicControl {
  STAVIK_CLASS_INFO()

 public:
  static constexpr int kMinColors = 1;
  static constexpr int kMaxColors = 255;

  explicit TGradFill(Component* owner = nullptr);

  // The control keeps an unflipped pair of colours; ColorFirst and ColorLast show it swapped
  // while ColorFlipped is set, and writing either stores into the pair as it is shown. Writing
  // ColorFlipped does not toggle: true twice flips once.
  bool ColorFlipped() const { return flipped_; }
  void SetColorFlipped(bool flipped);
  stavik::Color ColorFirst() const { return flipped_ ? color_b_ : color_a_; }
  void SetColorFirst(stavik::Color color);
  stavik::Color ColorLast() const { return flipped_ ? color_a_ : color_b_; }
  void SetColorLast(stavik::Color color);

  TGradType FillType() const { return fill_type_; }
  void SetFillType(TGradType type) { SetAndInvalidate(fill_type_, type); }
  TFrameStyle FrameStyle() const { return frame_style_; }
  void SetFrameStyle(TFrameStyle style) { SetAndInvalidate(frame_style_, style); }
  stavik::Color GridColor() const { return grid_color_; }
  void SetGridColor(stavik::Color color) { SetAndInvalidate(grid_color_, color); }
  TGridMode GridMode() const { return grid_mode_; }
  void SetGridMode(TGridMode mode) { SetAndInvalidate(grid_mode_, mode); }
  // Values below 1 become 1, above 255 become 255.
  int NrColors() const { return nr_colors_; }
  void SetNrColors(int count);

  // Renders the fill, the line screen and the frame into `bitmap`, at its own size.
  void RenderGradient(Bitmap& bitmap) const;
  // The picture of the last paint.
  const Bitmap& Picture() const { return picture_; }

  // Raised after each paint.
  NotifyEvent OnPaint;

 protected:
  void Paint(Canvas& canvas) override;

 private:
  bool flipped_ = false;
  stavik::Color color_a_ = 0x000080;  // maroon
  stavik::Color color_b_ = 0x00FFFF;  // yellow
  TGradType fill_type_ = gtHoriz;
  TFrameStyle frame_style_ = fsNone;
  stavik::Color grid_color_ = 0x800000;  // navy
  TGridMode grid_mode_ = gmNone;
  int nr_colors_ = 16;
  Bitmap picture_;
};

}  // namespace stavik
