#include "translation/ansi_case.h"

#include <array>
#include <cstdint>

namespace stavik {

namespace {

constexpr char LowerOf(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<char>(byte + 0x20);
  // Latin-1 capitals À..Þ, except the multiplication sign, sit 0x20 below their small letters.
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<char>(byte + 0x20);
  // The capitals Windows-1252 adds in 0x80..0x9F: Š Œ Ž and Ÿ.
  switch (byte) {
    case 0x8A:
      return static_cast<char>(0x9A);
    case 0x8C:
      return static_cast<char>(0x9C);
    case 0x8E:
      return static_cast<char>(0x9E);
    case 0x9F:
      return static_cast<char>(0xFF);
    default:
      return static_cast<char>(byte);
  }
}

// Looked up, since translation files are lowered byte by byte as they are read.
constexpr std::array<char, 256> kLower = [] {
  std::array<char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) table[std::size_t(byte)] = LowerOf(std::uint8_t(byte));
  return table;
}();

}  // namespace

char AnsiLowerChar(char c) {
  return kLower[static_cast<unsigned char>(c)];
}

std::string AnsiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AnsiLowerChar(c);
  return lower;
}

}  // namespace stavik
