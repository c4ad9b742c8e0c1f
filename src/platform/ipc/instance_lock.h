#pragma once
// The single-instance guard: an exclusive lock (flock) on a file. The kernel drops the lock
// when its holder dies, however it dies, so a crashed instance never blocks the next start.

#include <optional>
#include <string>

#include "platform/ipc/local_socket.h"

namespace stavik {

class InstanceLock {
 public:
  // Takes the lock on `path` (creating the file, mode 0600). Nothing when another process
  // holds it; throws IpcError when the file cannot be opened.
  static std::optional<InstanceLock> TryAcquire(const std::string& path);

  // The lock's descriptor: a number that identifies it within this process.
  int Handle() const { return fd_.Get(); }

 private:
  explicit InstanceLock(Descriptor fd) : fd_(std::move(fd)) {}
  Descriptor fd_;
};

}  // namespace stavik
