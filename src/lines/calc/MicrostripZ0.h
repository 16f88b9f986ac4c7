#pragma once
// Microstrip: characteristic impedance and effective permittivity of a strip
// of width W and thickness T on a substrate of height H and permittivity Er,
// at frequency f.
//
// Static model: E. Hammerstad and O. Jensen, "Accurate models for microstrip
// computer-aided design", IEEE MTT-S Int. Microwave Symp. Digest 1980,
// pp. 407-409: the free-space impedance Z01(u) with its function f(u), the
// effective permittivity (Er + 1)/2 + (Er - 1)/2 (1 + 10/u)^(-a(u) b(Er)), and
// the strip-thickness correction (widths u1 in air and ur on the substrate),
// their adaptation of H. A. Wheeler's correction ("Transmission-line
// properties of a strip on a dielectric sheet on a plane", IEEE Trans. MTT 25
// (1977) 631-647). The quantities keep the paper's names; its equation
// numbers are not repeated here.
// Dispersion: M. Kirschning and R. H. Jansen, "Accurate model for effective
// dielectric constant of microstrip with validity up to millimetre-wave
// frequencies", Electronics Letters 18 (1982) 272-273, for the effective
// permittivity (their P1 to P4), and R. H. Jansen and M. Kirschning,
// "Arguments and an accurate model for the power-current formulation of
// microstrip characteristic impedance", Archiv Elektr. Uebertr. 37 (1983)
// 108-112, for Z0 (their R1 to R17).
//
// Departures kept on purpose:
// - the impedance returned is that of the widened strip ur, dispersed from the
//   static permittivity of ur, without the thickness factor; only Keff carries
//   the factor (Z01(u1) / Z01(ur))^2, applied after Z0 is formed;
// - the dispersion factor (R13 / R14)^R17 is not used where it is implausible
//   (see MicrostripDispersionPlausible): that step fails instead.
//
// Validity: the static model is within about 1 % for 0.01 <= W/H <= 100 and
// Er <= 128; the dispersion models for Er <= 20, 0.1 <= W/H <= 100 and
// f*H <= 25 GHz*mm. Each formula step is checked; a failing step is counted
// and leaves its target unchanged, so no inf or NaN is ever returned.
#include "lines/calc/LineResult.h"

namespace quobix::lines {

inline constexpr const char* kMicrostripFailure =
    "Unexpected math error (B01). Combination of Er and W/H out of range.";

// All lengths in metres, f in hertz. previousKeff is the window's Keff before
// the call; it is returned unchanged where the steps that write Keff fail.
LineResult MicrostripZ0(double widthSI, double heightSI, double er, double freqSI,
                        double thicknessSI, double previousKeff = 0.0);

// The test applied to the dispersion factor (R13 / R14)^R17 before Z0 is
// formed, for a substrate of permittivity er.
bool MicrostripDispersionPlausible(double factor, double er);

}  // namespace quobix::lines
