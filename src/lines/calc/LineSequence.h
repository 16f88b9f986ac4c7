#pragma once
// The pure steps of the line calculation every planar window runs after its
// line function: the derived quantities (velocity, wavelength, length in
// wavelengths, electrical length) and the label texts.
#include "core/Verdict.h"
#include "lines/calc/LineResult.h"

#include <functional>
#include <string>

namespace quobix::lines {

struct LineDerived {
    double PropVel = 0.0;      // fraction of the speed of light
    double Wavelength = 0.0;   // guided wavelength in the length unit
    double FractLambda = 0.0;  // the line's length in wavelengths
    double ElectLength = 0.0;  // electrical length in the angle unit
    // Each quantity is formed from the one before it, so the first step that
    // fails ends the chain: the quantities from it on are not results (they
    // stay 0) and Valid counts those before it (4 when all are results).
    int Valid = 4;
    bool failed() const { return Valid < 4; }
};

// The quasi-TEM relations (Pozar, Microwave Engineering, 4th ed., Wiley 2012,
// sec. 3.8 for microstrip): Vp = 1 / sqrt(Keff) of the speed of light,
// wavelength = Vp c / f, length in wavelengths = L / wavelength, electrical
// length = 2 pi L / wavelength (360 L / wavelength in degrees). Valid while
// the line carries a single quasi-TEM mode.
// permittivity is Keff (or Er for the stripline); freqSI in hertz; length in
// the user's length unit. Every field is finite.
LineDerived DeriveLineQuantities(double permittivity, double freqSI, double length,
                                 const std::string& lengthUnits, const std::string& angleUnits);

// The patterns a window gives its Z0 and Keff labels.
struct LineFormats {
    std::string Z0;          // e.g. "  0.00"
    bool WholeAbove1000;     // Z0 > 1000 shows as "0." (a whole number)
    std::string Keff;        // e.g. "  0.000"
};

struct LineLabels {
    std::string Z0, Keff, PropVel, FractLambda, ElectLength, Wavelength;
    bool HasElectLength = false;  // only for the angle units "deg" and "rad"
};

// Every text through FormatValue; a value that is not finite never reaches it,
// and a derived quantity that is not a result has an empty text. A text that
// does not fit its label (fits; every text fits when none is given) is shown
// in scientific form.
using TextFits = std::function<bool(const std::string&)>;
LineLabels FormatLineLabels(const LineFormats& formats, double z0, double keff, const LineDerived& derived,
                            const std::string& angleUnits, const TextFits& fits = {});

// The failure text of a derived quantity of the coaxial and wire windows: the
// chain fails only at extreme frequencies or lengths, not on the geometry.
inline constexpr const char* kWavelengthFailure = "Frequency or length out of range for the wavelength.";

// The verdicts of one calculation, in the order the window shows them: a line
// function with failed steps (however many) is one red panel-2 verdict with
// the warning sound and the window's failure text; so is a derived quantity that could
// not be formed from a good line result (with the result's DerivedFailure
// text where it has one); a refusal of the inputs (refusal not
// empty) is a red panel-2 verdict without sound; with none of these, "Normal"
// in panel 1 followed by the window's accuracy warnings, each of which
// replaces the one before.
// failurePanel is the window's panel for failures (2 unless it keeps them in 1).
Verdicts LineVerdicts(const LineResult& result, const LineDerived& derived, const std::string& refusal,
                      const Verdicts& warnings, int failurePanel = 2);

// The worse of two verdict lists: other when the lamp it leaves lit is worse
// than the one own leaves (red over orange over yellow over green or blue
// over none, worst panel counted), else own. Used after a synthesis: own is
// its verdict on the wanted Z0, other the analysis of the geometry it wrote.
Verdicts WorseVerdicts(const Verdicts& own, const Verdicts& other);

// The ratio labels (W/H, shape factor): "  0.000".
std::string FormatRatio(double ratio);

}  // namespace quobix::lines
