#pragma once
// Which characters count as the decimal separator when a number is read or checked.

#include <cstddef>
#include <cstdint>

namespace stavik {

enum TDecPSep : std::uint8_t {
  dsSystem,  // whatever the platform's locale uses, resolved at the start of each call
  dsDot,     // only "."
  dsComma,   // only ","
  dsBoth,    // either
};
constexpr std::size_t EnumSize(TDecPSep) {
  return dsBoth + 1;
}

// The platform's current decimal separator. "." until the program hands over the one of the
// user's locale at start-up; numtext itself never asks the operating system.
char PlatformDecimalSeparator();
void SetPlatformDecimalSeparator(char separator);

// dsSystem becomes dsDot when the platform separator is ".", dsComma otherwise; the other modes
// pass through unchanged.
TDecPSep ResolveSeparatorMode(TDecPSep mode);

// True when `c` is a decimal separator under `mode` (dsSystem is resolved first).
bool IsDecimalSeparator(char c, TDecPSep mode);

}  // namespace stavik
