/*
 * Opens the lock file without following links and takes a non-blocking exclusive flock, retrying
 * on EINTR. EWOULDBLOCK means another holder and gives nothing, other failures throw, and success
 * moves the descriptor into the returned lock.
 */
#include "platform/ipc/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "platform/ipc/ipc_error.h"

namespace stavik {

std::optional<InstanceLock> InstanceLock::TryAcquire(const std::string& path) {
  Descriptor fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!fd.Valid()) throw IpcError("cannot open " + path + ": " + std::strerror(errno));
  int result;
  do {
    result = flock(fd.Get(), LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    if (errno == EWOULDBLOCK) return std::nullopt;
    throw IpcError("cannot lock " + path + ": " + std::strerror(errno));
  }
  return InstanceLock(std::move(fd));
}

}  // namespace stavik
