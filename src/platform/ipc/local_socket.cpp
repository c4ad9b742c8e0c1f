/*
 * Thin wrappers over Unix-domain stream sockets, a timerfd and poll, built around Descriptor,
 * which owns one file descriptor. ListenAt probes an existing socket file through TryConnect and
 * removes it only when nobody answers. AcceptSameUser drops peers of another user. Sockets and
 * timers are created non-blocking and close-on-exec, so SendSome and ReadAvailable answer -1 for
 * would-block and -2 for failure, and callers wait with WaitForIo or a timer.
 */
#include "platform/ipc/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ipc/command_line.h"
#include "platform/ipc/ipc_error.h"

namespace stavik {
namespace {

bool MakeAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // Paths must leave room for a terminating NUL in the zeroed sun_path, matching
  // MaxSocketPathLength.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

Descriptor NewSocket() {
  return Descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // Without the self check, Close would shut the descriptor before Release could hand it back.
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

int Descriptor::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void Descriptor::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

std::size_t MaxSocketPathLength() {
  return sizeof(sockaddr_un{}.sun_path) - 1;
}

Descriptor ListenAt(const std::string& path, int backlog) {
  sockaddr_un address;
  if (!MakeAddress(path, address)) {
    throw IpcError("the socket path " + path + " is longer than the system allows (" +
                   std::to_string(MaxSocketPathLength()) + " bytes)");
  }
  Descriptor fd = NewSocket();
  if (!fd.Valid()) throw IpcError(std::string("cannot create a socket: ") + std::strerror(errno));
  struct stat info {};
  // lstat does not follow links, so a symbolic link at the path is rejected as not a socket.
  if (lstat(path.c_str(), &info) == 0) {
    if (!S_ISSOCK(info.st_mode)) throw IpcError(path + " exists and is not a socket");
    // An answering or busy listener keeps the file; only an unanswered one is taken as stale.
    if (EndpointAlive(path)) throw IpcError(path + " is in use");
    unlink(path.c_str());  // left behind by a process that died
  }
  if (bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw IpcError("cannot listen at " + path + ": " + std::strerror(errno));
  }
  // Only we may connect; the folder is private too, this guards a mistaken umask.
  chmod(path.c_str(), 0600);
  // A long queue: many clients that connect at once wait their turn instead of being refused.
  if (listen(fd.Get(), backlog) != 0) {
    const int error = errno;
    // Removes the file that bind created, using the saved errno for the message.
    unlink(path.c_str());
    throw IpcError("cannot listen at " + path + ": " + std::strerror(error));
  }
  return fd;
}

bool EndpointAlive(const std::string& path) {
  Descriptor fd;
  return TryConnect(path, fd) != ConnectStatus::kNobody;
}

Descriptor AcceptSameUser(int listener) {
  Descriptor fd(accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
  if (!fd.Valid()) return fd;
  // A failed credential query gives -1, which never equals a user id, so it also rejects. Callers
  // cannot tell a rejected peer from a failed accept.
  if (PeerUserId(fd.Get()) != static_cast<long>(CurrentUserId())) return Descriptor();
  return fd;
}

Descriptor ConnectTo(const std::string& path) {
  Descriptor fd;
  TryConnect(path, fd);
  return fd;
}

ConnectStatus TryConnect(const std::string& path, Descriptor& fd) {
  // Closed first so that any failure leaves the caller an invalid descriptor.
  fd.Close();
  sockaddr_un address;
  if (!MakeAddress(path, address)) return ConnectStatus::kNobody;
  Descriptor socket = NewSocket();
  if (!socket.Valid()) return ConnectStatus::kBusy;  // out of descriptors for now
  // A local connect completes at once or fails; EAGAIN means the listener's queue is full.
  int result;
  do {
    result = connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    fd = std::move(socket);
    return ConnectStatus::kConnected;
  }
  // Other errors, such as a refused connection or a missing file, mean no listener.
  return errno == EAGAIN ? ConnectStatus::kBusy : ConnectStatus::kNobody;
}

Descriptor NewTimer() {
  return Descriptor(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC));
}

void ArmTimer(int timer, int after_ms) {
  itimerspec when{};
  if (after_ms >= 0) {
    // A zero it_value disarms a timerfd, so 0 ms is raised to 1; a negative delay leaves it zero
    // and disarms the timer.
    const int ms = after_ms < 1 ? 1 : after_ms;
    when.it_value.tv_sec = ms / 1000;
    when.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
  }
  timerfd_settime(timer, 0, &when, nullptr);
}

void ClearTimer(int timer) {
  std::uint64_t expirations = 0;
  // Reading resets the expiration count so poll stops reporting the timer; the timer is
  // non-blocking, so reading an unexpired one returns at once.
  [[maybe_unused]] const ssize_t n = read(timer, &expirations, sizeof expirations);
}

bool SendAll(int fd, std::span<const std::uint8_t> bytes, std::uint64_t deadline_ms) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of SIGPIPE.
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      const std::uint64_t now = MonotonicMilliseconds();
      if (now >= deadline_ms) return false;
      pollfd p{fd, POLLOUT, 0};
      // Waits only for the time left before the deadline, then retries the send.
      poll(&p, 1, static_cast<int>(deadline_ms - now));
      continue;
    }
    return false;
  }
  return true;
}

long SendSome(int fd, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return 0;
  ssize_t n;
  do {
    n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  if (n >= 0) return static_cast<long>(n);
  return (errno == EAGAIN || errno == EWOULDBLOCK) ? -1 : -2;
}

std::vector<int> WaitForIo(const std::vector<int>& read_fds, int write_fd, int timeout_ms) {
  std::vector<pollfd> polled;
  for (int fd : read_fds) polled.push_back({fd, POLLIN, 0});
  if (write_fd >= 0) polled.push_back({write_fd, POLLOUT, 0});
  std::vector<int> ready;
  int n;
  do {
    n = poll(polled.data(), polled.size(), timeout_ms < 0 ? -1 : timeout_ms);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return ready;
  for (const pollfd& p : polled)
    if (p.revents != 0) ready.push_back(p.fd);
  return ready;
}

long ReadAvailable(int fd, std::vector<std::uint8_t>& into, std::size_t max) {
  // A zero limit answers would-block, so 0 stays reserved for the peer closing.
  if (max == 0) return -1;
  const std::size_t old_size = into.size();
  // Grows the buffer for the receive and shrinks it back to the bytes actually read.
  into.resize(old_size + max);
  ssize_t n;
  do {
    n = recv(fd, into.data() + old_size, max, 0);
  } while (n < 0 && errno == EINTR);
  into.resize(old_size + (n > 0 ? static_cast<std::size_t>(n) : 0));
  if (n > 0) return static_cast<long>(n);
  if (n == 0) return 0;
  return (errno == EAGAIN || errno == EWOULDBLOCK) ? -1 : -2;
}

std::vector<int> WaitReadable(const std::vector<int>& fds, int timeout_ms) {
  return WaitForIo(fds, -1, timeout_ms);
}

long PeerUserId(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  // SO_PEERCRED gives the credentials the peer had when it connected.
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return -1;
  return static_cast<long>(credentials.uid);
}

void RemoveFile(const std::string& path) {
  unlink(path.c_str());
}

}  // namespace stavik
