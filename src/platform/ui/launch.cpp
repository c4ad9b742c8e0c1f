#include "platform/ui/launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/base/cp1252.h"

extern char** environ;

namespace stavik {
namespace {

std::vector<pid_t>& Launched() {
  static std::vector<pid_t> pids;
  return pids;
}

}  // namespace

bool LaunchDetached(const std::string& program, const std::vector<std::string>& arguments) {
  ReapLaunchedPrograms();
  std::vector<std::string> storage;
  storage.reserve(arguments.size() + 1);
  storage.push_back(program);
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return false;
  Launched().push_back(pid);
  return true;
}

int ReapLaunchedPrograms() {
  int ended = 0;
  std::erase_if(Launched(), [&](pid_t pid) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0) return false;  // still running
    ++ended;                   // ended, or no longer ours to wait for
    return true;
  });
  return ended;
}

bool OpenWithDesktop(std::string_view address) {
  if (address.empty()) return false;
  return LaunchDetached("xdg-open", {Cp1252ToUtf8(address)});
}

}  // namespace stavik
