#pragma once
// Runs the window headless as the installed program would, for the window tests: its
// translation file sits beside the program in the build folder.

#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "platform/base/program_path.h"

namespace stavik {

struct ScriptRun {
  int status;
  std::string out, err;
};

inline ScriptRun Script(const std::string& commands, const std::string& program = STAVIK_PROGRAM) {
  SetProgramPath(program);
  std::istringstream in(commands);
  std::ostringstream out, err;
  const int status = RunScript(in, out, err);
  SetProgramPath({});
  return {status, out.str(), err.str()};
}

}  // namespace stavik
