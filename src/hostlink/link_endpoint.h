#pragma once
// The transport of the host link: one listening socket per component, one connection per
// message. The sender connects to the receiver's socket, writes one frame and waits until the
// receiver's handler has returned and answered with an acknowledgement frame. While it waits it
// serves the frames that arrive at its own socket (the replies a handler sends back), and
// nothing else: the rest of the program waits. The wait is bounded, so a receiver that never
// answers costs the sender kAckTimeoutMs, not its life.
//
// Incoming data is untrusted: a connection from another user is closed unread, a frame the
// decoder refuses closes its connection, a peer that sends too little is dropped after
// kIdleTimeoutMs or when kMaxConnections newer ones arrive, and no buffer grows beyond one
// frame of at most kMaxFrameBody bytes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hostlink/frame.h"
#include "platform/ipc/local_socket.h"

namespace stavik {

class EventLoop;

class LinkEndpoint {
 public:
  static constexpr int kAckTimeoutMs = 5000;
  static constexpr int kIdleTimeoutMs = 5000;
  static constexpr std::size_t kMaxConnections = 16;
  // Handlers that send messages whose handlers send messages ...: deeper than this, sending
  // fails instead of growing the stack.
  static constexpr int kMaxNesting = 8;

  // Called with every message frame received; the acknowledgement follows its return (also
  // when it throws; the exception then propagates to whoever served the socket).
  using Receiver = std::function<void(const Frame&)>;

  // Listens at `path`; throws IpcError when that fails. `handle` is the sender field of every
  // frame sent.
  LinkEndpoint(std::string path, std::uint32_t handle, Receiver receiver);
  ~LinkEndpoint();
  LinkEndpoint(const LinkEndpoint&) = delete;
  LinkEndpoint& operator=(const LinkEndpoint&) = delete;

  std::uint32_t Handle() const { return handle_; }
  const std::string& Path() const { return path_; }

  // Lets `loop` serve the sockets from now on (nullptr: stop).
  void AttachTo(EventLoop* loop);
  // The listening socket and the open connections.
  std::vector<int> Descriptors() const;
  // Serves one descriptor that has input.
  void Serve(int fd);
  // Waits at most `timeout_ms` for input on the descriptors and serves it. Returns whether any
  // descriptor was ready.
  bool ServeFor(int timeout_ms);

  // Sends a message frame to the endpoint at `peer_path` and waits for its acknowledgement.
  // Returns false when nobody answers there, the peer closes without acknowledging, or the
  // wait ends after `timeout_ms`.
  bool Send(const std::string& peer_path, std::uint32_t code, std::vector<std::uint8_t> body,
            int timeout_ms = kAckTimeoutMs);

  std::size_t ConnectionCount() const { return connections_.size(); }

 private:
  struct Connection {
    Descriptor fd;
    std::vector<std::uint8_t> input;
    std::uint64_t opened_ms = 0;
    int watch = 0;
  };

  void Accept();
  void Read(int fd);
  void Add(Descriptor fd);
  std::unique_ptr<Connection> Take(int fd);
  void Drop(int fd);
  void DropIdle();
  void Watch(Connection& connection);

  std::string path_;
  std::uint32_t handle_;
  Receiver receiver_;
  Descriptor listener_;
  std::vector<std::unique_ptr<Connection>> connections_;
  EventLoop* loop_ = nullptr;
  int listener_watch_ = 0;
  int nesting_ = 0;
};

}  // namespace stavik
