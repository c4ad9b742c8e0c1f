#include "numtext/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace stavik {

namespace {

// Adds one to the last digit of a digit string; returns true when the carry runs out of the
// first digit (the string then reads "1000...").
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// The first `kept` digits, padded with zeros and rounded half up on the next one; empty when no
// digit is kept and the value rounds to zero. Builds the result by appending rather than by
// assigning literals to a string, whose inlined copy GCC 12 at -O3 mistakes for an overlapping
// memcpy (-Wrestrict).
std::string ScaledDigits(const std::string& digits, long long kept) {
  std::string scaled;
  if (kept < 0) return scaled;
  if (kept == 0) {
    if (digits[0] >= '5') scaled.push_back('1');
    return scaled;
  }
  const auto keep = static_cast<std::size_t>(kept);
  scaled.append(digits, 0, std::min(keep, digits.size()));
  scaled.append(keep - scaled.size(), '0');
  if (keep < digits.size() && digits[keep] >= '5') IncrementDigits(scaled);
  return scaled;
}

}  // namespace

DecimalDigits ShortestDigits(double magnitude) {
  // Scientific form: "d[.ddd]e[+-]xx". 32 characters hold the longest double.
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const auto e = text.find('e');
  DecimalDigits number;
  for (const char c : text.substr(0, e)) {
    if (c != '.') number.digits += c;
  }
  number.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  return number;
}

DecimalDigits RoundToSignificant(DecimalDigits number, int count) {
  if (count < 1) count = 1;
  const auto wanted = static_cast<std::size_t>(count);
  if (number.digits.size() <= wanted) {
    number.digits.append(wanted - number.digits.size(), '0');
    return number;
  }
  const bool round_up = number.digits[wanted] >= '5';
  number.digits.resize(wanted);
  if (round_up && IncrementDigits(number.digits)) {
    number.digits.pop_back();
    ++number.exponent;
  }
  return number;
}

std::string FixedPointText(double magnitude, int decimals) {
  if (decimals < 0) decimals = 0;
  const DecimalDigits number = ShortestDigits(magnitude);
  // The digits of round(magnitude * 10^decimals), kept digits being those at or above 10^-decimals.
  const long long kept = static_cast<long long>(number.exponent) + 1 + decimals;
  std::string scaled = magnitude == 0 ? std::string() : ScaledDigits(number.digits, kept);
  if (scaled.empty()) scaled.push_back('0');
  const auto fraction = static_cast<std::size_t>(decimals);
  if (scaled.size() <= fraction) scaled.insert(0, fraction + 1 - scaled.size(), '0');
  if (fraction > 0) scaled.insert(scaled.size() - fraction, 1, '.');
  return scaled;
}

}  // namespace stavik
