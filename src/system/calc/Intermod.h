#pragma once
// Two-tone third-order intermodulation: the relations between the level of
// each tone P, the level of each third-order product IM and the third-order
// intercept point IP3 of a device with gain G (all levels dBm, G in dB).
//
// With every level referred to the device output (output = input + G), the
// slope-1 fundamental and the slope-3 product lines meet at the intercept:
//
//   IM   = 3 P - 2 IP3            (product level from tone level and intercept)
//   P    = (2 IP3 + IM) / 3       (tone level from intercept and product level)
//   IP3  = (3 P - IM) / 2         (intercept from tone and product levels)
//
// (Pozar, Microwave Engineering, 4th ed., Wiley 2012, sec. 10.3, third-order
// intercept point; Razavi, RF Microelectronics, 2nd ed., 2011, ch. 2,
// intermodulation.) Valid while the device is weakly nonlinear: tones well
// below the 1 dB compression point, where the cubic term dominates the
// products and the slopes are 1 and 3.
// A level given at the input is moved to the output by adding G before the
// relation is used; a result wanted at the input has G taken off again.
//
// For unequal tones the intercept uses the effective tone level
// (2 Pmax + Pmin) / 3: the product at 2 f1 - f2 grows as a1^2 a2 (the cubic
// term of the power series, Pozar sec. 10.3), so its level in dB follows
// 2 P1 + P2 rather than 3 P.
//
// Reference arguments have three states: RefTrue (-1, referred to the input),
// RefFalse (0, referred to the output) and any other number, which takes
// neither branch: a result governed by it is 0 and its levels stay unadjusted.
// Level arguments are passed by reference: a level referred to the input is
// moved to the output in place, as the relations use it.
//
// A step whose arithmetic fails (overflow) is skipped and the next one runs;
// the result is the value last assigned, 0 when none was. Nothing is reported.
#include "core/Verdict.h"

#include <string>

namespace quobix::system {

inline constexpr int RefTrue = -1;
inline constexpr int RefFalse = 0;

// Product level from tone levels and intercept point; 0 for unequal tones.
double IMlarge(int RefIM, double& Sig1, double& Sig2, int RefSig, double& IP, int RefIP, double Gain);
// Kept for its place among the relations; 0 for every argument.
double IMsmall(int RefIM, double Sig1, double Sig2, int RefSig, double IP, int RefIP, double Gain);
// Tone level from intercept point and product level (IM2 is moved with IM1
// but takes no part in the result).
double SigLarge(int RefSig, double& IP, int RefIP, double& IM1, double& IM2, int RefIM, double Gain);
// Kept for its place among the relations; 0 for every argument.
double SigSmall(int RefIP, double IP, double Sig1, double Sig2, int RefSig, double IM1, double IM2, int RefIM,
                double Gain);
// Intercept point from tone levels and product levels.
double IP3(int RefIP, double& Sig1, double& Sig2, int RefSig, double& IM1, double& IM2, int RefIM, double Gain);

// What the intermodulation calculator computes from the two given quantities.
enum class IntermodTarget { IP3 = 0, IMLevel = 1, PsigLevel = 2 };

struct IntermodCase {
    IntermodTarget target;
    bool ip3RefInput, sigRefInput, imRefInput;  // true: the quantity is referred to the input
    double P = 0, IM = 0, IP = 0, G = 0;        // the given levels at their own reference; gain
};

// The wanted quantity at its own reference, from copies of the levels (the
// caller's values never change).
double IntermodResult(const IntermodCase& c);

// The two cautions on the graph's read-outs (intercept, tone, product relative
// to the tone), tested in this order; the later one that holds wins. Empty
// when neither holds.
inline constexpr const char* kCautionSignalAboveIntercept = "Math correct but Signal level is > Intercept Point.";
inline constexpr const char* kCautionIMAboveSignal = "Math correct but IM level > Signal level.";
const char* IntermodCaution(double graphIP3, double graphPsig, double graphIMdBc);

// The status of one calculation: "Normal" (green, panel 1) when nothing is
// pending; the caution in panel 1 (yellow, "ding.wav"); an error in panel 2
// (red, "laser.wav"), its text followed by three blanks. Behind the blanks the
// design puts the report of a math procedure (core/MathError.h) that failed in
// the same calculation, but the intercept relations call none: their steps
// are checked arithmetic, whose failures are the error text itself. That
// report is always empty, so nothing carries it; the blanks stay.
Verdicts IntermodVerdicts(const std::string& cautionText, const std::string& errorText);

}  // namespace quobix::system
