#include "bias/calc/BiasStatus.h"

#include "bias/calc/RficBiasRules.h"

namespace quobix::bias {

Verdicts MathErrorVerdicts() { return {Verdict::warn(3, Lamp::Red, kBiasMathError)}; }

Verdicts BiasVerdicts(const BiasStatus& s) {
    if (s.MathErrorShown) return MathErrorVerdicts();
    Verdicts v;
    if (!s.ErrorFlag && !s.CautionFlag && !s.WarningFlag) v.push_back(Verdict::normal(1));
    if (s.CautionFlag) v.push_back(Verdict::warn(1, Lamp::Yel, s.CautionText));
    if (s.WarningFlag) v.push_back(Verdict::warn(3, Lamp::Org, s.WarningText));
    if (s.ErrorFlag) v.push_back({2, Lamp::Red, s.ErrorText + "   ", kLaser});
    return v;
}

Verdicts RficMathErrorVerdicts() { return {Verdict::warn(2, Lamp::Red, kRficMathError)}; }

Verdicts RficBiasVerdicts(const BiasStatus& s) {
    if (s.ErrorFlag) return RficMathErrorVerdicts();
    Verdicts v;
    if (!s.WarningFlag && !s.CautionFlag) v.push_back({1, Lamp::Grn, "Normal ", {}});
    if (s.WarningFlag) v.push_back(Verdict::warn(1, Lamp::Org, s.WarningText));
    if (s.CautionFlag) v.push_back(Verdict::warn(2, Lamp::Yel, s.CautionText));
    return v;
}

}  // namespace quobix::bias
