#include "app/calc_handlers.h"

#include "distributions/distributions.h"
#include "numtext/numtext.h"

namespace stavik {
namespace {

bool IsProbability(double alpha) {
  return alpha > 0 && alpha < 1;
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

// The lower critical output keeps its value and visibility.
void CalcHandlers::ShowCritInvalid(NumberDisplay& upper) {
  upper.SetEmpty(true);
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
  const bool valid = IsProbability(alpha);
  f_.RBCritTwoSEnabled->SetEnabled(valid);
  f_.RBCritOnesEnabled->SetEnabled(valid);
  f_.LblCritZEnabled->SetEnabled(valid);
  if (!valid) return ShowCritInvalid(*f_.NLCritZ);

  f_.plots->SetCritChartInvalid(false);
  const bool one_sided = f_.RBCritOnes->Checked();
  if (one_sided) {
    f_.NLCritZ->SetValue(NormalQuantile(1 - alpha));
    f_.NLCritZLow->SetVisible(false);
  } else {
    const double z2 = NormalQuantile(1 - alpha / 2);
    f_.NLCritZLow->SetValue(-z2);
    f_.NLCritZLow->SetVisible(true);
    f_.NLCritZ->SetValue(z2);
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
  if (n < 1 || !IsProbability(alpha)) return ShowCritInvalid(*f_.NLCritX);
  f_.plots->SetCritChartInvalid(false);
  const bool one_sided = f_.RBCritXOnes->Checked();
  double p = 1 - alpha;
  if (!one_sided) {
    f_.NLCritXLow->SetValue(ChiSqQuantile(n, alpha / 2));
    p = 1 - alpha / 2;
  }
  f_.NLCritX->SetValue(ChiSqQuantile(n, p));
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
  if (n < 1 || !IsProbability(alpha)) return ShowCritInvalid(*f_.NLCritT);
  f_.plots->SetCritChartInvalid(false);
  const bool one_sided = f_.RBCritTOnes->Checked();
  if (one_sided) {
    f_.NLCritT->SetValue(TQuantile(n, 1 - alpha));
    f_.NLCritTLow->SetVisible(false);
  } else {
    const double t2 = TQuantile(n, 1 - alpha / 2);
    f_.NLCritT->SetValue(t2);
    f_.NLCritTLow->SetValue(-t2);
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
  if (num < 1 || den < 1 || !IsCompleteNumber(*f_.niCritFAlpha) || !IsProbability(alpha)) {
    return ShowCritInvalid(*f_.NLCritF);
  }
  f_.plots->SetCritChartInvalid(false);
  const bool one_sided = f_.RBCritFOnes->Checked();
  double p = 1 - alpha;
  if (!one_sided) {
    f_.NLCritFLow->SetValue(FQuantile(num, den, alpha / 2));
    p = 1 - alpha / 2;
  }
  f_.NLCritF->SetValue(FQuantile(num, den, p));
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
