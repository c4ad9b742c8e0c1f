#pragma once
// The enumerations every scale shares: where the axis lies, what its labels show and where its
// caption is anchored. The chart's axis settings use the same types.

#include <cstdint>
#include <string>
#include <vector>

namespace stavik {

// Where the base line lies inside the scale's rectangle and to which side ticks and labels
// point: sctXB at the bottom (ticks and labels above it), sctXT at the top (below it), sctYL at
// the left (right of it), sctYR at the right (left of it).
enum TScaleType : std::uint8_t { sctXB, sctXT, sctYL, sctYR };

// What the main ticks are labelled with: nothing, numbers, clock times of values in seconds,
// dates and times of day numbers, or the items of UserTickText.
enum TFigType : std::uint8_t { ftNoFigs, ftNum, ftTime, ftDateTime, ftUserText };

// The point of the axis the caption position counts from: its top or left end, its middle, or
// its bottom or right end.
enum TScaleUnitAnchor : std::uint8_t { uaSclTopLft, uaSclCenter, uaSclBotRgt };

inline bool IsHorizontalScale(TScaleType type) {
  return type == sctXB || type == sctXT;
}

// Names of the values in declaration order, as window descriptions write them.
inline std::vector<std::string> ScaleTypeNames() {
  return {"sctXB", "sctXT", "sctYL", "sctYR"};
}
inline std::vector<std::string> FigTypeNames() {
  return {"ftNoFigs", "ftNum", "ftTime", "ftDateTime", "ftUserText"};
}
inline std::vector<std::string> ScaleUnitAnchorNames() {
  return {"uaSclTopLft", "uaSclCenter", "uaSclBotRgt"};
}

}  // namespace stavik
