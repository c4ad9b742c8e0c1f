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
//   screenshot FILE       save the window as PNG
//   quit                  close the window as the Exit button does (end of input does too)
//
// Blank lines and lines starting with "#" are skipped. Each command comes one second after the
// one before, as a person's would: the carets of fields without the focus have stopped blinking,
// and a hint shows for the control the mouse rests on.

#include <iosfwd>

namespace stavik {

// Runs the commands of `commands`; results go to `out`, complaints to `err`. Returns the exit
// status: 0 done, 1 the window could not start or the output was lost, 2 a bad command (named
// with its line number), including a `set` whose text the field refuses.
int RunScript(std::istream& commands, std::ostream& out, std::ostream& err);

}  // namespace stavik
