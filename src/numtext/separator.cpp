#include "numtext/separator.h"

namespace stavik {

namespace {
char g_platform_separator = '.';
}

char PlatformDecimalSeparator() {
  return g_platform_separator;
}

void SetPlatformDecimalSeparator(char separator) {
  g_platform_separator = separator;
}

TDecPSep ResolveSeparatorMode(TDecPSep mode) {
  if (mode != dsSystem) return mode;
  return g_platform_separator == '.' ? dsDot : dsComma;
}

bool IsDecimalSeparator(char c, TDecPSep mode) {
  switch (ResolveSeparatorMode(mode)) {
    case dsDot:
      return c == '.';
    case dsComma:
      return c == ',';
    case dsBoth:
      return c == '.' || c == ',';
    case dsSystem:
      break;
  }
  // A mode value outside the enumeration (for example read from a damaged description) is
  // treated like dsBoth rather than rejecting every separator.
  return c == '.' || c == ',';
}

}  // namespace stavik
