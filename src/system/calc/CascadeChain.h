#pragma once
// The formulas of the cascade chain, in one place: the calculation
// (Cascade.h) evaluates the chain step by step with them, and the sensitivity
// analysis (CascadeSensitivity.h) re-evaluates raised chains with the same
// operations, so that both give the same numbers to the last bit.
//
// Each function is checked arithmetic: it returns a finite value or throws
// RuntimeError (core/RuntimeError.h).
#include <vector>

namespace quobix::system {

// 1 / ln 10 as the cascade writes it: 10 log10 x is 10 × kLog10e × ln x.
inline constexpr double kLog10e = 0.4342945;

double dBFromRatio(double ratio);
double ratioFromDB(double dB);

// A stage value moved from the reference to the analysis temperature by its
// temperature coefficient (dT = analysis - reference temperature, °C).
double TemperatureCorrected(double value, double tempco, double dT);
// The corrected noise figure, never below 0 dB.
double CorrectedNoiseFigure(double nf, double tempco, double dT);
double NoiseFactorAt(double nf, double tempco, double dT);
double GainRatioAt(double gain, double tempco, double dT);

// Friis from the output end: the noise factor of the chain from a stage on,
// given that of the chain behind it, T_j = (T_(j+1) - 1) / g_j + F_j.
double FriisStep(double tailBehind, double gainRatio, double noiseFactor);
// The output intercept (mW) of the chain up to a stage, given that of the
// chain before it: C_j = 1 / (1 / (g_j C_(j-1)) + 1 / p_j).
double InterceptStep(double interceptBefore, double gainRatio, double ownIntercept);

// The whole chains on stage values indexed 1..N (index 0 unused), evaluated
// afresh: the system noise figure (dB) and the system output IP3 (dBm).
double ChainNoiseFigure(const std::vector<double>& nf, const std::vector<double>& nfTempco,
                        const std::vector<double>& gain, const std::vector<double>& gainTempco, double dT);
double ChainOutputIP3(const std::vector<double>& oip3, const std::vector<double>& gain,
                      const std::vector<double>& gainTempco, double dT);

}  // namespace quobix::system
