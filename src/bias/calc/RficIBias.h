#pragma once
// Current-biased RFIC stage: the device output is fed from a supply Vs through
// a bias resistor Rbias in series with an RF choke; the device holds its
// terminal voltage Vd, so Rbias sets the current:
//   Rbias = (Vs - Vd typ) / Id.
// The coupling and bypass capacitors follow RficBiasRules.h at F. The loss of
// the network is that of the shunt branch Rbias + j 2 pi F RFC (RficBiasRules.h)
// plus the loss of each included coupling capacitor.
//
// Thermal analysis: at case temperature T each device voltage moves with its
// coefficient, Vd(T) = Vd + (T - 25) dVd/dT, so the resistor sees
//   Vr = Vs - Vd + (25 - T) dVd/dT,   Id = Vr / Rbias,
// the device dissipates Pd = Vd Vr / Rbias (the 25 degC voltage times the
// current at T) and the resistor Vr^2 / Rbias. The junction sits at
//   Tj = T + theta_jc Pd,max
// (the steady-state thermal-resistance model, Tj = Tc + theta_jc P; e.g.
// Sedra and Smith, "Microelectronic Circuits", 5th ed., 2004, the chapter on
// output stages and power amplifiers, on power transistors and heat sinks).
// The junction temperature is not fed back into Vd: valid while dVd/dT is
// small over the rise from case to junction. The device is taken to hold Vd
// whatever the current (a Darlington-style RFIC amplifier, whose terminal
// voltage changes little with its current); a current of zero or less
// means the supply no longer reaches the device voltage.
//
// A current that shows 0.0 mA or less is an out-of-regulation warning; a
// junction temperature shown above the limit is a caution.
#include "bias/calc/BiasStatus.h"
#include "core/Verdict.h"

#include <array>
#include <optional>
#include <string>

namespace quobix::bias {

// How the table shows its numbers; the zero-current and Tj tests read the
// shown values back, so a current that rounds to 0.0 counts as zero.
inline constexpr const char* kIdCellPattern = "  0.0";
inline constexpr const char* kTjCellPattern = " 0.0";
inline constexpr const char* kPdCellPattern = " 0.0";

inline constexpr const char* kZeroIdWarning = "Out of regulation condition - zero Id ";

struct IBiasInputs {
    double fHz = 0;
    double z0 = 50;
    double vs = 0, vdMin = 0, vdTyp = 0, vdMax = 0;
    double dVdTmV = 0;         // mV/degC, as typed
    double theta = 0;          // degC/W, junction to case
    double tempLow = -25, tempHigh = 85;  // degC
    double idA = 0;            // design current at 25 degC
    double rfcValue = 0;       // the choke as typed, in rfcUnits
    std::string rfcUnits = "nH";
    float lossDb = 0.1f;
    bool cinIncluded = true, coutIncluded = true;
    bool standardValues = false;
    int tolerance = 5;
    int bypassCapRatio = 200;
    double tjMaxTrip = 150;
    std::string tjLimitText = "150";  // the limit as the user typed it
};

// One case temperature of the table. Currents by row: [0] at Vd min (largest),
// [1] at Vd typ, [2] at Vd max (smallest), in mA as shown (0 when clamped).
struct IBiasColumn {
    double tjC = 0;
    double pdMw = 0;
    std::array<double, 3> idMa{};
    std::array<bool, 3> idZero{};
    bool tjOver = false;
};

struct IBiasRun {
    // Present once the design step has run.
    std::optional<double> rbiasOhm;      // as designed
    double rfcH = 0;                     // the choke as typed, in henries
    double ccF = 0, cbF = 0;             // as designed
    double rbiasUsedOhm = 0, rfcUsedH = 0, ccUsedF = 0;  // rounded with standard values
    std::optional<double> lossCinDb, lossCoutDb;
    std::optional<double> biasLossDb;    // capacitors plus bias branch
    bool coutCopied = false;
    // Columns: [0] lowest temperature, [1] 25 degC, [2] highest temperature.
    std::array<std::optional<IBiasColumn>, 3> columns;
    std::optional<double> pdRbiasMw;
    BiasStatus status;  // ErrorFlag: the math-error path ran
    Verdicts verdicts;
};

// The design, the thermal table and the verdicts. A failure of any step ends
// the run on the math error, keeping what was computed before it.
IBiasRun RunIBias(const IBiasInputs& in);

}  // namespace quobix::bias
