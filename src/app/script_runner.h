#pragma once
// `stavik script [FILE]`: runs the main window headless, exactly as on screen, and carries out
// one command per line:
//
//   tab N                 activate tab N (0..3) as a click on its tab would
//   set NAME TEXT         set an input field's text (rest of the line) and run its OnChange
//   type NAME KEYS        focus NAME and type KEYS; {Backspace} {Delete} {Home} {End} {Left}
//                         {Right} {Up} {Down} {Tab} {Ctrl+C} {Ctrl+V} {Ctrl+X} {Ctrl+A} name keys
//   click NAME [up|down]  left click at the centre of NAME, or on a field's spin button
//   print NAME.PROP ...   one line NAME.PROP=VALUE each; labels also have DisplayText
//   screenshot FILE [CONTROL]
//                         save the topmost window, or one control's picture, as PNG; a word
//                         after FILE must name a control; a FILE with blanks is quoted: "a b.png"
//   serve [SECONDS]       serve host-link requests (prints "serving HANDLE" first, then a line
//                         per client registered or gone and per parameters handed over) until
//                         the next line arrives on standard input or the input ends, SECONDS
//                         pass, or a quit message ends the window; commands from a file have
//                         all arrived, so there it ends at once, as on such a pipe
//   quit                  close the window as the Exit button does (end of input and a click
//                         on the Exit button do too)
//
// The run starts as the program does, except that the about box is not shown at start; `click
// SButAbout` shows it. While a modal window is open, commands name its controls
// (`click BButOK`).
//
// Blank lines and lines starting with "#" are skipped; a line longer than 65536 bytes is an
// error. Each command comes one second after the
// one before, as a person's would: the carets of fields without the focus have stopped blinking,
// and a hint shows for the control the mouse rests on.

#include <iosfwd>

#include "platform/ui/headless_driver.h"

namespace stavik {

class Application;
class TFrmStavik;

// Scripted runs open the window's host-link endpoint when they serve (or take the
// single-instance lock), so they can act as the server of a test; any number may run side by
// side: the single-instance rule applies only when asked for.
struct ScriptOptions {
  // Take the single-instance lock as the calculator's window does; a second such run ends
  // with status 1 and leaves the first alone.
  bool single_instance = false;
  // The descriptor `commands` reads from, when it is one (standard input: 0); `serve` then
  // stops when the next line arrives.
  int input_fd = -1;
  // RunScriptOn: the window stays open at the end of the commands (the next script goes on
  // with it) instead of closing as the Exit button does.
  bool leave_window_open = false;
  // Where `screenshot` puts its pictures: PNG files when empty.
  HeadlessDriver::PictureWriter write_picture;
};

// Runs the commands of `commands`; results go to `out`, complaints to `err`. Returns the exit
// status: 0 done, 1 the window could not start or the output was lost, 2 a bad command (named
// with its line number), including a `set` whose text the field refuses.
int RunScript(std::istream& commands, std::ostream& out, std::ostream& err,
              const ScriptOptions& options = {});

// RunScript in two steps, for running many scripts on one window (fuzzing): the window made
// and shown as a run starts (nullptr, with the reason written to `err`, when it cannot
// start), then the commands carried out on it. A command may end the window (app.Terminated()).
TFrmStavik* StartScriptWindow(Application& app, std::ostream& err,
                              const ScriptOptions& options = {});
int RunScriptOn(Application& app, TFrmStavik& form, std::istream& commands, std::ostream& out,
                std::ostream& err, const ScriptOptions& options = {});

}  // namespace stavik
