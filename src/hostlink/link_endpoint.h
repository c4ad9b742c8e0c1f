#pragma once
// The transport of the host link: one listening socket per component, one connection per
// message. The receiver of a message answers with an acknowledgement frame once its handler has
// returned and every frame the handler sent meanwhile (its replies) has been acknowledged in
// turn; a reply that fails leaves the message unacknowledged, so its sender learns that it got
// no answer instead of taking silence for an empty one.
//
// Nothing here waits inside a wait. Handlers send their replies with Post, which returns at
// once; the frame travels while the loop goes on serving the window and other peers, and a
// peer that never answers costs only its own bound (kAckTimeoutMs), once. Only Send, for the
// requests of a client, waits for its acknowledgement; meanwhile it serves every endpoint of the
// process, so that the reply (and a receiver in the same process) gets through.
//
// Incoming data is untrusted: a connection from another user is closed unread, a frame the
// decoder refuses closes its connection, a peer that sends too little is dropped after
// kIdleTimeoutMs, and no buffer grows beyond one frame of at most kMaxFrameBody bytes.
// kMaxConnections connections are served at once; beyond that, the oldest one still sending
// its frame is dropped, and when every one holds a whole message, new ones wait in the
// listening queue until one is done.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "hostlink/frame.h"
#include "platform/ipc/local_socket.h"

namespace stavik {

class EventLoop;

class LinkEndpoint {
 public:
  // The longest wait for one frame's acknowledgement.
  static constexpr int kAckTimeoutMs = 5000;
  // How long a peer may take to send its frame.
  static constexpr int kIdleTimeoutMs = 5000;
  static constexpr std::size_t kMaxConnections = 256;
  // The bytes of incomplete frames held for all peers together; the connection that would
  // exceed it is dropped.
  static constexpr std::size_t kMaxBufferedInput = 16u << 20;
  // The bytes of posted frames still travelling; a Post beyond it fails at once.
  static constexpr std::size_t kMaxQueuedOutput = 16u << 20;
  // A handler that sends and waits, whose wait runs a handler that sends and waits ...:
  // deeper than this, Send fails instead of growing the stack. The program's own handlers
  // never wait; only a user's handler can.
  static constexpr int kMaxNesting = 8;

  enum class Failure {
    kNone,
    kNobody,     // no endpoint listens at the path
    kBusy,       // its queue stayed full for the whole wait
    kNoAnswer,   // it did not acknowledge in time, or closed without acknowledging
    kTooLarge,   // the frame, or the output queued, exceeds the bounds
    kTooNested,  // kMaxNesting waits were already open
  };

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
  // The descriptors to wait on: the listening socket (unless full), the connections, the
  // frames travelling and a timer that wakes the waiter when a bound runs out.
  std::vector<int> Descriptors() const;
  // Serves one descriptor that has input.
  void Serve(int fd);
  // Waits at most `timeout_ms` for input on the descriptors and serves it. Returns whether any
  // descriptor was ready.
  bool ServeFor(int timeout_ms);

  // Sends a message frame to the endpoint at `peer_path` and waits for its acknowledgement.
  // Returns false when nobody answers there, the peer closes without acknowledging, or the
  // wait ends after `timeout_ms`; LastFailure() then says which.
  bool Send(const std::string& peer_path, std::uint32_t code, std::vector<std::uint8_t> body,
            int timeout_ms = kAckTimeoutMs);
  Failure LastFailure() const { return last_failure_; }

  // Sends a message frame without waiting. From inside the receiver, the message being handled
  // is acknowledged only once this frame is; if this one fails, that one never is.
  void Post(const std::string& peer_path, std::uint32_t code, std::vector<std::uint8_t> body,
            int timeout_ms = kAckTimeoutMs);
  // Serves until every posted frame is acknowledged or has failed, at most `timeout_ms`; the
  // ones still travelling then count as failed.
  void Flush(int timeout_ms);

  std::size_t ConnectionCount() const { return connections_.size(); }
  std::size_t TravellingCount() const { return transfers_.size(); }

 private:
  struct Connection;
  struct Transfer;

  void Accept();
  void Read(Connection& connection);
  void Dispatch(std::uint64_t id, const Frame& frame);
  void Complete(std::uint64_t id);
  void Progress(Transfer& transfer);
  void Finish(std::uint64_t id, bool acknowledged);
  void Housekeep();
  void Drop(std::uint64_t id);
  Connection* FindConnection(std::uint64_t id);
  void WatchListener(bool on);
  int Watch(int fd);
  void Unwatch(int& watch);

  std::string path_;
  std::uint32_t handle_;
  Receiver receiver_;
  Descriptor listener_;
  Descriptor timer_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::uint64_t> dispatching_;  // the connections whose handlers run, innermost last
  EventLoop* loop_ = nullptr;
  int listener_watch_ = 0;
  int timer_watch_ = 0;
  bool listener_paused_ = false;
  std::uint64_t next_id_ = 1;
  std::size_t queued_output_ = 0;
  std::uint64_t timer_due_ = std::numeric_limits<std::uint64_t>::max();  // max: stopped
  int nesting_ = 0;
  Failure last_failure_ = Failure::kNone;
};

}  // namespace stavik
