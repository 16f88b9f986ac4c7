#pragma once
// Sizing rules shared by the two RFIC bias networks (a device fed through an
// RF choke, with a coupling capacitor on each side and a bypass capacitor at
// the supply end of the choke).
//
// Each element is sized for an insertion loss L (dB) between two Z0
// terminations at the lowest operating frequency F1:
//   series capacitor   Xs = 2 Z0 sqrt(10^(L/10) - 1),   C = 1 / (2 pi F1 Xs)
//   shunt choke        Xp = Z0 / (2 sqrt(10^(L/10) - 1)), L = Xp / (2 pi F1)
// from |S21|^2 = 1 / (1 + (X / 2Z0)^2) for a series reactance and
// 1 / (1 + (Z0 / 2X)^2) for a shunt reactance between equal terminations
// (Pozar, "Microwave Engineering", 4th ed., 2012, section 4.4: the ABCD
// matrices of a series and of a shunt impedance in table 4.1, turned into
// S21 with table 4.2; any two-port text gives the same result).
// The bypass capacitor has the reactance Z0 / ratio at F1 (ratio Z0 : Xc of
// the program's settings, 50 to 5000): Cb = ratio / (2 pi F1 Z0). This is a
// design rule, not a loss formula: a reactance that small against Z0 is an
// RF short at F1 and above, until the capacitor's own series resonance.
//
// A shunt branch Z = R + jX across the line loses
//   IL = 20 log10 |1 + Z0 / 2Z| = 10 log10[(1 + Z0 R / D)^2 + (Z0 X / D)^2],
//   D = 2 (R^2 + X^2),
// which reduces to the pure-choke rule for R = 0. These are lossless,
// lumped-element models: above a few hundred megahertz the choke's
// self-resonance and the capacitors' series inductance limit them.
#include <array>

namespace quobix::bias {

// Design loss per element (dB) for the four loss-rule options, kept in single
// precision as the windows keep it.
inline constexpr std::array<float, 4> kLossTable = {0.1f, 0.25f, 0.5f, 0.01f};

inline constexpr const char* kRficMathError = "Unexpected math error (015). ";

// The loss (dB) of a shunt reactance X between two Z0 terminations; throws
// RuntimeError for X = 0 or an overflow.
double ShuntReactanceLossDB(double X, double Z0);
// The loss (dB) of a shunt branch R + jX between two Z0 terminations; throws
// RuntimeError when R = X = 0 or on overflow.
double ShuntBranchLossDB(double R, double X, double Z0);

// Base-10 logarithm that throws RuntimeError for x <= 0.
double CheckedLog10(double x);

}  // namespace quobix::bias
