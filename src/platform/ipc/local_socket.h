#pragma once
// Unix-domain stream sockets between processes of the same user. Every descriptor is
// non-blocking and closed on exec (started programs inherit none). Listening sockets accept
// only peers whose kernel-reported credentials carry our own user id; any other connection is
// closed unread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace stavik {

// An owned file descriptor.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  int Release();
  void Close();

 private:
  int fd_ = -1;
};

// The longest socket path the system accepts.
std::size_t MaxSocketPathLength();

// Listens at `path`. A socket file left by a process that died is replaced; a path where a
// live endpoint answers is not. Throws IpcError otherwise.
// `backlog` connections may wait to be accepted; beyond that, connecting fails as busy.
Descriptor ListenAt(const std::string& path, int backlog = 1024);

// Whether an endpoint at `path` accepts connections (a busy one does, later).
bool EndpointAlive(const std::string& path);

// Accepts one pending connection. Returns an invalid descriptor when none is pending or when
// the peer belongs to another user (that connection is closed without reading).
Descriptor AcceptSameUser(int listener);

// Connects to the endpoint at `path`; invalid when nobody listens there or it is busy.
Descriptor ConnectTo(const std::string& path);

enum class ConnectStatus {
  kConnected,
  kNobody,  // no socket there, or nobody listens at it
  kBusy,    // it listens, but its queue of connections not yet taken is full: try again
};
// Connects to the endpoint at `path`; `fd` is valid only when connected.
ConnectStatus TryConnect(const std::string& path, Descriptor& fd);

// A timer that makes its descriptor readable when it expires (for waits on descriptors only).
Descriptor NewTimer();
// Expires after `after_ms` (at least 1); negative: stopped.
void ArmTimer(int timer, int after_ms);
// Takes the expiry, so the descriptor is no longer readable.
void ClearTimer(int timer);

// Writes all of `bytes`, waiting for room until `deadline_ms` (MonotonicMilliseconds).
// Returns false on a closed peer, an error or the deadline.
bool SendAll(int fd, std::span<const std::uint8_t> bytes, std::uint64_t deadline_ms);

// Writes as much of `bytes` as fits now. Returns the number written, -1 when nothing fits
// yet, -2 on a closed peer or an error.
long SendSome(int fd, std::span<const std::uint8_t> bytes);

// Waits until one of `read_fds` has input (or hang-up), or `write_fd` (when not negative) has
// room, at most `timeout_ms` (negative: no limit). Returns the ready descriptors.
std::vector<int> WaitForIo(const std::vector<int>& read_fds, int write_fd, int timeout_ms);

// Reads what is there, at most `max` bytes, appending to `into`. Returns the number of bytes
// read, 0 when the peer closed its end, -1 when nothing is there yet, -2 on an error.
long ReadAvailable(int fd, std::vector<std::uint8_t>& into, std::size_t max);

// Waits until one of `fds` has input (or hang-up), at most `timeout_ms` (negative: no limit).
// Returns the ready ones.
std::vector<int> WaitReadable(const std::vector<int>& fds, int timeout_ms);

// The user id of the process at the other end of a connected socket; -1 when unknown.
long PeerUserId(int fd);

// Removes a file; errors are ignored.
void RemoveFile(const std::string& path);

}  // namespace stavik
