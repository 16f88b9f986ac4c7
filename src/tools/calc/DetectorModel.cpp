#include "tools/calc/DetectorModel.h"

#include "core/MathFunctions.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace quobix::tools {

namespace {

struct Coefficients {
    double K, A, B, C, D;
};

Coefficients coefficients(const DetectorState& s) {
    Coefficients c{};
    c.K = rt::Div(s.QoverKT, s.Ideality);
    c.A = rt::Mul(rt::Add(rt::Div(rt::Add(s.Rg, s.Rs), s.Rl), 1.0), c.K);
    c.B = rt::Mul(rt::Mul(c.K, s.Rs), s.Io);
    c.C = rt::Add(1.0, rt::Div(s.Io, s.Isat));
    c.D = rt::Mul(s.Rl, s.Isat);
    return c;
}

// (C + v/D)·e^(A·v + B) − subtract, where subtract is finite.
Residual diodeResidual(const Coefficients& c, double v, double subtract) {
    const double factor = rt::Add(c.C, rt::Div(v, c.D));
    // e raised by the general power, as the equation is written. The exponent
    // and the power may leave the double range; the factor's sign then says on
    // which side of the root v lies (the factor is positive above the root).
    const double exponent = c.A * v + c.B;
    const double power = std::pow(kDetectorE, exponent);
    const double term = factor == 0.0 ? 0.0 : factor * power;
    if (!std::isfinite(term)) {
        if (term > 0) return {DBL_MAX, ResidualKind::AboveRange, {}};
        return {-DBL_MAX, ResidualKind::BelowRange, {}};
    }
    return {rt::Sub(term, subtract), ResidualKind::Finite, {}};
}

// Bessel arguments above this leave I0 out of the double range (BesselI0 caps
// its exponential factor there), so the driven equation is compared in
// logarithms instead; at and below it the residual keeps its plain form.
constexpr double kLogFormDrive = 709.0;

// ln I0(z) for large z without forming I0(z): the asymptotic expansion
// I0(z) ~ e^z/√(2πz)·Σ a_k/(8z)^k, a_k = (1·9·25···(2k − 1)²)/k!
// (Abramowitz & Stegun 9.7.1 with ν = 0), to k = 5; beyond z = 709 the first
// term left out is below 1E-17.
double lnBesselI0Large(double z) {
    const double u = 1.0 / (8.0 * z);
    const double series = u * (1.0 + u * (4.5 + u * (37.5 + u * (459.375 + u * 7441.875))));
    return z - 0.5 * std::log(2.0 * std::numbers::pi * z) + std::log1p(series);
}

// ln((C + v/D)·e^(A·v + B)) − lnI0: the same root as the plain residual, with
// every term in range. A factor that is not positive puts v below the root.
Residual logResidual(const Coefficients& c, double v, double lnI0) {
    const double factor = rt::Add(c.C, rt::Div(v, c.D));
    if (!(factor > 0.0)) return {-DBL_MAX, ResidualKind::BelowRange, {}};
    const double exponent = rt::Add(rt::Mul(c.A, v), c.B);
    return {
        rt::Sub(rt::Add(std::log(factor), rt::Mul(exponent, std::log(kDetectorE))), lnI0), ResidualKind::Finite, {}};
}

template <class Body>
Residual guarded(Body&& body) {
    try {
        return body();
    } catch (const RuntimeError& e) {
        return {0.0, ResidualKind::Failed, e};
    }
}

}  // namespace

Residual ZeroSignalResidual(const DetectorState& s, double x) {
    return guarded([&] { return diodeResidual(coefficients(s), x, 1.0); });
}

Residual SignalResidual(const DetectorState& s, double pinWatts, double x) {
    return guarded([&] {
        const Coefficients c = coefficients(s);
        // Peak open-circuit voltage of the source, √(8·Rg·P), in units of n·Vt.
        const double drive = rt::Mul(c.K, rt::Pow(rt::Mul(rt::Mul(8.0, s.Rg), pinWatts), 0.5));
        if (drive > kLogFormDrive) return logResidual(c, rt::Add(x, s.Vo0), lnBesselI0Large(drive));
        const double i0 = BesselI0(drive);
        return diodeResidual(c, rt::Add(x, s.Vo0), i0);
    });
}

}  // namespace quobix::tools
