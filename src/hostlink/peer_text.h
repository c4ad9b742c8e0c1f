#pragma once
// Text another program supplied (titles, paths, parameters), made safe to print: a line feed
// or a terminal's escape sequence in a peer's title must not forge log lines or drive the
// terminal that shows them.

#include <string>
#include <string_view>

namespace stavik {

// `text` (single-byte Windows-1252) as UTF-8, with every control character written as \xNN:
// the C0 controls, DEL, and the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which this code page
// leaves undefined and which would come out as C1 controls.
std::string PrintablePeerText(std::string_view text);

}  // namespace stavik
