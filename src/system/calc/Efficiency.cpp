#include "system/calc/Efficiency.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/StepRunner.h"

#include <cmath>

namespace quobix::system {

double DbmToMilliwatts(double dBm) { return rt::Pow(10.0, rt::Div(dBm, 10.0)); }

EfficiencyResult CalcEfficiency(const EfficiencyInputs& in) {
    EfficiencyResult r;
    StepRunner step(StepPolicy::StopAtFirst);
    bool caution = false;
    bool warning = false;

    float duty = 0;
    step([&] {
        duty = rt::CSng(rt::Div(in.width, in.period));
        r.dutyPercent = rt::CSng(static_cast<double>(duty * 100.0f));
    });

    // The open quantity of the mode; the box shows it in general form, and
    // that text is what the RF powers are computed from.
    double pout = in.pout;
    double pin = in.pin;
    step([&] {
        switch (in.mode) {
        case EfficiencyMode::PoutPin: r.openBoxText = CStr(rt::Sub(in.pout, in.pin)); break;
        case EfficiencyMode::PoutGain:
            r.openBoxText = CStr(rt::Sub(in.pout, in.gain));
            pin = ParseNumber(*r.openBoxText).value_or(0.0);
            break;
        case EfficiencyMode::PinGain:
            r.openBoxText = CStr(rt::Add(in.pin, in.gain));
            pout = ParseNumber(*r.openBoxText).value_or(0.0);
            break;
        }
    });

    step([&] {
        const double pv1 = rt::Mul(std::fabs(in.v1), std::fabs(in.i1));
        const double pv2 = rt::Mul(std::fabs(in.v2), std::fabs(in.i2));
        const double pdc = rt::Add(pv1, pv2);
        r.pv1 = pv1;
        r.pv2 = pv2;
        r.pdc = pdc;
    });

    step([&] {
        const double po = rt::Mul(duty, DbmToMilliwatts(pout));
        const double pi = rt::Mul(duty, DbmToMilliwatts(pin));
        r.po = po;
        r.pi = pi;
    });

    step([&] {
        r.pdiss = rt::Sub(rt::Add(*r.pdc, *r.pi), *r.po);
        warning = *r.pdiss < 0;
    });

    step([&] {
        r.efficiency = rt::Div(*r.po, *r.pdc);
        r.pae = rt::Div(rt::Sub(*r.po, *r.pi), *r.pdc);
    });

    step([&] {
        const double tj = rt::Add(in.tcase, rt::Mul(in.theta, rt::Div(*r.pdiss, 1000.0)));
        r.tj = tj;
        // The caution reads the temperature as shown (whole degrees).
        const double shown = ParseNumber(Format(tj, "0.")).value_or(tj);
        caution = shown > in.tjMaxTrip;
    });

    if (step.failed()) {
        // A failed calculation has no results, not even those of the steps before the failure.
        EfficiencyResult failed;
        failed.verdicts.push_back(Verdict::warn(3, Lamp::Red, kEfficiencyMathError));
        return failed;
    }
    if (!caution && !warning) r.verdicts.push_back(Verdict::normal(1));
    if (caution) r.verdicts.push_back(Verdict::warn(1, Lamp::Yel, "Caution: Tj > " + in.tjMaxTripText + " \u00B0C. "));
    if (warning) r.verdicts.push_back(Verdict::warn(3, Lamp::Org, kEnergyWarning));
    return r;
}

}  // namespace quobix::system
