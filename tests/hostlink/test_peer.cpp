// A courseware host for tests and benchmarks: a host-link server with a document store given
// on the command line. It prints "serving HANDLE" and serves until its standard input has a
// line or ends.
//
//   hostlink_test_peer [--program NAME=PATH] [--document NAME=FILE] [--value NAME=TEXT]
//                      [--map NAME=TEXT] [--entry NAME=PATH] [--handle-file PATH] ...
//
// With --handle-file it writes its handle to that file and serves until it is ended by a
// signal, without looking at its standard input (benchmarks start it that way).

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "hostlink/demon_server.h"
#include "hostlink/fake_database.h"
#include "hostlink/link_endpoint.h"
#include "hostlink/link_names.h"
#include "platform/ipc/command_line.h"
#include "platform/ipc/local_socket.h"

int main(int argc, char** argv) {
  using namespace stavik;
  FakeDatabase db;
  std::map<std::string, std::string> values;
  std::string handle_file;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], pair = argv[i + 1];
    if (option == "--handle-file") {
      handle_file = pair;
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
