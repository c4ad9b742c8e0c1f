#include "hostlink/link_endpoint.h"

#include <algorithm>
#include <exception>

#include "platform/ipc/command_line.h"
#include "platform/ui/event_loop.h"

namespace stavik {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kAckWriteTimeoutMs = 1000;

// Every endpoint of this process: a sender waiting for its acknowledgement serves them all,
// since the reply may be addressed to another component of the same program.
std::vector<LinkEndpoint*>& AllEndpoints() {
  static std::vector<LinkEndpoint*> endpoints;
  return endpoints;
}

}  // namespace

LinkEndpoint::LinkEndpoint(std::string path, std::uint32_t handle, Receiver receiver)
    : path_(std::move(path)), handle_(handle), receiver_(std::move(receiver)) {
  listener_ = ListenAt(path_);
  AllEndpoints().push_back(this);
}

LinkEndpoint::~LinkEndpoint() {
  std::erase(AllEndpoints(), this);
  AttachTo(nullptr);
  connections_.clear();
  listener_.Close();
  RemoveFile(path_);
}

void LinkEndpoint::AttachTo(EventLoop* loop) {
  if (loop_) {
    loop_->Unwatch(listener_watch_);
    for (auto& c : connections_) loop_->Unwatch(c->watch);
  }
  loop_ = loop;
  if (loop_) {
    const int fd = listener_.Get();
    listener_watch_ = loop_->WatchDescriptor(fd, [this, fd] { Serve(fd); });
    for (auto& c : connections_) Watch(*c);
  }
}

void LinkEndpoint::Watch(Connection& connection) {
  if (!loop_) return;
  const int fd = connection.fd.Get();
  connection.watch = loop_->WatchDescriptor(fd, [this, fd] { Serve(fd); });
}

std::vector<int> LinkEndpoint::Descriptors() const {
  std::vector<int> fds{listener_.Get()};
  for (const auto& c : connections_) fds.push_back(c->fd.Get());
  return fds;
}

bool LinkEndpoint::ServeFor(int timeout_ms) {
  const std::vector<int> ready = WaitReadable(Descriptors(), timeout_ms);
  for (int fd : ready) Serve(fd);
  return !ready.empty();
}

void LinkEndpoint::Serve(int fd) {
  DropIdle();
  if (fd == listener_.Get())
    Accept();
  else
    Read(fd);
}

void LinkEndpoint::Accept() {
  // Take what is queued, but not for ever: a flood must not starve the rest of the program.
  for (int i = 0; i < 16; ++i) {
    Descriptor fd = AcceptSameUser(listener_.Get());
    if (!fd.Valid()) {
      // Either nothing is queued or a stranger was turned away; look once more in the latter
      // case only when the listener still has input (cheap: no wait).
      if (WaitReadable({listener_.Get()}, 0).empty()) return;
      continue;
    }
    Add(std::move(fd));
  }
}

void LinkEndpoint::Add(Descriptor fd) {
  if (connections_.size() >= kMaxConnections) Drop(connections_.front()->fd.Get());
  auto connection = std::make_unique<Connection>();
  connection->fd = std::move(fd);
  connection->opened_ms = MonotonicMilliseconds();
  Watch(*connection);
  connections_.push_back(std::move(connection));
}

std::unique_ptr<LinkEndpoint::Connection> LinkEndpoint::Take(int fd) {
  auto it = std::find_if(connections_.begin(), connections_.end(),
                         [fd](const auto& c) { return c->fd.Get() == fd; });
  if (it == connections_.end()) return nullptr;
  std::unique_ptr<Connection> connection = std::move(*it);
  connections_.erase(it);
  if (loop_) loop_->Unwatch(connection->watch);
  return connection;
}

void LinkEndpoint::Drop(int fd) {
  Take(fd);  // closes it
}

void LinkEndpoint::DropIdle() {
  const std::uint64_t now = MonotonicMilliseconds();
  std::vector<int> idle;
  for (const auto& c : connections_)
    if (now - c->opened_ms > static_cast<std::uint64_t>(kIdleTimeoutMs))
      idle.push_back(c->fd.Get());
  for (int fd : idle) Drop(fd);
}

void LinkEndpoint::Read(int fd) {
  auto it = std::find_if(connections_.begin(), connections_.end(),
                         [fd](const auto& c) { return c->fd.Get() == fd; });
  if (it == connections_.end()) return;
  Connection& connection = **it;
  const long n = ReadAvailable(fd, connection.input, kReadChunk);
  if (n == -1) return;
  DecodeResult decoded = DecodeFrame(connection.input);
  if (decoded.status == DecodeStatus::kIncomplete && n > 0) return;
  // Closed halfway, refused by the decoder, or not a message: forget the connection.
  if (decoded.status != DecodeStatus::kComplete || decoded.frame.kind != FrameKind::kMessage) {
    Drop(fd);
    return;
  }
  std::unique_ptr<Connection> done = Take(fd);
  std::exception_ptr failure;
  ++nesting_;
  try {
    receiver_(decoded.frame);
  } catch (...) {
    failure = std::current_exception();
  }
  --nesting_;
  Frame ack;
  ack.kind = FrameKind::kAcknowledgement;
  ack.code = decoded.frame.code;
  ack.sender = handle_;
  SendAll(done->fd.Get(), EncodeFrame(ack), MonotonicMilliseconds() + kAckWriteTimeoutMs);
  done.reset();
  if (failure) std::rethrow_exception(failure);
}

bool LinkEndpoint::Send(const std::string& peer_path, std::uint32_t code,
                        std::vector<std::uint8_t> body, int timeout_ms) {
  if (nesting_ >= kMaxNesting || body.size() > kMaxFrameBody) return false;
  Descriptor peer = ConnectTo(peer_path);
  if (!peer.Valid()) return false;
  Frame frame;
  frame.kind = FrameKind::kMessage;
  frame.code = code;
  frame.sender = handle_;
  frame.body = std::move(body);
  const std::vector<std::uint8_t> bytes = EncodeFrame(frame);
  const std::uint64_t deadline = MonotonicMilliseconds() + static_cast<std::uint64_t>(timeout_ms);

  ++nesting_;
  struct Unnest {
    int& n;
    ~Unnest() { --n; }
  } unnest{nesting_};

  // A local socket takes a small frame at once; wait for room only when it does not.
  const long first = SendSome(peer.Get(), bytes);
  if (first == -2) return false;
  std::size_t written = first > 0 ? static_cast<std::size_t>(first) : 0;
  std::vector<std::uint8_t> answer;
  while (true) {
    const std::uint64_t now = MonotonicMilliseconds();
    if (now >= deadline) return false;
    const bool writing = written < bytes.size();
    std::vector<int> watched;
    for (LinkEndpoint* e : AllEndpoints())
      for (int fd : e->Descriptors()) watched.push_back(fd);
    if (!writing) watched.push_back(peer.Get());
    const std::vector<int> ready =
        WaitForIo(watched, writing ? peer.Get() : -1, static_cast<int>(deadline - now));
    for (int fd : ready) {
      if (fd != peer.Get()) {
        // A reply, or another peer's message, arriving meanwhile.
        for (LinkEndpoint* e : AllEndpoints()) {
          const std::vector<int> own = e->Descriptors();
          if (std::find(own.begin(), own.end(), fd) != own.end()) {
            e->Serve(fd);
            break;
          }
        }
        continue;
      }
      if (writing) {
        const long n = SendSome(peer.Get(), std::span(bytes).subspan(written));
        if (n == -2) return false;
        if (n > 0) written += static_cast<std::size_t>(n);
        continue;
      }
      const long n = ReadAvailable(peer.Get(), answer, kFrameHeaderSize);
      if (n == 0 || n == -2) return false;
      const DecodeResult decoded = DecodeFrame(answer);
      if (decoded.status == DecodeStatus::kInvalid) return false;
      if (decoded.status == DecodeStatus::kComplete)
        return decoded.frame.kind == FrameKind::kAcknowledgement;
    }
  }
}

}  // namespace stavik
