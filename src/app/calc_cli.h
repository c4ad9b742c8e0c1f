#pragma once
// `stavik calc NAME ARG...`: evaluates one distribution or number-text function and prints its
// result on one line, so the functions can be scripted and checked against other tools. Every
// finite argument gives a number; where a function has no finite value (a raw series or continued
// fraction outside its range, LnGamma beyond the largest double) that is an error, status 1.

#include <iosfwd>
#include <span>
#include <string>

namespace stavik {

// Runs the front end on `args` (the words after "calc"), writing the result to `out` and any
// complaint to `err`. Returns the exit status: 0 done, 1 the function raised its error
// or has no finite value, 2 a bad command line.
int RunCalcCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace stavik
