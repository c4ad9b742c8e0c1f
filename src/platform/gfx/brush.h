#pragma once
// The brush fills the inside of shapes and the background of text.

#include <cstdint>

#include "platform/gfx/color.h"

namespace stavik {

enum class BrushStyle : std::uint8_t {
  kSolid,
  kClear,  // shapes keep only their outline; text is drawn without a background
};

struct Brush {
  Color color = kColorWhite;
  BrushStyle style = BrushStyle::kSolid;

  friend bool operator==(const Brush&, const Brush&) = default;
};

}  // namespace stavik
