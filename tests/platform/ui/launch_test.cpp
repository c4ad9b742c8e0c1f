// Starting programs without a shell.

#include "platform/ui/launch.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace stavik {
namespace {

// Collects the one launched program (waiting a bounded time), so none is left a zombie.
void CollectLaunchedProgram() {
  for (int i = 0; i < 200 && ReapLaunchedPrograms() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(Launch, ArgumentsReachTheProgramUninterpreted) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("stavik_launch_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path odd = dir / "a;b $(echo x) 'c'";
  ASSERT_TRUE(LaunchDetached("touch", {odd.string()}));
  for (int i = 0; i < 500 && !fs::exists(odd); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(odd));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
  CollectLaunchedProgram();
}

// The end of a launched program wakes a waiting loop through its descriptor; collecting it
// leaves no zombie and tells whether it succeeded (xdg-open fails when no browser can be
// started).
TEST(Launch, AnEndedProgramIsCollectedAndItsOutcomeTold) {
  std::vector<bool> outcomes;
  ASSERT_TRUE(LaunchDetached("sh", {"-c", "exit 3"}, [&](bool ok) { outcomes.push_back(ok); }));
  ASSERT_TRUE(LaunchDetached("true", {}, [&](bool ok) { outcomes.push_back(ok); }));
  // The second launch collects the first when it has already ended.
  ASSERT_EQ(LaunchedProgramDescriptors().size() + outcomes.size(), 2u);
  for (int i = 0; i < 500 && outcomes.size() < 2; ++i) {
    std::vector<pollfd> polled;
    for (int fd : LaunchedProgramDescriptors()) polled.push_back({fd, POLLIN, 0});
    if (poll(polled.data(), polled.size(), 10) > 0) ReapLaunchedPrograms();
  }
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), false), 1);
  EXPECT_TRUE(LaunchedProgramDescriptors().empty());
  // No child of ours is left, ended or not.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(Launch, AMissingProgramIsReported) {
  EXPECT_FALSE(LaunchDetached("stavik-no-such-program-here", {}));
}

TEST(Launch, AnEmptyAddressStartsNothing) {
  EXPECT_FALSE(OpenWithDesktop(""));
}

}  // namespace
}  // namespace stavik
