#pragma once
// Screen readers and other assistive technology reach the windows through the desktop's
// accessibility bus (AT-SPI). A program that shows windows on screen starts the bridge once;
// scripted and headless runs never do, and never load the libraries behind it.

namespace stavik {

class Application;

// Starts telling the accessibility bus about the application's forms and controls. Does
// nothing, quietly, on the headless back end, when NO_AT_BRIDGE=1, when no session or
// accessibility bus is there, or when the ATK libraries are missing: the program then runs as
// it would without. While the session bus says that no assistive technology is on, the bridge
// waits, without loading its libraries, and starts when a screen reader turns the status on.
// Returns whether the bridge runs now.
bool StartScreenReaderBridge(Application& app);

}  // namespace stavik
