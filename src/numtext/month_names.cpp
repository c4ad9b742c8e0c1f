/*
 * Keeps two replaceable tables of month names in function-local statics, built on first use
 * whatever the order of static initialisation. The getters index a table by month number 1 .. 12,
 * and the setters overwrite a whole table. Assignment replaces the strings in place, so a
 * reference handed out before a Set call reads the new name afterwards.
 */
#include "numtext/month_names.h"

namespace stavik {

namespace {

std::array<std::string, 12>& ShortNames() {
  static std::array<std::string, 12> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return names;
}

std::array<std::string, 12>& LongNames() {
  static std::array<std::string, 12> names = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  return names;
}

const std::string& NameOf(const std::array<std::string, 12>& names, int month) {
  static const std::string kNone;
  // A number outside 1 .. 12 gets kNone, a static empty string, so the returned reference stays
  // valid like the table entries.
  if (month < 1 || month > 12) return kNone;
  return names[static_cast<std::size_t>(month - 1)];
}

}  // namespace

const std::string& ShortMonthName(int month) {
  return NameOf(ShortNames(), month);
}

const std::string& LongMonthName(int month) {
  return NameOf(LongNames(), month);
}

void SetShortMonthNames(const std::array<std::string, 12>& names) {
  ShortNames() = names;
}

void SetLongMonthNames(const std::array<std::string, 12>& names) {
  LongNames() = names;
}

}  // namespace stavik
