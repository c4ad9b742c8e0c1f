#pragma once
// The process's own facts that the host link needs: its command line, its user, the
// environment and a monotonic clock.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stavik {

// The command line, element 0 being how the program was started. Read from the system unless
// replaced with SetCommandLine (the program entry and tests do that).
std::vector<std::string> CommandLine();
void SetCommandLine(std::vector<std::string> arguments);

// An environment variable; nothing when unset.
std::optional<std::string> EnvironmentValue(const char* name);

// The real user id of this process.
unsigned CurrentUserId();

// Milliseconds of a clock that never goes back (for bounding waits).
std::uint64_t MonotonicMilliseconds();

// Writing to a pipe whose reader has gone fails with an error the writer can report, instead
// of ending the process silently with a signal.
void ReportClosedPipesAsErrors();

}  // namespace stavik
