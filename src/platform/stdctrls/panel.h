#pragma once
// A panel: a windowed container with bevels and an optional caption.
//
// From the outside in: the outer bevel (BevelWidth pixels), a ring of the panel colour
// (BorderWidth pixels), the inner bevel (BevelWidth pixels), then the face, on which the
// caption is drawn on one line, vertically centred and placed horizontally by Alignment.

#include <cstddef>
#include <cstdint>

#include "platform/ui/alignment.h"
#include "platform/ui/win_control.h"

namespace stavik {

enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
constexpr std::size_t EnumSize(TPanelBevel) {
  return bvSpace + 1;
}

class TPanel : public WinControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TPanel(Component* owner = nullptr);

  TPanelBevel BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TPanelBevel bevel);
  TPanelBevel BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TPanelBevel bevel);
  // Values below 1 become 1.
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int width);
  // Values below 0 become 0.
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // The face inside the bevels and the border, in control coordinates.
  Rect FaceRect() const;

 protected:
  void Paint(Canvas& canvas) override;

 private:
  TPanelBevel bevel_inner_ = bvNone;
  TPanelBevel bevel_outer_ = bvRaised;
  int bevel_width_ = 1;
  int border_width_ = 0;
  TAlignment alignment_ = taCenter;
};

}  // namespace stavik
