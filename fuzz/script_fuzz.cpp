// The `stavik script` command reader on arbitrary command text: the calculator's window runs
// headless with the English translation file from the source tree. Screenshots go nowhere, so
// that the fuzzer never writes files of its own choosing.

#include <cstdint>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "platform/base/program_path.h"

namespace {

// The commands with every screenshot's file name replaced by /dev/null.
std::string WithoutScreenshotFiles(const std::string& commands) {
  std::istringstream in(commands);
  std::string result, line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    result += command == "screenshot" ? "screenshot /dev/null" : line;
    result += '\n';
  }
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stavik;
  // The program "lang/stavik" finds lang/stavik.itl beside itself.
  static const bool placed = (SetProgramPath(STAVIK_SOURCE_DIR "/lang/stavik"), true);
  (void)placed;
  std::istringstream commands(
      WithoutScreenshotFiles(std::string(reinterpret_cast<const char*>(data), size)));
  std::ostringstream out, err;
  RunScript(commands, out, err);
  return 0;
}
