#pragma once
// Every ParameterKey of the parameter trees by name (the key format and its
// reading by character position are in ParameterKeys.h). Code and tests use
// these names, never the strings, so a mistyped key does not compile; a key
// that comes from elsewhere (a tree node, a test's input) is checked against
// kAll with IsParameterKey.
// A name is the key's quantity name (from the 6th character on) without its
// blanks: "2key NnF Zo" is pkey::NnFZo, "1key S11*" is pkey::S11Star.
#include <array>
#include <string_view>

namespace quobix::sparam::pkey {

// A: S-parameter magnitude, linear.
inline constexpr char A11[] = "1key A11";
inline constexpr char A12[] = "2key A12";
inline constexpr char A21[] = "2key A21";
inline constexpr char A22[] = "2key A22";

// R: S-parameter magnitude in dB; return loss.
inline constexpr char R11[] = "1key R11";
inline constexpr char R12[] = "2key R12";
inline constexpr char R21[] = "2key R21";
inline constexpr char R22[] = "2key R22";
inline constexpr char RLIn[] = "1key RL In";
inline constexpr char RLOut[] = "2key RL Out";

// P: phase in degrees.
inline constexpr char P11[] = "1key P11";
inline constexpr char P12[] = "2key P12";
inline constexpr char P21[] = "2key P21";
inline constexpr char P22[] = "2key P22";
inline constexpr char PS21Phase[] = "2key PS21 Phase";
inline constexpr char PS12Phase[] = "2key PS12 Phase";

// G: gain in dB.
inline constexpr char GMAG[] = "2key GMAG";
inline constexpr char GMSG[] = "2key GMSG";
inline constexpr char Gt[] = "2key Gt";
inline constexpr char Gtu[] = "2key Gtu";
inline constexpr char GU[] = "2key GU";
inline constexpr char GMMGainIn[] = "1key GMM Gain In";
inline constexpr char GMMGainOut[] = "2key GMM Gain Out";

// F: gain flatness.
inline constexpr char FGainFlatness[] = "2key FGain Flatness";

// I: isolation.
inline constexpr char Isol[] = "2key Isol";

// V: VSWR.
inline constexpr char VSWRIn[] = "1key VSWR In";
inline constexpr char VSWROut[] = "2key VSWR Out";

// K: stability factors.
inline constexpr char KMu1[] = "2key KMu1";
inline constexpr char KMu2[] = "2key KMu2";
inline constexpr char K[] = "2key K";
inline constexpr char KB1[] = "2key KB1";

// N: noise figure in dB (noise data).
inline constexpr char NnFopt[] = "2key NnFopt";
inline constexpr char NnFZo[] = "2key NnF Zo";

// O: noise resistance in ohms (noise data).
inline constexpr char Onrn[] = "2key Onrn";
inline constexpr char OnRn[] = "2key OnRn";

// L: phase linearity.
inline constexpr char LS21PhaseLinearity[] = "2key LS21 Phase Linearity";
inline constexpr char LS12PhaseLinearity[] = "2key LS12 Phase Linearity";

// D: group delay.
inline constexpr char DGroupDelay21[] = "2key DGroup Delay 21";
inline constexpr char DGroupDelay12[] = "2key DGroup Delay 12";

// S: complex points on the Smith and polar charts; differential-port conversion.
inline constexpr char S11[] = "1key S11";
inline constexpr char S12[] = "2key S12";
inline constexpr char S21[] = "2key S21";
inline constexpr char S22[] = "2key S22";
inline constexpr char S11Star[] = "1key S11*";
inline constexpr char S22Star[] = "2key S22*";
inline constexpr char SGammaMs[] = "2key SGamma ms";
inline constexpr char SGammaMl[] = "2key SGamma ml";
inline constexpr char SnGammaOpt[] = "2key SnGamma Opt";
inline constexpr char S2PToDifferentialPort[] = "2key S2P-to-Differential Port";

// C: circles at one frequency.
inline constexpr char CGainCirclesIn[] = "2key CGain Circles In";
inline constexpr char CGainCirclesOut[] = "2key CGain Circles Out";
inline constexpr char CStabilityCircleIn[] = "2key CStability Circle In";
inline constexpr char CStabilityCircleOut[] = "2key CStability Circle Out";
inline constexpr char CnNoiseCircles[] = "2key CnNoise Circles";

// T: a data file shown as text (the Text tree).
inline constexpr char TDataSet1[] = "2key TData Set #1";
inline constexpr char TDataSet2[] = "2key TData Set #2";
inline constexpr char TDataSet3[] = "2key TData Set #3";

// Every key above, once, in the order above.
inline constexpr std::array<const char*, 57> kAll{
    A11, A12, A21, A22, R11, R12, R21, R22, RLIn, RLOut, P11, P12, P21, P22, PS21Phase, PS12Phase, GMAG, GMSG, Gt,
    Gtu, GU, GMMGainIn, GMMGainOut, FGainFlatness, Isol, VSWRIn, VSWROut, KMu1, KMu2, K, KB1, NnFopt, NnFZo, Onrn,
    OnRn, LS21PhaseLinearity, LS12PhaseLinearity, DGroupDelay21, DGroupDelay12, S11, S12, S21, S22, S11Star, S22Star,
    SGammaMs, SGammaMl, SnGammaOpt, S2PToDifferentialPort, CGainCirclesIn, CGainCirclesOut, CStabilityCircleIn,
    CStabilityCircleOut, CnNoiseCircles, TDataSet1, TDataSet2, TDataSet3,
};

// The data-file keys of the Text tree: kDataFiles[k - 1] is data set k's.
inline constexpr std::array<const char*, 3> kDataFiles{TDataSet1, TDataSet2, TDataSet3};

inline bool IsParameterKey(std::string_view key) {
    for (const char* k : kAll)
        if (key == k) return true;
    return false;
}

}  // namespace quobix::sparam::pkey
