#include "tools/calc/DetectorRootFinder.h"

#include <cmath>

namespace quobix::tools {

namespace {

bool sameSign(const Residual& a, const Residual& b) {
    return a.sign() != 0 && a.sign() == b.sign();
}

// The interval being searched and the residuals at its ends.
struct Bracket {
    double a, b;
    Residual ra, rb;
};

// The outcome of a search that ends without a root on the interval it
// reached: NoBracket, or ResidualFailed when a residual could not be formed.
RootOutcome stopAt(const Bracket& br, const Residual* failed) {
    RootOutcome out;
    if (failed) {
        out.status = RootStatus::ResidualFailed;
        out.residualError = failed->failure;
    }
    out.lower = br.a;
    out.upper = br.b;
    return out;
}

// Moves the interval towards the root until its ends differ in sign. Both
// ends on one side: the residuals rise with x, so both negative means the
// root lies above, both positive below. Returns the outcome when the search
// stops without a bracket.
std::optional<RootOutcome> bracketTheRoot(const ResidualFunction& f, Bracket& br) {
    if (br.ra.failed()) return stopAt(br, &br.ra);
    if (br.rb.failed()) return stopAt(br, &br.rb);
    double width = br.b - br.a;
    while (sameSign(br.ra, br.rb)) {
        if (!(width > 0.0)) return stopAt(br, nullptr);  // an empty interval cannot grow
        if (br.ra.sign() < 0) {
            if (br.b + width > kBracketCap) return stopAt(br, nullptr);
            br.a = br.b;
            br.ra = br.rb;
            br.b += width;
            width *= 2;
            br.rb = f(br.b);
            if (br.rb.failed()) return stopAt(br, &br.rb);
        } else {
            if (br.a - width < -kBracketCap) return stopAt(br, nullptr);
            br.b = br.a;
            br.rb = br.ra;
            br.a -= width;
            width *= 2;
            br.ra = f(br.a);
            if (br.ra.failed()) return stopAt(br, &br.ra);
        }
    }
    return std::nullopt;
}

// Brent's interpolation step from b: secant when a and c coincide, inverse
// quadratic otherwise. Nothing when the step is not accepted (too large, or
// slower than bisection) or a run-time error stops it (kept in stepError):
// that iteration bisects.
std::optional<double> interpolationStep(double a, double b, double c, double fa, double fb, double fc, double xm,
                                        double tol1, double e, std::optional<RuntimeError>& stepError) {
    try {
        const double s = rt::Div(fb, fa);
        double p, q;
        if (a == c) {
            p = rt::Mul(rt::Mul(2.0, xm), s);  // secant step
            q = 1.0 - s;
        } else {  // inverse quadratic step
            q = rt::Div(fa, fc);
            const double r = rt::Div(fb, fc);
            p = rt::Mul(s, rt::Sub(rt::Mul(rt::Mul(rt::Mul(2.0, xm), q), q - r), rt::Mul(b - a, r - 1.0)));
            q = rt::Mul(rt::Mul(q - 1.0, r - 1.0), s - 1.0);
        }
        if (p > 0) q = -q;
        p = std::fabs(p);
        const double min1 = rt::Sub(rt::Mul(rt::Mul(3.0, xm), q), std::fabs(rt::Mul(tol1, q)));
        const double min2 = std::fabs(rt::Mul(e, q));
        if (2.0 * p < (min1 < min2 ? min1 : min2)) return rt::Div(p, q);
    } catch (const RuntimeError& err) {
        stepError = err;
    }
    return std::nullopt;
}

// Brent's iterations on a bracketing interval; fills status, root,
// iterations and the errors of out.
void refineRoot(const ResidualFunction& f, const Bracket& br, double tol, RootOutcome& out) {
    double a = br.a, b = br.b, c = 0.0, d = 0.0, e = 0.0;
    Residual ra = br.ra, rb = br.rb, rc = br.rb;
    for (int iter = 1; iter <= kRootMaxIterations; ++iter) {
        out.iterations = iter;
        if (sameSign(rb, rc)) {
            c = a;
            rc = ra;
            d = b - a;
            e = d;
        }
        if (std::fabs(rc.value) < std::fabs(rb.value)) {
            a = b;
            b = c;
            c = a;
            ra = rb;
            rb = rc;
            rc = ra;
        }
        const double tol1 = 2.0 * kRootEps * std::fabs(b) + 0.5 * tol;
        const double xm = 0.5 * (c - b);
        if (std::fabs(xm) <= tol1 || rb.value == 0.0) {
            out.status = RootStatus::Converged;
            out.root = b;
            return;
        }
        std::optional<double> step;
        // Interpolation needs true residual values; an end beyond the double
        // range only tells the side, so that iteration bisects.
        if (std::fabs(e) >= tol1 && std::fabs(ra.value) > std::fabs(rb.value) && ra.finite() && rb.finite() &&
            rc.finite())
            step = interpolationStep(a, b, c, ra.value, rb.value, rc.value, xm, tol1, e, out.stepError);
        if (step) {
            e = d;
            d = *step;
        } else {
            d = xm;
            e = d;
        }
        a = b;
        ra = rb;
        if (std::fabs(d) > tol1)
            b += d;
        else
            b += xm > 0 ? std::fabs(tol1) : -std::fabs(tol1);
        rb = f(b);
        if (rb.failed()) {
            out.status = RootStatus::ResidualFailed;
            out.residualError = rb.failure;
            return;
        }
    }
    out.status = RootStatus::IterationsExhausted;
    out.root = b;
}

}  // namespace

RootOutcome SolveBracketed(const ResidualFunction& f, double x1, double x2, double tol) {
    Bracket br{x1, x2, f(x1), f(x2)};
    if (std::optional<RootOutcome> stopped = bracketTheRoot(f, br)) return *stopped;
    RootOutcome out;
    out.lower = br.a;
    out.upper = br.b;
    refineRoot(f, br, tol, out);
    return out;
}

RootOutcome SolveVout0(const DetectorState& s, double x1, double x2, double tol) {
    return SolveBracketed([&](double x) { return ZeroSignalResidual(s, x); }, x1, x2, tol);
}

RootOutcome SolveVout(const DetectorState& s, double pinWatts, double x1, double x2, double tol) {
    return SolveBracketed([&](double x) { return SignalResidual(s, pinWatts, x); }, x1, x2, tol);
}

}  // namespace quobix::tools
