#include "app/calc_handlers.h"

#include <cmath>
#include <initializer_list>

#include "distributions/distributions.h"
#include "numtext/numtext.h"

namespace stavik {
namespace {

bool IsProbability(double alpha) {
  return alpha > 0 && alpha < 1;
}

// The probability beyond the upper critical value. The critical values are taken from it
// directly, never from 1 - alpha, which keeps a tiny level only to a few digits and rounds 1e-17
// to 1. Halving the smallest doubles gives 0, which has no critical value.
double TailLevel(double alpha, bool one_sided) {
  return one_sided ? alpha : alpha / 2;
}
bool HasCriticalValue(double alpha, bool one_sided) {
  return IsProbability(alpha) && IsProbability(TailLevel(alpha, one_sided));
}

// A critical value too far out to be a double (an F or t beyond 1e308) has nothing to show.
bool AllFinite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// A typed number must be one complete real number; a point or a comma may separate decimals.
bool IsCompleteNumber(const NumberSource& field) {
  return IsFloatText(field.Text(), true, TDecPSep::dsBoth);
}

}  // namespace

void CalcHandlers::ShowProbInvalid(NumberDisplay& output) {
  output.SetEmpty(true);
  f_.plots->ClearGraph(CalcChart::kProb);
  f_.plots->SetProbChartInvalid(true);
  f_.plots->ShowGraph(CalcChart::kProb);
}

// The lower critical output keeps its visibility, but not a value that belongs to other inputs.
void CalcHandlers::ShowCritInvalid(NumberDisplay& upper, NumberDisplay& lower) {
  upper.SetEmpty(true);
  lower.SetEmpty(true);
  f_.plots->ClearGraph(CalcChart::kCrit);
  f_.plots->SetCritChartInvalid(true);
  f_.plots->ShowGraph(CalcChart::kCrit);
}

void CalcHandlers::niProbZCritChange() {
  // Only the text decides: a half-typed number must not be computed from a stale value.
  if (!IsCompleteNumber(*f_.niProbZCrit)) return ShowProbInvalid(*f_.NLProbZ);
  const double z = f_.niProbZCrit->Value();
  f_.NLProbZ->SetValue(1 - NormalCdf(z));
  f_.NLProbZ->SetEmpty(false);
  f_.plots->SetProbChartInvalid(false);
  f_.plots->PlotNormalProb(true, z);  // the probability plot always shades one tail
}

void CalcHandlers::niCritZProbChange() {
  const double alpha = f_.niCritZProb->Value();
  // The choice of sides stays usable for a level too small to compute, so that the user can
  // switch to the side where it can be.
  const bool valid = IsProbability(alpha);
  f_.RBCritTwoSEnabled->SetEnabled(valid);
  f_.RBCritOnesEnabled->SetEnabled(valid);
  f_.LblCritZEnabled->SetEnabled(valid);
  const bool one_sided = f_.RBCritOnes->Checked();
  if (!HasCriticalValue(alpha, one_sided)) return ShowCritInvalid(*f_.NLCritZ, *f_.NLCritZLow);
  const double z = NormalQuantileUpper(TailLevel(alpha, one_sided));
  if (!std::isfinite(z)) return ShowCritInvalid(*f_.NLCritZ, *f_.NLCritZLow);

  f_.plots->SetCritChartInvalid(false);
  if (one_sided) {
    f_.NLCritZ->SetValue(z);
    f_.NLCritZLow->SetVisible(false);
  } else {
    f_.NLCritZLow->SetValue(-z);
    f_.NLCritZLow->SetEmpty(false);
    f_.NLCritZLow->SetVisible(true);
    f_.NLCritZ->SetValue(z);
  }
  f_.plots->PlotNormalCrit(one_sided, f_.NLCritZ->Value());
  f_.NLCritZ->SetEmpty(false);
}

void CalcHandlers::niProbXdfChange() {
  const int n = ToDegreesOfFreedom(f_.niProbXdf->Value());
  const double x = f_.niProbXcrit->Value();
  if (n < 1 || !(x >= 0)) return ShowProbInvalid(*f_.NLProbX);
  f_.plots->SetProbChartInvalid(false);
  f_.NLProbX->SetValue(1 - ChiSqCdf(n, x));
  f_.NLProbX->SetEmpty(false);
  f_.plots->PlotChiSqProb(n, x);
}

void CalcHandlers::niCritXDFChange() {
  const int n = ToDegreesOfFreedom(f_.niCritXDF->Value());
  const double alpha = f_.niCritXAlpha->Value();
  const bool one_sided = f_.RBCritXOnes->Checked();
  if (n < 1 || !HasCriticalValue(alpha, one_sided))
    return ShowCritInvalid(*f_.NLCritX, *f_.NLCritXLow);
  // The lower value has alpha / 2 below it, taken directly from the lower tail.
  const double upper = ChiSqQuantileUpper(n, TailLevel(alpha, one_sided));
  const double lower = one_sided ? 0 : ChiSqQuantile(n, alpha / 2);
  if (!AllFinite({upper, lower})) return ShowCritInvalid(*f_.NLCritX, *f_.NLCritXLow);
  f_.plots->SetCritChartInvalid(false);
  if (!one_sided) {
    f_.NLCritXLow->SetValue(lower);
    f_.NLCritXLow->SetEmpty(false);
  }
  f_.NLCritX->SetValue(upper);
  f_.NLCritXLow->SetVisible(!one_sided);
  f_.NLCritX->SetEmpty(false);
  // One-sided, the lower value is whatever the label last held; the plot ignores it.
  f_.plots->PlotChiSqCrit(n, one_sided, f_.NLCritXLow->Value(), f_.NLCritX->Value());
}

void CalcHandlers::niProbTDFChange() {
  const int n = ToDegreesOfFreedom(f_.niProbTDF->Value());
  const double t = f_.niProbTCrit->Value();
  if (n < 1) return ShowProbInvalid(*f_.NLProbT);
  f_.plots->SetProbChartInvalid(false);
  f_.NLProbT->SetValue(1 - TCdf(n, t));
  f_.NLProbT->SetEmpty(false);
  f_.plots->PlotTProb(n, t);
}

void CalcHandlers::niCritTDFChange() {
  const int n = ToDegreesOfFreedom(f_.niCritTDF->Value());
  const double alpha = f_.niCritTAlpha->Value();
  const bool one_sided = f_.RBCritTOnes->Checked();
  if (n < 1 || !HasCriticalValue(alpha, one_sided))
    return ShowCritInvalid(*f_.NLCritT, *f_.NLCritTLow);
  const double t = TQuantileUpper(n, TailLevel(alpha, one_sided));
  if (!std::isfinite(t)) return ShowCritInvalid(*f_.NLCritT, *f_.NLCritTLow);
  f_.plots->SetCritChartInvalid(false);
  f_.NLCritT->SetValue(t);
  if (one_sided) {
    f_.NLCritTLow->SetVisible(false);
  } else {
    f_.NLCritTLow->SetValue(-t);
    f_.NLCritTLow->SetEmpty(false);
    f_.NLCritTLow->SetVisible(true);
  }
  f_.NLCritT->SetEmpty(false);
  f_.plots->PlotTCrit(n, one_sided, f_.NLCritT->Value());
}

void CalcHandlers::niProbFdf1Change() {
  const int num = ToDegreesOfFreedom(f_.niProbFdf1->Value());
  const int den = ToDegreesOfFreedom(f_.niProbFdf2->Value());
  const double x = f_.niProbFCrit->Value();
  if (num < 1 || den < 1 || !(x >= 0)) return ShowProbInvalid(*f_.NLProbF);
  f_.plots->SetProbChartInvalid(false);
  f_.NLProbF->SetValue(1 - FCdf(num, den, x));
  f_.NLProbF->SetEmpty(false);
  f_.plots->PlotFProb(num, den, x);
}

void CalcHandlers::niCritFdf1Change() {
  const int num = ToDegreesOfFreedom(f_.niCritFdf1->Value());
  const int den = ToDegreesOfFreedom(f_.niCritFdf2->Value());
  const double alpha = f_.niCritFAlpha->Value();
  const bool one_sided = f_.RBCritFOnes->Checked();
  if (num < 1 || den < 1 || !IsCompleteNumber(*f_.niCritFAlpha) ||
      !HasCriticalValue(alpha, one_sided)) {
    return ShowCritInvalid(*f_.NLCritF, *f_.NLCritFLow);
  }
  // The lower value has alpha / 2 below it, taken directly from the lower tail.
  const double upper = FQuantileUpper(num, den, TailLevel(alpha, one_sided));
  const double lower = one_sided ? 0 : FQuantile(num, den, alpha / 2);
  if (!AllFinite({upper, lower})) return ShowCritInvalid(*f_.NLCritF, *f_.NLCritFLow);
  f_.plots->SetCritChartInvalid(false);
  if (!one_sided) {
    f_.NLCritFLow->SetValue(lower);
    f_.NLCritFLow->SetEmpty(false);
  }
  f_.NLCritF->SetValue(upper);
  f_.NLCritFLow->SetVisible(!one_sided);
  f_.NLCritF->SetEmpty(false);
  f_.plots->PlotFCrit(num, den, one_sided, f_.NLCritFLow->Value(), f_.NLCritF->Value());
}

void CalcHandlers::RecomputeTab(int index) {
  switch (index) {
    case 0:
      niProbZCritChange();
      niCritZProbChange();
      break;
    case 1:
      niProbXdfChange();
      niCritXDFChange();
      break;
    case 2:
      niProbTDFChange();
      niCritTDFChange();
      break;
    case 3:
      niProbFdf1Change();
      niCritFdf1Change();
      break;
    default:
      break;
  }
}

}  // namespace stavik
