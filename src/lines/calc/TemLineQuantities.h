#pragma once
// The quantities of a TEM line that follow from Er alone, for the coaxial and
// wire windows: velocity factor Vp = 1/sqrt(Er), one wavelength
// c / f * Vp in the length unit, the length in wavelengths and the electrical
// length 2 pi L / lambda in the angle unit. A quantity whose step fails (an
// overflow at the extremes of the accepted inputs, such as 1E-300 Hz) and
// every quantity built on it is absent, so no stale or made-up number stands
// in for it.
#include <functional>
#include <optional>
#include <string>

namespace quobix::lines {

struct TemQuantities {
    std::optional<double> PropVel, Wavelength, FractLambda, ElectLength;

    bool complete() const { return PropVel && Wavelength && FractLambda && ElectLength; }
};

// freqSI in hertz; length in the user's length unit.
TemQuantities DeriveTemLine(double er, double freqSI, double length, const std::string& lengthUnits,
                            const std::string& angleUnits);

// The label texts: "  0.000" for Vp, the wavelength and the length in
// wavelengths; "  0.0" (deg) or "  0.00" (rad) for the electrical length. An
// absent quantity is an empty text. With fits (whether a text fits its
// label), a number too wide for its label is shown in scientific form.
struct TemTexts {
    std::string PropVel, Wavelength, FractLambda, ElectLength;
    bool HasElectLength = false;  // only for the angle units "deg" and "rad"
};
TemTexts FormatTemQuantities(const TemQuantities& q, const std::string& angleUnits,
                             const std::function<bool(const std::string&)>& fits = {});

}  // namespace quobix::lines
