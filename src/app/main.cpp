// Program entry: the calculator's window, or one of the command-line modes.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_icon.h"
#include "app/calc_cli.h"
#include "app/frm_stavik.h"
#include "app/link_cli.h"
#include "app/script_runner.h"
#include "hostlink/demon_server.h"
#include "numtext/month_names.h"
#include "numtext/separator.h"
#include "platform/a11y/screen_reader.h"
#include "platform/base/user_locale.h"
#include "platform/ipc/command_line.h"
#include "platform/ui/application.h"

namespace {

// The window's fields set to the system's separator and its dates follow the user's locale.
// The calc command does not: its output is read by other programs.
void ApplyUserLocale() {
  const stavik::UserLocale locale = stavik::ReadUserLocale();
  stavik::SetPlatformDecimalSeparator(locale.decimal_separator);
  stavik::SetShortMonthNames(locale.short_months);
  stavik::SetLongMonthNames(locale.long_months);
}

void PrintUsage(std::ostream& out) {
  out << "usage: stavik                    open the calculator's window\n"
         "       stavik script [--single-instance] [FILE]\n"
         "                                 run the window headless on commands from FILE or "
         "standard input\n"
         "       stavik calc NAME ARG...   evaluate one function (stavik calc --list)\n"
         "       stavik link COMMAND ...   talk to the running calculator or courseware host "
         "(stavik link --help)\n"
         "       stavik --help | --version\n";
}

void PrintHelp(std::ostream& out) {
  out << "Stavik " STAVIK_VERSION
         " - probabilities and critical values of the normal, chi-square, Student's t and F\n"
         "distributions.\n\n";
  PrintUsage(out);
  out << "\nThe window's texts come from the translation file stavik.itl beside the program or,\n"
         "installed, from the data folder (German when the locale asks for it).\n"
         "See the stavik(1) manual page for the script commands.\n";
}

int RunWindow() {
  ApplyUserLocale();
  std::unique_ptr<stavik::Application> app;
  try {
    app = std::make_unique<stavik::Application>(stavik::BackendChoice::kScreen);
  } catch (const std::exception& e) {
    std::cerr << "stavik: cannot open a window: " << e.what() << "\n"
              << "stavik: without a display, `stavik script` runs the calculator headless\n";
    return 1;
  }
  app->SetTitle("Stavik");
  bool started = false;
  std::string failure;
  app->SetIcon(stavik::StavikIconBitmap(64));
  stavik::StartScreenReaderBridge(*app);
  try {
    const auto& form = stavik::CreateStavikWindows(*app);
    // A calculator already runs on this desktop: it stays alone, this one ends unseen.
    if (form.Demon().SecondInstance()) return 0;
    // The start is decided while the form is created; read it before the loop may free it.
    started = form.Started();
    failure = form.StartFailure();
    // The link is off (its runtime folder was refused; standard error has said why): the
    // window calculates as always, and tells its user once, after it has appeared.
    if (const std::string why = form.Demon().LinkFailure(); started && !why.empty()) {
      stavik::Application* shown = app.get();
      app->Post([shown, why] {
        shown->MessageBox("Courseware cannot reach this calculator:\n" + why +
                              ".\nEverything else works as usual.",
                          "Stavik", stavik::MessageKind::kInformation);
      });
    }
  } catch (const std::exception& e) {
    // The windows could not be built (a fault in a description, or no memory left).
    app->MessageBox(stavik::StartupErrorText(e), "Stavik", stavik::MessageKind::kError);
    return 1;
  }
  app->Run();
  // A program that could not start says why on standard error as well (the box names only the
  // file) and ends with a failure status once its box is closed.
  if (!started) {
    if (!failure.empty()) std::cerr << "stavik: " << failure << "\n";
    return 1;
  }
  return 0;
}

void PrintScriptHelp(std::ostream& out) {
  out << "usage: stavik script [--single-instance] [FILE]\n"
         "Runs the calculator's window headless on commands read one per line from FILE or\n"
         "standard input (blank lines and lines starting with # are skipped):\n"
         "  tab N                 activate tab N (0 normal, 1 chi-square, 2 t, 3 F)\n"
         "  set NAME TEXT         set an input field's text and run its change handler\n"
         "  type NAME KEYS        focus NAME and type KEYS ({Backspace}, {Tab}, {Ctrl+C} ...)\n"
         "  click NAME [up|down]  click NAME, or a field's upper or lower spin button\n"
         "  print NAME.PROP ...   print NAME.PROP=VALUE for published properties\n"
         "  screenshot FILE [CONTROL]\n"
         "                        save the topmost window, or one control, as PNG; a FILE\n"
         "                        with blanks goes in double quotes (\"my shots/t.png\")\n"
         "  serve [SECONDS]       answer host-link requests until the next line arrives\n"
         "                        (from a FILE, where every line is there: not at all)\n"
         "  quit                  close the window (so do click SButOK and the end of the input)\n"
         "Lines are at most 65536 bytes long.\n"
         "The about box is not shown at start; click SButAbout shows it.\n"
         "--single-instance applies the window's single-instance rule to the run.\n"
         "Exit status: 0 done, 1 the window could not start or the output was lost,\n"
         "2 a bad command.\n";
}

int RunScriptMode(std::span<const std::string> args) {
  if (args.size() == 1 && args[0] == "--help") {
    PrintScriptHelp(std::cout);
    return 0;
  }
  stavik::ScriptOptions options;
  if (!args.empty() && args[0] == "--single-instance") {
    options.single_instance = true;
    args = args.subspan(1);
  }
  if (args.size() > 1) {
    std::cerr << "stavik script: takes at most one FILE\n";
    PrintUsage(std::cerr);
    return 2;
  }
  ApplyUserLocale();
  if (args.empty() || args[0] == "-") {
    options.input_fd = 0;
    return stavik::RunScript(std::cin, std::cout, std::cerr, options);
  }
  // A folder opens as a stream that reads nothing, which would look like an empty script.
  std::error_code error;
  if (std::filesystem::is_directory(args[0], error)) {
    std::cerr << "stavik script: \"" << args[0] << "\" is a folder, not a file of commands\n";
    return 2;
  }
  std::ifstream file(args[0]);
  if (!file) {
    std::cerr << "stavik script: cannot read \"" << args[0] << "\"\n";
    return 2;
  }
  return stavik::RunScript(file, std::cout, std::cerr, options);
}

// The mode's status, unless its output was lost (a full disk, a closed pipe): a command whose
// answer nobody got did not do what it said.
int WithOutputChecked(const char* mode, int status) {
  std::cout.flush();
  if (std::cout) return status;
  std::cerr << mode << ": cannot write the output\n";
  return 1;
}

int RunMode(const std::vector<std::string>& args) {
  const std::span<const std::string> rest = args.empty() ? args : std::span(args).subspan(1);
  if (args.empty()) return RunWindow();
  if (args[0] == "calc") return stavik::RunCalcCommand(rest, std::cout, std::cerr);
  if (args[0] == "script") return RunScriptMode(rest);
  if (args[0] == "link") {
    if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
      stavik::PrintLinkUsage(std::cout);
      return WithOutputChecked("stavik link", 0);
    }
    return WithOutputChecked("stavik link", stavik::RunLinkCommand(rest, std::cout, std::cerr));
  }
  if (args[0] == "--help" || args[0] == "-h") {
    PrintHelp(std::cout);
    return WithOutputChecked("stavik", 0);
  }
  if (args[0] == "--version") {
    std::cout << "stavik " STAVIK_VERSION "\n";
    return WithOutputChecked("stavik", 0);
  }
  std::cerr << "stavik: unknown command \"" << args[0] << "\"\n";
  PrintUsage(std::cerr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Every mode reports lost output itself, with a message and status 1.
  stavik::ReportClosedPipesAsErrors();
  stavik::SetCommandLine(std::vector<std::string>(argv, argv + argc));
  return RunMode(std::vector<std::string>(argv + 1, argv + argc));
}
