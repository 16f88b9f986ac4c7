#include "system/calc/Cascade.h"

#include "core/RuntimeError.h"
#include "core/StepRunner.h"
#include "system/calc/CascadeChain.h"
#include "system/calc/CascadeShading.h"

#include <cmath>

namespace quobix::system {
namespace {

constexpr double kBoltzmann = 1.380658e-23;  // J/K

void resetArrays(CascadeState& s, int n) {
    for (auto* a : {&s.stageNF, &s.stageGain, &s.stageOIP3, &s.stageNFTempco, &s.stageGainTempco,
                    &s.stageNFCorr, &s.stageGainCorr, &s.stageNFactor, &s.stageGainRatio,
                    &s.cumOIP3mW, &s.cumOIP3, &s.tailNFactor, &s.tailNF, &s.tailGain, &s.stagePin,
                    &s.stagePout, &s.tailOIP3mW, &s.cumNFTempco, &s.cumGainTempco, &s.sensNFvsNF,
                    &s.sensNFvsGain, &s.sensIP3vsIP3, &s.stageOIP3mW})
        a->assign(static_cast<std::size_t>(n) + 1, 0.0);
    // The excess of a noise factor left at 0.
    s.stageNoiseExcess.assign(static_cast<std::size_t>(n) + 1, -1.0);
    s.tailNoiseExcess.assign(static_cast<std::size_t>(n) + 1, -1.0);
}

// The stage table as typed, indexed from 1.
void loadStages(CascadeState& s, const CascadeInputs& in, int n) {
    for (int i = 1; i <= n; ++i) {
        const StageInputs& st = in.stages[i - 1];
        s.stageNF[i] = st.nf;
        s.stageGain[i] = st.gain;
        s.stageOIP3[i] = st.ip3;
        s.stageNFTempco[i] = st.nfTempco;
        s.stageGainTempco[i] = st.gainTempco;
    }
}

// Each stage's noise figure and gain moved to the analysis temperature by
// its temperature coefficients, and turned into ratios; an input intercept
// point becomes an output one by the stage's gain.
void correctStages(CascadeState& s, int n, bool ip3AtOutput, StepRunner& step) {
    double dT = 0;
    const bool dTKnown = step([&] { dT = rt::Sub(s.system.analysisTemp, s.system.refTemp); });
    bool noise = dTKnown, intercept = dTKnown;
    for (int i = 1; i <= n; ++i) {
        if (!ip3AtOutput) intercept &= step([&] { s.stageOIP3[i] = rt::Add(s.stageOIP3[i], s.stageGain[i]); });
        noise &= step([&] { s.stageNFCorr[i] = CorrectedNoiseFigure(s.stageNF[i], s.stageNFTempco[i], dT); });
        const bool gain =
            step([&] { s.stageGainCorr[i] = TemperatureCorrected(s.stageGain[i], s.stageGainTempco[i], dT); });
        noise &= step([&] {
            const double excess = excessFromDB(s.stageNFCorr[i]);
            s.stageNFactor[i] = 1 + excess;
            s.stageNoiseExcess[i] = excess;
        });
        const bool ratio = step([&] { s.stageGainRatio[i] = ratioFromDB(s.stageGainCorr[i]); });
        intercept &= step([&] { s.stageOIP3mW[i] = s.cumOIP3mW[i] = ratioFromDB(s.stageOIP3[i]); });
        noise &= gain && ratio;
        intercept &= gain && ratio;
    }
    s.noiseChainWhole = noise;
    s.interceptChainWhole = intercept;
}

// Noise factor and gain of the chain from each stage to the output (Friis,
// from the output end).
void cascadeFromOutput(CascadeState& s, int n, StepRunner& step) {
    s.tailNFactor[n] = s.stageNFactor[n];
    s.tailNoiseExcess[n] = s.stageNoiseExcess[n];
    s.tailOIP3mW[n] = s.cumOIP3mW[n];
    s.tailGain[n] = s.stageGainCorr[n];
    for (int j = n - 1; j >= 1; --j) {
        s.noiseChainWhole &= step([&] {
            const double excess = FriisStep(s.tailNoiseExcess[j + 1], s.stageGainRatio[j], s.stageNoiseExcess[j]);
            s.tailNFactor[j] = 1 + excess;
            s.tailNoiseExcess[j] = excess;
        });
        step([&] { s.tailGain[j] = rt::Add(s.tailGain[j + 1], s.stageGainCorr[j]); });
    }
    for (int j = 1; j <= n; ++j) step([&] { s.tailNF[j] = dBFromExcess(s.tailNoiseExcess[j]); });
}

// Signal levels, intercept point and summed temperature coefficients from
// the input end.
void cascadeFromInput(CascadeState& s, int n, StepRunner& step) {
    s.sumNFTempco = s.stageNFTempco[1];
    s.sumGainTempco = s.stageGainTempco[1];
    for (int j = 2; j <= n; ++j) {
        s.stagePin[j] = s.stagePout[j - 1];
        step([&] { s.stagePout[j] = rt::Add(s.stagePout[j - 1], s.stageGainCorr[j]); });
        s.interceptChainWhole &=
            step([&] { s.cumOIP3mW[j] = InterceptStep(s.cumOIP3mW[j - 1], s.stageGainRatio[j], s.cumOIP3mW[j]); });
        step([&] { s.cumOIP3[j] = dBFromRatio(s.cumOIP3mW[j]); });
        step([&] { s.sumNFTempco = rt::Add(s.sumNFTempco, s.stageNFTempco[j]); });
        step([&] { s.sumGainTempco = rt::Add(s.sumGainTempco, s.stageGainTempco[j]); });
    }
    s.cumNFTempco[n] = s.sumNFTempco;
    s.cumGainTempco[n] = s.sumGainTempco;
}

// The thermal noise in 1 Hz (dBm) and the noise bandwidth (dB MHz) the
// system figures are built on.
struct NoiseTerms {
    double kT = 0, bwDB = 0;
};

// The system's figures; 60 turns MHz into Hz.
NoiseTerms systemFigures(CascadeState& s, int n, StepRunner& step) {
    const SystemInputs& sys = s.system;
    NoiseTerms t;
    step([&] { t.kT = rt::Div(10 * rt::Log(kBoltzmann * sys.sourceTemp * 1000), std::log(10.0)); });
    step([&] { t.bwDB = dBFromRatio(sys.noiseBW); });
    const double kT = t.kT, bwDB = t.bwDB;
    s.sysOIP3 = s.cumOIP3[n];
    step([&] { s.sysIIP3 = rt::Sub(s.cumOIP3[n], s.tailGain[1]); });
    step([&] { s.sysMDS = rt::Add(rt::Add(kT + 60, s.tailNF[1]), bwDB); });
    step([&] { s.sysNoiseTemp = rt::Mul(s.tailNoiseExcess[1], sys.sourceTemp); });
    step([&] { s.sysSFDR = (2.0 / 3.0) * rt::Sub(rt::Sub(s.sysIIP3 - kT - 60, s.tailNF[1]), bwDB); });
    step([&] { s.sysOutIM = rt::Sub(rt::Mul(3, s.stagePout[n]), rt::Mul(2, s.sysOIP3)); });
    step([&] { s.sysSNR = rt::Sub(sys.inputPower, s.sysMDS); });
    return t;
}

// The named results the window shows; one that is not a finite number stays empty.
void fillResults(CascadeState& s, int n, double kT, StepRunner& step) {
    const SystemInputs& sys = s.system;
    SystemResults& r = s.results;
    auto result = [&](std::optional<double>& out, auto value) { step([&] { out = rt::checked(value()); }); };
    result(r.gain, [&] { return s.tailGain[1]; });
    result(r.noiseFigure, [&] { return s.tailNF[1]; });
    result(r.noiseTemp, [&] { return s.sysNoiseTemp; });
    result(r.snr, [&] { return s.sysSNR; });
    result(r.mds, [&] { return s.sysMDS; });
    result(r.sensitivity, [&] { return s.sysMDS + sys.snrRequired; });
    result(r.noiseFloor, [&] { return kT + s.tailNF[1]; });
    result(r.inputIP3, [&] { return s.sysIIP3; });
    result(r.inputIM, [&] { return s.sysOutIM - s.tailGain[1]; });
    result(r.inputIMdBc, [&] { return s.sysOutIM - s.tailGain[1] - sys.inputPower; });
    result(r.outputIP3, [&] { return s.sysOIP3; });
    result(r.outputIM, [&] { return s.sysOutIM; });
    result(r.outputIMdBc, [&] { return s.sysOutIM - s.stagePout[n]; });
    result(r.sfdr, [&] { return s.sysSFDR; });
}

}  // namespace

CascadeState CalcChain(const CascadeInputs& in, const CascadeOptions& options, const SystemFigures& previous) {
    CascadeState s;
    static_cast<SystemFigures&>(s) = previous;
    const int n = static_cast<int>(in.stages.size());
    resetArrays(s, n);
    if (n < 1) return s;
    // Every assignment is its own step: a failing one stores nothing and the
    // calculation goes on; the last failure names the error.
    StepRunner step(StepPolicy::CountAndContinue);

    loadStages(s, in, n);
    s.system = in.system;
    correctStages(s, n, options.ip3AtOutput, step);

    step([&] { s.stagePout[1] = rt::Add(s.system.inputPower, s.stageGainCorr[1]); });
    s.cumOIP3[1] = s.stageOIP3[1];
    s.cumNFTempco[1] = s.stageNFTempco[1];
    s.cumGainTempco[1] = s.stageGainTempco[1];
    cascadeFromOutput(s, n, step);
    cascadeFromInput(s, n, step);
    const NoiseTerms noise = systemFigures(s, n, step);
    fillResults(s, n, noise.kT, step);

    step([&] { s.temperatureTint = TemperatureTint(s.system.analysisTemp, options.colourLevel); });

    if (const auto& e = step.lastFailure()) {
        s.errorFlag = true;
        s.errorText = "Error NC1/0-" + std::to_string(e->number) + "  " + e->description;
    }
    return s;
}

}  // namespace quobix::system
