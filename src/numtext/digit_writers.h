#pragma once
// Fixed-count hexadecimal, octal and binary digit writers.

#include <cstdint>
#include <string>

namespace stavik {

// Exactly `count` of the lowest-order digits of `value` taken as an unsigned 32-bit number, with
// leading zeros and upper-case letters: IntToHexDigits(-1, 8) is "FFFFFFFF", IntToHexDigits(4096,
// 3) is "000". The count is clamped to 1 .. 8 (hexadecimal), 1 .. 11 (octal), 1 .. 32 (binary).
std::string IntToHexDigits(std::int32_t value, int count);
std::string IntToOctDigits(std::int32_t value, int count);
std::string IntToBinDigits(std::int32_t value, int count);

}  // namespace stavik
