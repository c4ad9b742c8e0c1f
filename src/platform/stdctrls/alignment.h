#pragma once
// Text alignment shared by the controls that show a caption (panels, labels, radio buttons)
// and by the numeric controls above this layer, with the value names window descriptions use.

#include <cstdint>
#include <string>
#include <vector>

namespace stavik {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };

inline std::vector<std::string> AlignmentNames() {
  return {"taLeftJustify", "taRightJustify", "taCenter"};
}
inline std::vector<std::string> TextLayoutNames() {
  return {"tlTop", "tlCenter", "tlBottom"};
}

}  // namespace stavik
