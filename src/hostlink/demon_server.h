#pragma once
// The server variant of the host link: keeps the registered clients, answers their requests,
// starts programs for them and tells them to quit when it shuts down. The calculator's main
// window holds one as cliDemon, which makes the calculator single-instance.

#include <memory>
#include <vector>

#include "hostlink/custom_demon.h"
#include "hostlink/document_database.h"

namespace stavik {

class TkdbDemonServer : public TkdbCustomDemon {
  STAVIK_CLASS_INFO()

 public:
  // Registrations beyond this many are ignored: a program of the same user that registers in
  // a loop must not make the server grow without end.
  static constexpr std::size_t kMaxClients = 1024;
  // A registration whose title or executable path is longer than this is refused (a path
  // longer than the system's own limit names no program).
  static constexpr std::size_t kMaxEntityText = 4096;
  // Shutdown tells every client to quit at once and waits this long for all of them together.
  static constexpr int kQuitWaitMs = 2000;

  // Placed on a window that is being loaded, the server opens its socket only in Loaded, once
  // the single-instance lock is held: a second instance is never seen as a server, not even
  // for a moment. Created otherwise, it opens the socket at once. Either way only while
  // listening at creation is on (see SetListenAtCreation).
  explicit TkdbDemonServer(Component* owner = nullptr);
  // Ends the programs it started (waiting for them together, at most the terminate wait),
  // then tells every client to quit (at most kQuitWaitMs for all of them).
  ~TkdbDemonServer() override;
  void Loaded() override;

  Event<Persistent*, TEntity&> OnClientRegistered;
  Event<Persistent*, TEntity&> OnClientUnregistered;
  Event<Persistent*, const std::string&, std::string&> OnGetValue;  // (sender, name, value)

  const std::vector<std::unique_ptr<TEntity>>& Clients() const { return clients_; }
  const std::vector<int>& StartedProcesses() const { return processes_; }
  // Not owned; none in the calculator.
  void SetDatabase(TDocumentDatabase* database) { database_ = database; }
  TDocumentDatabase* Database() const { return database_; }
  // How long shutdown waits for each started program (milliseconds).
  void SetTerminateWait(int milliseconds) { terminate_wait_ms_ = milliseconds; }

  // A process that may never serve (a scripted run) creates its servers without an endpoint,
  // so that nobody finds them, and calls Listen once it serves. Process-wide; default on.
  static void SetListenAtCreation(bool on);
  // Opens the endpoint unless it is open. Throws EDuxlo when no endpoint can be opened.
  void Listen();

  void HandleMessage(TDuxloMessageStream& message) override;
  std::string GetWindowClassName() const override;
  std::string GetWindowName() const override;
  std::unique_ptr<TEntity> FindByTitle(const std::string& title) override;
  std::unique_ptr<TEntity> FindByWindow(std::uint32_t window) override;
  int ExecuteProgram(const std::string& name, const std::string& parameters, int show,
                     bool wait) override;
  std::optional<std::vector<std::uint8_t>> GetDocument(const std::string& name) override;
  std::string MapName(const std::string& name) override;
  std::string FindPath(const std::string& name) override;
  std::string GetValue(const std::string& name) override;

 private:
  const TEntity* FindClientByTitle(const std::string& title) const;
  const TEntity* FindClientByWindow(std::uint32_t window) const;
  // Starts a program through the database; its process id, or 0 when it could not start.
  int Start(const std::string& name, const std::string& parameters);
  void EndStartedPrograms();
  void QuitClients();

  std::vector<std::unique_ptr<TEntity>> clients_;
  std::vector<int> processes_;
  TDocumentDatabase* database_ = nullptr;
  int terminate_wait_ms_ = 5000;
};

}  // namespace stavik
