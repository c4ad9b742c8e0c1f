// The round trip of one host-link request between two processes: a client asks a server
// process for a value (message 4106), the server's handler answers with a reply (4097), both
// messages are acknowledged, and the client finds the reply by its time stamp. Then the same
// requests from 1, 8 and 64 client processes at once, all answered by one server.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "hostlink/demon_client.h"
#include "hostlink/link_names.h"
#include "platform/ipc/child_process.h"
#include "platform/ipc/command_line.h"

namespace stavik {
namespace {

// A server process in a private runtime folder, for the length of one benchmark.
class ServerProcess {
 public:
  ServerProcess() {
    folder_ = std::filesystem::temp_directory_path() /
              ("stavik-bench-" + std::to_string(MonotonicMilliseconds()));
    std::filesystem::create_directories(folder_);
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    const std::string handle_file = (folder_ / "handle").string();
    pid_ = StartProgram(STAVIK_TEST_PEER,
                        {STAVIK_TEST_PEER, "--value", "answer=42", "--handle-file", handle_file});
    if (pid_ == 0) throw std::runtime_error("cannot start the test host");
    for (int i = 0; i < 500 && !std::filesystem::exists(handle_file); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream(handle_file) >> handle_;
    if (handle_.empty()) throw std::runtime_error("the test host did not start");
  }
  ~ServerProcess() {
    AskProgramToEnd(pid_);
    WaitForProgram(pid_, 5000);
    std::filesystem::remove_all(folder_);
  }
  const std::string& Handle() const { return handle_; }

 private:
  std::filesystem::path folder_;
  int pid_ = 0;
  std::string handle_;
};

void GetValueRoundTrip(benchmark::State& state) {
  ServerProcess server;
  SetCommandLine({"bench", "/serverhandle=" + server.Handle()});
  TkdbDemonClient client;
  client.SetMultiStart(true);
  for (auto _ : state) {
    if (client.GetValue("answer") != "42") state.SkipWithError("wrong answer");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetValueRoundTrip)->Unit(benchmark::kMicrosecond);

// Requests per second that one server answers when N client processes ask at once: 1,024
// requests in all, shared out among the clients. A client that loses an answer fails the run.
void RunClients(benchmark::State& state, int total_requests) {
  ServerProcess server;
  const int clients = static_cast<int>(state.range(0));
  const int each = total_requests / clients;
  for (auto _ : state) {
    std::vector<int> pids;
    for (int i = 0; i < clients; ++i) {
      pids.push_back(
          StartProgram(STAVIK_TEST_PEER, {STAVIK_TEST_PEER, "--ask", server.Handle(), "--requests",
                                          std::to_string(each), "--expect", "42"}));
    }
    int failed = 0;
    for (int pid : pids) {
      const std::optional<int> status = WaitForProgram(pid, 120000);
      if (pid == 0 || !status || *status != 0) ++failed;
    }
    if (failed > 0) {
      state.SkipWithError((std::to_string(failed) + " clients lost answers").c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * clients * each);
}

void ConcurrentClients(benchmark::State& state) {
  RunClients(state, 1024);
}
// The floor of the above: the same client processes started and ended, asking nothing.
void ConcurrentClientsStartOnly(benchmark::State& state) {
  RunClients(state, 0);
}
BENCHMARK(ConcurrentClientsStartOnly)
    ->Arg(1)
    ->Arg(8)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(ConcurrentClients)
    ->Arg(1)
    ->Arg(8)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace stavik
