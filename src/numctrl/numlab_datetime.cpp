/*
 * Turns a day-count double into text by a letter pattern. Decode splits the value into whole days
 * and rounded milliseconds and maps the days to a civil date through CivilFromDays.
 * FormatDateTimePattern then scans the pattern once, copying quoted and non-letter text and
 * replacing each run of one pattern letter with the matching field. UsesTwelveHourClock checks the
 * whole pattern beforehand, so an am/pm marker anywhere also changes hours written before it.
 */
#include "numctrl/numlab_datetime.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "numtext/month_names.h"

namespace stavik {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;
// Day numbers of 1 January of the years 1 and 10000.
constexpr double kFirstDay = -693593.0;
// Exclusive upper bound. Together with kFirstDay it limits Decode to the years 1 to 9999 before
// any conversion.
constexpr double kEndDay = 2958466.0;
// 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t kEpochOffset = -25569;

struct DateTimeParts {
  int year, month, day, day_of_week;  // day_of_week: 0 is Sunday
  int hour, minute, second, millisecond;
};

// Days since 1 January 1970 to a civil date (the proleptic Gregorian calendar).
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  // Shifts the count so that years start on 1 March and the leap day falls last in a year. Months
  // 0 to 9 of that year are March to December; 10 and 11 are January and February of the next
  // civil year, hence the +1 below.
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t day_of_era = days - era * 146097;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;
  day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
}

std::optional<DateTimeParts> Decode(double date_time) {
  // Written as a negated test so that NaN, which fails every comparison, is rejected too.
  if (!(date_time >= kFirstDay && date_time < kEndDay)) return std::nullopt;
  std::int64_t day_number = static_cast<std::int64_t>(std::trunc(date_time));
  // fabs makes the fraction of a negative value the time within its day, not a count backwards.
  std::int64_t ms = std::llround(std::fabs(date_time - std::trunc(date_time)) * kMsPerDay);
  // 23:59:59.9996 rounds to the next midnight.
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    // A negative value carries further below zero, the way its whole days run.
    day_number += date_time < 0 ? -1 : 1;
  }
  DateTimeParts parts{};
  const std::int64_t unix_days = day_number + kEpochOffset;
  CivilFromDays(unix_days, parts.year, parts.month, parts.day);
  // Rounding up to midnight can push 31 December 9999 into the year 10000, which this check
  // catches.
  if (parts.year < 1 || parts.year > 9999) return std::nullopt;
  // The double modulo keeps negative day counts in 0 to 6: for -5, (-1 % 7 + 7) % 7 = 6, Saturday
  // 27 December 1969.
  parts.day_of_week = static_cast<int>(((unix_days + 4) % 7 + 7) % 7);  // 1970-01-01: Thursday
  parts.hour = static_cast<int>(ms / 3600000);
  parts.minute = static_cast<int>(ms / 60000 % 60);
  parts.second = static_cast<int>(ms / 1000 % 60);
  parts.millisecond = static_cast<int>(ms % 1000);
  return parts;
}

const std::string& DayName(int day_of_week, bool abbreviated) {
  static const std::array<std::string, 7> kShort = {"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};
  static const std::array<std::string, 7> kLong = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
  return (abbreviated ? kShort : kLong)[static_cast<std::size_t>(day_of_week)];
}

void AppendNumber(std::string& out, int value, int min_digits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < min_digits) {
    out.append(static_cast<std::size_t>(min_digits) - digits.size(), '0');
  }
  out += digits;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
  // Callers pass `at` below text.size(). Only the text side is lowered, so `prefix` must be
  // lowercase.
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) return false;
  }
  return true;
}

// Whether an am/pm or a/p marker occurs outside quoted text.
bool UsesTwelveHourClock(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = pattern.find(c, i + 1);
      // An unclosed quote makes the rest of the pattern literal, as in the main loop, so no marker
      // after it counts.
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (StartsWithNoCase(pattern, i, "am/pm") || StartsWithNoCase(pattern, i, "a/p")) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> FormatDateTimePattern(std::string_view pattern, double date_time) {
  const std::optional<DateTimeParts> decoded = Decode(date_time);
  if (!decoded) return std::nullopt;
  const DateTimeParts& t = *decoded;
  const bool twelve_hour = UsesTwelveHourClock(pattern);
  const bool before_noon = t.hour < 12;

  std::string out;
  bool after_hour = false;  // an "m" right after an hour means minutes
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '"' || c == '\'') {
      std::size_t close = pattern.find(c, i + 1);
      // An unclosed quote copies the rest of the pattern; i then passes the end and the loop
      // stops.
      if (close == std::string_view::npos) close = pattern.size();
      out.append(pattern.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    if (StartsWithNoCase(pattern, i, "am/pm")) {
      // Copies the pattern's own letters: "AM/PM" gives "AM" before noon and "PM" from offset 3
      // after it.
      out.append(pattern.substr(before_noon ? i : i + 3, 2));
      i += 5;
      continue;
    }
    if (StartsWithNoCase(pattern, i, "a/p")) {
      out += pattern[before_noon ? i : i + 2];
      i += 3;
      continue;
    }
    // Any other character, other letters included, is copied unchanged.
    if (std::string_view("dmyhnsz").find(letter) == std::string_view::npos) {
      out += c;
      ++i;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() &&
           std::tolower(static_cast<unsigned char>(pattern[i + run])) == letter) {
      ++run;
    }
    i += run;
    // A run of two or more pads to two digits: hour 7 gives "07" for "hh" and "7" for "h".
    const int two_digits = run >= 2 ? 2 : 1;
    bool is_hour = false;
    switch (letter) {
      case 'd':
        if (run <= 2) {
          AppendNumber(out, t.day, two_digits);
        } else {
          // "ddd" gives the short day name; "dddd" and longer runs give the full name.
          out += DayName(t.day_of_week, run == 3);
        }
        break;
      case 'm':
        if (after_hour && run <= 2) {
          AppendNumber(out, t.minute, two_digits);
        } else if (run <= 2) {
          AppendNumber(out, t.month, two_digits);
        } else if (run == 3) {
          out += ShortMonthName(t.month);
        } else {
          out += LongMonthName(t.month);
        }
        break;
      case 'y':
        if (run <= 2) {
          // "y" and "yy" both give two digits: 2004 gives "04"; "yyy" and longer give four.
          AppendNumber(out, t.year % 100, 2);
        } else {
          AppendNumber(out, t.year, 4);
        }
        break;
      case 'h': {
        int hour = t.hour;
        if (twelve_hour) hour = hour % 12 == 0 ? 12 : hour % 12;
        AppendNumber(out, hour, two_digits);
        is_hour = true;
        break;
      }
      case 'n':
        AppendNumber(out, t.minute, two_digits);
        break;
      case 's':
        AppendNumber(out, t.second, two_digits);
        break;
      case 'z':
        // "z" and "zz" write at least one digit, "zzz" and longer pad to three: 7 ms gives "7" or
        // "007".
        AppendNumber(out, t.millisecond, run >= 3 ? 3 : 1);
        break;
    }
    // Literal and quoted text skip this line, so the hour flag survives the ":" in "hh:mm"; any
    // later letter run clears it.
    after_hour = is_hour;
  }
  return out;
}

}  // namespace stavik
