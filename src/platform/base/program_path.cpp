/*
 * Answers the executable's path from Linux's /proc/self/exe link, unless a test has set an
 * override.
 */
#include "platform/base/program_path.h"

#include <filesystem>
#include <system_error>

namespace stavik {
namespace {

std::string& Override() {
  // The override is function-local, so it is ready even during static initialisation.
  static std::string path;
  return path;
}

}  // namespace

std::string ProgramPath() {
  if (!Override().empty()) return Override();
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

void SetProgramPath(std::string path) {
  Override() = std::move(path);
}

}  // namespace stavik
