/*
 * Implements the shared host-link component. The constructor finds the runtime folder and the
 * server's handle and records the command-line parameters; derived constructors then open a socket
 * endpoint under a random handle, and Loaded runs the single-instance check. SendRequest stamps
 * each outgoing request with a strictly increasing time stamp and takes its reply out of pending_,
 * where HandleMessage parks every incoming reply. Incoming frames go from the endpoint callback
 * through Receive to HandleMessage, which handles quit, reply and parameter messages itself and
 * passes the rest to OnGotAMessage. An allowed quit deletes the component later through the
 * application queue, guarded by the shared alive_ flag that the destructor clears.
 */
#include "hostlink/custom_demon.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>

#include "hostlink/duxlo_error.h"
#include "hostlink/link_endpoint.h"
#include "hostlink/link_names.h"
#include "hostlink/message_codes.h"
#include "hostlink/peer_text.h"
#include "platform/base/program_path.h"
#include "platform/ipc/command_line.h"
#include "platform/ipc/instance_lock.h"
#include "platform/ipc/ipc_error.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ui/application.h"

namespace stavik {
namespace {

// A function-local static gives one switch for the whole process, shared by every instance and
// starting on.
bool& InstanceCheckSwitch() {
  static bool on = true;
  return on;
}

// Prefers the running application's title; otherwise it uses the executable's file name up to its
// first dot, so "/opt/x/viewer.bin" gives "viewer". Without a slash, npos + 1 wraps to 0 and the
// whole path is used.
std::string ApplicationTitle() {
  if (Application* app = Application::Current(); app && !app->Title().empty()) return app->Title();
  const std::string path = ProgramPath();
  std::string name = path.substr(path.find_last_of('/') + 1);
  return name.substr(0, name.find('.'));
}

// Each parameter ends with CRLF, so ["a","b"] becomes "a\r\nb\r\n". ParamsFromText reads this back
// as ["a","b"], because no line follows the final newline.
std::string ParamsText(const std::vector<std::string>& params) {
  std::string text;
  for (const std::string& p : params) text += p + "\r\n";
  return text;
}

// Splits on LF and strips one trailing CR per line, so CRLF and bare LF both work. Empty lines in
// the middle stay as empty parameters: "a\r\n\r\nb" gives ["a","","b"]. Empty text gives an empty
// vector.
std::vector<std::string> ParamsFromText(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

void TkdbCustomDemon::SetInstanceCheckEnabled(bool on) {
  InstanceCheckSwitch() = on;
}

bool TkdbCustomDemon::InstanceCheckEnabled() {
  return InstanceCheckSwitch();
}

TkdbCustomDemon::TkdbCustomDemon(Component* owner)
    : Component(owner), translator_(std::make_unique<TBabelfish2000>(ApplicationTitle())) {
  // A refused runtime folder is recorded in link_failure_ instead of thrown, so the component
  // still constructs with the link off; later steps test link_failure_ before they use folder_.
  try {
    folder_ = RuntimeFolder();
  } catch (const IpcError& e) {
    link_failure_ = e.what();
  }
  const std::vector<std::string> arguments = CommandLine();
  if (link_failure_.empty()) server_.SetWindow(LookUpServer(folder_, arguments));
  // params_[0] is the program path, so parameter i sits at index i. The server-handle argument,
  // matched by its prefix, is left out of the list.
  params_.push_back(ProgramPath());
  const std::string key = kServerHandleParameter;
  for (std::size_t i = 1; i < arguments.size(); ++i)
    if (arguments[i].compare(0, key.size(), key) != 0) params_.push_back(arguments[i]);
  own_.SetExeName(ProgramPath());
  own_.SetTitle(ApplicationTitle());
}

// alive_ is cleared first, so a deletion EndByQuit has already posted does nothing after this
// object is gone. The endpoint, whose callback captures this, is closed before the lock and the
// translator go.
TkdbCustomDemon::~TkdbCustomDemon() {
  *alive_ = false;
  pending_.clear();
  CloseEndpoint();
  lock_.reset();
  translator_.reset();
  if (Application* app = Application::Current()) app->Terminate();
}

void TkdbCustomDemon::OpenEndpointNamed(
    const std::function<std::string(std::uint32_t)>& socket_name) {
  if (!link_failure_.empty()) return;  // the link is off
  // Up to eight handles are tried, and a LinkEndpoint construction that throws IpcError just draws
  // again. 0 is never drawn; it is the value Handle() returns while no endpoint is open.
  std::random_device random;
  std::uniform_int_distribution<std::uint32_t> any(1, 0xFFFFFFFFu);
  // A handle already taken on the desktop is simply drawn again.
  for (int attempt = 0; attempt < 8 && !endpoint_; ++attempt) {
    const std::uint32_t handle = any(random);
    try {
      endpoint_ = std::make_unique<LinkEndpoint>(
          folder_ + "/" + socket_name(handle), handle,
          [this](const Frame& frame) { Receive(frame.code, frame.sender, frame.body); });
    } catch (const IpcError&) {
    }
  }
  if (!endpoint_) throw EDuxlo("Could not create window handle");
  // The handle goes into own_, so the own entity sent to others, for example at registration,
  // names this endpoint.
  own_.SetWindow(endpoint_->Handle());
  if (Application* app = Application::Current()) endpoint_->AttachTo(&app->Loop());
}

void TkdbCustomDemon::CloseEndpoint() {
  endpoint_.reset();
}

std::uint32_t TkdbCustomDemon::Handle() const {
  return endpoint_ ? endpoint_->Handle() : 0;
}

std::string TkdbCustomDemon::PeerPath(std::uint32_t window) const {
  return EndpointPath(folder_, window);
}

// Valid range is 0..ParamCount() inclusive. Index 0 always returns the current ProgramPath, not
// params_[0], which a parameters message may have replaced with the other instance's first line.
std::string TkdbCustomDemon::ParamStr(int i) const {
  if (i < 0 || i > ParamCount()) {
    throw EDuxlo("Illegal \"ParamStr\" parameter: " + std::to_string(i));
  }
  return i == 0 ? ProgramPath() : params_[static_cast<std::size_t>(i)];
}

bool TkdbCustomDemon::Serve(int timeout_ms) {
  return endpoint_ && endpoint_->ServeFor(timeout_ms);
}

TimeStamp TkdbCustomDemon::NextStamp() {
  // Stamps only ever grow: two requests within one millisecond still find their own replies.
  TimeStamp stamp = CurrentTimeStamp();
  // Folds day and milliseconds into one comparable count: day * 86400000 + milliseconds.
  const auto order = [](const TimeStamp& t) {
    return static_cast<std::uint64_t>(t.day) * 86400000u + t.milliseconds;
  };
  // Example: last stamp {day 5, ms 100} and a clock reading of {5, 100} compare equal, so the
  // stamp becomes order + 1, that is {5, 101}.
  if (order(stamp) <= order(last_stamp_)) {
    const std::uint64_t next = order(last_stamp_) + 1;
    stamp.day = static_cast<std::uint32_t>(next / 86400000u);
    stamp.milliseconds = static_cast<std::uint32_t>(next % 86400000u);
  }
  last_stamp_ = stamp;
  return stamp;
}

bool TkdbCustomDemon::SendRequest(TEntity& peer, TDuxloMessageStream& message,
                                  TDuxloMessageStream* reply) {
  // The reply and the status are reset first, so every early return leaves an empty reply and a
  // not-acknowledged result.
  if (reply) *reply = TDuxloMessageStream();
  last_request_acknowledged_ = false;
  last_request_failure_ = LinkEndpointFailure::kNobody;
  if (!endpoint_) return false;
  int timeout_ms = LinkEndpoint::kAckTimeoutMs;
  // With a deadline, the failure is preset to kNoAnswer so that the past-deadline return reports
  // it. Otherwise the wait is clipped: a deadline 300 ms away waits min(300, kAckTimeoutMs).
  if (request_deadline_ != 0) {
    const std::uint64_t now = MonotonicMilliseconds();
    last_request_failure_ = LinkEndpointFailure::kNoAnswer;
    if (now >= request_deadline_) return false;  // the command's time is up
    timeout_ms = static_cast<int>(
        std::min<std::uint64_t>(request_deadline_ - now, LinkEndpoint::kAckTimeoutMs));
  }
  // SendReply copies this stamp into the answer, which is how the loop below recognises the reply.
  message.SetStamp(NextStamp());
  last_request_acknowledged_ =
      endpoint_->Send(PeerPath(peer.Window()), message.Code(), message.Body(), timeout_ms);
  last_request_failure_ = endpoint_->LastFailure();
  // Matches on both stamp and sender window, because different peers can use equal stamps. Only
  // the first match is moved out and erased, and its read position is reset for the caller.
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->Stamp() == message.Stamp() && it->Sender().Window() == peer.Window()) {
      if (reply) {
        *reply = std::move(*it);
        reply->SetPosition(0);
      }
      pending_.erase(it);
      break;
    }
  }
  return last_request_acknowledged_;
}

void TkdbCustomDemon::SendReply(const TDuxloMessageStream& request, TDuxloMessageStream& reply) {
  if (!endpoint_) return;
  reply.SetCode(kMsgReply);
  reply.SetStamp(request.Stamp());
  // Post does not wait; the requester matches the reply by the copied stamp.
  endpoint_->Post(PeerPath(request.Sender().Window()), reply.Code(), reply.Body());
}

void TkdbCustomDemon::Receive(std::uint32_t code, std::uint32_t sender,
                              const std::vector<std::uint8_t>& body) {
  // Called from the endpoint callback. A malformed message is dropped and any other exception is
  // reported, so no exception from a handler propagates into the endpoint.
  TDuxloMessageStream message = TDuxloMessageStream::FromBody(code, sender, body);
  try {
    HandleMessage(message);
  } catch (const EDuxloMalformed&) {
    // Another process sent less than its code promises: ignored.
  } catch (const std::exception& e) {
    ReportError(e);
  }
}

void TkdbCustomDemon::ReportError(const std::exception& error) {
  // Not a message box: another program's request must not interrupt the user's work. The
  // error goes to the standard error stream and stays readable for the owner.
  // The text may quote another program's title: printed escaped, one line.
  last_error_ = error.what();
  // last_error_ keeps the raw text; only the printed copy is escaped.
  std::fprintf(stderr, "host link: %s\n", PrintablePeerText(last_error_).c_str());
}

void TkdbCustomDemon::HandleMessage(TDuxloMessageStream& message) {
  // Rewound first, because a caller may already have read part of the stream.
  message.SetPosition(0);
  switch (message.Code()) {
    case kMsgQuit: {
      // The byte is kept in server_down_. The handler may clear allow to refuse the quit, and then
      // nothing else happens.
      server_down_ = message.ReadByte();
      bool allow = true;
      OnQuitMsgReceived(this, server_down_ != 0, allow);
      if (allow) EndByQuit();
      return;
    }
    case kMsgReply: {
      // Every reply is parked, even one nobody waits for. Example: a 65th reply drops the oldest;
      // a single reply over the byte limit still stays, because the loop needs more than one
      // entry.
      pending_.push_back(std::move(message));
      std::size_t bytes = 0;
      for (const auto& p : pending_) bytes += p.Size();
      // The newest stays: it is the one a request waits for.
      while (pending_.size() > 1 &&
             (pending_.size() > kMaxPendingReplies || bytes > kMaxPendingReplyBytes)) {
        bytes -= pending_.front().Size();
        pending_.erase(pending_.begin());
      }
      return;
    }
    case kMsgParameters: {
      // The size is checked before reading. If the text is empty, params_ ends up empty, and the
      // program path is put back so that ParamCount() stays at least 0.
      if (message.Remaining() > kMaxParamsText) throw EDuxlo("Parameter list too long.");
      const std::vector<std::uint8_t> bytes = message.ReadBytes(message.Remaining());
      params_ = ParamsFromText(std::string(bytes.begin(), bytes.end()));
      if (params_.empty()) params_.push_back(ProgramPath());
      OnParamsChange(this);
      return;
    }
    default:
      OnGotAMessage(this, message);
  }
}

void TkdbCustomDemon::EndByQuit() {
  // Set before anything else, so an owner without an application can still see the quit.
  quit_received_ = true;
  Application* app = Application::Current();
  if (!app) return;  // the owner sees QuitReceived and ends
  // Not from inside the handler: the transport still holds the connection.
  std::weak_ptr<bool> alive = alive_;
  app->Post([this, alive] {
    if (auto a = alive.lock(); a && *a) delete this;
  });
}

void TkdbCustomDemon::Loaded() {
  Component::Loaded();
  // Base loading comes first; the check may terminate the application.
  CheckSingleInstance();
}

void TkdbCustomDemon::CheckSingleInstance() {
  // Without a runtime folder there is no lock to take: the program runs, alone or not.
  if (multi_start_ || !InstanceCheckEnabled() || !link_failure_.empty()) return;
  std::optional<InstanceLock> lock;
  try {
    // The lock name comes from the program path, so instances of the same executable contend for
    // one lock in the folder. An IpcError is rethrown as EDuxlo.
    lock = InstanceLock::TryAcquire(folder_ + "/" + InstanceLockName(ProgramPath()));
  } catch (const IpcError& e) {
    throw EDuxlo(e.what());
  }
  // The lock stays in lock_ until destruction, and its handle is recorded in own_.
  if (lock) {
    lock_ = std::make_unique<InstanceLock>(std::move(*lock));
    own_.SetMutex(static_cast<std::uint32_t>(lock_->Handle()));
    return;
  }
  // Another instance runs: hand it our parameters when it can be found, then end.
  if (std::unique_ptr<TEntity> first = FindByTitle(own_.StoredTitle())) {
    TDuxloMessageStream message(kMsgParameters);
    const std::string text = ParamsText(params_);
    message.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    SendRequest(*first, message, nullptr);
  }
  second_instance_ = true;
  if (Application* app = Application::Current()) app->Terminate();
}

}  // namespace stavik
