#pragma once
// How the command-line modes print numbers: doubles with every digit needed to read them back.

#include <cstdio>
#include <string>

namespace stavik {

inline std::string FormatDouble(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

}  // namespace stavik
