#include "platform/ipc/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/ipc/command_line.h"

extern char** environ;

namespace stavik {
namespace {

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// State letter and exit code of a process from /proc (fields 3 and 52 of its stat line).
struct ProcState {
  char state = '?';
  int exit_code = -1;
};

std::optional<ProcState> ReadProcState(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The command name in parentheses may hold blanks; fields count from its closing bracket.
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  ProcState result;
  fields >> result.state;
  std::string field;
  for (int number = 4; number <= 52 && fields >> field; ++number) {
    if (number == 52) result.exit_code = std::atoi(field.c_str());
  }
  return result;
}

}  // namespace

std::vector<std::string> SplitParameters(const std::string& parameters) {
  std::vector<std::string> arguments;
  std::string current;
  bool in_argument = false, quoted = false;
  for (char c : parameters) {
    if (c == '"') {
      quoted = !quoted;
      in_argument = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (in_argument) arguments.push_back(current);
      current.clear();
      in_argument = false;
    } else {
      current += c;
      in_argument = true;
    }
  }
  if (in_argument) arguments.push_back(current);
  return arguments;
}

int StartProgram(const std::string& path, const std::vector<std::string>& arguments) {
  if (path.empty()) return 0;
  std::vector<char*> argv;
  std::vector<std::string> copies = arguments;
  if (copies.empty()) copies.push_back(path);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn reports a missing or unexecutable program as an error (glibc waits for the
  // exec), so a failed start answers 0 rather than a process that exits at once.
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 0;
  return static_cast<int>(pid);
}

std::optional<int> WaitForProgram(int pid, int timeout_ms) {
  if (pid <= 0) return std::nullopt;
  const std::uint64_t deadline =
      timeout_ms < 0 ? UINT64_MAX
                     : MonotonicMilliseconds() + static_cast<std::uint64_t>(timeout_ms);
  int pause_ms = 1;
  while (true) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return ExitCodeOf(status);
    if (done < 0 && errno == ECHILD) {
      // Not our child: watch it through /proc until it is gone or a zombie.
      const auto state = ReadProcState(pid);
      if (!state) return std::nullopt;  // gone, and its exit code with it
      if (state->state == 'Z' || state->state == 'X')
        return state->exit_code >= 0 ? std::optional<int>(ExitCodeOf(state->exit_code))
                                     : std::nullopt;
    }
    if (MonotonicMilliseconds() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
    pause_ms = std::min(pause_ms * 2, 20);
  }
}

bool AskProgramToEnd(int pid) {
  return pid > 0 && kill(pid, SIGTERM) == 0;
}

void KillProgram(int pid) {
  if (pid > 0) kill(pid, SIGKILL);
}

bool ProgramRunning(int pid) {
  if (pid <= 0) return false;
  const auto state = ReadProcState(pid);
  return state && state->state != 'Z' && state->state != 'X';
}

}  // namespace stavik
