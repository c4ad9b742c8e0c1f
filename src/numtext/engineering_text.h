#pragma once
// Numbers with a metric prefix: "4.70k", "1.23m", or with the prefix in place of the point,
// "4k70".

#include <string>

namespace stavik {

// `digits` (clamped to -9 .. 9) of 2 or more asks for that many significant digits; -1 .. 1 for
// none after the point; a negative count puts the prefix letter where the point would be. The
// prefixes run from "a" (1e-18) to "T" (1e12), the micro prefix being a plain "u"; values beyond
// that range get more digits rather than a missing prefix ("0.0100a" for 1e-20 with 3 digits).
std::string EngineeringText(int digits, double value);

}  // namespace stavik
