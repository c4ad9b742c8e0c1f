#pragma once
// Text alignment shared by every control that shows a caption (panels, labels, radio buttons,
// the numeric controls), with the value names window descriptions use.

#include <cstddef>
#include <cstdint>

#include "platform/core/enum_names.h"

namespace stavik {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
constexpr std::size_t EnumSize(TAlignment) {
  return taCenter + 1;
}

enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };
constexpr std::size_t EnumSize(TTextLayout) {
  return tlBottom + 1;
}

inline constexpr EnumNames<TAlignment> kAlignmentNames({
    {taLeftJustify, "taLeftJustify"},
    {taRightJustify, "taRightJustify"},
    {taCenter, "taCenter"},
});

inline constexpr EnumNames<TTextLayout> kTextLayoutNames({
    {tlTop, "tlTop"},
    {tlCenter, "tlCenter"},
    {tlBottom, "tlBottom"},
});

}  // namespace stavik
