#pragma once
// Starting other programs without a shell: arguments are passed as they are, so nothing in
// them (an address with quotes, semicolons, `$(...)`) is ever interpreted.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stavik {

// Told, once a launched program has ended and was collected, whether it succeeded (exit
// status 0).
using LaunchEnded = std::function<void(bool succeeded)>;

// Starts `program` (searched on PATH) with `arguments` and returns at once; the program's
// exit is collected later by ReapLaunchedPrograms, which then calls `on_end` when one is given.
// Returns false when it could not be started (on_end is not called then).
bool LaunchDetached(const std::string& program, const std::vector<std::string>& arguments,
                    LaunchEnded on_end = {});

// Collects launched programs that have ended, so none lingers as a zombie, and tells their
// on_end. Cheap; the message loop calls it every turn and whenever one of the descriptors
// below becomes readable. Returns how many ended.
int ReapLaunchedPrograms();

// Descriptors that become readable when a launched program ends, one for each program still
// running, so a waiting loop wakes up to collect it at once. Empty where the system offers
// none (the loop then collects the program on its next turn).
std::vector<int> LaunchedProgramDescriptors();

// Opens a web address (Windows-1252 text) with the desktop's default handler, `xdg-open`.
// An empty address is rejected here, as the desktop would reject it, without starting anything.
// `on_end` learns whether the handler succeeded (it fails when no browser can be started).
bool OpenWithDesktop(std::string_view address, LaunchEnded on_end = {});

}  // namespace stavik
