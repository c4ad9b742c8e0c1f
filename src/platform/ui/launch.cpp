#include "platform/ui/launch.h"

#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/base/cp1252.h"

extern char** environ;

namespace stavik {
namespace {

struct LaunchedProgram {
  pid_t pid = 0;
  int ended_fd = -1;  // a process descriptor, readable once the program has ended
  LaunchEnded on_end;
};

std::vector<LaunchedProgram>& Launched() {
  static std::vector<LaunchedProgram> programs;
  return programs;
}

}  // namespace

bool LaunchDetached(const std::string& program, const std::vector<std::string>& arguments,
                    LaunchEnded on_end) {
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
  // Process descriptors are closed on exec by themselves. Without them (kernels before 5.3)
  // the loop still collects the program on its next turn.
  // (glibc's pidfd_open lacks C linkage in its header; the system call is the same.)
  const int ended_fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  Launched().push_back({pid, ended_fd, std::move(on_end)});
  return true;
}

int ReapLaunchedPrograms() {
  // Collected first and told afterwards: a callback may launch another program.
  std::vector<std::pair<LaunchEnded, bool>> ended;
  std::erase_if(Launched(), [&](LaunchedProgram& program) {
    int status = 0;
    const pid_t r = waitpid(program.pid, &status, WNOHANG);
    if (r == 0) return false;  // still running
    // Ended, or no longer ours to wait for (then its outcome is unknown: not a failure).
    const bool succeeded = r != program.pid || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (program.ended_fd >= 0) close(program.ended_fd);
    ended.emplace_back(std::move(program.on_end), succeeded);
    return true;
  });
  for (auto& [on_end, succeeded] : ended)
    if (on_end) on_end(succeeded);
  return static_cast<int>(ended.size());
}

std::vector<int> LaunchedProgramDescriptors() {
  std::vector<int> descriptors;
  for (const LaunchedProgram& program : Launched())
    if (program.ended_fd >= 0) descriptors.push_back(program.ended_fd);
  return descriptors;
}

bool OpenWithDesktop(std::string_view address, LaunchEnded on_end) {
  if (address.empty()) return false;
  return LaunchDetached("xdg-open", {Cp1252ToUtf8(address)}, std::move(on_end));
}

}  // namespace stavik
