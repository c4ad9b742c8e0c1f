/*
 * Runs the "stavik link" command line. Parse splits the leading options from a command and its
 * arguments. Run checks the command and its argument count, builds the command line the host-link
 * client component reads, registers a client with the chosen server, makes one request and prints
 * the answer. Arguments reach the server converted from UTF-8 to CP1252, and answers come back
 * converted to UTF-8. One deadline bounds all waiting, and ExpectAnswer turns an unacknowledged
 * request into a message saying why; usage errors exit with 2 after the usage text, other failures
 * with 1.
 */
#include "app/link_cli.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "hostlink/demon_client.h"
#include "hostlink/duxlo_error.h"
#include "hostlink/link_endpoint.h"
#include "hostlink/link_names.h"
#include "hostlink/message_codes.h"
#include "hostlink/peer_text.h"
#include "platform/base/cp1252.h"
#include "platform/base/program_path.h"
#include "platform/ipc/command_line.h"
#include "platform/ipc/ipc_error.h"
#include "platform/ipc/runtime_folder.h"

namespace stavik {
namespace {

// Thrown for a mistake in the command line; RunLinkCommand prints the usage text after it and
// returns 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Thrown when a well-formed command cannot be carried out; RunLinkCommand returns 1 for it.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest a command waits for the server, in all.
constexpr std::uint64_t kCommandBoundMs = LinkEndpoint::kAckTimeoutMs;

struct Options {
  // Set by --server; when absent, ClientCommandLine may still pick the only live server.
  std::optional<std::uint32_t> server;
  std::optional<std::string> title;
  // Set by --single, which turns multi-start off so that a client can hand its arguments over to a
  // running one.
  bool single = false;
  std::string command;
  std::vector<std::string> args;
};

Options Parse(std::span<const std::string> args) {
  Options o;
  std::size_t i = 0;
  // Options are read only before the command: ["--server", "1a2b", "value", "X"] sets the server,
  // makes "value" the command and ["X"] its arguments, while in "execute --wait P" the --wait
  // stays among the arguments for Execute.
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    const std::string& a = args[i];
    if (a == "--single") {
      o.single = true;
    } else if (a == "--server" || a == "--title") {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      const std::string& value = args[++i];
      if (a == "--title") {
        o.title = Utf8ToCp1252(value);
      } else {
        o.server = ParseHandle(value);
        if (!o.server) throw UsageError("\"" + value + "\" is not a handle (hexadecimal digits)");
      }
    } else {
      throw UsageError("unknown option \"" + a + "\"");
    }
  }
  if (i >= args.size()) throw UsageError("a command is needed");
  o.command = args[i++];
  o.args.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  return o;
}

void ExpectArgs(const Options& o, std::size_t least, std::size_t most) {
  if (o.args.size() < least || o.args.size() > most) {
    // With least 1 and most 2 the message reads "document takes 1 to 2 argument(s)".
    throw UsageError(o.command + " takes " +
                     (least == most ? std::to_string(least)
                                    : std::to_string(least) + " to " + std::to_string(most)) +
                     " argument(s)");
  }
}

void PrintEntity(std::ostream& out, TEntity& entity) {
  // Another program's texts: one line each, whatever they hold.
  out << "window=" << HandleText(entity.Window()) << "\n"
      << "title=" << PrintablePeerText(entity.StoredTitle()) << "\n"
      << "exe=" << PrintablePeerText(entity.StoredExeName()) << "\n";
}

std::string Join(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  // Example: ["p", "a", "b"] from 1 gives "a b"; a start at or past the end gives an empty string.
  for (std::size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

// Parameters for a started program: one blank between them, an argument holding blanks in
// double quotes, so the server splits them back as they were given.
std::string JoinQuoted(const std::vector<std::string>& words, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < words.size(); ++i) {
    // An empty argument is quoted as well, so it survives as a pair of quotes instead of
    // vanishing: ["x", "a b", ""] from 0 gives x "a b" "".
    const bool quote = words[i].empty() || words[i].find_first_of(" \t") != std::string::npos;
    text += (i > from ? " " : "") + (quote ? "\"" + words[i] + "\"" : words[i]);
  }
  return text;
}

// The command line the client component sees: which server to use, and the parameters it
// would hand to a running instance.
std::vector<std::string> ClientCommandLine(const Options& o) {
  std::vector<std::string> line{ProgramPath()};
  std::optional<std::uint32_t> server = o.server;
  // A server named by ViewerHandleSetting leaves the choice to the client component; this
  // desktop's list is consulted only when neither names one.
  if (!server && ViewerHandleSetting().empty()) {
    // Nobody named a server: take the one that runs on this desktop.
    const std::vector<std::uint32_t> live = LiveServers(RuntimeFolder());
    if (live.size() > 1) {
      std::string names;
      for (std::uint32_t h : live) names += (names.empty() ? "" : ", ") + HandleText(h);
      throw Failure("several host-link servers run (" + names + "); choose one with --server");
    }
    // With no live server the line names none.
    if (live.size() == 1) server = live[0];
  }
  if (server) line.push_back(kServerHandleParameter + HandleText(*server));
  // The arguments after the command are what a running instance would receive as its parameters.
  for (const std::string& a : o.args) line.push_back(Utf8ToCp1252(a));
  return line;
}

// A request nobody acknowledged (the server ended, or stopped answering) gets the same empty
// answer as one the server answered with nothing; only the acknowledgement tells them apart.
void ExpectAnswer(const TkdbDemonClient& client, const std::string& what) {
  // An acknowledged request returns even when its answer is empty; otherwise the failure kind
  // chooses the message.
  if (client.LastRequestAcknowledged()) return;
  switch (client.LastRequestFailure()) {
    case LinkEndpointFailure::kBusy:
      throw Failure("the server is busy (too many programs connect at once); " + what +
                    " did not reach it, try again");
    case LinkEndpointFailure::kNobody:
      throw Failure("the server ended before " + what);
    default:
      throw Failure("the server did not acknowledge " + what + "; it may have ended or hung");
  }
}

int Listen(TkdbDemonClient& client, std::ostream& out) {
  client.OnParamsChange = [&](Persistent*) {
    out << "params " << PrintablePeerText(Join(client.Params(), 1)) << "\n" << std::flush;
  };
  client.OnGotAMessage = [&](Persistent*, TDuxloMessageStream& message) {
    out << "message " << message.Code() << " " << message.Size() << "\n" << std::flush;
  };
  client.OnQuitMsgReceived = [&](Persistent*, bool server_down, bool&) {
    out << "quit server-down=" << (server_down ? 1 : 0) << "\n" << std::flush;
  };
  out << "listening " << HandleText(client.Handle()) << "\n" << std::flush;
  // Output nobody reads any more (a closed pipe) ends the listening as a failure.
  while (!client.QuitReceived() && out) client.Serve(1000);
  return out ? 0 : 1;
}

int Execute(TkdbDemonClient& client, const Options& o, std::ostream& out) {
  std::vector<std::string> args = o.args;
  // --wait counts only as the first argument after execute; anything later goes to the started
  // program.
  const bool wait = !args.empty() && args[0] == "--wait";
  if (wait) args.erase(args.begin());
  if (args.empty()) throw UsageError("execute needs a program name");
  int result = 0;
  try {
    result = client.ExecuteProgram(Utf8ToCp1252(args[0]), Utf8ToCp1252(JoinQuoted(args, 1)),
                                   /*show=*/1, wait);
  } catch (const EDuxlo&) {
    ExpectAnswer(client, "the request");  // the clearer message when the server never answered
    // Reached only when the server did acknowledge, so the original error is passed on.
    throw;
  }
  // The time the started program took was not spent waiting for the server: the
  // unregistration still gets its bound.
  if (wait) client.SetRequestDeadline(MonotonicMilliseconds() + kCommandBoundMs);
  out << result << "\n";
  return 0;
}

int Run(const Options& o, std::ostream& out) {
  if (o.command == "servers") {
    // Needs no client and registers nothing.
    ExpectArgs(o, 0, 0);
    for (std::uint32_t h : LiveServers(RuntimeFolder())) out << HandleText(h) << "\n";
    return 0;
  }
  static const char* const kKnown[] = {"find",     "find-window", "value",  "map",   "path",
                                       "document", "execute",     "params", "listen"};
  // Unknown commands and wrong argument counts are refused here, before anything connects to a
  // server.
  if (std::find(std::begin(kKnown), std::end(kKnown), o.command) == std::end(kKnown)) {
    throw UsageError("unknown command \"" + o.command + "\"");
  }
  if (o.command == "find" || o.command == "find-window" || o.command == "value" ||
      o.command == "map" || o.command == "path") {
    ExpectArgs(o, 1, 1);
  }
  if (o.command == "document") ExpectArgs(o, 1, 2);
  std::optional<std::uint32_t> window;
  if (o.command == "find-window") {
    // A bad handle is refused before registering, like the other usage errors.
    window = ParseHandle(o.args[0]);
    if (!window) throw UsageError("\"" + o.args[0] + "\" is not a handle (hexadecimal digits)");
  }

  // Set before the client is created, so its loading reads this line.
  SetCommandLine(ClientCommandLine(o));
  auto client = std::make_unique<TkdbDemonClient>();
  client->SetMultiStart(!o.single);
  if (o.title) client->OwnEntity().SetTitle(*o.title);
  // One bound for the whole command: a server that hangs costs it once, not once per request
  // (registration, translation, the request, unregistration).
  client->SetRequestDeadline(MonotonicMilliseconds() + kCommandBoundMs);
  client->BeginLoading();
  client->EndLoading();  // registers, loads the translation, checks for a first instance
  // With --single and a running client to hand over to, the arguments went to it and this run ends
  // successfully.
  if (client->SecondInstance()) {
    ExpectAnswer(*client, "the handover");
    out << "handed over to the running instance\n";
    return 0;
  }
  ExpectAnswer(*client, "the registration");

  // The first argument in the server's encoding, or empty for commands given none.
  const std::string arg = o.args.empty() ? std::string() : Utf8ToCp1252(o.args[0]);
  if (o.command == "listen") {
    client->SetRequestDeadline(0);  // listening has no end of its own
    return Listen(*client, out);
  }
  if (o.command == "execute") return Execute(*client, o, out);
  if (o.command == "find" || o.command == "find-window") {
    std::unique_ptr<TEntity> found =
        window ? client->FindByWindow(*window) : client->FindByTitle(arg);
    // Checked before the null test, so a silent server is reported as such rather than as a
    // missing client.
    ExpectAnswer(*client, "the request");
    if (!found) throw Failure("no client \"" + o.args[0] + "\" is registered");
    PrintEntity(out, *found);
  } else if (o.command == "value") {
    const std::string value = client->GetValue(arg);
    ExpectAnswer(*client, "the request");
    out << Cp1252ToUtf8(value) << "\n";
  } else if (o.command == "map") {
    const std::string mapped = client->MapName(arg);
    ExpectAnswer(*client, "the request");
    out << Cp1252ToUtf8(mapped) << "\n";
  } else if (o.command == "path") {
    const std::string path = client->FindPath(arg);
    ExpectAnswer(*client, "the request");
    out << Cp1252ToUtf8(path) << "\n";
  } else if (o.command == "document") {
    const auto document = client->GetDocument(arg);
    ExpectAnswer(*client, "the request");
    if (!document) throw Failure("no document \"" + o.args[0] + "\"");
    if (o.args.size() == 2) {
      // Binary, so the bytes are written unchanged; the stream state tested after the write
      // reports a failed open as well as a failed write.
      std::ofstream file(o.args[1], std::ios::binary);
      file.write(reinterpret_cast<const char*>(document->data()),
                 static_cast<std::streamsize>(document->size()));
      if (!file) throw Failure("cannot write \"" + o.args[1] + "\"");
    } else {
      // Written raw, without the conversion the text answers get.
      out.write(reinterpret_cast<const char*>(document->data()),
                static_cast<std::streamsize>(document->size()));
    }
  } else if (o.command == "params") {
    std::vector<std::string> params{ProgramPath()};
    for (const std::string& a : o.args) params.push_back(Utf8ToCp1252(a));
    std::string text;
    // The program path and then each argument, every one followed by a carriage return and line
    // feed.
    for (const std::string& p : params) text += p + "\r\n";
    TDuxloMessageStream message(kMsgParameters);
    message.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // A false result is reported only when the server did not acknowledge the request.
    if (!client->SendRequest(client->ServerEntity(), message, nullptr)) {
      ExpectAnswer(*client, "the parameters");
    }
  }
  return 0;
}

}  // namespace

void PrintLinkUsage(std::ostream& out) {
  out << "usage: stavik link [--server HANDLE] [--title TITLE] [--single] COMMAND ...\n"
         "  servers                      list the host-link servers running on this desktop\n"
         "  find TITLE                   the registered client with this title (any case)\n"
         "  find-window HANDLE           the registered client with this handle\n"
         "  value NAME                   the server's value of NAME\n"
         "  map NAME                     the server's mapping of NAME\n"
         "  path NAME                    the server's stored path of NAME\n"
         "  document NAME [FILE]         fetch a document (to FILE or standard output)\n"
         "  execute [--wait] PROGRAM [PARAMETER ...]\n"
         "                               have the server start PROGRAM; prints its process id,\n"
         "                               with --wait its exit code once it has ended\n"
         "  params [ARG ...]             send the server these parameters\n"
         "  listen [ARG ...]             stay registered and print what arrives until the\n"
         "                               server quits; with --single a second listener of the\n"
         "                               same title hands its ARGs to the first and ends\n";
}

int RunLinkCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  try {
    return Run(Parse(args), out);
  } catch (const UsageError& e) {
    err << "stavik link: " << e.what() << "\n";
    PrintLinkUsage(err);
    return 2;
  } catch (const std::exception& e) {
    // Texts of other errors are treated as CP1252 and converted to UTF-8 before printing.
    err << "stavik link: " << Cp1252ToUtf8(e.what()) << "\n";
    return 1;
  }
}

}  // namespace stavik
