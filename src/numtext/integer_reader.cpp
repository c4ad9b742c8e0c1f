/*
 * Checks decimal, hexadecimal, octal and binary integer text, and reads the last three. One lookup
 * serves every base: a character is upper-cased, and its index in the sixteen-digit table is its
 * value, which is rejected unless it is below the base. The readers share ReadDigits. It moves the
 * 1-based position past blanks and digits and builds the value in an unsigned 32-bit number, so
 * overlong input wraps instead of overflowing.
 */
#include "numtext/integer_reader.h"

#include <algorithm>

namespace stavik {

namespace {

constexpr std::string_view kDigitTable = "0123456789ABCDEF";

// The value of `c` as a digit of `base`, or -1.
int DigitValue(char c, int base) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const auto index = kDigitTable.find(c);
  if (index == std::string_view::npos || static_cast<int>(index) >= base) return -1;
  return static_cast<int>(index);
}

bool AllDigitsOfBase(std::string_view text, int base) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [base](char c) { return DigitValue(c, base) >= 0; });
}

std::int32_t ReadDigits(std::string_view text, int& position, int base, bool skip_dollar) {
  if (position < 1) position = 1;
  const auto length = static_cast<long long>(text.size());
  while (position < length && text[position - 1] == ' ') ++position;
  // The "$" is skipped only when reading starts at position 1 and no blanks came first; a "$"
  // after blanks stops the read with the value 0.
  if (skip_dollar && position == 1 && length > 0 && text[0] == '$') ++position;
  std::uint32_t value = 0;  // unsigned, so that the wrap-around is defined
  for (; position <= length; ++position) {
    const int digit = DigitValue(text[position - 1], base);
    if (digit < 0) break;
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

bool IsIntegerText(std::string_view text) {
  if (text.empty()) return false;
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const char first = text.front();
  // Only the first character may be a sign; any later sign, blank or letter makes the check fail.
  if (!is_digit(first) && first != '+' && first != '-') return false;
  return std::all_of(text.begin() + 1, text.end(), is_digit);
}

bool IsHexText(std::string_view text) {
  return AllDigitsOfBase(text, 16);
}
bool IsOctText(std::string_view text) {
  return AllDigitsOfBase(text, 8);
}
bool IsBinText(std::string_view text) {
  return AllDigitsOfBase(text, 2);
}

std::int32_t ReadHexText(std::string_view text, int& position) {
  return ReadDigits(text, position, 16, true);
}

std::int32_t ReadOctText(std::string_view text, int& position) {
  return ReadDigits(text, position, 8, false);
}

std::int32_t ReadBinText(std::string_view text, int& position) {
  return ReadDigits(text, position, 2, false);
}

}  // namespace stavik
