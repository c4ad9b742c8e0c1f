#include "hostlink/link_endpoint.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/ipc/command_line.h"
#include "platform/ui/event_loop.h"

namespace stavik {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
// How often a frame that did not fit at once, or a peer whose queue was full, is tried again.
constexpr int kRetryMs = 5;
// Connections taken from the listening queue in one go: a flood must not starve the rest.
constexpr int kAcceptBatch = 16;

// Every endpoint of this process: a sender waiting for its acknowledgement serves them all,
// since the reply may be addressed to another component of the same program.
std::vector<LinkEndpoint*>& AllEndpoints() {
  static std::vector<LinkEndpoint*> endpoints;
  return endpoints;
}

// Serves whichever endpoint of the process owns `fd`.
void ServeOwner(int fd) {
  for (LinkEndpoint* e : AllEndpoints()) {
    const std::vector<int> own = e->Descriptors();
    if (std::find(own.begin(), own.end(), fd) != own.end()) {
      e->Serve(fd);
      return;
    }
  }
}

enum class Answer { kIncomplete, kAcknowledged, kOther };

// What the receiver answered so far. An acknowledgement is a bare header: a frame with a body,
// or anything the decoder refuses, is not one.
Answer ReadAcknowledgement(const std::vector<std::uint8_t>& answer) {
  const DecodeResult decoded = DecodeFrame(answer);
  if (decoded.status == DecodeStatus::kComplete) {
    return decoded.frame.kind == FrameKind::kAcknowledgement ? Answer::kAcknowledged
                                                             : Answer::kOther;
  }
  if (decoded.status == DecodeStatus::kInvalid || answer.size() >= kFrameHeaderSize) {
    return Answer::kOther;
  }
  return Answer::kIncomplete;
}

std::vector<int> AllDescriptors() {
  std::vector<int> fds;
  for (LinkEndpoint* e : AllEndpoints())
    for (int fd : e->Descriptors()) fds.push_back(fd);
  return fds;
}

}  // namespace

struct LinkEndpoint::Connection {
  std::uint64_t id = 0;
  Descriptor fd;
  std::vector<std::uint8_t> input;
  std::uint64_t opened_ms = 0;
  int watch = 0;
  bool handled = false;       // its message went to the receiver
  int outstanding = 0;        // frames the handler posted that are still travelling
  bool reply_failed = false;  // one of them failed: no acknowledgement
  std::uint32_t code = 0;
};

struct LinkEndpoint::Transfer {
  std::uint64_t id = 0;
  std::string peer_path;
  Descriptor fd;  // invalid while the peer's queue is full
  std::vector<std::uint8_t> bytes;
  std::size_t written = 0;
  std::vector<std::uint8_t> answer;
  std::uint64_t deadline_ms = 0;
  std::uint64_t for_connection = 0;  // whose acknowledgement waits for this one; 0: none
  int watch = 0;
};

LinkEndpoint::LinkEndpoint(std::string path, std::uint32_t handle, Receiver receiver)
    : path_(std::move(path)), handle_(handle), receiver_(std::move(receiver)) {
  listener_ = ListenAt(path_);
  timer_ = NewTimer();
  AllEndpoints().push_back(this);
}

LinkEndpoint::~LinkEndpoint() {
  std::erase(AllEndpoints(), this);
  AttachTo(nullptr);
  connections_.clear();
  transfers_.clear();
  listener_.Close();
  RemoveFile(path_);
}

int LinkEndpoint::Watch(int fd) {
  if (!loop_ || fd < 0) return 0;
  return loop_->WatchDescriptor(fd, [this, fd] { Serve(fd); });
}

void LinkEndpoint::Unwatch(int& watch) {
  if (loop_ && watch != 0) loop_->Unwatch(watch);
  watch = 0;
}

void LinkEndpoint::AttachTo(EventLoop* loop) {
  Unwatch(listener_watch_);
  Unwatch(timer_watch_);
  for (auto& c : connections_) Unwatch(c->watch);
  for (auto& t : transfers_) Unwatch(t->watch);
  loop_ = loop;
  if (!loop_) return;
  if (!listener_paused_) listener_watch_ = Watch(listener_.Get());
  timer_watch_ = Watch(timer_.Get());
  for (auto& c : connections_)
    if (!c->handled) c->watch = Watch(c->fd.Get());
  for (auto& t : transfers_) t->watch = Watch(t->fd.Get());
}

void LinkEndpoint::WatchListener(bool on) {
  if (listener_paused_ == !on) return;
  listener_paused_ = !on;
  if (on)
    listener_watch_ = Watch(listener_.Get());
  else
    Unwatch(listener_watch_);
}

std::vector<int> LinkEndpoint::Descriptors() const {
  std::vector<int> fds{timer_.Get()};
  if (!listener_paused_) fds.push_back(listener_.Get());
  for (const auto& c : connections_)
    if (!c->handled) fds.push_back(c->fd.Get());
  for (const auto& t : transfers_)
    if (t->fd.Valid()) fds.push_back(t->fd.Get());
  return fds;
}

bool LinkEndpoint::ServeFor(int timeout_ms) {
  const std::vector<int> ready = WaitReadable(Descriptors(), timeout_ms);
  for (int fd : ready) Serve(fd);
  if (ready.empty()) Housekeep();
  return !ready.empty();
}

LinkEndpoint::Connection* LinkEndpoint::FindConnection(std::uint64_t id) {
  for (auto& c : connections_)
    if (c->id == id) return c.get();
  return nullptr;
}

void LinkEndpoint::Serve(int fd) {
  if (fd == timer_.Get()) {
    ClearTimer(fd);
    timer_due_ = 0;  // expired: whatever is due next must be set
  } else if (fd == listener_.Get()) {
    Accept();
  } else {
    auto c = std::find_if(connections_.begin(), connections_.end(),
                          [fd](const auto& x) { return x->fd.Get() == fd && !x->handled; });
    if (c != connections_.end()) {
      Read(**c);
    } else {
      auto t = std::find_if(transfers_.begin(), transfers_.end(),
                            [fd](const auto& x) { return x->fd.Get() == fd; });
      if (t != transfers_.end()) Progress(**t);
    }
  }
  Housekeep();
}

void LinkEndpoint::Accept() {
  for (int i = 0; i < kAcceptBatch; ++i) {
    if (connections_.size() >= kMaxConnections) {
      // Room is made only at the cost of a peer that has not even sent its frame yet; when
      // every connection holds a whole message, the newcomers wait in the queue.
      auto oldest = std::find_if(connections_.begin(), connections_.end(),
                                 [](const auto& c) { return !c->handled; });
      if (oldest == connections_.end()) {
        WatchListener(false);
        return;
      }
      Drop((*oldest)->id);
    }
    Descriptor fd = AcceptSameUser(listener_.Get());
    if (!fd.Valid()) {
      // Either nothing is queued or a stranger was turned away; look once more in the latter
      // case only when the listener still has input (cheap: no wait).
      if (WaitReadable({listener_.Get()}, 0).empty()) return;
      continue;
    }
    auto connection = std::make_unique<Connection>();
    connection->id = next_id_++;
    connection->fd = std::move(fd);
    connection->opened_ms = MonotonicMilliseconds();
    connection->watch = Watch(connection->fd.Get());
    Connection& added = *connection;
    connections_.push_back(std::move(connection));
    // A client writes its frame right after connecting: read it now, so that a flood arriving
    // in the same batch cannot push a whole request out.
    Read(added);
  }
}

void LinkEndpoint::Drop(std::uint64_t id) {
  auto it = std::find_if(connections_.begin(), connections_.end(),
                         [id](const auto& c) { return c->id == id; });
  if (it == connections_.end()) return;
  std::unique_ptr<Connection> gone = std::move(*it);
  connections_.erase(it);
  Unwatch(gone->watch);
  // Frames its handler posted still travel; they no longer hold anybody's acknowledgement.
  for (auto& t : transfers_)
    if (t->for_connection == id) t->for_connection = 0;
}

void LinkEndpoint::Read(Connection& connection) {
  const long n = ReadAvailable(connection.fd.Get(), connection.input, kReadChunk);
  if (n == -1) return;
  const std::uint64_t id = connection.id;
  std::size_t buffered = 0;
  for (const auto& c : connections_) buffered += c->input.size();
  if (buffered > kMaxBufferedInput) return Drop(id);
  DecodeResult decoded = DecodeFrame(connection.input);
  if (decoded.status == DecodeStatus::kIncomplete && n > 0) return;
  // Closed halfway, refused by the decoder, or not a message: forget the connection.
  if (decoded.status != DecodeStatus::kComplete || decoded.frame.kind != FrameKind::kMessage) {
    return Drop(id);
  }
  // Nothing more is read from it: its peer waits for the acknowledgement.
  connection.handled = true;
  connection.code = decoded.frame.code;
  std::vector<std::uint8_t>().swap(connection.input);
  Unwatch(connection.watch);
  Dispatch(id, decoded.frame);
}

void LinkEndpoint::Dispatch(std::uint64_t id, const Frame& frame) {
  std::exception_ptr failure;
  dispatching_.push_back(id);
  ++nesting_;
  try {
    receiver_(frame);
  } catch (...) {
    failure = std::current_exception();
  }
  --nesting_;
  dispatching_.pop_back();
  if (Connection* c = FindConnection(id); c && c->outstanding == 0) Complete(id);
  if (failure) std::rethrow_exception(failure);
}

void LinkEndpoint::Complete(std::uint64_t id) {
  Connection* c = FindConnection(id);
  if (!c) return;
  if (!c->reply_failed) {
    Frame ack;
    ack.kind = FrameKind::kAcknowledgement;
    ack.code = c->code;
    ack.sender = handle_;
    // Twenty bytes into a socket its peer has not written to since: they fit, or the peer is
    // broken and goes without.
    SendSome(c->fd.Get(), EncodeFrame(ack));
  }
  Drop(id);
}

void LinkEndpoint::Post(const std::string& peer_path, std::uint32_t code,
                        std::vector<std::uint8_t> body, int timeout_ms) {
  Connection* waiting = dispatching_.empty() ? nullptr : FindConnection(dispatching_.back());
  if (body.size() > kMaxFrameBody || queued_output_ + body.size() > kMaxQueuedOutput) {
    if (waiting) waiting->reply_failed = true;
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = next_id_++;
  transfer->peer_path = peer_path;
  Frame frame;
  frame.kind = FrameKind::kMessage;
  frame.code = code;
  frame.sender = handle_;
  frame.body = std::move(body);
  transfer->bytes = EncodeFrame(frame);
  transfer->deadline_ms = MonotonicMilliseconds() + static_cast<std::uint64_t>(timeout_ms);
  if (TryConnect(peer_path, transfer->fd) == ConnectStatus::kNobody) {
    if (waiting) waiting->reply_failed = true;
    return;
  }
  if (waiting) {
    transfer->for_connection = waiting->id;
    ++waiting->outstanding;
  }
  queued_output_ += transfer->bytes.size();
  Transfer& added = *transfer;
  transfers_.push_back(std::move(transfer));
  if (added.fd.Valid()) {
    added.watch = Watch(added.fd.Get());
    Progress(added);
  }
  Housekeep();
}

void LinkEndpoint::Progress(Transfer& transfer) {
  const std::uint64_t id = transfer.id;
  if (!transfer.fd.Valid()) {
    // The peer's queue was full: try again.
    const ConnectStatus status = TryConnect(transfer.peer_path, transfer.fd);
    if (status == ConnectStatus::kNobody) return Finish(id, false);
    if (status == ConnectStatus::kBusy) return;
    transfer.watch = Watch(transfer.fd.Get());
  }
  if (transfer.written < transfer.bytes.size()) {
    const long n = SendSome(transfer.fd.Get(), std::span(transfer.bytes).subspan(transfer.written));
    if (n == -2) return Finish(id, false);
    if (n > 0) transfer.written += static_cast<std::size_t>(n);
    return;
  }
  const long n = ReadAvailable(transfer.fd.Get(), transfer.answer, kFrameHeaderSize);
  if (n == -1) return;
  if (n == 0 || n == -2) return Finish(id, false);
  switch (ReadAcknowledgement(transfer.answer)) {
    case Answer::kIncomplete:
      return;
    case Answer::kAcknowledged:
      return Finish(id, true);
    case Answer::kOther:
      return Finish(id, false);
  }
}

void LinkEndpoint::Finish(std::uint64_t id, bool acknowledged) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(),
                         [id](const auto& t) { return t->id == id; });
  if (it == transfers_.end()) return;
  std::unique_ptr<Transfer> done = std::move(*it);
  transfers_.erase(it);
  Unwatch(done->watch);
  queued_output_ -= done->bytes.size();
  Connection* waiting = FindConnection(done->for_connection);
  if (!waiting) return;
  if (!acknowledged) waiting->reply_failed = true;
  // Its handler may still run (it posts more), then Dispatch completes it.
  const bool running =
      std::find(dispatching_.begin(), dispatching_.end(), waiting->id) != dispatching_.end();
  if (--waiting->outstanding == 0 && !running) Complete(waiting->id);
}

void LinkEndpoint::Housekeep() {
  const std::uint64_t now = MonotonicMilliseconds();
  std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
  // Peers too slow to send their frame.
  std::vector<std::uint64_t> idle;
  for (const auto& c : connections_) {
    if (c->handled) continue;
    const std::uint64_t due = c->opened_ms + static_cast<std::uint64_t>(kIdleTimeoutMs);
    if (now >= due)
      idle.push_back(c->id);
    else
      next = std::min(next, due);
  }
  for (std::uint64_t id : idle) Drop(id);
  // Frames whose bound ran out, and frames that wait for room or for a connection.
  std::vector<std::uint64_t> expired, retry;
  for (const auto& t : transfers_) {
    if (now >= t->deadline_ms) {
      expired.push_back(t->id);
      continue;
    }
    next = std::min(next, t->deadline_ms);
    if (!t->fd.Valid() || t->written < t->bytes.size()) retry.push_back(t->id);
  }
  for (std::uint64_t id : expired) Finish(id, false);
  for (std::uint64_t id : retry) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [id](const auto& t) { return t->id == id; });
    if (it != transfers_.end()) Progress(**it);
  }
  bool waiting_for_room = false;
  for (const auto& t : transfers_)
    waiting_for_room = waiting_for_room || !t->fd.Valid() || t->written < t->bytes.size();
  if (waiting_for_room) next = std::min(next, now + kRetryMs);
  if (listener_paused_ && connections_.size() < kMaxConnections) WatchListener(true);
  // Set again only when it changes: most turns change nothing, and a request is a few turns.
  if (next == timer_due_) return;
  timer_due_ = next;
  const std::uint64_t after = MonotonicMilliseconds();
  ArmTimer(timer_.Get(), next == std::numeric_limits<std::uint64_t>::max()
                             ? -1
                             : static_cast<int>(next > after ? next - after : 1));
}

void LinkEndpoint::Flush(int timeout_ms) {
  const std::uint64_t deadline = MonotonicMilliseconds() + static_cast<std::uint64_t>(timeout_ms);
  while (!transfers_.empty()) {
    const std::uint64_t now = MonotonicMilliseconds();
    if (now >= deadline) break;
    for (int fd : WaitReadable(AllDescriptors(), static_cast<int>(deadline - now))) ServeOwner(fd);
  }
  std::vector<std::uint64_t> left;
  for (const auto& t : transfers_) left.push_back(t->id);
  for (std::uint64_t id : left) Finish(id, false);
  Housekeep();
}

bool LinkEndpoint::Send(const std::string& peer_path, std::uint32_t code,
                        std::vector<std::uint8_t> body, int timeout_ms) {
  last_failure_ = Failure::kNone;
  const auto fail = [this](Failure why) {
    last_failure_ = why;
    return false;
  };
  if (nesting_ >= kMaxNesting) return fail(Failure::kTooNested);
  if (body.size() > kMaxFrameBody) return fail(Failure::kTooLarge);
  const std::uint64_t deadline =
      MonotonicMilliseconds() + static_cast<std::uint64_t>(std::max(timeout_ms, 0));

  ++nesting_;
  struct Unnest {
    int& n;
    ~Unnest() { --n; }
  } unnest{nesting_};

  // A full queue at the peer: it is busy, not gone. Try again until the bound, serving
  // meanwhile.
  Descriptor peer;
  while (true) {
    const ConnectStatus status = TryConnect(peer_path, peer);
    if (status == ConnectStatus::kConnected) break;
    if (status == ConnectStatus::kNobody) return fail(Failure::kNobody);
    const std::uint64_t now = MonotonicMilliseconds();
    if (now >= deadline) return fail(Failure::kBusy);
    const int pause = static_cast<int>(std::min<std::uint64_t>(deadline - now, kRetryMs));
    for (int fd : WaitReadable(AllDescriptors(), pause)) ServeOwner(fd);
  }

  Frame frame;
  frame.kind = FrameKind::kMessage;
  frame.code = code;
  frame.sender = handle_;
  frame.body = std::move(body);
  const std::vector<std::uint8_t> bytes = EncodeFrame(frame);
  std::size_t written = 0;
  std::vector<std::uint8_t> answer;
  while (true) {
    if (written < bytes.size()) {
      const long n = SendSome(peer.Get(), std::span(bytes).subspan(written));
      if (n == -2) return fail(Failure::kNoAnswer);
      if (n > 0) written += static_cast<std::size_t>(n);
    }
    const std::uint64_t now = MonotonicMilliseconds();
    if (now >= deadline) return fail(Failure::kNoAnswer);
    const bool writing = written < bytes.size();
    std::vector<int> watched = AllDescriptors();
    if (!writing) watched.push_back(peer.Get());
    const std::vector<int> ready =
        WaitForIo(watched, writing ? peer.Get() : -1, static_cast<int>(deadline - now));
    for (int fd : ready) {
      if (fd != peer.Get()) {
        // A reply, another peer's message, or a frame of our own travelling.
        ServeOwner(fd);
        continue;
      }
      if (writing) continue;  // written at the top of the loop
      const long n = ReadAvailable(peer.Get(), answer, kFrameHeaderSize);
      if (n == 0 || n == -2) return fail(Failure::kNoAnswer);
      const Answer got = ReadAcknowledgement(answer);
      if (got == Answer::kOther) return fail(Failure::kNoAnswer);
      if (got == Answer::kAcknowledged) {
        last_failure_ = Failure::kNone;  // a wait inside this one may have failed
        return true;
      }
    }
  }
}

}  // namespace stavik
