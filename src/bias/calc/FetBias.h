#pragma once
// Source-resistor self bias of a depletion-mode FET (gate at 0 V, Rs from
// source to ground, optional Rd in the drain lead).
//
// Device model: the square law Id = Idss (1 - Vgs / Vp)^2 (Shockley; Sedra and
// Smith, "Microelectronic Circuits", 5th ed., 2004, the section on the
// junction field-effect transistor; the self-bias network with a source
// resistor is the usual GaAs FET bias of Gonzalez, "Microwave Transistor
// Amplifiers", 2nd ed., 1997, the section on DC bias networks). A data sheet gives V'p, the
// gate voltage at a specified drain current (a fraction f of Idss, or a current
// Is), from which
//   Vp = V'p / (1 - sqrt(f))      or   Vp = V'p / (1 - sqrt(Is / Idss)),
// Idss and Vp move linearly with case temperature:
//   Idss(T) = Idss (1 + k_I (T - Tnom)),   Vp(T) = Vp + k_V (T - Tnom).
// Design for the typical device at the nominal temperature:
//   Rs = -Vp (1 - sqrt(Id / Idss)) / Id   (-Vgs / Id on the square law),
// and with Vgs = -Id Rs the self-bias point is the smaller root of
//   (Rs^2 / Vp^2) Id^2 + (2 Rs / Vp - 1 / Idss) Id + 1 = 0,
//   Id = (u^2 / 2Rs^2) [(2Rs/u + 1/S) - sqrt(1/S^2 + 4Rs/(u S))],  u = -Vp, S = Idss,
// which returns the target exactly when Rs is not rounded.
// Rd = (Vdd + Vgs - Vds,target) / Id, Vds = Vdd + Vgs - Rd Id.
// Junction temperature of the typical device: Tj = Tcase + theta_jc |Vds| Id.
//
// The spread runs over 27 cases (three case temperatures, three Idss, three
// V'p); the junction temperature is not fed back into Idss and Vp. The device
// quantities are kept in single precision, the drain currents in double.
// Validity: the square law holds in saturation only (Vds above Vgs - Vp) and
// for Vp < Vgs <= 0; it describes a JFET to first order and a short-gate GaAs
// MESFET or HEMT only roughly (their law lies between linear and square), so
// the currents of the spread are estimates. The window reports a drain-source
// voltage below zero but does not check saturation. The junction temperature
// is the steady-state thermal-resistance model (Tj = Tcase + theta_jc P).
#include "bias/calc/BiasStatus.h"
#include "core/Verdict.h"

#include <array>
#include <optional>
#include <string>

namespace quobix::bias {

inline constexpr const char* kFetMathError = kBiasMathError;
inline constexpr const char* kRsNegative = "Error: Rs negative value - ";
inline constexpr const char* kVgsPositive = " Data error: Vgs > 0 ";
inline constexpr const char* kVdsLowNoRd = " Vds is zero or negative - Vdd too low ";
inline constexpr const char* kVdsLowRdZero = " Vds is zero or negative - Vdd too low; setting Rd = 0 ";
inline constexpr const char* kVddBelowTarget = " Vdd too low to meet target Vds; setting Rd = 0 ";
inline constexpr const char* kRdNegative = "Error: Rd negative value - ";
inline constexpr const char* kWorstCaseVds =
    "Error: Worst case Vds negative value - due to standard value resistor tolerance or input data ";

// The inputs as typed (user units), already read into single precision.
struct FetBiasInputs {
    float vdd = 3, vdsTarget = 2, idTargetMa = 20;
    std::array<float, 3> vpPrime{-0.65f, -0.5f, -0.35f};  // min, typ, max device
    float vpSpec = 10;                  // % of Idss, or mA when vpSpecIsCurrent
    bool vpSpecIsCurrent = false;
    float vpTempcoMv = 0;               // mV/degC
    std::array<float, 3> idssMa{58, 65, 72};
    float idssTempcoPct = -0.13f;       // %/degC
    float theta = 300;                  // degC/W
    std::array<double, 3> tcaseC{-25, 25, 65};  // low, nominal, high
    bool rdIncluded = true;
    bool standardValues = false;
    int tolerance = 5;
    double tjMaxTrip = 150;
    std::string tjLimitText = "150";
    // A failure while the boxes were read ("Error B6/0-..."), shown red at the end.
    std::string inputErrorText;
};

enum class RdCase { Removed, SupplyNotPositive, SupplyBelowTarget, Designed };

// One case temperature of the typical device.
struct FetColumn {
    double idMa = 0, pdMw = 0, tjC = 0;
    bool tjReached = false;             // Tj at or above the limit
};

struct FetBiasRun {
    // Device model, [device][temperature], SI units.
    std::array<std::array<float, 3>, 3> idss{}, vp{};
    // Design (present once reached).
    std::optional<float> rsDesigned;    // before rounding; negative is not shown
    float rs = 0;                       // the value every later step uses
    std::optional<double> idDesign;     // A
    std::optional<float> vgs;
    RdCase rdCase = RdCase::Removed;
    std::optional<float> rdDesigned;    // before rounding (Designed case)
    float rd = 0;
    std::optional<float> vds;
    // Spread (present once reached).
    bool spreadDone = false;
    std::array<std::array<std::array<float, 3>, 3>, 3> vdsCase{};  // [t][idss][vp]
    std::array<std::array<std::array<double, 3>, 3>, 3> idCase{};  // A
    std::array<FetColumn, 3> columns{};
    bool columnsDone = false;
    float worstVds = 0;                 // the lowest Vds of the 27 cases
    BiasStatus status;                  // the pending lamps; MathErrorShown on a failure
    Verdicts verdicts;
};

// The design, the spread and the verdicts. A failure of any step (Rs of 0, a
// negative square-root argument in the spread ...) ends the run with the
// math error, keeping what was computed before it.
FetBiasRun RunFetBias(const FetBiasInputs& in);

}  // namespace quobix::bias
