#include "system/calc/Intermod.h"

#include "core/RuntimeError.h"
#include "core/StepRunner.h"

namespace quobix::system {

namespace {

// Every statement of a relation is its own step: a failing one is skipped.
StepRunner relationSteps() { return StepRunner(StepPolicy::CountAndContinue); }

}  // namespace

double IMlarge(int RefIM, double& Sig1, double& Sig2, int RefSig, double& IP, int RefIP, double Gain) {
    double result = 0.0;
    StepRunner step = relationSteps();
    if (RefSig == RefTrue) {
        step([&] { Sig1 = rt::Add(Sig1, Gain); });
        step([&] { Sig2 = rt::Add(Sig2, Gain); });
    }
    if (RefIP == RefTrue) step([&] { IP = rt::Add(IP, Gain); });
    if (Sig1 == Sig2) {
        if (RefIM == RefFalse)
            step([&] { result = rt::Sub(rt::Mul(3, Sig1), rt::Mul(2, IP)); });
        else if (RefIM == RefTrue)
            step([&] { result = rt::Sub(rt::Sub(rt::Mul(3, Sig1), rt::Mul(2, IP)), Gain); });
    }
    return result;
}

double IMsmall(int, double, double, int, double, int, double) { return 0.0; }

double SigLarge(int RefSig, double& IP, int RefIP, double& IM1, double& IM2, int RefIM, double Gain) {
    double result = 0.0;
    StepRunner step = relationSteps();
    if (RefIP == RefTrue) step([&] { IP = rt::Add(IP, Gain); });
    if (RefIM == RefTrue) {
        step([&] { IM1 = rt::Add(IM1, Gain); });
        step([&] { IM2 = rt::Add(IM2, Gain); });
    }
    if (RefSig == RefFalse)
        step([&] { result = rt::Div(rt::Add(rt::Mul(2, IP), IM1), 3); });
    else if (RefSig == RefTrue)
        step([&] { result = rt::Sub(rt::Div(rt::Add(rt::Mul(2, IP), IM1), 3), Gain); });
    return result;
}

double SigSmall(int, double, double, double, int, double, double, int, double) { return 0.0; }

double IP3(int RefIP, double& Sig1, double& Sig2, int RefSig, double& IM1, double& IM2, int RefIM, double Gain) {
    double result = 0.0;
    double peff = 0.0;
    double imeff = 0.0;
    StepRunner step = relationSteps();
    if (RefSig == RefTrue) {
        step([&] { Sig1 = rt::Add(Sig1, Gain); });
        step([&] { Sig2 = rt::Add(Sig2, Gain); });
    }
    if (RefIM == RefTrue) {
        step([&] { IM1 = rt::Add(IM1, Gain); });
        step([&] { IM2 = rt::Add(IM2, Gain); });
    }
    // Effective tone level (2 Pmax + Pmin) / 3, written as in the unequal-tone
    // derivation: the stronger tone less a third of the difference.
    if (Sig1 == Sig2)
        peff = Sig1;
    else if (Sig1 > Sig2)
        step([&] { peff = rt::Sub(Sig1, rt::Div(rt::Sub(Sig1, Sig2), 3)); });
    else
        step([&] { peff = rt::Sub(Sig2, rt::Div(rt::Sub(Sig2, Sig1), 3)); });
    // Effective product level: the product beside the stronger tone, moved
    // to the effective tone level.
    if (IM1 == IM2) {
        imeff = IM1;
    } else if (IM1 > IM2 && Sig1 > Sig2) {
        step([&] { imeff = rt::Add(rt::Sub(peff, Sig1), IM1); });
    } else if (IM1 > IM2 && Sig1 < Sig2) {
        step([&] { imeff = rt::Add(rt::Sub(peff, Sig1), IM2); });
    } else if (IM1 < IM2 && Sig1 > Sig2) {
        step([&] { imeff = rt::Add(rt::Sub(peff, Sig2), IM1); });
    } else if (IM1 < IM2 && Sig1 < Sig2) {
        step([&] { imeff = rt::Add(rt::Sub(peff, Sig2), IM2); });
    } else {
        imeff = 0.0;  // different products from equal tones: no consistent reading
    }
    if (RefIP == RefTrue)
        step([&] { result = rt::Sub(rt::Mul(rt::Sub(rt::Mul(3, peff), imeff), 0.5), Gain); });
    else if (RefIP == RefFalse)
        step([&] { result = rt::Mul(rt::Sub(rt::Mul(3, peff), imeff), 0.5); });
    return result;
}

double IntermodResult(const IntermodCase& c) {
    const int ipRef = c.ip3RefInput ? RefTrue : RefFalse;
    const int sigRef = c.sigRefInput ? RefTrue : RefFalse;
    const int imRef = c.imRefInput ? RefTrue : RefFalse;
    // Copies: the relations move input-referred levels to the output in place.
    double p1 = c.P, p2 = c.P, im1 = c.IM, im2 = c.IM, ip = c.IP, g = c.G;
    switch (c.target) {
    case IntermodTarget::IP3: return IP3(ipRef, p1, p2, sigRef, im1, im2, imRef, g);
    case IntermodTarget::IMLevel: return IMlarge(imRef, p1, p2, sigRef, ip, ipRef, g);
    case IntermodTarget::PsigLevel: return SigLarge(sigRef, ip, ipRef, im1, im2, imRef, g);
    }
    return 0.0;
}

const char* IntermodCaution(double graphIP3, double graphPsig, double graphIMdBc) {
    const char* text = "";
    if (graphIP3 < graphPsig) text = kCautionSignalAboveIntercept;
    if (graphIMdBc > 0) text = kCautionIMAboveSignal;
    return text;
}

Verdicts IntermodVerdicts(const std::string& cautionText, const std::string& errorText) {
    Verdicts v;
    const bool caution = !cautionText.empty();
    const bool error = !errorText.empty();
    if (!caution && !error) v.push_back(Verdict::normal(1));
    if (caution) v.push_back(Verdict::warn(1, Lamp::Yel, cautionText));
    if (error) v.push_back(Verdict{2, Lamp::Red, errorText + "   ", kLaser});
    return v;
}

}  // namespace quobix::system
