#include "lines/calc/TemLineQuantities.h"

#include "core/Display.h"
#include "core/MathFunctions.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "lines/calc/Checked.h"
#include "lines/calc/LineConstants.h"

namespace quobix::lines {

namespace {

// Runs one step; its result only when every operation in it succeeded.
template <class Step>
std::optional<double> attempt(Step&& step) {
    try {
        return step().value();
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::string text(const std::optional<double>& v, const char* pattern,
                 const std::function<bool(const std::string&)>& fits) {
    if (!v) return {};
    return fits ? FitNumber(*v, pattern, fits) : FormatValue(*v, pattern);
}

}  // namespace

TemQuantities DeriveTemLine(double er, double freqSI, double length, const std::string& lengthUnits,
                            const std::string& angleUnits) {
    TemQuantities q;
    q.PropVel = attempt([&] { return 1.0 / pow(Checked(er), 0.5); });
    if (!q.PropVel) return q;
    const auto wavelengthSI = attempt([&] { return SpeedOfLight / Checked(freqSI) * *q.PropVel; });
    if (!wavelengthSI) return q;
    q.Wavelength = attempt([&] { return Checked(ConvertUnits(*wavelengthSI, lengthUnits, false)); });
    if (!q.Wavelength) return q;
    q.FractLambda = attempt([&] { return Checked(length) / *q.Wavelength; });
    if (!q.FractLambda) return q;
    q.ElectLength = attempt([&] {
        return Checked(ConvertUnits(((Checked(*q.FractLambda) + *q.FractLambda) * Pi).value(), angleUnits, false));
    });
    return q;
}

TemTexts FormatTemQuantities(const TemQuantities& q, const std::string& angleUnits,
                             const std::function<bool(const std::string&)>& fits) {
    TemTexts t;
    t.PropVel = text(q.PropVel, "  0.000", fits);
    t.Wavelength = text(q.Wavelength, "  0.000", fits);
    t.FractLambda = text(q.FractLambda, "  0.000", fits);
    if (angleUnits == "deg" || angleUnits == "rad") {
        t.HasElectLength = true;
        t.ElectLength = text(q.ElectLength, angleUnits == "deg" ? "  0.0" : "  0.00", fits);
    }
    return t;
}

}  // namespace quobix::lines
