#include "numctrl/numio2_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "numtext/digit_writers.h"
#include "numtext/float_reader.h"
#include "numtext/float_writer.h"
#include "numtext/integer_reader.h"

namespace stavik {

namespace {

// itFixPoint: the first separator must be followed by exactly `places` characters.
bool FixPointFits(std::string_view text, TDecPSep separator, int places) {
  if (!IsPartialFloatText(text, separator)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsDecimalSeparator(text[i], separator)) {
      return static_cast<std::ptrdiff_t>(text.size() - i - 1) == places;
    }
  }
  return false;
}

bool DynamicFits(std::string_view text, TDecPSep separator) {
  if (text.empty()) return false;
  const std::string_view rest = text.substr(1);
  switch (text.front()) {
    case '$':
      return IsHexText(rest);
    case '%':
      return IsBinText(rest);
    case '&':
      return IsOctText(rest);
    default:
      return IsPartialFloatText(text, separator);
  }
}

// A decimal integer text ("+12", "-7", "-") as a 32-bit value. A lone sign reads as 0 and
// digits beyond the 32-bit range as the nearest end of it, so that a field never fails to give
// a value however many digits are typed.
double DecimalIntegerValue(std::string_view text) {
  if (text.empty() || !IsIntegerText(text)) return 0;
  const bool negative = text.front() == '-';
  const std::size_t first = (text.front() == '-' || text.front() == '+') ? 1 : 0;
  const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                      : std::int64_t(std::numeric_limits<std::int32_t>::max());
  std::int64_t magnitude = 0;
  for (std::size_t i = first; i < text.size(); ++i) {
    magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));
  }
  return static_cast<double>(negative ? -magnitude : magnitude);
}

double FloatValue(std::string_view text) {
  int position = 1;
  return ReadFloatText(text, true, dsBoth, position);
}

// The value rounded half to even as a 64-bit integer; values beyond that range give its
// nearest end, NaN gives 0.
std::int64_t RoundedInteger(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (rounded >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (rounded < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

// The low 32 bits of the rounded value, for the digit writers.
std::int32_t Low32Bits(double value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(RoundedInteger(value)));
}

std::string WithSeparator(std::string text, TDecPSep mode) {
  const char separator = WrittenDecimalSeparator(mode);
  if (separator != '.') std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

}  // namespace

char WrittenDecimalSeparator(TDecPSep mode) {
  return ResolveSeparatorMode(mode) == dsComma ? ',' : '.';
}

bool NumIO2TextFits(std::string_view text, const NumIO2Format& format) {
  switch (format.format) {
    case itExp:
      return IsFloatText(text, true, format.separator);
    case itFloat:
      return IsPartialFloatText(text, format.separator);
    case itFixPoint:
      return FixPointFits(text, format.separator, format.fix_point_places);
    case itInt:
      return IsIntegerText(text);
    case itHex:
      return IsHexText(text);
    case itOct:
      return IsOctText(text);
    case itBin:
      return IsBinText(text);
    case itDynamic:
      return DynamicFits(text, format.separator);
  }
  return false;
}

double NumIO2TextValue(std::string_view text, TInFormat format) {
  int position = 1;
  switch (format) {
    case itExp:
    case itFloat:
    case itFixPoint:
      return FloatValue(text);
    case itInt:
      return DecimalIntegerValue(text);
    case itHex:
      return ReadHexText(text, position);
    case itOct:
      return ReadOctText(text, position);
    case itBin:
      return ReadBinText(text, position);
    case itDynamic:
      if (text.empty()) return 0;
      position = 2;  // the digits after the prefix
      switch (text.front()) {
        case '$':
          return ReadHexText(text, position);
        case '%':
          return ReadBinText(text, position);
        case '&':
          return ReadOctText(text, position);
        default:
          return FloatValue(text);
      }
  }
  return 0;
}

bool NumIO2ValueMatchesText(std::string_view text, TInFormat format) {
  std::string_view digits = text;
  bool hexadecimal = format == itHex;
  if (format == itDynamic && !text.empty() &&
      (text.front() == '$' || text.front() == '%' || text.front() == '&')) {
    hexadecimal = text.front() == '$';
    digits.remove_prefix(1);
  }
  const bool has_digit = std::any_of(digits.begin(), digits.end(), [hexadecimal](char c) {
    return (c >= '0' && c <= '9') ||
           (hexadecimal && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')));
  });
  if (!has_digit) return false;
  if (format == itInt) {
    // The digits, without their sign and leading zeros, against those of the range's ends.
    const bool negative = text.front() == '-';
    std::string_view magnitude = text.substr(text.front() == '-' || text.front() == '+' ? 1 : 0);
    while (magnitude.size() > 1 && magnitude.front() == '0') magnitude.remove_prefix(1);
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    return magnitude.size() < limit.size() ||
           (magnitude.size() == limit.size() && magnitude <= limit);
  }
  if (format == itHex || format == itOct || format == itBin || digits.size() != text.size())
    return true;  // digits that wrap around 32 bits by design
  // A decimal number beyond the largest double ("1E400", four hundred nines) reads as the
  // nearest number the reader can make, which is not the number shown.
  std::string plain(text);
  std::replace(plain.begin(), plain.end(), ',', '.');
  const std::size_t first = plain.find_first_not_of(" +");
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data() + std::min(first, plain.size()),
                                            plain.data() + plain.size(), value);
  return error != std::errc::result_out_of_range;
}

std::string NumIO2ValueText(double value, const NumIO2Format& format) {
  switch (format.format) {
    case itExp:
      return WithSeparator(FloatToText(10, -2, value), format.separator);
    case itFloat:
    case itFixPoint:
      return WithSeparator(FloatToText(1, format.fix_point_places, value), format.separator);
    case itInt:
    case itDynamic:
      return std::to_string(RoundedInteger(value));
    case itHex:
      return IntToHexDigits(Low32Bits(value), 8);
    case itOct:
      return IntToOctDigits(Low32Bits(value), 11);
    case itBin:
      return IntToBinDigits(Low32Bits(value), 32);
  }
  return std::string();
}

}  // namespace stavik
