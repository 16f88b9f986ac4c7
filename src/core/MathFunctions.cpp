#include "core/MathFunctions.h"

#include "core/Display.h"
#include "core/Globals.h"
#include "core/MathError.h"
#include "core/StepRunner.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/platform/Services.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace quobix {
namespace {

// One math procedure: its formula run as one step under the math-error
// convention, reported under code; 0 when it fails before assigning.
template <class Formula>
double reported(const char* code, Formula formula) {
    StepRunner math(StepPolicy::ReportMathError);
    double result = 0.0;
    math(code, [&] { formula(result); });
    return result;
}

// One end of a logarithmic axis: a value that has no logarithm gets the fixed
// report under domainCode and gives 0; otherwise `end` works on the mantissa and
// exponent of x in one step reported under code.
template <class End>
double logAxisEnd(double x, const char* domainCode, const char* code, End end) {
    StepRunner math(StepPolicy::ReportMathError);
    if (x <= 0.0) {
        ReportMathErrorText(std::string("Sys Error ") + domainCode +
                            "  Attempt to scale zero or negative number for log axis.");
        return 0.0;
    }
    double result = 0.0;
    const MantExp me = SplitMantissa(x);
    math(code, [&] { result = end(me); });
    return result;
}

}  // namespace

double RoundOutToStep(double x, double step) {
    const double f = FracOfRatio(x, step);
    return reported("M124", [&](double& result) {
        // A non-finite x has no fraction either; it must not come back as the result.
        if (f == 0.0) {
            result = rt::checked(x);
            return;
        }
        const double whole = std::floor(rt::Div(x, step));
        if (x > 0)
            result = rt::Add(rt::Mul(whole, step), step);
        else if (x < 0)
            result = rt::Mul(whole, step);
    });
}

double LogAxisMax(double x, double step) {
    return logAxisEnd(x, "M128-1", "M129", [&](const MantExp& me) {
        if (FracOfRatio(rt::Mul(10.0, me.Mantissa), step) == 0.0) return rt::checked(x);
        return rt::Mul(RoundOutToStep(me.Mantissa, step), rt::Pow(10.0, me.Exponent));
    });
}

double LogAxisMin(double x, double step) {
    return logAxisEnd(x, "M130-1", "M131", [&](const MantExp& me) {
        return rt::Mul(RoundOutToStep(me.Mantissa, step), rt::Pow(10.0, me.Exponent - 1.0));
    });
}

double FracOfRatio(double x, double step) {
    return reported("M126", [&](double& result) { result = FracPart(rt::Div(x, step)); });
}

double FracPart(double x) {
    return reported("M127", [&](double& result) {
        // Decided on the 15-digit text so that 2.9999999999999996 counts as whole.
        const std::string text = CStr(rt::checked(x));
        const std::string& sep = DecimalSeparator.empty() ? std::string(".") : DecimalSeparator;
        const auto at = text.find(sep);
        if (at == std::string::npos) return;
        const std::string tail = "0." + text.substr(at + sep.size());
        std::from_chars(tail.data(), tail.data() + tail.size(), result);
    });
}

float RandomInt(float lo, float hi) {
    // Int((hi - lo + 1) * r + lo) with 0 <= r < 1 spans Int(lo) to the whole
    // number at or above hi.
    const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9)); };
    const int a = whole(std::floor(lo));
    const int b = whole(std::ceil(hi));
    return static_cast<float>(platform::randomSource().randomInt(std::min(a, b), std::max(a, b)));
}

double Log10(double x) {
    return reported("M00", [&](double& result) { result = rt::Log(x) / std::log(10.0); });
}

double Pow10Clamping(double& x) {
    if (x > 1e300) x = 1e300;
    return reported("M01", [&](double& result) { result = rt::Pow(10.0, x); });
}

double Pow10(double x) { return Pow10Clamping(x); }

double Atan2(double y, double x) {
    return reported("M07", [&](double& result) {
        rt::checked(x);
        rt::checked(y);
        // Comparisons, not std::atan2: a zero y of either sign on the negative
        // real axis gives +pi. A quotient beyond the double range is an angle
        // of +-pi/2 all the same, so y/x is left to saturate.
        if (x == 0.0 && y == 0.0) {
            result = 0.0;
        } else if (x > 0.0) {
            result = std::atan(y / x);
        } else if (x < 0.0) {
            if (y > 0.0)
                result = std::atan(y / x) + Pi;
            else if (y < 0.0)
                result = std::atan(y / x) - Pi;
            else
                result = Pi;
        } else {
            result = y > 0.0 ? Pi / 2.0 : -Pi / 2.0;
        }
    });
}

namespace rt {
double Sinh(double x) { return Div(Sub(Exp(x), Exp(-x)), 2.0); }
double Tanh(double x) { return Div(Sub(Exp(x), Exp(-x)), Add(Exp(x), Exp(-x))); }
}  // namespace rt

double Sinh(double x) {
    return reported("M14", [&](double& result) { result = rt::Sinh(x); });
}

double Cosh(double x) {
    return reported("M16", [&](double& result) { result = rt::Div(rt::Add(rt::Exp(x), rt::Exp(-x)), 2.0); });
}

double Tanh(double x) {
    return reported("M18", [&](double& result) { result = rt::Tanh(x); });
}

double Coth(double x) {
    return reported("M20", [&](double& result) {
        result = rt::Div(rt::Add(rt::Exp(x), rt::Exp(-x)), rt::Sub(rt::Exp(x), rt::Exp(-x)));
    });
}

double SafeExp(double x) {
    return reported("M133", [&](double& result) { result = x > 709.0 ? 1e300 : rt::Exp(x); });
}

double BesselI0(double x) {
    return reported("M132", [&](double& result) {
        const double ax = std::fabs(rt::checked(x));
        if (ax < 3.75) {
            // Abramowitz & Stegun 9.8.1, |error| < 1.6E-7.
            const double t = (x / 3.75) * (x / 3.75);
            result = 1.0 + t * (3.5156229 + t * (3.0899424 + t * (1.2067492 +
                     t * (0.2659732 + t * (0.0360768 + t * 0.0045813)))));
        } else {
            // Abramowitz & Stegun 9.8.2, |error| < 1.9E-7 relative to the polynomial.
            const double y = 3.75 / ax;
            const double p = 0.39894228 + y * (0.01328592 + y * (0.00225319 + y * (-0.00157565 +
                             y * (0.00916281 + y * (-0.02057706 + y * (0.02635537 +
                             y * (-0.01647633 + y * 0.00392377)))))));
            result = p * SafeExp(ax) / std::sqrt(ax);
        }
    });
}

}  // namespace quobix
