#include "system/calc/CascadeRun.h"

namespace quobix::system {

CascadeRun RunCascade(const CascadeInputs& inputs, const CascadeOptions& options, const SystemFigures& previous) {
    CascadeRun run;
    run.chain = CalcChain(inputs, options, previous);
    run.sensitivity = AnalyzeSensitivity(run.chain, options.colourLevel);
    if (run.chain.errorFlag)
        run.verdicts.push_back({2, Lamp::Red, run.chain.errorText + "   ", kLaser});
    else
        run.verdicts.push_back(Verdict::normal());
    return run;
}

}  // namespace quobix::system
