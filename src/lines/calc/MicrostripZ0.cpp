#include "lines/calc/MicrostripZ0.h"

#include "core/MathFunctions.h"
#include "lines/calc/Checked.h"
#include "lines/calc/LineConstants.h"

#include <cmath>

namespace quobix::lines {

namespace {

// Hammerstad-Jensen single-strip impedance in free space and its helper F(u).
struct FreeSpaceZ {
    Checked eta0;
    Checked F(Checked x) const {
        return 6.0 + (2.0 * Pi - 6.0) * exp(-pow(30.666 / x, 0.7528));
    }
    Checked Z01(Checked x, Checked f) const {
        return (eta0 / (2.0 * Pi)) * ln(sqrt(pow(2.0 / x, 2.0) + 1.0) + f / x);
    }
};

}  // namespace

bool MicrostripDispersionPlausible(double factor, double er) {
    // (R13 / R14)^R17 is Z0(f) / Z0(0). R13 and R14 are small differences
    // (0.9408 e^R8 - 0.9603) that pass through zero for an effective
    // permittivity just above 1 (Er about 1.01 to 1.04), and again for very
    // high Er at f*H far beyond the model. Near such a zero the quotient swings
    // to any value although the line hardly disperses there (Er 1.0312,
    // W = H = 1 mm, 30 GHz gives a factor near 14, Er 1.035 still 1.48).
    // Two bounds follow from the formula:
    // - it never lowers Z0 noticeably and never doubles it: for Er 1.05 to
    //   1000, W/H 0.001 to 1000 and f*H up to 10 GHz*mm the factor lies
    //   between 0.9988 and 1.93 (up to 25 GHz*mm and Er 20: below 1.79);
    // - as Er tends to 1, Keff and the static permittivity tend to 1 and R9 to
    //   0, so R13 tends to R14 and the factor to 1: the dispersion of Z0 fades
    //   with the dielectric excess Er - 1. Over the same ranges, and for
    //   Er up to 1.012, |factor - 1| stays below 0.05 + 2 (Er - 1); near the
    //   zeros of R14 it does not.
    // A factor outside these bounds is refused and the step that forms Z0 fails.
    if (!std::isfinite(factor) || factor < 0.9 || factor > 2.0) return false;
    return std::fabs(factor - 1.0) <= 0.05 + 2.0 * (er - 1.0);
}

namespace {

// Strip widths normalised to H: u, and u1 (in air) and ur (on the substrate)
// widened for the strip thickness.
struct Widths {
    Checked u, dW1, wide1, u1, dWr, wideR, ur;
};

// Widths widened for the strip thickness (Hammerstad and Jensen): dW1 in air
// gives u1 = (W + dW1) / H, and dWr = dW1 (1 + 1 / cosh sqrt(Er - 1)) / 2 on
// the substrate gives ur = (W + dWr) / H.
Widths widenForThickness(StepRunner& step, Checked W, Checked H, Checked Er, Checked T) {
    const double e = std::exp(1.0);
    Widths w;
    step([&] { w.u = W / H; });
    if (T > 0.0) {
        step([&] { w.dW1 = (T / Pi) * ln(1.0 + 4.0 * e / ((T / H) * pow(Coth(sqrt(6.517 * w.u).value()), 2.0))); });
    }
    step([&] { w.wide1 = W + w.dW1; });
    step([&] { w.u1 = w.wide1 / H; });
    if (T > 0.0) {
        step([&] { w.dWr = (w.dW1 / 2.0) * (1.0 + 1.0 / Checked(Cosh(sqrt(Er - 1.0).value()))); });
    }
    step([&] { w.wideR = W + w.dWr; });
    step([&] { w.ur = w.wideR / H; });
    return w;
}

// Static effective permittivity of the widened strip ur (Hammerstad and
// Jensen): (Er + 1) / 2 + (Er - 1) / 2 (1 + 10 / ur)^(-a b), with a from the
// width and b from the substrate.
Checked staticPermittivity(StepRunner& step, Checked ur, Checked Er) {
    Checked a, b, epsE;
    step([&] {
        a = 1.0 + (1.0 / 49.0) * ln((pow(ur, 4.0) + pow(ur / 52.0, 2.0)) / (pow(ur, 4.0) + 0.432)) +
            (1.0 / 18.7) * ln(1.0 + pow(ur / 18.1, 3.0));
    });
    step([&] { b = 0.564 * pow((Er - 0.9) / (Er + 3.0), 0.053); });
    step([&] { epsE = 0.5 * (Er + 1.0) + 0.5 * (Er - 1.0) * pow(1.0 + 10.0 / ur, -a * b); });
    return epsE;
}

// Effective permittivity at frequency f (Kirschning and Jansen): from the
// normalised frequency Fn = f H in GHz*mm, P = P1 P2 ((0.1844 + P3 P4) Fn)^1.5763
// and Keff = Er - (Er - static) / (1 + P). Writes keff; returns Fn.
Checked dispersePermittivity(StepRunner& step, Checked Er, Checked H, Checked f, Checked ur, Checked epsE,
                             double& keff) {
    Checked Fn, P1, P2, P3, P4, P;
    step([&] { Fn = f * H / 1e6; });
    step([&] {
        P1 = 0.27488 + ur * (0.6315 + 0.525 / pow(1.0 + 0.157 * Fn / 10.0, 20.0)) -
             0.065683 * exp(-8.7513 * ur);
    });
    step([&] { P2 = 0.33622 * (1.0 - exp(-0.03442 * Er)); });
    step([&] { P3 = 0.0363 * exp(-4.6 * ur) * (1.0 - exp(-pow(Fn / 10.0 / 3.87, 4.97))); });
    step([&] { P4 = 1.0 + 2.751 * (1.0 - exp(-pow(Er / 15.916, 8.0))); });
    step([&] { P = P1 * P2 * pow((P3 * P4 + 0.1844) * Fn, 1.5763); });
    step([&] { keff = (Er - (Er - epsE) / (1.0 + P)).value(); });
    return Fn;
}

// Impedance at frequency f (Jansen and Kirschning): the static impedance Z0s
// times (R13 / R14)^R17, R13 and R14 from the permittivity at f and the
// static one.
Checked disperseZ0(StepRunner& step, Checked Er, double er, Checked ur, Checked Fn, Checked epsE, double keff,
                   Checked Z0s) {
    Checked R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13, R14, R15, R16, R17, Z0;
    step([&] { R1 = 0.03891 * pow(Er, 1.4); });
    step([&] { R2 = 0.267 * pow(ur, 7.0); });
    step([&] { R3 = 4.766 * exp(-3.228 * pow(ur, 0.641)); });
    step([&] { R4 = 0.016 + pow(0.0514 * Er, 4.524); });
    step([&] { R5 = pow(Fn / 28.843, 12.0); });
    step([&] { R6 = 22.2 * pow(ur, 1.92); });
    step([&] { R7 = 1.206 - 0.3144 * exp(-R1) * (1.0 - exp(-R2)); });
    step([&] { R8 = 1.0 + 1.275 * (1.0 - exp(-0.004625 * R3 * pow(Er, 1.674) * pow(Fn / 18.365, 2.745))); });
    step([&] {
        R9 = 5.086 * R4 * (R5 / (0.3838 + 0.386 * R4)) * (exp(-R6) / (1.0 + 1.2992 * R5)) *
             (pow(Er - 1.0, 6.0) / (1.0 + 10.0 * pow(Er - 1.0, 6.0)));
    });
    step([&] { R10 = 0.00044 * pow(Er, 2.136) + 0.0184; });
    step([&] { R11 = pow(Fn / 19.47, 6.0) / (1.0 + 0.0962 * pow(Fn / 19.47, 6.0)); });
    step([&] { R12 = 1.0 / (1.0 + 0.00245 * pow(ur, 2.0)); });
    step([&] { R13 = 0.9408 * pow(Checked(keff), R8) - 0.9603; });
    step([&] { R14 = (0.9408 - R9) * pow(epsE, R8) - 0.9603; });
    step([&] { R15 = 0.707 * R10 * pow(Fn / 12.3, 1.097); });
    step([&] { R16 = 1.0 + 0.0503 * pow(Er, 2.0) * R11 * (1.0 - exp(-pow(ur / 15.0, 6.0))); });
    step([&] { R17 = R7 * (1.0 - 1.1241 * (R12 / R16) * exp(-0.026 * pow(Fn, 1.15656) - R15)); });
    step([&] {
        const Checked factor = pow(R13 / R14, R17);
        if (!MicrostripDispersionPlausible(factor.value(), er)) rterr::raise(rterr::Overflow);
        Z0 = Z0s * factor;
    });
    return Z0;
}

}  // namespace

LineResult MicrostripZ0(double widthSI, double heightSI, double er, double freqSI, double thicknessSI,
                        double previousKeff) {
    StepRunner step(StepPolicy::CountAndContinue);
    const Checked W = widthSI, H = heightSI, Er = er, f = freqSI, T = thicknessSI;
    double keff = previousKeff;

    const Widths w = widenForThickness(step, W, H, Er, T);
    const Checked epsE = staticPermittivity(step, w.ur, Er);

    // Static impedance: the free-space impedance Z01(ur) of the widened strip
    // divided by the square root of its static effective permittivity.
    FreeSpaceZ fs;
    Checked Fur, Z01ur, Z0s;
    step([&] { fs.eta0 = pow(Checked(Mu0) / Eps0, 0.5); });
    step([&] { Fur = fs.F(w.ur); });
    step([&] { Z01ur = fs.Z01(w.ur, Fur); });
    step([&] { Z0s = Z01ur / sqrt(epsE); });

    const Checked Fn = dispersePermittivity(step, Er, H, f, w.ur, epsE, keff);
    const Checked Z0 = disperseZ0(step, Er, er, w.ur, Fn, epsE, keff, Z0s);

    // Thickness factor on Keff (Hammerstad and Jensen), applied after Z0 is
    // formed: Keff times (Z01(u1) / Z01(ur))^2, both over the static
    // permittivity of ur.
    Checked Fu1, Z01u1, Z1;
    step([&] { Fu1 = fs.F(w.u1); });
    step([&] { Z01u1 = fs.Z01(w.u1, Fu1); });
    step([&] { Z1 = Z01u1 / sqrt(epsE); });
    step([&] { Fur = fs.F(w.ur); });
    step([&] { Z01ur = fs.Z01(w.ur, Fur); });
    step([&] { Z0s = Z01ur / sqrt(epsE); });
    step([&] { keff = (pow(Z1 / Z0s, 2.0) * keff).value(); });

    return lineResult(step, Z0.value(), keff, kMicrostripFailure);
}

}  // namespace quobix::lines
