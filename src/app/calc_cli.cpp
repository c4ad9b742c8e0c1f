/*
 * Parses and runs one calc command line: RunCalcCommand looks the first word up in a static table
 * of CalcFunction entries, checks the word count against the entry's argument names, then lets the
 * entry's run lambda pull and convert each argument through an ArgReader and format the result
 * with a Show overload. Malformed arguments surface as UsageError and results without a finite
 * value as NoFiniteValue; RunCalcCommand catches these and EMathError and turns them into exit
 * statuses. The result line is written only after the whole call has succeeded, and the stream is
 * flushed before success is reported.
 */
#include "app/calc_cli.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/number_output.h"
#include "distributions/distributions.h"
#include "numtext/numtext.h"
#include "platform/base/cp1252.h"

namespace stavik {
namespace {

// A command line the front end cannot run; the message names the problem.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Hands out the arguments of one call in order, converting each to what the function takes.
class ArgReader {
 public:
  explicit ArgReader(std::span<const std::string> args) : args_(args) {}

  // The whole argument must be consumed, so "1.5x" and " 1.5" are rejected, and std::from_chars
  // takes no leading '+'. A value that overflows a double fails with an error code; "inf" and
  // "nan", which from_chars does read, are stopped by the finiteness test.
  double Double(const char* what) {
    const std::string& a = Next();
    double v = 0;
    const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), v);
    if (ec != std::errc() || end != a.data() + a.size() || !std::isfinite(v)) {
      throw UsageError(Describe(what, a) + " is not a finite number");
    }
    return v;
  }

  // Parsing into 64 bits first lets a value such as 3000000000 get the range message. The range
  // test runs before the syntax test, so an overlong number followed by other characters is still
  // reported as out of range.
  std::int32_t Int(const char* what) {
    const std::string& a = Next();
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), v);
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && (v < std::numeric_limits<std::int32_t>::min() ||
                               v > std::numeric_limits<std::int32_t>::max()))) {
      throw UsageError(Describe(what, a) + " is outside the 32-bit integer range");
    }
    if (ec != std::errc() || end != a.data() + a.size()) {
      throw UsageError(Describe(what, a) + " is not an integer");
    }
    return static_cast<std::int32_t>(v);
  }

  bool Bool(const char* what) {
    const std::string& a = Next();
    if (a == "true") return true;
    if (a == "false") return false;
    throw UsageError(Describe(what, a) + " is not true or false");
  }

  TDecPSep Separator() {
    const std::string& a = Next();
    if (a == "dsSystem") return TDecPSep::dsSystem;
    if (a == "dsDot") return TDecPSep::dsDot;
    if (a == "dsComma") return TDecPSep::dsComma;
    if (a == "dsBoth") return TDecPSep::dsBoth;
    throw UsageError(Describe("separator mode", a) +
                     " is not one of dsSystem, dsDot, dsComma, dsBoth");
  }

  // Texts arrive from the terminal as UTF-8 and are used as single-byte text inside.
  std::string Text() { return Utf8ToCp1252(Next()); }

 private:
  // RunCalcCommand has already matched the word count to Arity, so each run lambda must read
  // exactly as many arguments as its args string names.
  const std::string& Next() { return args_[index_++]; }  // the arity was checked before
  static std::string Describe(const char* what, const std::string& arg) {
    return std::string(what) + " \"" + arg + "\"";
  }

  std::span<const std::string> args_;
  std::size_t index_ = 0;
};

// A function evaluated where it has no finite value: outside the range of a raw series or
// continued fraction, or a logarithm of gamma beyond the largest double.
struct NoFiniteValue : std::runtime_error {
  NoFiniteValue() : std::runtime_error("no finite value for these arguments") {}
};

// Rejecting infinities and NaN here makes every double-returning function end with status 1
// instead of printing them.
std::string Show(double v) {
  if (!std::isfinite(v)) throw NoFiniteValue();
  return FormatDouble(v);
}
std::string Show(std::int64_t v) {
  return std::to_string(v);
}
std::string Show(int v) {
  return std::to_string(v);
}
std::string Show(bool v) {
  return v ? "true" : "false";
}
std::string Show(const std::string& text) {
  return Cp1252ToUtf8(text);
}

struct CalcFunction {
  std::string_view name;
  std::string_view args;  // argument names for usage messages, blank separated
  std::function<std::string(ArgReader&)> run;

  // Counts blanks plus one: "df1 df2 x" gives 3 and an empty string 0, so names must be separated
  // by single blanks.
  std::size_t Arity() const {
    if (args.empty()) return 0;
    std::size_t n = 1;
    for (char c : args) n += c == ' ';
    return n;
  }
};

// f(double) -> double, the common shape of the normal-distribution routines.
CalcFunction Unary(std::string_view name, double (*f)(double)) {
  return {name, "x", [f](ArgReader& a) { return Show(f(a.Double("x"))); }};
}
CalcFunction Binary(std::string_view name, double (*f)(double, double)) {
  return {name, "a x", [f](ArgReader& a) {
            // Arguments go into locals first because C++ leaves the evaluation order of call
            // arguments unspecified; two reader calls inside one call could take the command-line
            // words in either order.
            const double p = a.Double("a");
            return Show(f(p, a.Double("x")));
          }};
}
CalcFunction Ternary(std::string_view name, double (*f)(double, double, double)) {
  return {name, "a b x", [f](ArgReader& a) {
            const double p = a.Double("a");
            const double q = a.Double("b");
            return Show(f(p, q, a.Double("x")));
          }};
}
CalcFunction OneDf(std::string_view name, double (*f)(int, double)) {
  return {name, "df x", [f](ArgReader& a) {
            const int df = a.Int("df");
            return Show(f(df, a.Double("x")));
          }};
}
CalcFunction TwoDf(std::string_view name, double (*f)(int, int, double)) {
  return {name, "df1 df2 x", [f](ArgReader& a) {
            const int df1 = a.Int("df1");
            const int df2 = a.Int("df2");
            return Show(f(df1, df2, a.Double("x")));
          }};
}
// A reader with an in/out position: prints the result, a blank and the final position.
template <typename Reader>
CalcFunction PositionReader(std::string_view name, Reader f) {
  return {name, "text pos", [f](ArgReader& a) {
            const std::string text = a.Text();
            // pos goes in as the start and comes back from the reader, so the printed line holds
            // the value, a blank and the position after reading.
            int pos = a.Int("pos");
            const auto v = f(text, pos);
            return Show(v) + " " + Show(pos);
          }};
}
CalcFunction TextCheck(std::string_view name, bool (*f)(std::string_view)) {
  return {name, "text", [f](ArgReader& a) { return Show(f(a.Text())); }};
}
CalcFunction DigitWriter(std::string_view name, std::string (*f)(std::int32_t, int)) {
  return {name, "value digits", [f](ArgReader& a) {
            const std::int32_t v = a.Int("value");
            return Show(f(v, a.Int("digits")));
          }};
}

const std::vector<CalcFunction>& Functions() {
  // Built once on first use; this order is the order --list prints.
  static const std::vector<CalcFunction> functions = {
      Unary("LnGamma", LnGamma),
      Binary("IncGammaSeries", IncGammaSeries),
      Binary("IncGammaContFrac", IncGammaContFrac),
      Binary("IncGammaP", IncGammaP),
      Unary("NormalDensity", NormalDensity),
      Unary("NormalCdf", NormalCdf),
      Unary("NormalQuantileApprox", NormalQuantileApprox),
      Unary("NormalQuantile", NormalQuantile),
      Unary("NormalQuantileUpper", NormalQuantileUpper),
      Ternary("IncBetaContFrac", IncBetaContFrac),
      Ternary("IncBeta", IncBeta),
      OneDf("ChiSqCdf", ChiSqCdf),
      OneDf("ChiSqDensity", ChiSqDensity),
      OneDf("ChiSqQuantileApprox", ChiSqQuantileApprox),
      OneDf("ChiSqQuantile", ChiSqQuantile),
      OneDf("ChiSqQuantileUpper", ChiSqQuantileUpper),
      OneDf("TCdf", TCdf),
      OneDf("TDensity", TDensity),
      OneDf("TQuantileApprox", TQuantileApprox),
      OneDf("TQuantile", TQuantile),
      OneDf("TQuantileUpper", TQuantileUpper),
      TwoDf("FCdf", FCdf),
      TwoDf("FDensity", FDensity),
      TwoDf("FQuantile", FQuantile),
      TwoDf("FQuantileUpper", FQuantileUpper),
      {"ReadFloatText", "text exponent separator pos",
       [](ArgReader& a) {
         const std::string text = a.Text();
         const bool exponent = a.Bool("exponent");
         const TDecPSep sep = a.Separator();
         int pos = a.Int("pos");
         const double v = ReadFloatText(text, exponent, sep, pos);
         return Show(v) + " " + Show(pos);
       }},
      {"IsFloatText", "text exponent separator",
       [](ArgReader& a) {
         const std::string text = a.Text();
         const bool exponent = a.Bool("exponent");
         return Show(IsFloatText(text, exponent, a.Separator()));
       }},
      {"IsPartialFloatText", "text separator",
       [](ArgReader& a) {
         const std::string text = a.Text();
         return Show(IsPartialFloatText(text, a.Separator()));
       }},
      TextCheck("IsIntegerText", IsIntegerText),
      TextCheck("IsHexText", IsHexText),
      TextCheck("IsOctText", IsOctText),
      TextCheck("IsBinText", IsBinText),
      PositionReader("ReadHexText", ReadHexText),
      PositionReader("ReadOctText", ReadOctText),
      PositionReader("ReadBinText", ReadBinText),
      {"FloatToText", "width decimals value",
       [](ArgReader& a) {
         const int width = a.Int("width");
         const int decimals = a.Int("decimals");
         return Show(FloatToText(width, decimals, a.Double("value")));
       }},
      DigitWriter("IntToHexDigits", IntToHexDigits),
      DigitWriter("IntToOctDigits", IntToOctDigits),
      DigitWriter("IntToBinDigits", IntToBinDigits),
      {"EngineeringText", "digits value",
       [](ArgReader& a) {
         const int digits = a.Int("digits");
         return Show(EngineeringText(digits, a.Double("value")));
       }},
      {"DegreeText", "kind decimals value",
       [](ArgReader& a) {
         const int kind = a.Int("kind");
         const int decimals = a.Int("decimals");
         return Show(DegreeText(kind, decimals, a.Double("value")));
       }},
      Unary("Log10", Log10),
      {"FloorInt", "x",
       [](ArgReader& a) { return Show(static_cast<std::int64_t>(FloorInt(a.Double("x")))); }},
  };
  return functions;
}

void PrintUsage(std::ostream& err) {
  err << "usage: stavik calc NAME ARG...   (stavik calc --list shows every NAME)\n";
}

void PrintUsage(std::ostream& err, const CalcFunction& f) {
  err << "usage: stavik calc " << f.name << (f.args.empty() ? "" : " ") << f.args << "\n";
}

// The answer counts only once it has left the program: a full disk or a closed pipe is an error.
int FlushedStatus(std::ostream& out, std::ostream& err) {
  // Flushing before testing the stream surfaces a write failure still held in the buffer now,
  // while it can still change the exit status.
  out.flush();
  if (out) return 0;
  err << "stavik calc: cannot write the output\n";
  return 1;
}

}  // namespace

int RunCalcCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "stavik calc: no function named\n";
    PrintUsage(err);
    return 2;
  }
  // --list is recognised only as the first word, and any words after it are ignored.
  if (args[0] == "--list") {
    for (const CalcFunction& f : Functions()) {
      out << f.name << (f.args.empty() ? "" : " ") << f.args << "\n";
    }
    return FlushedStatus(out, err);
  }
  const CalcFunction* function = nullptr;
  for (const CalcFunction& f : Functions()) {
    // With no break the last matching entry would win; the names in the table are unique, so at
    // most one matches.
    if (f.name == args[0]) function = &f;
  }
  if (!function) {
    err << "stavik calc: unknown function \"" << args[0] << "\"\n";
    PrintUsage(err);
    return 2;
  }
  const auto rest = args.subspan(1);
  // This check must come before running, as ArgReader::Next does no bounds check. "FCdf 3 4" gives
  // "FCdf takes 3 argument(s), 2 given".
  if (rest.size() != function->Arity()) {
    err << "stavik calc: " << function->name << " takes " << function->Arity() << " argument(s), "
        << rest.size() << " given\n";
    PrintUsage(err, *function);
    return 2;
  }
  try {
    ArgReader reader(rest);
    // run finishes before anything is written, so an argument error or a non-finite result leaves
    // out untouched.
    out << function->run(reader) << "\n";
    return FlushedStatus(out, err);
  } catch (const UsageError& e) {
    err << "stavik calc: " << function->name << ": " << e.what() << "\n";
    PrintUsage(err, *function);
    return 2;
  } catch (const NoFiniteValue& e) {
    err << "stavik calc: " << function->name << ": " << e.what() << "\n";
    return 1;
  } catch (const EMathError& e) {
    err << "stavik calc: " << function->name << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace stavik
