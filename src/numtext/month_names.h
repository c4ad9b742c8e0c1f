#pragma once
// The locale's abbreviated month names for date labels. English until the platform layer hands
// over the names of the user's locale.

#include <array>
#include <string>

namespace stavik {

// The abbreviated name of `month` (1 = January .. 12 = December); an empty text for any other
// number.
const std::string& ShortMonthName(int month);

// Replaces the twelve names, January first (Windows-1252 text).
void SetShortMonthNames(const std::array<std::string, 12>& names);

}  // namespace stavik
