// The number readers on arbitrary text: every separator mode, with and without an exponent, from
// every start position the text suggests. The readers must stay inside the text, leave the
// position where the number ends and return finite values within MaxReal.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numtext/float_reader.h"
#include "numtext/integer_reader.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A reader never moves backwards and stops on a character of the text or just behind its end;
// a start beyond the end stays where it is.
void CheckPosition(int start, int position, std::string_view text) {
  const int first = start < 1 ? 1 : start;
  Check(position >= first && position <= std::max(first, int(text.size()) + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stavik;
  if (size == 0) return 0;
  // The first byte picks the start position, the rest is the text.
  const int start = int(data[0] % 8) - 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  for (TDecPSep mode : {dsDot, dsComma, dsBoth, dsSystem}) {
    for (bool exponent : {false, true}) {
      int position = start;
      const double value = ReadFloatText(text, exponent, mode, position);
      Check(std::isfinite(value) && std::fabs(value) <= MaxReal);
      CheckPosition(start, position, text);
      IsFloatText(text, exponent, mode);
    }
    IsPartialFloatText(text, mode);
  }
  IsIntegerText(text);
  IsHexText(text);
  IsOctText(text);
  IsBinText(text);
  for (auto* reader : {&ReadHexText, &ReadOctText, &ReadBinText}) {
    int position = start;
    reader(text, position);
    CheckPosition(start, position, text);
  }
  return 0;
}
