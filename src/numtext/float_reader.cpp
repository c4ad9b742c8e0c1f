#include "numtext/float_reader.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace stavik {

namespace {

// What a character means to the number reader.
enum CharClass : std::uint8_t { kSeparator, kDigit, kExponentLetter, kSign, kBlank, kOther };

// Outcomes besides the states 1..8 themselves.
constexpr std::int8_t kDone = -1;
constexpr std::int8_t kError = -2;
constexpr std::int8_t kExponentOrDone = -3;  // "E": on to state 6 when exponents are allowed

// Rows are the states 1..8 (row 0 is unused), columns the character classes above.
constexpr std::int8_t kTransitions[9][6] = {
    {kError, kError, kError, kError, kError, kError},
    /* 1 start */ {4, 3, kError, 2, 1, kError},
    /* 2 after sign */ {4, 3, kError, kError, kError, kError},
    /* 3 integer digits */ {4, 3, kExponentOrDone, kDone, kDone, kDone},
    /* 4 after separator */ {kError, 5, kExponentOrDone, kDone, kDone, kDone},
    /* 5 fraction digits */ {kError, 5, kExponentOrDone, kDone, kDone, kDone},
    /* 6 after "E" */ {kError, 8, kError, 7, kError, kError},
    /* 7 after exponent sign */ {kError, 8, kError, kError, kError, kError},
    /* 8 exponent digits */ {kDone, 8, kDone, kDone, kDone, kDone},
};

// Past the end of the text the reader sees this letter: no digit, sign, separator or "E".
constexpr char kEndMarker = 'Z';

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

CharClass Classify(char c, TDecPSep mode) {
  if (IsDecimalSeparator(c, mode)) return kSeparator;
  if (c >= '0' && c <= '9') return kDigit;
  if (c == 'E') return kExponentLetter;
  if (c == '+' || c == '-') return kSign;
  if (c == ' ') return kBlank;
  return kOther;
}

struct Scan {
  bool done = false;             // false: the machine ended in error
  bool exponent_capped = false;  // some exponent digits were not taken over
  std::string collected;         // the characters taken over, "," written as "."
  int position = 1;              // the character that ended the number
};

Scan RunReader(std::string_view text, bool exponent_allowed, TDecPSep mode, int position) {
  mode = ResolveSeparatorMode(mode);
  Scan scan;
  int state = 1;
  // The exponent's digits as a number; it saturates far above the limit so that a long run of
  // digits cannot overflow it.
  int exponent = 0;
  const auto length = static_cast<long long>(text.size());
  for (;;) {
    const char c = position <= length ? UpperCase(text[position - 1]) : kEndMarker;
    int next = kTransitions[state][Classify(c, mode)];
    if (next == kExponentOrDone) next = exponent_allowed ? 6 : kDone;
    if (next == kDone || next == kError) {
      scan.done = next == kDone;
      break;
    }
    if (next == 8 && exponent <= kMaxExponentMagnitude) exponent = exponent * 10 + (c - '0');
    if (exponent <= kMaxExponentMagnitude) {
      scan.collected += c == ',' ? '.' : c;
    } else {
      scan.exponent_capped = true;
    }
    state = next;
    ++position;
  }
  scan.position = position;
  return scan;
}

// Whether a number that does not fit a double is too large (true) or too small (false). The
// text is a finished number without blanks or "+" in front: [-]digits[.digits][E[sign]digits].
bool IsBeyondOne(std::string_view number) {
  std::size_t i = 0;
  if (i < number.size() && number[i] == '-') ++i;
  long long first_digit_power = 0;  // power of ten of the first non-zero mantissa digit
  bool found = false;
  long long integer_digits_after = -1;
  for (; i < number.size() && number[i] >= '0' && number[i] <= '9'; ++i) {
    if (found) {
      ++integer_digits_after;
    } else if (number[i] != '0') {
      found = true;
      integer_digits_after = 0;
    }
  }
  if (found) first_digit_power = integer_digits_after;
  if (i < number.size() && number[i] == '.') {
    ++i;
    for (long long place = -1; i < number.size() && number[i] >= '0' && number[i] <= '9';
         ++i, --place) {
      if (!found && number[i] != '0') {
        found = true;
        first_digit_power = place;
      }
    }
  }
  long long exponent = 0;
  if (i < number.size() && number[i] == 'E') {
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    for (; i < number.size(); ++i) exponent = exponent * 10 + (number[i] - '0');
    if (negative) exponent = -exponent;
  }
  return found && first_digit_power + exponent > 0;
}

double ConvertCollected(std::string collected) {
  if (!collected.empty() && collected.back() == '.') collected += '0';
  std::size_t start = collected.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  if (collected[start] == '+') ++start;
  const std::string_view number = std::string_view(collected).substr(start);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    const bool negative = number.front() == '-';
    value = IsBeyondOne(number) ? MaxReal : 0.0;
    if (negative) value = -value;
  } else if (error != std::errc()) {
    return 0;
  }
  if (value > MaxReal) return MaxReal;
  if (value < -MaxReal) return -MaxReal;
  return value;
}

}  // namespace

double ReadFloatText(std::string_view text, bool exponent_allowed, TDecPSep separator,
                     int& position) {
  if (position < 1) position = 1;
  const Scan scan = RunReader(text, exponent_allowed, separator, position);
  position = scan.position;
  return scan.done ? ConvertCollected(scan.collected) : 0.0;
}

bool IsFloatText(std::string_view text, bool exponent_allowed, TDecPSep separator) {
  if (text.empty()) return false;
  const Scan scan = RunReader(text, exponent_allowed, separator, 1);
  return scan.done && !scan.exponent_capped &&
         scan.position == static_cast<long long>(text.size()) + 1;
}

bool IsPartialFloatText(std::string_view text, TDecPSep separator) {
  if (text.empty()) return false;
  separator = ResolveSeparatorMode(separator);
  enum { kStart, kAfterSign, kAfterSeparator, kIntegerDigits, kFractionDigits } state = kStart;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    const bool point = IsDecimalSeparator(c, separator);
    switch (state) {
      case kStart:
        if (sign) {
          state = kAfterSign;
          continue;
        }
        [[fallthrough]];
      case kAfterSign:
      case kIntegerDigits:
        if (point) {
          state = kAfterSeparator;
        } else if (digit) {
          state = kIntegerDigits;
        } else {
          return false;
        }
        break;
      case kAfterSeparator:
      case kFractionDigits:
        if (!digit) return false;
        state = kFractionDigits;
        break;
    }
  }
  return true;
}

}  // namespace stavik
