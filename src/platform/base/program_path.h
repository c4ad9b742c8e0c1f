#pragma once
// The full path of the running program, from which it finds the files that sit beside it.

#include <string>

namespace stavik {

// The running executable's path; empty when the system cannot tell.
std::string ProgramPath();

// Replaces the path ProgramPath() answers, so tests can place a program's files anywhere.
// An empty path returns to the real one.
void SetProgramPath(std::string path);

}  // namespace stavik
