/*
 * Holds one constant row per side of the four tabs, naming the change handler, the input fields,
 * the tail radio buttons, the result labels and the chart, and a compute function. Each compute
 * function turns the numbers read from the row's fields, in the order the row lists them, into a
 * Distribution and passes the last number on as the statistic or the level. TabSides hands out the
 * whole table; FindTabSide picks one row by its handler's name.
 */
#include "app/tab_sides.h"

namespace stavik {

namespace {

// The normal tab has no degrees of freedom, so n[0] is already the statistic and df1 and df2 stay
// 0.
SideResult NormalProbability(SideNumbers n, Tail tail) {
  return ProbabilitySide({Family::kNormal}, n[0], tail);
}

SideResult NormalCritical(SideNumbers n, Tail tail) {
  return CriticalSide({Family::kNormal}, n[0], tail);
}

// A side with degrees of freedom that cannot be used has no answer (and a level that is
// still taken as in range, since only the normal tab greys its choice).
SideResult ChiSqProbability(SideNumbers n, Tail tail) {
  // A df text such as 2.5, 0 or an empty field gives nothing here, so the side ends with the
  // default SideResult.
  const auto df = DegreesOfFreedom(n[0]);
  if (!df) return {};
  return ProbabilitySide({Family::kChiSq, *df}, n[1], tail);
}

SideResult ChiSqCritical(SideNumbers n, Tail tail) {
  const auto df = DegreesOfFreedom(n[0]);
  if (!df) return {};
  return CriticalSide({Family::kChiSq, *df}, n[1], tail);
}

SideResult TProbability(SideNumbers n, Tail tail) {
  const auto df = DegreesOfFreedom(n[0]);
  if (!df) return {};
  return ProbabilitySide({Family::kT, *df}, n[1], tail);
}

SideResult TCritical(SideNumbers n, Tail tail) {
  const auto df = DegreesOfFreedom(n[0]);
  if (!df) return {};
  return CriticalSide({Family::kT, *df}, n[1], tail);
}

// Both degrees of freedom must be usable: df1 = 3 with df2 = 0 gives an invalid side before the
// statistic n[2] is looked at.
SideResult FProbability(SideNumbers n, Tail tail) {
  const auto df1 = DegreesOfFreedom(n[0]);
  const auto df2 = DegreesOfFreedom(n[1]);
  if (!df1 || !df2) return {};
  return ProbabilitySide({Family::kF, *df1, *df2}, n[2], tail);
}

SideResult FCritical(SideNumbers n, Tail tail) {
  const auto df1 = DegreesOfFreedom(n[0]);
  const auto df2 = DegreesOfFreedom(n[1]);
  if (!df1 || !df2) return {};
  return CriticalSide({Family::kF, *df1, *df2}, n[2], tail);
}

constexpr Tail kUp = Tail::kUpper;
constexpr Tail kLow = Tail::kLower;
constexpr Tail kTwo = Tail::kTwoSided;

// Probability rows list their radios as upper, lower, two-sided, while critical rows list
// one-sided, two-sided, lower; RecomputeSide takes the first checked one and falls back to the
// upper tail. Every tab's probability side draws on RCProb and its critical side on RCCRit, told
// apart by the tab number. Only the normal critical row names level controls, so only there is the
// choice of tests greyed for a level outside (0, 1). No row has more than three fields.
constexpr TabSide kSides[] = {
    {.handler = "niProbZCritChange",
     .tab = 0,
     .critical = false,
     .fields = {"niProbZCrit"},
     .choices = {{{"RBProbZUpper", kUp}, {"RBProbZLower", kLow}, {"RBProbZTwoS", kTwo}}},
     .result = "NLProbZ",
     .low_result = nullptr,
     .level_controls = {},
     .chart = "RCProb",
     .compute = NormalProbability},
    {.handler = "niCritZProbChange",
     .tab = 0,
     .critical = true,
     .fields = {"niCritZProb"},
     .choices = {{{"RBCritOnes", kUp}, {"RBCritTwoS", kTwo}, {"RBCritLower", kLow}}},
     .result = "NLCritZ",
     .low_result = "NLCritZLow",
     .level_controls = {"RBCritOnes", "RBCritTwoS", "RBCritLower", "LblCritZ"},
     .chart = "RCCRit",
     .compute = NormalCritical},
    {.handler = "niProbXdfChange",
     .tab = 1,
     .critical = false,
     .fields = {"niProbXdf", "niProbXcrit"},
     .choices = {{{"RBProbXUpper", kUp}, {"RBProbXLower", kLow}, {"RBProbXTwoS", kTwo}}},
     .result = "NLProbX",
     .low_result = nullptr,
     .level_controls = {},
     .chart = "RCProb",
     .compute = ChiSqProbability},
    {.handler = "niCritXDFChange",
     .tab = 1,
     .critical = true,
     .fields = {"niCritXDF", "niCritXAlpha"},
     .choices = {{{"RBCritXOnes", kUp}, {"RBCritXTwos", kTwo}, {"RBCritXLower", kLow}}},
     .result = "NLCritX",
     .low_result = "NLCritXLow",
     .level_controls = {},
     .chart = "RCCRit",
     .compute = ChiSqCritical},
    {.handler = "niProbTDFChange",
     .tab = 2,
     .critical = false,
     .fields = {"niProbTDF", "niProbTCrit"},
     .choices = {{{"RBProbTUpper", kUp}, {"RBProbTLower", kLow}, {"RBProbTTwoS", kTwo}}},
     .result = "NLProbT",
     .low_result = nullptr,
     .level_controls = {},
     .chart = "RCProb",
     .compute = TProbability},
    {.handler = "niCritTDFChange",
     .tab = 2,
     .critical = true,
     .fields = {"niCritTDF", "niCritTAlpha"},
     .choices = {{{"RBCritTOnes", kUp}, {"RBCritTTwos", kTwo}, {"RBCritTLower", kLow}}},
     .result = "NLCritT",
     .low_result = "NLCritTLow",
     .level_controls = {},
     .chart = "RCCRit",
     .compute = TCritical},
    {.handler = "niProbFdf1Change",
     .tab = 3,
     .critical = false,
     .fields = {"niProbFdf1", "niProbFdf2", "niProbFCrit"},
     .choices = {{{"RBProbFUpper", kUp}, {"RBProbFLower", kLow}, {"RBProbFTwoS", kTwo}}},
     .result = "NLProbF",
     .low_result = nullptr,
     .level_controls = {},
     .chart = "RCProb",
     .compute = FProbability},
    {.handler = "niCritFdf1Change",
     .tab = 3,
     .critical = true,
     .fields = {"niCritFdf1", "niCritFdf2", "niCritFAlpha"},
     .choices = {{{"RBCritFOnes", kUp}, {"RBCritFTwos", kTwo}, {"RBCritFLower", kLow}}},
     .result = "NLCritF",
     .low_result = "NLCritFLow",
     .level_controls = {},
     .chart = "RCCRit",
     .compute = FCritical},
};

}  // namespace

std::span<const TabSide> TabSides() {
  return kSides;
}

// A linear search over the eight rows that compares the handler names as text; an unknown name
// gives nullptr.
const TabSide* FindTabSide(std::string_view handler) {
  for (const TabSide& side : kSides) {
    if (side.handler == handler) return &side;
  }
  return nullptr;
}

}  // namespace stavik
