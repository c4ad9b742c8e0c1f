#pragma once
// The pen draws lines and outlines.

#include <cstdint>

#include "platform/gfx/color.h"

namespace stavik {

enum class PenStyle : std::uint8_t {
  kSolid,
  kDash,        // 18 on, 6 off
  kDot,         // 3 on, 3 off
  kDashDot,     // 9 on, 6 off, 3 on, 6 off
  kDashDotDot,  // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
  kClear,       // draws nothing; shapes keep only their inside
};

// How a pen pixel (P) combines with the pixel already there (D), bit by bit. Line patterns of
// dashed pens draw only their "on" pixels; the gaps leave the surface as it is.
enum class PenMode : std::uint8_t {
  kBlack,        // 0
  kWhite,        // 1
  kNop,          // D
  kNot,          // ~D
  kCopy,         // P
  kNotCopy,      // ~P
  kMergePenNot,  // P | ~D
  kMaskPenNot,   // P & ~D
  kMergeNotPen,  // ~P | D
  kMaskNotPen,   // ~P & D
  kMerge,        // P | D
  kNotMerge,     // ~(P | D)
  kMask,         // P & D
  kNotMask,      // ~(P & D)
  kXor,          // P ^ D
  kNotXor,       // ~(P ^ D)
};

struct Pen {
  Color color = kColorBlack;
  PenStyle style = PenStyle::kSolid;
  int width = 1;  // pixels, drawn as 1 .. 1000. Patterns apply only to width 1.
  PenMode mode = PenMode::kCopy;

  friend bool operator==(const Pen&, const Pen&) = default;
};

}  // namespace stavik
