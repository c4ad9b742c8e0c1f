// Starting programs without a shell.

#include "platform/ui/launch.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

TEST(Launch, AMissingProgramIsReported) {
  EXPECT_FALSE(LaunchDetached("stavik-no-such-program-here", {}));
}

TEST(Launch, AnEmptyAddressStartsNothing) {
  EXPECT_FALSE(OpenWithDesktop(""));
}

}  // namespace
}  // namespace stavik
