#pragma once
// The `serve` command of scripted runs: the headless window answers host-link requests, as the
// calculator on screen does, while a test or a courseware script talks to it.

#include <iosfwd>
#include <optional>

namespace stavik {

class Application;
class TFrmStavik;

// Prints "serving HANDLE", then serves until the next line of `commands` arrives on descriptor
// `input_fd` or the input ends there, `seconds` pass, or a quit message ends the window. With
// `input_fd` -1 the commands come from a file, where the next line (or the end) is already
// there: serving ends at once, as it does on a pipe whose next line has arrived. Registrations,
// unregistrations and handed-over parameters are printed as they happen. Returns false when the
// window ended. Throws std::runtime_error when the window's link is off (its runtime folder was
// refused).
bool ServeHostLink(Application& app, TFrmStavik& form, std::istream& commands, int input_fd,
                   std::optional<int> seconds, std::ostream& out);

}  // namespace stavik
