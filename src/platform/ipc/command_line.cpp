/*
 * Answers questions about this process: its arguments, environment, user id and a monotonic clock.
 * CommandLine prefers an argument list set through SetCommandLine and otherwise parses
 * /proc/self/cmdline.
 */
#include "platform/ipc/command_line.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace stavik {
namespace {

std::optional<std::vector<std::string>>& Override() {
  // A function-local static exists from its first use, whatever order globals start in.
  static std::optional<std::vector<std::string>> arguments;
  return arguments;
}

}  // namespace

std::vector<std::string> CommandLine() {
  if (Override()) return *Override();
  // The kernel keeps the arguments NUL-separated.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  std::string current;
  for (char c : all) {
    // Each NUL ends an argument, so empty arguments survive as empty strings.
    if (c == '\0') {
      arguments.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // Keeps a last argument that lacks its terminating NUL.
  if (!current.empty()) arguments.push_back(current);
  return arguments;
}

void SetCommandLine(std::vector<std::string> arguments) {
  Override() = std::move(arguments);
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

unsigned CurrentUserId() {
  return static_cast<unsigned>(getuid());
}

std::uint64_t MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
         static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

void ReportClosedPipesAsErrors() {
  // Ignoring SIGPIPE is process-wide; writes to a closed pipe or socket then fail with EPIPE.
  signal(SIGPIPE, SIG_IGN);
}

}  // namespace stavik
