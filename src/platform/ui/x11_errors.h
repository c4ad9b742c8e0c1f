#pragma once
// X11 errors that are no fault of the program.

namespace stavik {

// SDL wakes its event wait by sending a message to one of the program's windows over a second
// display connection. When that window is closed at the same moment, the server may handle the
// close first and answer the message with a BadWindow error, whose default handling ends the
// program with status 1. Only that error is ignored; every other one is handled as before.
// Call before SDL opens the display.
void IgnoreMessagesToClosedWindows();

}  // namespace stavik
