#pragma once
// Reactance formulas in SI units (hertz, henries, farads, ohms, siemens, dB).
// X = 2 pi f L and |X| = 1/(2 pi f C) are the reactances of L and C. The
// loss of a series reactance between two matched terminations follows from
// its transmission coefficient S21 = 2 Z0 / (2 Z0 + jX), so
// IL = 10 log10(1 + (X / 2 Z0)^2); a shunt reactance has
// S21 = 2 jX / (2 jX + Z0) (Pozar, Microwave Engineering, 4th ed., Wiley 2012,
// sec. 4.3 and 4.4, scattering and ABCD matrices of a series and a shunt
// element). Ideal lumped elements: valid well below their self-resonance.
//
// These do not use the math-error convention: a failure (a zero in a divisor, a
// loss of 0 dB for ShuntXForLoss, a negative loss) plays "ding.wav", shows
// "Sys Error #<number>  <description>" and "Check input data." in a box titled
// "Unexpected math error." even while math boxes are suppressed, leaves the
// math-error state alone and gives 0.
namespace quobix {

double CalcXL(double f, double L);           // 2 pi f L (also 2 pi f C, a susceptance)
double FreqFromXL(double L, double X);       // X / (2 pi L)
double CalcXC(double f, double C);           // 1 / (2 pi f C) (also 1 / (2 pi f L))
double LFromX(double X, double f);           // X / (2 pi f)
double CFromX(double X, double f);           // 1 / (2 pi f X)
double LFromB(double B, double f);           // 1 / (2 pi f B)
double CFromB(double B, double f);           // B / (2 pi f)
// Insertion loss of a series reactance X between two terminations Z0.
double ReactanceLossDB(double X, double Z0); // 10 log10(1 + (X / Z0)^2 / 4)
// The series and the shunt reactance that cause lossDB in a line of Z0.
double SeriesXForLoss(double lossDB, double Z0);  // 2 Z0 sqrt(10^(lossDB / 10) - 1)
double ShuntXForLoss(double lossDB, double Z0);   // Z0 / (2 sqrt(10^(lossDB / 10) - 1))

}  // namespace quobix
