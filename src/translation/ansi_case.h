#pragma once
// Lower-casing of Windows-1252 text. Translation keys are compared after lower-casing, so a
// German key with umlauts ("Größe") must match whatever case the designer wrote it in.

#include <string>
#include <string_view>

namespace stavik {

char AnsiLowerChar(char c);
std::string AnsiLowerCase(std::string_view text);

}  // namespace stavik
