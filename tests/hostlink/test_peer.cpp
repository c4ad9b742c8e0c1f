// A courseware host for tests and benchmarks: a host-link server with a document store given
// on the command line. It prints "serving HANDLE" and serves until its standard input has a
// line or ends.
//
//   hostlink_test_peer [--program NAME=PATH] [--document NAME=FILE] [--value NAME=TEXT]
//                      [--map NAME=TEXT] [--entry NAME=PATH] [--handle-file PATH] ...
//
// With --handle-file it writes its handle to that file and serves until it is ended by a
// signal, without looking at its standard input (benchmarks start it that way).
//
//   hostlink_test_peer --ask SERVER --requests K [--expect TEXT] [--sender HANDLE]
//
// is a client instead: it asks the server with handle SERVER K times for the value "answer"
// and exits with 0 when every request was answered (with TEXT, when given), else with 1 after
// printing "failed N of K". With --sender its requests name HANDLE as their sender, as a
// hostile peer may: the replies then go to whoever listens under that handle.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "hostlink/demon_client.h"
#include "hostlink/demon_server.h"
#include "hostlink/fake_database.h"
#include "hostlink/link_endpoint.h"
#include "hostlink/link_names.h"
#include "hostlink/message_codes.h"
#include "hostlink/message_stream.h"
#include "platform/ipc/command_line.h"
#include "platform/ipc/local_socket.h"
#include "platform/ipc/runtime_folder.h"

namespace {

using namespace stavik;

int Ask(const std::string& server, int requests, const std::string& expected,
        const std::string& sender) {
  int failed = 0;
  const std::optional<std::uint32_t> server_handle = ParseHandle(server);
  if (!server_handle) return 2;
  if (!sender.empty()) {
    // A bare endpoint: it signs its frames with another program's handle.
    const std::optional<std::uint32_t> forged = ParseHandle(sender);
    if (!forged) return 2;
    const std::string folder = RuntimeFolder();
    std::random_device random;
    LinkEndpoint endpoint(folder + "/forger-" + std::to_string(random()), *forged,
                          [](const Frame&) {});
    for (int i = 0; i < requests; ++i) {
      TDuxloMessageStream message(kMsgGetValue);
      message.WriteString("answer");
      message.SetStamp(CurrentTimeStamp());
      if (!endpoint.Send(EndpointPath(folder, *server_handle), message.Code(), message.Body()))
        ++failed;
    }
  } else {
    SetCommandLine({"hostlink_test_peer", "/serverhandle=" + server});
    TkdbDemonClient client;
    client.SetMultiStart(true);
    for (int i = 0; i < requests; ++i) {
      const std::string value = client.GetValue("answer");
      if (!client.LastRequestAcknowledged() || value != expected) ++failed;
    }
  }
  if (failed == 0) return 0;
  std::cout << "failed " << failed << " of " << requests << std::endl;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace stavik;
  FakeDatabase db;
  std::string ask, expected, sender;
  int requests = 1;
  std::map<std::string, std::string> values;
  std::string handle_file;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], pair = argv[i + 1];
    if (option == "--handle-file" || option == "--ask" || option == "--expect" ||
        option == "--sender" || option == "--requests") {
      if (option == "--handle-file") handle_file = pair;
      if (option == "--ask") ask = pair;
      if (option == "--expect") expected = pair;
      if (option == "--sender") sender = pair;
      if (option == "--requests") requests = std::atoi(pair.c_str());
      continue;
    }
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos) {
      std::cerr << "hostlink_test_peer: " << pair << " is not NAME=VALUE\n";
      return 2;
    }
    const std::string name = pair.substr(0, eq), value = pair.substr(eq + 1);
    if (option == "--program") {
      db.programs[name] = value;
    } else if (option == "--document") {
      std::ifstream in(value, std::ios::binary);
      db.documents[name].assign(std::istreambuf_iterator<char>(in), {});
    } else if (option == "--value") {
      values[name] = value;
    } else if (option == "--map") {
      db.maps[name] = value;
    } else if (option == "--entry") {
      db.entries[name] = value;
    } else {
      std::cerr << "hostlink_test_peer: unknown option " << option << "\n";
      return 2;
    }
  }
  if (!ask.empty()) return Ask(ask, requests, expected, sender);
  SetCommandLine({argv[0]});
  TkdbDemonServer server;
  server.SetMultiStart(true);
  server.SetDatabase(&db);
  server.OnGetValue = [&](Persistent*, const std::string& name, std::string& value) {
    value = values.count(name) ? values[name] : "";
  };
  std::cout << "serving " << HandleText(server.Handle()) << std::endl;
  if (!handle_file.empty()) {
    // Written under another name first, so a reader never sees half a handle.
    std::ofstream(handle_file + ".part") << HandleText(server.Handle()) << "\n";
    std::rename((handle_file + ".part").c_str(), handle_file.c_str());
  }
  while (true) {
    std::vector<int> fds = server.Endpoint()->Descriptors();
    if (handle_file.empty()) fds.push_back(0);
    bool input = false;
    for (int fd : WaitReadable(fds, -1)) {
      if (fd == 0)
        input = true;
      else
        server.Endpoint()->Serve(fd);
    }
    if (input) break;
  }
  return 0;
}
