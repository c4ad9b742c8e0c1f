#pragma once
// Texts inside Stavik are single-byte Windows-1252 strings (std::string holding those bytes).
// These conversions are used only at the edges: glyph lookup, terminal output, window titles,
// command-line arguments and the clipboard.

#include <string>
#include <string_view>

namespace stavik {

// Unicode code point of one Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte for a code point, or `fallback` when the code page has none.
char CodePointToCp1252(char32_t code_point, char fallback = '?');

std::string Cp1252ToUtf8(std::string_view text);

// Malformed UTF-8 sequences and characters outside the code page become `fallback`.
std::string Utf8ToCp1252(std::string_view text, char fallback = '?');

}  // namespace stavik
