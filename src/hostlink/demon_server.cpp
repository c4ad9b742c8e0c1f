/*
 * Implements the server side. It listens on a server socket, keeps the list of registered clients,
 * and answers their requests to find clients, start programs, deliver documents, map names, find
 * paths and give values, backed by database_ or the OnGetValue event. HandleMessage reads each
 * request in the order the client writes it and answers through SendReply with the request's
 * stamp. Started programs are remembered in processes_. The destructor marks the server down, ends
 * those programs, then posts a quit to every client.
 */
#include "hostlink/demon_server.h"

#include <algorithm>
#include <cstdio>

#include "hostlink/duxlo_error.h"
#include "hostlink/link_endpoint.h"
#include "hostlink/link_names.h"
#include "hostlink/message_codes.h"
#include "platform/ipc/child_process.h"
#include "platform/ipc/command_line.h"
#include "platform/ui/application.h"
#include "translation/ansi_case.h"

namespace stavik {

namespace {

// Process-wide switch, on by default, for listening at creation or loading.
bool& ListenAtCreationSwitch() {
  static bool on = true;
  return on;
}

}  // namespace

TkdbDemonServer::TkdbDemonServer(Component* owner) : TkdbCustomDemon(owner) {
  if (!LinkFailure().empty()) {
    // Only the link is lost: the program works on, and says once why courseware cannot reach
    // it.
    std::fprintf(stderr, "host link: off, courseware cannot reach this program: %s\n",
                 LinkFailure().c_str());
  }
  // While the owner loads, listening waits for Loaded, which runs after the single-instance check,
  // so a second instance opens no server endpoint.
  if (!(owner && owner->IsLoading()) && ListenAtCreationSwitch()) Listen();
}

void TkdbDemonServer::SetListenAtCreation(bool on) {
  ListenAtCreationSwitch() = on;
}

void TkdbDemonServer::Listen() {
  // Opening twice does nothing, so creation and Loaded may both call it.
  if (EndpointOpen()) return;
  OpenEndpoint([](std::uint32_t handle) { return ServerSocketName(handle); });
  // server_ points at this component's own handle.
  ServerEntity().SetWindow(Handle());
}

void TkdbDemonServer::Loaded() {
  TkdbCustomDemon::Loaded();
  if (ListenAtCreationSwitch() && !SecondInstance()) Listen();
}

TkdbDemonServer::~TkdbDemonServer() {
  // Marked down first, so the base sees ServerDown during the rest of destruction.
  server_down_ = 1;
  EndStartedPrograms();
  QuitClients();
}

void TkdbDemonServer::EndStartedPrograms() {
  // All are asked first and then waited for together: each gets the whole wait, and many
  // programs that do not end cost it once, not once each.
  for (int pid : processes_) AskProgramToEnd(pid);
  // Example: with a wait of 2000 ms and three programs, all three are asked first and then share
  // one 2000 ms deadline; later ones get what is left, down to 0. A negative wait counts as 0.
  const std::uint64_t deadline =
      MonotonicMilliseconds() + static_cast<std::uint64_t>(std::max(terminate_wait_ms_, 0));
  for (int pid : processes_) {
    const std::uint64_t now = MonotonicMilliseconds();
    const int left = now < deadline ? static_cast<int>(deadline - now) : 0;
    if (WaitForProgram(pid, left)) continue;
    char text[96];
    // A program that did not end in time is reported by its process id, in a message box when an
    // application exists.
    std::snprintf(text, sizeof text, "Could not terminate external application.\rProcess ID: %d.",
                  pid);
    if (Application* app = Application::Current()) {
      app->MessageBox(text, app->Title(), MessageKind::kError);
    } else {
      std::fprintf(stderr, "%s\n", text);
    }
  }
  processes_.clear();
}

void TkdbDemonServer::QuitClients() {
  // Moved out first, so clients_ ends up empty even when no endpoint exists to notify.
  std::vector<std::unique_ptr<TEntity>> clients = std::move(clients_);
  clients_.clear();
  if (!Endpoint()) return;
  // Sent to all at once: a client that does not answer costs the shutdown nothing extra.
  for (auto& client : clients) {
    TDuxloMessageStream quit(kMsgQuit);
    quit.WriteByte(1);
    quit.SetStamp(CurrentTimeStamp());
    // Each quit carries a server-down byte of 1 and is posted without waiting; the single Flush
    // below bounds the whole wait.
    Endpoint()->Post(PeerPath(client->Window()), quit.Code(), quit.Body(), kQuitWaitMs);
  }
  Endpoint()->Flush(kQuitWaitMs);
}

std::string TkdbDemonServer::GetWindowClassName() const {
  return kServerWindowClass + HandleText(Handle());
}

std::string TkdbDemonServer::GetWindowName() const {
  return kServerWindowName + HandleText(Handle());
}

const TEntity* TkdbDemonServer::FindClientByTitle(const std::string& title) const {
  // Compared case-insensitively through AnsiLowerCase, and the first match in registration order
  // wins.
  const std::string wanted = AnsiLowerCase(title);
  for (const auto& c : clients_)
    if (AnsiLowerCase(c->StoredTitle()) == wanted) return c.get();
  return nullptr;
}

const TEntity* TkdbDemonServer::FindClientByWindow(std::uint32_t window) const {
  // The last match: a client that registered twice is found by its latest record.
  for (auto it = clients_.rbegin(); it != clients_.rend(); ++it)
    if ((*it)->Window() == window) return it->get();
  return nullptr;
}

std::unique_ptr<TEntity> TkdbDemonServer::FindByTitle(const std::string& title) {
  const TEntity* found = FindClientByTitle(title);
  if (!found) return nullptr;
  // The caller gets an owned copy; the client list is not changed.
  auto copy = std::make_unique<TEntity>(this);
  copy->Assign(*found);
  return copy;
}

std::unique_ptr<TEntity> TkdbDemonServer::FindByWindow(std::uint32_t window) {
  const TEntity* found = FindClientByWindow(window);
  if (!found) return nullptr;
  auto copy = std::make_unique<TEntity>(this);
  copy->Assign(*found);
  return copy;
}

int TkdbDemonServer::Start(const std::string& name, const std::string& parameters) {
  // Throws without a database. An unknown name returns 0. The arguments are the resolved path
  // followed by the split parameters, and only a positive pid is remembered for ending at
  // shutdown.
  if (!database_) throw EDuxlo("No database assigned.");
  const std::optional<std::string> path = database_->ProgramPath(name);
  if (!path) return 0;
  std::vector<std::string> arguments{*path};
  for (std::string& a : SplitParameters(parameters)) arguments.push_back(std::move(a));
  const int pid = StartProgram(*path, arguments);
  if (pid > 0) processes_.push_back(pid);
  return pid;
}

int TkdbDemonServer::ExecuteProgram(const std::string& name, const std::string& parameters, int,
                                    bool wait) {
  // A waiting start is refused, because the server's handler would block.
  if (wait) throw EDuxlo("Server must not block.");
  const int pid = Start(name, parameters);
  if (pid == 0) throw EDuxlo("Could not execute \"" + name + ".\"");
  return pid;
}

std::optional<std::vector<std::uint8_t>> TkdbDemonServer::GetDocument(const std::string& name) {
  if (!database_) throw EDuxlo("No database assigned.");
  return database_->Document(name);
}

std::string TkdbDemonServer::MapName(const std::string& name) {
  return database_ ? database_->MapName(name) : std::string();
}

std::string TkdbDemonServer::FindPath(const std::string& name) {
  if (!database_) return {};
  // Tries the full name first, then its bare file name: "docs/a.txt", then "a.txt".
  if (auto path = database_->EntryPath(name)) return *path;
  const std::string file_name = name.substr(name.find_last_of("/\\") + 1);
  return database_->EntryPath(file_name).value_or(std::string());
}

std::string TkdbDemonServer::GetValue(const std::string& name) {
  std::string value;
  // The value comes from the OnGetValue handler, and stays empty when no handler sets it.
  OnGetValue(this, name, value);
  return value;
}

void TkdbDemonServer::HandleMessage(TDuxloMessageStream& message) {
  message.SetPosition(0);
  TDuxloMessageStream reply;
  switch (message.Code()) {
    case kMsgRegister: {
      auto client = std::make_unique<TEntity>(this);
      // The entity is read before the limits are checked. A throw goes back to Receive for
      // reporting and sends no reply. A duplicate registration is appended, which is why lookup by
      // window takes the last match.
      message.ReadEntity(*client);
      if (clients_.size() >= kMaxClients) throw EDuxlo("Too many clients registered.");
      if (client->StoredTitle().size() > kMaxEntityText ||
          client->StoredExeName().size() > kMaxEntityText) {
        throw EDuxlo("Client record too long (more than " + std::to_string(kMaxEntityText) +
                     " characters in its title or path).");
      }
      TEntity& added = *client;
      clients_.push_back(std::move(client));
      OnClientRegistered(this, added);
      return;
    }
    case kMsgUnregister: {
      TEntity leaving(this);
      message.ReadEntity(leaving);
      // The handler is notified before the lookup, even for an unknown client. Only the first
      // record with that window is removed; an unknown window throws, with its handle printed as
      // 8-wide hex.
      OnClientUnregistered(this, leaving);
      for (auto it = clients_.begin(); it != clients_.end(); ++it) {
        if ((*it)->Window() == leaving.Window()) {
          clients_.erase(it);
          return;
        }
      }
      char handle[16];
      std::snprintf(handle, sizeof handle, "%8x", static_cast<unsigned>(leaving.Window()));
      throw EDuxlo("Client does not exist (Title: \"" + leaving.StoredTitle() +
                   "\", Handle: " + handle + ").");
    }
    case kMsgFindClient: {
      const std::uint8_t kind = message.ReadByte();
      const TEntity* found = nullptr;
      if (kind == kFindByWindow) found = FindClientByWindow(message.ReadUInt());
      if (kind == kFindByTitle) found = FindClientByTitle(message.ReadString());
      // An unknown kind or no match sends no reply, so the requester receives an empty reply.
      if (!found) return;
      reply.WriteEntity(*found);
      SendReply(message, reply);
      return;
    }
    case kMsgExecute: {
      const std::string name = message.ReadString();
      const std::string parameters = message.ReadString();
      message.ReadByte();  // the wait flag: the requester waits, not the server
      message.ReadInt();   // the show value: desktop windows choose their own placement
      // Start writes 0 for an unknown program, and the client then throws. Without a database,
      // Start throws and no reply is sent.
      reply.WriteInt(Start(name, parameters));
      SendReply(message, reply);
      return;
    }
    case kMsgGetDocument: {
      const std::optional<std::vector<std::uint8_t>> document = GetDocument(message.ReadString());
      // Documents of kDocumentLimit bytes or more are answered as not found.
      const bool found = document && document->size() < kDocumentLimit;
      reply.WriteByte(found ? 1 : 0);
      if (found) reply.WriteBytes(*document);
      SendReply(message, reply);
      return;
    }
    case kMsgMapName:
      reply.WriteString(MapName(message.ReadString()));
      SendReply(message, reply);
      return;
    case kMsgFindPath:
      reply.WriteString(FindPath(message.ReadString()));
      SendReply(message, reply);
      return;
    case kMsgGetValue:
      reply.WriteString(GetValue(message.ReadString()));
      SendReply(message, reply);
      return;
    default:
      // Every other code, including quit, reply and parameters, goes to the base handler.
      TkdbCustomDemon::HandleMessage(message);
  }
}

}  // namespace stavik
