/*
 * Implements the client side of the host link. Most operations build a message with one code, send
 * it to the server entity through Ask, and decode the reply, treating an empty or malformed reply
 * as no result. Loading registers with the server when UseTessalyServer is on, then loads the
 * translation and runs the single-instance check; destruction unregisters again. With
 * UseTessalyServer off, GetValue and the translation come from the executable's folder instead of
 * the server.
 */
#include "hostlink/demon_client.h"

#include <fstream>
#include <sstream>

#include "hostlink/duxlo_error.h"
#include "hostlink/link_names.h"
#include "hostlink/message_codes.h"
#include "platform/base/program_path.h"
#include "platform/ipc/child_process.h"

namespace stavik {
namespace {

// The executable path with exactly its last four characters replaced by ".itl".
std::string ItlName(const std::string& path) {
  // Example: "/a/prog.exe" gives "/a/prog.itl". A path shorter than four characters gives just
  // ".itl".
  return path.substr(0, path.size() < 4 ? 0 : path.size() - 4) + ".itl";
}

}  // namespace

TkdbDemonClient::TkdbDemonClient(Component* owner) : TkdbCustomDemon(owner) {
  // A client exists to talk: without its link it cannot be one.
  if (!LinkFailure().empty()) throw EDuxlo(LinkFailure());
  // The socket name follows the client naming, with the random handle drawn by the base.
  OpenEndpoint([](std::uint32_t handle) { return ClientSocketName(handle); });
}

TkdbDemonClient::~TkdbDemonClient() {
  // Unregisters only if Loaded registered and no quit message has marked the server down.
  if (registered_ && !ServerDown()) {
    TDuxloMessageStream message(kMsgUnregister);
    message.WriteEntity(OwnEntity());
    SendRequest(ServerEntity(), message, nullptr);
  }
}

std::string TkdbDemonClient::GetWindowClassName() const {
  return kClientWindowClass;
}

std::string TkdbDemonClient::GetWindowName() const {
  return {};
}

TDuxloMessageStream TkdbDemonClient::Ask(TDuxloMessageStream& message) {
  TDuxloMessageStream reply;
  SendRequest(ServerEntity(), message, &reply);
  return reply;
}

std::string TkdbDemonClient::AskString(std::uint32_t code, const std::string& text) {
  TDuxloMessageStream message(code);
  message.WriteString(text);
  TDuxloMessageStream reply = Ask(message);
  // An empty reply means nobody answered or nothing was found. A malformed string also gives an
  // empty result; LastRequestAcknowledged tells the cases apart.
  if (reply.Size() == 0) return {};
  try {
    return reply.ReadString();
  } catch (const EDuxloMalformed&) {
    return {};
  }
}

std::unique_ptr<TEntity> TkdbDemonClient::EntityFrom(TDuxloMessageStream& reply) {
  // nullptr for an empty or malformed reply; otherwise the caller owns the new entity.
  if (reply.Size() == 0) return nullptr;
  auto entity = std::make_unique<TEntity>(this);
  try {
    reply.ReadEntity(*entity);
  } catch (const EDuxloMalformed&) {
    return nullptr;
  }
  return entity;
}

std::unique_ptr<TEntity> TkdbDemonClient::FindByTitle(const std::string& title) {
  TDuxloMessageStream message(kMsgFindClient);
  message.WriteByte(kFindByTitle);
  message.WriteString(title);
  TDuxloMessageStream reply = Ask(message);
  return EntityFrom(reply);
}

std::unique_ptr<TEntity> TkdbDemonClient::FindByWindow(std::uint32_t window) {
  TDuxloMessageStream message(kMsgFindClient);
  message.WriteByte(kFindByWindow);
  message.WriteUInt(window);
  TDuxloMessageStream reply = Ask(message);
  return EntityFrom(reply);
}

int TkdbDemonClient::ExecuteProgram(const std::string& name, const std::string& parameters,
                                    int show, bool wait) {
  // The write order must match the server's reads: name, parameters, wait byte, show int. The
  // server never waits, so with wait the client itself waits for the returned pid with no time
  // limit.
  TDuxloMessageStream message(kMsgExecute);
  message.WriteString(name);
  message.WriteString(parameters);
  message.WriteByte(wait ? 1 : 0);
  message.WriteInt(show);
  TDuxloMessageStream reply = Ask(message);
  int pid = 0;
  // A short reply leaves pid at 0, and then it throws.
  if (reply.Remaining() >= 4) pid = reply.ReadInt();
  if (pid <= 0) throw EDuxlo("Could not execute \"" + name + ".\"");
  if (!wait) return pid;
  const std::optional<int> exit_code = WaitForProgram(pid, -1);
  if (!exit_code) throw EDuxlo("Could not execute \"" + name + ".\"");
  return *exit_code;
}

std::optional<std::vector<std::uint8_t>> TkdbDemonClient::GetDocument(const std::string& name) {
  TDuxloMessageStream message(kMsgGetDocument);
  message.WriteString(name);
  TDuxloMessageStream reply = Ask(message);
  // The first byte is 1 when the document was found; the rest of the reply is its content.
  if (reply.Remaining() < 1 || reply.ReadByte() != 1) return std::nullopt;
  return reply.ReadBytes(reply.Remaining());
}

std::string TkdbDemonClient::MapName(const std::string& name) {
  return AskString(kMsgMapName, name);
}

std::string TkdbDemonClient::FindPath(const std::string& name) {
  return AskString(kMsgFindPath, name);
}

std::string TkdbDemonClient::GetValue(const std::string& name) {
  if (UseTessalyServer()) return AskString(kMsgGetValue, name);
  // Without the server, only these two names get an answer: the executable's folder with a
  // trailing separator, so "/opt/app/prog" gives "/opt/app/". A path without a separator gives
  // "/".
  if (name != "TessalyWorkArea" && name != "TessalyHomeDir") return {};
  const std::string path = ProgramPath();
  std::string folder = path.substr(0, path.find_last_of("/\\") + 1);
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
  return folder;
}

void TkdbDemonClient::Loaded() {
  Component::Loaded();
  if (UseTessalyServer()) {
    // A window of 0 means the constructor's server lookup found nothing.
    if (ServerEntity().Window() == 0) throw EDuxlo("Duxlo server application is not running");
    TDuxloMessageStream message(kMsgRegister);
    message.WriteEntity(OwnEntity());
    SendRequest(ServerEntity(), message, nullptr);
    // Set whether or not the registration was acknowledged, so the destructor still unregisters.
    registered_ = true;
  }
  LoadTranslation();
  CheckSingleInstance();
}

void TkdbDemonClient::LoadTranslation() {
  std::optional<std::string> text;
  if (UseTessalyServer()) {
    // The server maps the program path first; the ".itl" file of the mapped name is then fetched
    // as a document.
    if (auto document = GetDocument(ItlName(MapName(ProgramPath()))))
      text = std::string(document->begin(), document->end());
  } else {
    std::ifstream file(ItlName(ProgramPath()), std::ios::binary);
    if (file) {
      std::ostringstream all;
      all << file.rdbuf();
      text = all.str();
    }
  }
  if (text) {
    std::istringstream stream(*text);
    Translator().LoadTranslations(stream);
  }
  // Applied to the owner even when no translation text was loaded.
  if (AutoTranslate() && Owner()) Translator().TranslateComponent(*Owner());
}

}  // namespace stavik
