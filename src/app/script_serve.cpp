#include "app/script_serve.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/frm_stavik.h"
#include "hostlink/demon_server.h"
#include "hostlink/link_names.h"
#include "hostlink/peer_text.h"
#include "platform/base/cp1252.h"
#include "platform/ipc/command_line.h"
#include "platform/ipc/local_socket.h"
#include "platform/ui/application.h"

namespace stavik {
namespace {

void PrintClient(std::ostream& out, const char* what, const TEntity& client) {
  // Another program's title: printed escaped, so that it cannot forge lines of this log.
  out << what << " " << HandleText(client.Window()) << " "
      << PrintablePeerText(client.StoredTitle()) << "\n"
      << std::flush;
}

}  // namespace

bool ServeHostLink(Application& app, TFrmStavik& form, std::istream& commands, int input_fd,
                   std::optional<int> seconds, std::ostream& out) {
  TkdbDemonServer& demon = form.Demon();
  if (!demon.LinkFailure().empty()) {
    throw std::runtime_error("the host link is off (" + demon.LinkFailure() +
                             "): there is nothing to serve");
  }
  std::ostream* printer = &out;  // outlives the window; the handlers stay with it
  demon.OnClientRegistered = [printer](Persistent*, TEntity& client) {
    PrintClient(*printer, "registered", client);
  };
  demon.OnClientUnregistered = [printer](Persistent*, TEntity& client) {
    PrintClient(*printer, "unregistered", client);
  };
  demon.OnParamsChange = [printer, &demon](Persistent*) {
    std::string line = "params";
    for (int i = 1; i <= demon.ParamCount(); ++i) {
      line += ' ';
      line += demon.ParamStr(i);
    }
    *printer << PrintablePeerText(line) << "\n" << std::flush;
  };
  out << "serving " << HandleText(demon.Handle()) << "\n" << std::flush;

  const std::uint64_t deadline =
      seconds ? MonotonicMilliseconds() + static_cast<std::uint64_t>(*seconds) * 1000u : UINT64_MAX;
  while (!app.Terminated()) {
    // A line already buffered counts as arrived; the descriptor would not show it. Commands
    // from a file (no descriptor) have all arrived: the next line, or the end, is there.
    if (input_fd < 0 || commands.rdbuf()->in_avail() > 0 || !commands) break;
    const std::uint64_t now = MonotonicMilliseconds();
    if (now >= deadline) break;
    std::vector<int> fds = app.Loop().WatchedDescriptors();
    fds.push_back(input_fd);
    const int wait_ms = static_cast<int>(std::min<std::uint64_t>(deadline - now, 1000));
    const std::vector<int> ready = WaitReadable(fds, wait_ms);
    bool input = false;
    for (int fd : ready) input = input || fd == input_fd;
    app.ProcessMessages();
    if (input) break;
  }
  return !app.Terminated();
}

}  // namespace stavik
