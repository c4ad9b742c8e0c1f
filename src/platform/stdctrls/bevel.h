#pragma once
// A bevel: a decorative box, frame or single line in the 3-D shadow and highlight colours.
// It paints nothing else, so whatever lies below shows around its lines.

#include <cstddef>
#include <cstdint>

#include "platform/ui/graphic_control.h"

namespace stavik {

enum TBevelShape : std::uint8_t {
  bsBox,
  bsFrame,
  bsTopLine,
  bsBottomLine,
  bsLeftLine,
  bsRightLine,
  bsSpacer
};
constexpr std::size_t EnumSize(TBevelShape) {
  return bsSpacer + 1;
}

enum TBevelStyle : std::uint8_t { bsLowered, bsRaised };
constexpr std::size_t EnumSize(TBevelStyle) {
  return bsRaised + 1;
}

class TBevel : public GraphicControl {
  STAVIK_CLASS_INFO()

 public:
  explicit TBevel(Component* owner = nullptr);

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style);

 protected:
  void Paint(Canvas& canvas) override;

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

}  // namespace stavik
