#pragma once
// What the user's locale says about numbers and dates, read without touching the process's own
// locale: the program keeps the C locale, so printf and streams go on writing "1.5" whatever
// the user's settings are.

#include <array>
#include <string>

namespace stavik {

struct UserLocale {
  char decimal_separator = '.';  // ',' when the locale writes decimals with a comma
  // Month names, January first, as Windows-1252 text; English where the locale has none, or
  // names this program cannot show.
  std::array<std::string, 12> short_months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> long_months = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
};

// Reads the numeric and time settings of the locale called `name`; the empty name means the
// user's own, from LC_ALL, LC_NUMERIC, LC_TIME and LANG. A locale that does not exist gives
// the defaults above.
UserLocale ReadUserLocale(const char* name = "");

}  // namespace stavik
