#pragma once
// The enumerations every scale shares: where the axis lies, what its labels show and where its
// caption is anchored. The chart's axis settings use the same types.

#include <cstddef>
#include <cstdint>

#include "platform/core/enum_names.h"

namespace stavik {

// Where the base line lies inside the scale's rectangle and to which side ticks and labels
// point: sctXB at the bottom (ticks and labels above it), sctXT at the top (below it), sctYL at
// the left (right of it), sctYR at the right (left of it).
enum TScaleType : std::uint8_t { sctXB, sctXT, sctYL, sctYR };
constexpr std::size_t EnumSize(TScaleType) {
  return sctYR + 1;
}

// What the main ticks are labelled with: nothing, numbers, clock times of values in seconds,
// dates and times of day numbers, or the items of UserTickText.
enum TFigType : std::uint8_t { ftNoFigs, ftNum, ftTime, ftDateTime, ftUserText };
constexpr std::size_t EnumSize(TFigType) {
  return ftUserText + 1;
}

// The point of the axis the caption position counts from: its top or left end, its middle, or
// its bottom or right end.
enum TScaleUnitAnchor : std::uint8_t { uaSclTopLft, uaSclCenter, uaSclBotRgt };
constexpr std::size_t EnumSize(TScaleUnitAnchor) {
  return uaSclBotRgt + 1;
}

inline bool IsHorizontalScale(TScaleType type) {
  return type == sctXB || type == sctXT;
}

// The names window descriptions use for the values.
inline constexpr EnumNames<TScaleType> kScaleTypeNames({
    {sctXB, "sctXB"},
    {sctXT, "sctXT"},
    {sctYL, "sctYL"},
    {sctYR, "sctYR"},
});
inline constexpr EnumNames<TFigType> kFigTypeNames({
    {ftNoFigs, "ftNoFigs"},
    {ftNum, "ftNum"},
    {ftTime, "ftTime"},
    {ftDateTime, "ftDateTime"},
    {ftUserText, "ftUserText"},
});
inline constexpr EnumNames<TScaleUnitAnchor> kScaleUnitAnchorNames({
    {uaSclTopLft, "uaSclTopLft"},
    {uaSclCenter, "uaSclCenter"},
    {uaSclBotRgt, "uaSclBotRgt"},
});

}  // namespace stavik
