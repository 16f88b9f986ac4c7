#include "lines/calc/LineSequence.h"

#include "core/Display.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "lines/calc/Checked.h"
#include "lines/calc/LineConstants.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quobix::lines {

LineDerived DeriveLineQuantities(double permittivity, double freqSI, double length,
                                 const std::string& lengthUnits, const std::string& angleUnits) {
    StepRunner step(StepPolicy::StopAtFirst);
    LineDerived d;
    Checked wavelengthSI;
    d.Valid = 0;
    if (step([&] { d.PropVel = (1.0 / pow(Checked(permittivity), 0.5)).value(); })) d.Valid = 1;
    step([&] { wavelengthSI = SpeedOfLight / Checked(freqSI) * d.PropVel; });
    if (step([&] { d.Wavelength = Checked(ConvertUnits(wavelengthSI.value(), lengthUnits, false)).value(); }))
        d.Valid = 2;
    if (step([&] { d.FractLambda = (Checked(length) / d.Wavelength).value(); })) d.Valid = 3;
    if (step([&] {
            d.ElectLength =
                Checked(ConvertUnits((2.0 * Checked(d.FractLambda) * Pi).value(), angleUnits, false)).value();
        }))
        d.Valid = 4;
    return d;
}

namespace {

std::string finiteText(double value, const std::string& pattern, const TextFits& fits = {}) {
    const double v = std::isfinite(value) ? value : 0.0;
    return fits ? FitNumber(v, pattern, fits) : FormatValue(v, pattern);
}

}  // namespace

LineLabels FormatLineLabels(const LineFormats& formats, double z0, double keff, const LineDerived& derived,
                            const std::string& angleUnits, const TextFits& fits) {
    LineLabels l;
    l.Z0 = finiteText(z0, formats.WholeAbove1000 && z0 > 1000.0 ? "0." : formats.Z0, fits);
    l.Keff = finiteText(keff, formats.Keff, fits);
    auto derivedText = [&](int position, double value, const char* pattern) {
        return derived.Valid >= position ? finiteText(value, pattern, fits) : std::string();
    };
    l.PropVel = derivedText(1, derived.PropVel, "  0.000");
    l.FractLambda = derivedText(3, derived.FractLambda, "  0.000");
    if (angleUnits == "deg" || angleUnits == "rad") {
        l.HasElectLength = true;
        l.ElectLength = derivedText(4, derived.ElectLength, angleUnits == "deg" ? "  0.0" : "  0.00");
    }
    l.Wavelength = derivedText(2, derived.Wavelength, "  0.000");
    return l;
}

Verdicts LineVerdicts(const LineResult& result, const LineDerived& derived, const std::string& refusal,
                      const Verdicts& warnings, int failurePanel) {
    Verdicts v;
    // However many steps failed, the failure is told once.
    if (result.failed()) v.push_back(Verdict::warn(failurePanel, Lamp::Red, result.Failure));
    // Quantities derived from a failed line result are failures already told.
    if (!result.failed() && refusal.empty() && derived.failed())
        v.push_back(Verdict::warn(failurePanel, Lamp::Red,
                                  result.DerivedFailure.empty() ? result.Failure : result.DerivedFailure));
    if (!refusal.empty()) v.push_back({failurePanel, Lamp::Red, refusal, {}});
    if (!v.empty()) return v;
    v.push_back(Verdict::normal());
    v.insert(v.end(), warnings.begin(), warnings.end());
    return v;
}

namespace {

int severity(Lamp lamp) {
    switch (lamp) {
    case Lamp::None: return 0;
    case Lamp::Grn:
    case Lamp::Blu: return 1;
    case Lamp::Yel: return 2;
    case Lamp::Org: return 3;
    case Lamp::Red: return 4;
    }
    return 0;
}

// The worst lamp the list leaves lit: the last verdict of each panel stays.
int lampLeftLit(const Verdicts& verdicts) {
    std::map<int, Lamp> last;
    for (const Verdict& v : verdicts) last[v.panel] = v.lamp;
    int worst = 0;
    for (const auto& [panel, lamp] : last) worst = std::max(worst, severity(lamp));
    return worst;
}

}  // namespace

Verdicts WorseVerdicts(const Verdicts& own, const Verdicts& other) {
    return lampLeftLit(other) > lampLeftLit(own) ? other : own;
}

std::string FormatRatio(double ratio) { return finiteText(ratio, "  0.000"); }

}  // namespace quobix::lines
