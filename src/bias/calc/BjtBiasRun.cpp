#include "bias/calc/BjtBiasRun.h"

#include "bias/calc/BjtChecked.h"
#include "core/NumberText.h"
#include "core/StepRunner.h"

#include <algorithm>

namespace quobix::bias {

double ShownMilliamps(double amps) {
    // Exactly the grid's text read back, so that ratios and sums use what the
    // user sees.
    return ParseNumber(Format(amps * 1000, "0.00")).value_or(0.0);
}

BjtCurrentsMa CurrentsInMilliamps(const BjtRun& run) {
    auto mA = [](double amps) { return amps * 1000; };
    BjtCurrentsMa c;
    for (std::size_t t = 0; t < 3; ++t)
        for (std::size_t k = 0; k < 3; ++k)
            if (run.icSpread[t][k]) c.icSpread[t][k] = mA(*run.icSpread[t][k]);
    if (run.deltaIc) {
        std::array<double, 4> d{};
        for (std::size_t i = 0; i < d.size(); ++i) d[i] = mA((*run.deltaIc)[i]);
        c.deltaIc = d;
    }
    if (run.extrasShown) c.irb2 = mA(run.design.irb2);
    return c;
}

std::string BjtErrorText(int window, int stage, const RuntimeError& e) {
    return "Error B" + std::to_string(window) + "/" + std::to_string(stage) + "-" + std::to_string(e.number) + "  " +
           e.description;
}

namespace {

// The designed resistors as shown; the rest of the run uses the shown values.
void showDesign(const BjtSettings& settings, BjtRun& run) {
    for (float r : run.design.resistors) {
        run.shown.push_back(ShowResistor(r, settings.showStandardValues, settings.toleranceOption));
        if (!(r > 0)) run.analysisCleared = true;
    }
    // A failed design is no circuit to analyse.
    if (run.analysisCleared) throw RuntimeError(rterr::InvalidCall, rterr::describe(rterr::InvalidCall));
    for (std::size_t i = 0; i < run.shown.size(); ++i) run.design.resistors[i] = run.shown[i].ohms;
}

// The 3 x 3 cells over case temperature and hFE (see the header), the drift
// contributions at typical hFE, the highest junction temperature and its caution.
void spread(const BjtTopology& topology, const BjtInputs& in, const StabilityFactors& s, const BjtSettings& settings,
            CurrentFailures& failures, BjtRun& run) {
    BiasStatus& status = run.status;
    double tjMax = 0;
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < 3; ++k) {
            const double hfeNow = in.hfe[k];
            const double tjDesign = Ok(in.theta * in.icDesign * in.vce + in.tcaseKelvin[t]);
            const double dIcbo = Ok(in.icbo * rt::Pow(in.icboFactor, (tjDesign - 298) / 10) - in.icbo);
            const double dVbe = Ok((tjDesign - 298) * in.vbeTempCo / 1000);
            const double dHfe = Ok(in.hfeTempCo / 100 * (tjDesign - 298) * hfeNow);
            const double ic = topology.CollectorCurrentForHfe(in, hfeNow, run.design.resistors, failures);
            const double cell = Ok(ic + dIcbo * s.sIcbo + dVbe * s.sVbe + dHfe * s.sHfe);
            run.icSpread[t][k] = cell;
            // Once a cell is out of regulation the warning stands, whatever
            // the later cells give.
            if (!(cell > 0)) {
                status.WarningFlag = true;
                status.WarningText = kBjtOutOfRegulation;
            }
            if (k == 1) {
                const double a = Ok(dIcbo * s.sIcbo), b = Ok(dVbe * s.sVbe), c = Ok(dHfe * s.sHfe);
                run.deltaIc = std::array<double, 4>{a, b, c, Ok(a + b + c)};
            }
            const double tj = Ok(in.tcaseKelvin[t] - 273 + in.theta * cell * in.vce);
            if (tj > tjMax) tjMax = tj;
        }
    }
    if (tjMax >= settings.tjMaxTrip) {
        status.CautionFlag = true;
        status.CautionText += "Caution: Tj > " + settings.tjMaxTripText() + " °C. ";
    }
    run.factorsShown = true;
    run.tjMax = tjMax;
}

}  // namespace

BjtRun RunBjtBias(const BjtTopology& topology, const BjtInputs& in, const BjtSettings& settings) {
    BjtRun run;
    BiasStatus& status = run.status;
    if (!settings.checkStageError.empty()) {
        status.ErrorFlag = true;
        status.ErrorText = settings.checkStageError;
    }
    CurrentFailures failures;
    StepRunner step(StepPolicy::StopAtFirst);
    StabilityFactors s;

    step([&] { run.design = topology.design(in); });
    step([&] { showDesign(settings, run); });
    step([&] {
        s = topology.stabilityFactors(in, run.design);
        run.factors = s;
    });
    step([&] { spread(topology, in, s, settings, failures, run); });
    step([&] {
        run.icMaxMinRatio = Dv(ShownMilliamps(*run.icSpread[2][2]), ShownMilliamps(*run.icSpread[0][0]));
        run.supplyMa = topology.supplyCurrentMa(in, run.design, ShownMilliamps(*run.icSpread[1][1]));
        run.extrasShown = true;
    });

    if (failures.last) {
        status.ErrorFlag = true;
        status.ErrorText = BjtErrorText(topology.number(), 1, *failures.last);
    }
    status.MathErrorShown = step.failed();
    run.verdicts = BiasVerdicts(status);
    return run;
}

}  // namespace quobix::bias
