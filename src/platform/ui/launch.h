#pragma once
// Starting other programs without a shell: arguments are passed as they are, so nothing in
// them (an address with quotes, semicolons, `$(...)`) is ever interpreted.

#include <string>
#include <string_view>
#include <vector>

namespace stavik {

// Starts `program` (searched on PATH) with `arguments` and returns at once; the program's
// exit is collected later by ReapLaunchedPrograms. Returns false when it could not be started.
bool LaunchDetached(const std::string& program, const std::vector<std::string>& arguments);

// Collects launched programs that have ended, so none lingers as a zombie. Cheap; the message
// loop calls it every turn. Returns how many ended.
int ReapLaunchedPrograms();

// Opens a web address (Windows-1252 text) with the desktop's default handler, `xdg-open`.
// An empty address is rejected here, as the desktop would reject it, without starting anything.
bool OpenWithDesktop(std::string_view address);

}  // namespace stavik
