#pragma once
// Programs started by the host link: started directly (no shell interprets anything), waited
// for with a bound, ended politely.

#include <optional>
#include <string>
#include <vector>

namespace stavik {

// Splits a parameter text into arguments at blanks; double quotes group blanks into one
// argument and are removed ("a \"b c\"" gives a, b c).
std::vector<std::string> SplitParameters(const std::string& parameters);

// Starts `path` with `arguments` (argument 0 is `path`). Returns the process id, or 0 when the
// program could not be started.
int StartProgram(const std::string& path, const std::vector<std::string>& arguments);

// Waits for process `pid` to end, at most `timeout_ms` (negative: no limit). Returns its exit
// code (128 + the signal number when a signal ended it), or nothing when it is still running
// after the wait or cannot be watched. A child of ours is reaped; another process of our user
// is watched until it ends or turns into a zombie, whose exit code the system still reports.
std::optional<int> WaitForProgram(int pid, int timeout_ms);

// Asks process `pid` to end (SIGTERM). Returns false when there is no such process.
bool AskProgramToEnd(int pid);

// Ends process `pid` at once (SIGKILL); for cleaning up after tests.
void KillProgram(int pid);

// Whether process `pid` exists (a zombie counts as ended).
bool ProgramRunning(int pid);

}  // namespace stavik
