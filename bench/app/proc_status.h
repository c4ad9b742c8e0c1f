#pragma once
// The process's own memory figures, as the benchmarks beside this header print them.

#include <cstdlib>
#include <fstream>
#include <string>

// A "VmRSS:   1234 kB" line of /proc/self/status, in MB; 0 when the field is missing.
inline double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024;
  }
  return 0;
}
