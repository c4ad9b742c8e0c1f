#include "numtext/decimal_digits.h"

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
  std::string scaled;
  if (magnitude == 0 || kept < 0) {
    scaled = "0";
  } else if (kept == 0) {
    scaled = number.digits[0] >= '5' ? "1" : "0";
  } else {
    const auto keep = static_cast<std::size_t>(kept);
    scaled = number.digits.substr(0, keep);
    scaled.append(keep - scaled.size(), '0');
    if (keep < number.digits.size() && number.digits[keep] >= '5') IncrementDigits(scaled);
  }
  const auto fraction = static_cast<std::size_t>(decimals);
  if (scaled.size() <= fraction) scaled.insert(0, fraction + 1 - scaled.size(), '0');
  if (fraction > 0) scaled.insert(scaled.size() - fraction, 1, '.');
  return scaled;
}

}  // namespace stavik
