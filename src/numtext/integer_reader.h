#pragma once
// Checks and readers for decimal, hexadecimal, octal and binary integer text.

#include <cstdint>
#include <string_view>

namespace stavik {

// A sign or digit first, digits after it. A lone "+" or "-" passes so that typing can begin with
// a sign; an empty text does not.
bool IsIntegerText(std::string_view text);

// Non-empty and made only of digits of the base (hexadecimal letters in either case).
bool IsHexText(std::string_view text);
bool IsOctText(std::string_view text);
bool IsBinText(std::string_view text);

// Read digits of the base from the 1-based `position` (blanks before them skipped, but never
// past the last character) into a 32-bit integer that wraps around, so "FFFFFFFF" reads as -1.
// `position` is left on the first character that is no digit; a text without digits reads as 0.
// ReadHexText also skips a "$" at position 1. A position below 1 starts at 1.
std::int32_t ReadHexText(std::string_view text, int& position);
std::int32_t ReadOctText(std::string_view text, int& position);
std::int32_t ReadBinText(std::string_view text, int& position);

}  // namespace stavik
