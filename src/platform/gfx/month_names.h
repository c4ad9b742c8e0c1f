#pragma once

#include <array>
#include <string>

namespace stavik {

// The twelve abbreviated month names of the current time locale ("Jan" .. "Dec" in the C
// locale and wherever the locale has none), as Windows-1252 text. Read once, on first use.
const std::array<std::string, 12>& AbbreviatedMonthNames();

}  // namespace stavik
