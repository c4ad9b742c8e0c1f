#pragma once
// The common base of the host-link components: the endpoint on the desktop, the message
// transport, the single-instance check, the parameter list and the translator.
//
// A component listens on its own socket (see LinkEndpoint) under a random 32-bit handle. When
// an Application exists, its loop serves the socket; otherwise the owner calls Serve. A
// request (SendRequest) is synchronous: it returns when the receiver's handler has returned
// and its reply has arrived, or after LinkEndpoint::kAckTimeoutMs when the receiver does not
// answer (then as "no reply"). Replies (SendReply) never wait: they travel while the program
// goes on, and the request is acknowledged once its reply is.
//
// A runtime folder the program must refuse (another user's, a symbolic link, open to others)
// switches the link off, not the program: LinkFailure() then says why, and nothing is sent.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hostlink/entity.h"
#include "hostlink/link_endpoint.h"
#include "hostlink/message_stream.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "translation/babelfish.h"

namespace stavik {

class InstanceLock;
using LinkEndpointFailure = LinkEndpoint::Failure;

class TkdbCustomDemon : public Component {
  STAVIK_CLASS_INFO()

 public:
  // Replies kept for requests that no longer wait are limited to this many, and to this many
  // bytes together (the oldest go).
  static constexpr std::size_t kMaxPendingReplies = 64;
  static constexpr std::size_t kMaxPendingReplyBytes = 2u << 20;
  // The longest parameter text (message 4101) taken from another instance.
  static constexpr std::size_t kMaxParamsText = 64u << 10;

  explicit TkdbCustomDemon(Component* owner = nullptr);
  ~TkdbCustomDemon() override;

  // --- Published ---------------------------------------------------------------------------
  bool AutoTranslate() const { return auto_translate_; }
  void SetAutoTranslate(bool on) { auto_translate_ = on; }
  bool AutoCreateItlFile() const { return translator_->AutoCreateItlFile(); }
  void SetAutoCreateItlFile(bool on) { translator_->SetAutoCreateItlFile(on); }
  bool MultiStart() const { return multi_start_; }
  void SetMultiStart(bool on) { multi_start_ = on; }
  bool UseTessalyServer() const { return use_tessaly_server_; }
  void SetUseTessalyServer(bool on) { use_tessaly_server_ = on; }

  Event<Persistent*, TDuxloMessageStream&> OnGotAMessage;
  Event<Persistent*, bool, bool&> OnQuitMsgReceived;  // (sender, server down, allow quit)
  NotifyEvent OnParamsChange;

  // --- Operations --------------------------------------------------------------------------
  TBabelfish2000& Translator() { return *translator_; }
  TEntity& OwnEntity() { return own_; }
  TEntity& ServerEntity() { return server_; }
  std::uint32_t Handle() const;
  LinkEndpoint* Endpoint() { return endpoint_.get(); }

  // i = 0: the executable path; 1 .. ParamCount(): the parameters. Throws EDuxlo otherwise.
  std::string ParamStr(int i) const;
  int ParamCount() const { return static_cast<int>(params_.size()) - 1; }
  const std::vector<std::string>& Params() const { return params_; }

  bool ServerDown() const { return server_down_ != 0; }
  // Why the link is off (the runtime folder was refused); empty while it works.
  const std::string& LinkFailure() const { return link_failure_; }
  const std::vector<TDuxloMessageStream>& PendingReplies() const { return pending_; }
  // True once the single-instance check found another instance: this one is ending.
  bool SecondInstance() const { return second_instance_; }
  // True once an allowed quit message arrived (without an application to end).
  bool QuitReceived() const { return quit_received_; }
  // The last error raised while handling a message from another process (it is also written
  // to the standard error stream).
  const std::string& LastError() const { return last_error_; }

  // Stamps `message` and sends it to `peer`; the reply found by its time stamp goes to `reply`
  // (left empty, code 0, when none came). Returns whether the peer acknowledged the message:
  // false when it is gone, or did not answer in time.
  bool SendRequest(TEntity& peer, TDuxloMessageStream& message, TDuxloMessageStream* reply);
  // Whether the last request sent was acknowledged: the requests behind FindByTitle, GetValue
  // and the like answer an empty text alike when nobody answered at all.
  bool LastRequestAcknowledged() const { return last_request_acknowledged_; }
  // Why the last request was not acknowledged (kNone when it was).
  LinkEndpointFailure LastRequestFailure() const { return last_request_failure_; }
  // Requests sent after `monotonic_ms` (MonotonicMilliseconds) fail at once, and earlier ones
  // wait no longer than until then: one bound for everything a command asks. 0: none.
  void SetRequestDeadline(std::uint64_t monotonic_ms) { request_deadline_ = monotonic_ms; }
  // Sends `reply` as code 4097 with the request's time stamp to the request's sender.
  void SendReply(const TDuxloMessageStream& request, TDuxloMessageStream& reply);
  // Serves the endpoint for at most `timeout_ms` (for owners without an application loop).
  bool Serve(int timeout_ms);

  virtual void HandleMessage(TDuxloMessageStream& message);
  virtual std::string GetWindowClassName() const = 0;
  virtual std::string GetWindowName() const = 0;
  virtual std::unique_ptr<TEntity> FindByTitle(const std::string& title) = 0;
  virtual std::unique_ptr<TEntity> FindByWindow(std::uint32_t window) = 0;
  virtual int ExecuteProgram(const std::string& name, const std::string& parameters, int show,
                             bool wait) = 0;
  virtual std::optional<std::vector<std::uint8_t>> GetDocument(const std::string& name) = 0;
  virtual std::string MapName(const std::string& name) = 0;
  virtual std::string FindPath(const std::string& name) = 0;
  virtual std::string GetValue(const std::string& name) = 0;

  void Loaded() override;

  // Scripted runs of a single-instance program may run side by side: they switch the check
  // off for the whole process (MultiStart then behaves as true).
  static void SetInstanceCheckEnabled(bool on);
  static bool InstanceCheckEnabled();

 protected:
  // Opens the endpoint under `socket_name(handle)`; derived constructors call it once their
  // class names are known. Throws EDuxlo when no endpoint can be opened.
  template <class NameOf>
  void OpenEndpoint(NameOf socket_name);
  void OpenEndpointNamed(const std::function<std::string(std::uint32_t)>& socket_name);
  bool EndpointOpen() const { return endpoint_ != nullptr; }
  // The single-instance check of loading.
  void CheckSingleInstance();
  // Closes the endpoint (destruction; messages are then silently not sent).
  void CloseEndpoint();
  // The path where the peer with `window` listens.
  std::string PeerPath(std::uint32_t window) const;
  const std::string& Folder() const { return folder_; }
  // Reports an error raised while handling another process's message.
  void ReportError(const std::exception& error);
  // An allowed quit: the component ends (and with it the program).
  void EndByQuit();

  std::uint8_t server_down_ = 0;

 private:
  void Receive(std::uint32_t code, std::uint32_t sender, const std::vector<std::uint8_t>& body);
  TimeStamp NextStamp();

  std::unique_ptr<TBabelfish2000> translator_;
  std::unique_ptr<LinkEndpoint> endpoint_;
  std::unique_ptr<InstanceLock> lock_;
  TEntity own_{this};
  TEntity server_{this};
  std::vector<std::string> params_;
  std::vector<TDuxloMessageStream> pending_;
  std::string folder_;
  std::string last_error_;
  TimeStamp last_stamp_;
  bool auto_translate_ = true;
  bool multi_start_ = false;
  bool use_tessaly_server_ = true;
  bool second_instance_ = false;
  bool quit_received_ = false;
  bool last_request_acknowledged_ = true;
  LinkEndpointFailure last_request_failure_ = LinkEndpointFailure::kNone;
  std::uint64_t request_deadline_ = 0;
  std::string link_failure_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class NameOf>
void TkdbCustomDemon::OpenEndpoint(NameOf socket_name) {
  OpenEndpointNamed(std::function<std::string(std::uint32_t)>(socket_name));
}

}  // namespace stavik
