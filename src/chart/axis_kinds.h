#pragma once
// Axis kinds the chart's scale settings hand to its axis scales: where an axis lies, where its
// caption is anchored and what its labels show.

#include <cstdint>
#include <string>
#include <vector>

namespace stavik {

enum TScaleType : std::uint8_t { sctXB, sctXT, sctYL, sctYR };
enum TScaleUnitAnchor : std::uint8_t { uaSclTopLft, uaSclCenter, uaSclBotRgt };
enum TFigType : std::uint8_t { ftNoFigs, ftNum, ftTime, ftDateTime, ftUserText };

inline std::vector<std::string> ScaleUnitAnchorNames() {
  return {"uaSclTopLft", "uaSclCenter", "uaSclBotRgt"};
}
inline std::vector<std::string> FigTypeNames() {
  return {"ftNoFigs", "ftNum", "ftTime", "ftDateTime", "ftUserText"};
}

}  // namespace stavik
