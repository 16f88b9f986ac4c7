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

// Noise is carried as the excess over a noiseless stage, F - 1 and T - 1: a
// noise factor of 1 + 9E-20 keeps its 9E-20, which a -400 dB stage in front
// of it turns into 9E+20. A noise figure's excess factor, and back; an excess
// of -1 or below (a noise factor of 0 or less) has no noise figure.
double excessFromDB(double dB);
double dBFromExcess(double excess);

// A stage value moved from the reference to the analysis temperature by its
// temperature coefficient (dT = analysis - reference temperature, °C).
double TemperatureCorrected(double value, double tempco, double dT);
// The corrected noise figure, never below 0 dB.
double CorrectedNoiseFigure(double nf, double tempco, double dT);
// The excess noise factor F - 1 of the corrected noise figure.
double NoiseExcessAt(double nf, double tempco, double dT);
double GainRatioAt(double gain, double tempco, double dT);

// Friis from the output end, in excess noise: that of the chain from a stage
// on, given that of the chain behind it, T_j - 1 = (T_(j+1) - 1) / g_j + F_j - 1.
double FriisStep(double excessBehind, double gainRatio, double noiseExcess);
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
