#pragma once
// `stavik link COMMAND ...`: a host-link client on the command line, for courseware scripts and
// tests. It finds the running server (the calculator, or a courseware host), registers with
// it for the length of the command, asks one thing and prints the answer.

#include <iosfwd>
#include <span>
#include <string>

namespace stavik {

// Returns the exit status: 0 done, 1 no server or the request failed, 2 bad use.
int RunLinkCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// The usage text of `stavik link`.
void PrintLinkUsage(std::ostream& out);

}  // namespace stavik
