#pragma once
// Angles in degrees, degrees and minutes, or degrees, minutes and seconds.

#include <string>

namespace stavik {

// The degree sign: one byte of the Windows-1252 code page.
constexpr char kDegreeSign = '\xB0';

// kind 0: "12.50°"; 1: "12° 30.00'"; 2: "12° 30' 45.0\""; 3 (and any other kind): "12.50".
// `decimals` (clamped to 0 .. 8) applies to the last part written. Values within 3e-12 of a whole
// degree or minute snap to it, so 30.999999999999 is written as 31 degrees, not 30° 60'.
std::string DegreeText(int kind, int decimals, double value);

}  // namespace stavik
