/*
 * Runs the calc command in-process with string streams and checks its exit status and both
 * outputs. Status 0 comes with the result on out; 2 marks a bad command line, with the reason and
 * the usage text on err and nothing on out; 1 marks a value that cannot be computed or written.
 * The cases cover printed forms, quantiles at tiny upper-tail levels, huge arguments that must not
 * print NaN, and the list of functions.
 */
#include "app/calc_cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "full_stream.h"

namespace stavik {
namespace {

struct CalcRun {
  int status;
  std::string out, err;
};

CalcRun Calc(std::vector<std::string> args) {
  std::ostringstream out, err;
  // The argument list begins with the function name, with no program name before it.
  const int status = RunCalcCommand(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(CalcCommand, PrintsResultsInTheirDocumentedForms) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // Each expected output includes its final line feed, so a missing or extra one fails the case.
  const Case cases[] = {
      {{"FloatToText", "10", "-2", "1234.5"}, " 1.235E+03\n"},
      {{"NormalCdf", "0"}, "0.5\n"},
      {{"IsFloatText", "1E5", "true", "dsDot"}, "true\n"},
      {{"IsFloatText", "1E", "true", "dsBoth"}, "false\n"},
      {{"ReadFloatText", "1,5", "true", "dsDot", "1"}, "1 2\n"},
      {{"ReadHexText", "$ff", "1"}, "255 4\n"},
      {{"FloorInt", "-2.5"}, "-3\n"},
      {{"DegreeText", "1", "2", "30.999999999999"}, "31\u00B0  0.00'\n"},  // UTF-8 on the way out
      {{"IsIntegerText", "\u00DC"}, "false\n"},                            // and on the way in
  };
  for (const Case& c : cases) {
    const CalcRun r = Calc(c.args);
    // The error text is added to the failure message so a failing case shows why.
    EXPECT_EQ(r.status, 0) << c.args[0] << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0];
  }
}

TEST(CalcCommand, ChiSquareQuantileRoundsToTheTableValue) {
  const CalcRun r = Calc({"ChiSqQuantile", "5", "0.95"});
  ASSERT_EQ(r.status, 0);
  EXPECT_NEAR(std::stod(r.out), 11.0705, 5e-5);
}

TEST(CalcCommand, UpperQuantilesTakeTheLevelItself) {
  // 1 - 1e-17 is 1, whose quantile is none: the upper-tail functions start from 1e-17.
  struct Case {
    std::vector<std::string> args;
    double value;
  };
  const Case cases[] = {
      {{"NormalQuantileUpper", "1e-17"}, 8.4937932241095981},
      {{"ChiSqQuantileUpper", "5", "1e-17"}, 89.177881174317013},
      {{"TQuantileUpper", "5", "1e-17"}, 3939.6234445579057},
      {{"FQuantileUpper", "5", "5", "1e-17"}, 12416508.307928158},
  };
  for (const Case& c : cases) {
    const CalcRun r = Calc(c.args);
    ASSERT_EQ(r.status, 0) << c.args[0] << r.err;
    // The tolerance is relative, 1e-12 of the expected value, because the expected values run from
    // about 8 to over ten million.
    EXPECT_NEAR(std::stod(r.out), c.value, 1e-12 * c.value) << c.args[0];
  }
  // F with one and one degrees of freedom lies near 4e599 at 1e-300: no double holds it.
  const CalcRun r = Calc({"FQuantileUpper", "1", "1", "1e-300"});
  // Status 1, not 2: the command line is valid but its value cannot be given.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no finite value"), std::string::npos) << r.err;
}

TEST(CalcCommand, BadCommandLinesExitWithTwoAndSayWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Only part of each message is matched, so the rest of its wording may change.
  const Case cases[] = {
      {{}, "no function"},
      {{"Nope"}, "unknown function \"Nope\""},
      {{"NormalCdf"}, "takes 1 argument(s), 0 given"},
      {{"NormalCdf", "1", "2"}, "takes 1 argument(s), 2 given"},
      {{"NormalCdf", "abc"}, "x \"abc\" is not a finite number"},
      {{"NormalCdf", "1e999"}, "is not a finite number"},
      {{"NormalCdf", "nan"}, "is not a finite number"},
      {{"ChiSqCdf", "2.5", "1"}, "df \"2.5\" is not an integer"},
      {{"ChiSqCdf", "99999999999", "1"}, "outside the 32-bit integer range"},
      {{"IsFloatText", "1", "yes", "dsDot"}, "is not true or false"},
      {{"IsFloatText", "1", "true", "dot"}, "is not one of dsSystem"},
  };
  for (const Case& c : cases) {
    const CalcRun r = Calc(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // Every rejected command line also prints the usage text.
    EXPECT_NE(r.err.find("usage: stavik calc"), std::string::npos) << r.err;
  }
}

TEST(CalcCommand, LogarithmOfNonPositiveValueExitsWithOne) {
  const CalcRun r = Calc({"Log10", "0"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("logarithm: invalid argument"), std::string::npos);
}

TEST(CalcCommand, HugeArgumentsGiveTheLimitNotNaN) {
  // Once printed as -nan: the shapes are far beyond any degrees of freedom.
  struct Case {
    std::vector<std::string> args;
    double value, tolerance;
  };
  const Case cases[] = {
      {{"IncGammaP", "1e308", "1e308"}, 0.5, 1e-12},
      {{"IncBeta", "1e300", "1e300", "0.5"}, 0.5, 1e-12},
      {{"IncGammaContFrac", "1e-300", "1e300"}, 1e-300, 1e-310},
      {{"TCdf", "2147483647", "0.001"}, 0.50039894221391, 1e-13},
  };
  for (const Case& c : cases) {
    const CalcRun r = Calc(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << r.err;
    // The printed output is added to the failure message, so a "-nan" shows up when it comes back.
    EXPECT_NEAR(std::stod(r.out), c.value, c.tolerance) << c.args[0] << " " << r.out;
  }
}

TEST(CalcCommand, NoFiniteValueExitsWithOne) {
  // A raw series far outside its range, and the logarithm of gamma beyond the largest double.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"IncGammaSeries", "0", "0"},
                                               std::vector<std::string>{"LnGamma", "1e308"}}) {
    const CalcRun r = Calc(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_NE(r.err.find("no finite value"), std::string::npos) << r.err;
  }
}

TEST(CalcCommand, ListNamesEveryFunctionWithItsArguments) {
  const CalcRun r = Calc({"--list"});
  EXPECT_EQ(r.status, 0);
  for (const char* line :
       {"ChiSqQuantile df x\n", "ReadFloatText text exponent separator pos\n", "FCdf df1 df2 x\n",
        "Log10 x\n", "NormalQuantileUpper x\n", "ChiSqQuantileUpper df x\n",
        "TQuantileUpper df x\n", "FQuantileUpper df1 df2 x\n"}) {
    // Each line is a function name followed by its argument names; the lines are looked for
    // anywhere in the output, so their order is not checked.
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
  }
}

TEST(CalcCommand, LostOutputIsAnErrorWithStatusOne) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"NormalCdf", "1"}, std::vector<std::string>{"--list"}}) {
    // Writes to out are expected to fail here; both a single result and the list must then end
    // with status 1 and say so on err.
    FullStream out;
    std::ostringstream err;
    EXPECT_EQ(RunCalcCommand(args, out, err), 1) << args[0];
    EXPECT_NE(err.str().find("cannot write the output"), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace stavik
