/*
 * Checks the inter-process helpers against the real system: the private runtime folder, the
 * single-instance lock, a local socket that accepts only the same user, and starting, waiting for
 * and ending programs. The fixture points XDG_RUNTIME_DIR at a fresh temporary folder for each
 * test and deletes it afterwards, so RuntimeFolder and every path built from root_ stay inside it.
 * Tests that need a second user run only as root and skip otherwise. Forked children report their
 * result through their exit status.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ipc/child_process.h"
#include "platform/ipc/instance_lock.h"
#include "platform/ipc/ipc_error.h"
#include "platform/ipc/local_socket.h"
#include "platform/ipc/runtime_folder.h"

namespace stavik {
namespace {

class Ipc : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern holds the path of the
    // created folder.
    char pattern[] = "/tmp/stavik-ipc-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    // The last argument overwrites any inherited value, so RuntimeFolder resolves under this
    // test's folder.
    setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload keeps cleanup from throwing if the folder is already gone.
    std::filesystem::remove_all(root_, ignored);
  }
  std::string root_;
};

TEST_F(Ipc, RuntimeFolderIsCreatedPrivate) {
  const std::string folder = RuntimeFolder();
  EXPECT_EQ(folder, root_ + "/stavik");
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  // Only the permission bits are compared: read, write and search for the owner, and nothing for
  // group or others.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(Ipc, RuntimeFolderOpenToOthersOrALinkIsRefused) {
  const std::string folder = RuntimeFolder();
  // Once the folder is open to group and others, the next call must throw rather than reuse it. A
  // symlink to a private folder is refused the same way.
  chmod(folder.c_str(), 0755);
  EXPECT_THROW(RuntimeFolder(), IpcError);
  std::filesystem::remove(folder);
  std::filesystem::create_directory(root_ + "/elsewhere");
  chmod((root_ + "/elsewhere").c_str(), 0700);
  std::filesystem::create_directory_symlink(root_ + "/elsewhere", folder);
  EXPECT_THROW(RuntimeFolder(), IpcError);
}

TEST_F(Ipc, RuntimeFolderOfAnotherUserIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
  const std::string folder = RuntimeFolder();
  // Handing the folder to another uid needs root. The folder is then refused even though its mode
  // is still private.
  ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  EXPECT_THROW(RuntimeFolder(), IpcError);
}

TEST_F(Ipc, InstanceLockIsExclusiveAndGoesWithItsHolder) {
  const std::string path = root_ + "/DX_prog";
  auto first = InstanceLock::TryAcquire(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(InstanceLock::TryAcquire(path));
  first.reset();
  // This result is not kept, so its lock is released again before the fork.
  EXPECT_TRUE(InstanceLock::TryAcquire(path));

  // A process that dies holding the lock does not keep it.
  const pid_t child = fork();
  if (child == 0) {
    auto held = InstanceLock::TryAcquire(path);
    _exit(held ? 0 : 1);  // exits without releasing anything itself
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Status 0 means the child got the lock. The parent can take it again only because the child's
  // end released it.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(InstanceLock::TryAcquire(path));
}

TEST_F(Ipc, AnotherUsersConnectionIsClosedUnread) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to connect as a second user";
  // A place the second user can reach, so that only the credential check stands in the way.
  const std::string open_folder = root_ + "/open";
  std::filesystem::create_directory(open_folder);
  // root_ is opened for search by others and the subfolder for everyone, so the second uid can
  // reach the socket and only the credential check in AcceptSameUser can refuse it.
  chmod(root_.c_str(), 0755);
  chmod(open_folder.c_str(), 0777);
  const std::string path = open_folder + "/sock";
  Descriptor listener = ListenAt(path);
  chmod(path.c_str(), 0777);

  const pid_t child = fork();
  if (child == 0) {
    // The group is dropped first, because after setuid the process can no longer change it. Exit
    // codes 3, 4 and 5 tell which step failed.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    Descriptor fd = ConnectTo(path);
    if (!fd.Valid()) _exit(4);
    const std::uint8_t hello[] = {1, 2, 3};
    SendAll(fd.Get(), hello, UINT64_MAX);
    WaitReadable({fd.Get()}, 2000);
    std::vector<std::uint8_t> in;
    // Closed by the other end: an orderly end, or a reset when our bytes were left unread.
    const long got = ReadAvailable(fd.Get(), in, 16);
    _exit(got == 0 || got == -2 ? 0 : 5);
  }
  WaitReadable({listener.Get()}, 2000);
  // The other user's connection yields an invalid descriptor. The child then reads 0 or -2, which
  // shows the server end was closed.
  EXPECT_FALSE(AcceptSameUser(listener.Get()).Valid());
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // Our own user gets in.
  Descriptor own = ConnectTo(path);
  WaitReadable({listener.Get()}, 2000);
  EXPECT_TRUE(AcceptSameUser(listener.Get()).Valid());
}

TEST(ChildProcess, ParametersSplitAtBlanksWithQuotesGrouping) {
  // Empty quotes give an empty argument, and a semicolon is plain text, since no shell reads the
  // parameters.
  EXPECT_EQ(SplitParameters(""), std::vector<std::string>{});
  EXPECT_EQ(SplitParameters("  a  b "), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitParameters("-c \"exit 7\" x"), (std::vector<std::string>{"-c", "exit 7", "x"}));
  EXPECT_EQ(SplitParameters("\"\" ;rm"), (std::vector<std::string>{"", ";rm"}));
}

TEST(ChildProcess, StartedWithoutShellWaitedAndEnded) {
  // A program that cannot be started answers 0 instead of a process id.
  EXPECT_EQ(StartProgram("/nonexistent/prog", {}), 0);
  // No shell: the semicolon is an argument of echo, not a second command.
  const int echo = StartProgram("/bin/sh", {"/bin/sh", "-c", "exit 3", ";", "exit", "4"});
  ASSERT_GT(echo, 0);
  EXPECT_EQ(WaitForProgram(echo, 5000), 3);
  const int sleeper = StartProgram("/bin/sleep", {"/bin/sleep", "30"});
  ASSERT_GT(sleeper, 0);
  // A wait of 50 on a 30-second sleep gives no status yet. After the request to end, the status is
  // 128 plus 15, the number of SIGTERM.
  EXPECT_EQ(WaitForProgram(sleeper, 50), std::nullopt);
  EXPECT_TRUE(ProgramRunning(sleeper));
  EXPECT_TRUE(AskProgramToEnd(sleeper));
  EXPECT_EQ(WaitForProgram(sleeper, 5000), 128 + 15);
}

TEST(ChildProcess, AnotherProcesssChildIsWatchedUntilItEnds) {
  // The grandchild belongs to the child; the child keeps it a zombie until we are done.
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    // The grandchild belongs to the child, not to the test, and its pid travels back through the
    // pipe.
    const int grandchild = StartProgram("/bin/sh", {"/bin/sh", "-c", "sleep 0.2; exit 9"});
    if (write(pipe_fds[1], &grandchild, sizeof grandchild) != sizeof grandchild) _exit(1);
    // The child stays alive without waiting for the grandchild, so the test watches a process it
    // is not the parent of.
    sleep(3);
    _exit(0);
  }
  int grandchild = 0;
  ASSERT_EQ(read(pipe_fds[0], &grandchild, sizeof grandchild),
            static_cast<ssize_t>(sizeof grandchild));
  EXPECT_EQ(WaitForProgram(grandchild, 5000), 9);
  // The child is killed and reaped only after the check, then both pipe ends are closed.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(pipe_fds[0]);
  close(pipe_fds[1]);
}

}  // namespace
}  // namespace stavik
