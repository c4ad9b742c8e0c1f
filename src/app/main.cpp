// Program entry: the calculator's window, or one of the command-line modes.

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/calc_cli.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: stavik calc NAME ARG...   evaluate one function (stavik calc --list)\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "calc") {
    return stavik::RunCalcCommand(std::span(args).subspan(1), std::cout, std::cerr);
  }
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    PrintUsage(std::cout);
    return 0;
  }
  if (!args.empty()) {
    std::cerr << "stavik: unknown command \"" << args[0] << "\"\n";
    PrintUsage(std::cerr);
    return 2;
  }
  // The window arrives with the toolkit; until then the front end says what it can do.
  PrintUsage(std::cerr);
  return 2;
}
