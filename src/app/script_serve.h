#pragma once
// The `serve` command of scripted runs: the headless window answers host-link requests, as the
// calculator on screen does, while a test or a courseware script talks to it.

#include <iosfwd>
#include <optional>

namespace stavik {

class Application;
class TFrmStavik;

// Prints "serving HANDLE", then serves until the next line of `commands` arrives (when it
// reads from descriptor `input_fd`; -1: it does not), `seconds` pass, or a quit message ends
// the window. Registrations, unregistrations and handed-over parameters are printed as they
// happen. Returns false when the window ended.
bool ServeHostLink(Application& app, TFrmStavik& form, std::istream& commands, int input_fd,
                   std::optional<int> seconds, std::ostream& out);

}  // namespace stavik
