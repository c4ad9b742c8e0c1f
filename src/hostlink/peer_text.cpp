/*
 * Makes text from peers printable: control bytes are escaped and everything else is converted from
 * Windows-1252 to UTF-8.
 */
#include "hostlink/peer_text.h"

#include "platform/base/cp1252.h"

namespace stavik {

std::string PrintablePeerText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  std::string plain;
  const auto flush = [&] {
    result += Cp1252ToUtf8(plain);
    plain.clear();
  };
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool control = byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D ||
                         byte == 0x8F || byte == 0x90 || byte == 0x9D;
    if (!control) {
      plain += c;
      continue;
    }
    // Plain bytes are converted in runs, and each control byte flushes the current run first so
    // the order is kept: "A\nB" comes out as A, \x0A, B.
    flush();
    result += "\\x";
    result += kHex[byte >> 4];
    result += kHex[byte & 15];
  }
  flush();
  return result;
}

}  // namespace stavik
