#pragma once
// The eight calculation handlers of the calculator's four tabs. Each reads its side's inputs,
// computes with the distribution functions, writes its result labels and redraws its side's
// chart through plot requests. They keep no state: what persists between runs lives in the
// labels (a lower critical value keeps its visibility until a run changes it; a run that cannot
// compute empties it with the upper one).

#include "app/calc_interfaces.h"

namespace stavik {

// Every input, output and plot target the handlers touch. The pointers are borrowed; all must be
// set before a handler runs.
struct CalcFields {
  // Normal tab.
  NumberSource* niProbZCrit = nullptr;
  NumberSource* niCritZProb = nullptr;
  CheckedSource* RBCritOnes = nullptr;
  EnabledSink* RBCritOnesEnabled = nullptr;
  EnabledSink* RBCritTwoSEnabled = nullptr;
  EnabledSink* LblCritZEnabled = nullptr;
  NumberDisplay* NLProbZ = nullptr;
  NumberDisplay* NLCritZ = nullptr;
  NumberDisplay* NLCritZLow = nullptr;
  // Chi-square tab.
  NumberSource* niProbXdf = nullptr;
  NumberSource* niProbXcrit = nullptr;
  NumberSource* niCritXDF = nullptr;
  NumberSource* niCritXAlpha = nullptr;
  CheckedSource* RBCritXOnes = nullptr;
  NumberDisplay* NLProbX = nullptr;
  NumberDisplay* NLCritX = nullptr;
  NumberDisplay* NLCritXLow = nullptr;
  // Student's t tab.
  NumberSource* niProbTDF = nullptr;
  NumberSource* niProbTCrit = nullptr;
  NumberSource* niCritTDF = nullptr;
  NumberSource* niCritTAlpha = nullptr;
  CheckedSource* RBCritTOnes = nullptr;
  NumberDisplay* NLProbT = nullptr;
  NumberDisplay* NLCritT = nullptr;
  NumberDisplay* NLCritTLow = nullptr;
  // F tab.
  NumberSource* niProbFdf1 = nullptr;
  NumberSource* niProbFdf2 = nullptr;
  NumberSource* niProbFCrit = nullptr;
  NumberSource* niCritFdf1 = nullptr;
  NumberSource* niCritFdf2 = nullptr;
  NumberSource* niCritFAlpha = nullptr;
  CheckedSource* RBCritFOnes = nullptr;
  NumberDisplay* NLProbF = nullptr;
  NumberDisplay* NLCritF = nullptr;
  NumberDisplay* NLCritFLow = nullptr;
  // Both charts.
  PlotSink* plots = nullptr;
};

class CalcHandlers {
 public:
  explicit CalcHandlers(const CalcFields& fields) : f_(fields) {}

  void niProbZCritChange();
  void niCritZProbChange();
  void niProbXdfChange();
  void niCritXDFChange();
  void niProbTDFChange();
  void niCritTDFChange();
  void niProbFdf1Change();
  void niCritFdf1Change();

  // The two handlers of tab `index` (0 normal, 1 chi-square, 2 t, 3 F), probability side first.
  void RecomputeTab(int index);

 private:
  void ShowProbInvalid(NumberDisplay& output);
  void ShowCritInvalid(NumberDisplay& upper, NumberDisplay& lower);

  CalcFields f_;
};

}  // namespace stavik
