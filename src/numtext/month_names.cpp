#include "numtext/month_names.h"

namespace stavik {

namespace {

std::array<std::string, 12>& Names() {
  static std::array<std::string, 12> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return names;
}

}  // namespace

const std::string& ShortMonthName(int month) {
  static const std::string kNone;
  if (month < 1 || month > 12) return kNone;
  return Names()[static_cast<std::size_t>(month - 1)];
}

void SetShortMonthNames(const std::array<std::string, 12>& names) {
  Names() = names;
}

}  // namespace stavik
