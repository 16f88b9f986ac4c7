#include "core/RuntimeError.h"

#include <cmath>
#include <limits>

namespace quobix {

namespace rterr {
std::string describe(int number) {
    switch (number) {
    case InvalidCall: return "Invalid procedure call or argument";
    case Overflow: return "Overflow";
    case SubscriptRange: return "Subscript out of range";
    case DivisionByZero: return "Division by zero";
    case TypeMismatch: return "Type mismatch";
    default: return "Application-defined or object-defined error";
    }
}

void raise(int number) { throw RuntimeError(number, describe(number)); }
}  // namespace rterr

namespace rt {

double checked(double x) {
    if (!std::isfinite(x)) rterr::raise(rterr::Overflow);
    return x;
}

double Div(double a, double b) {
    checked(a);
    checked(b);
    if (b == 0.0) rterr::raise(a == 0.0 ? rterr::Overflow : rterr::DivisionByZero);
    return checked(a / b);
}

double Pow(double base, double exponent) {
    checked(base);
    checked(exponent);
    if (base < 0.0 && exponent != std::trunc(exponent)) rterr::raise(rterr::InvalidCall);
    if (base == 0.0 && exponent < 0.0) rterr::raise(rterr::InvalidCall);
    return checked(std::pow(base, exponent));
}

double Sqrt(double x) {
    checked(x);
    if (x < 0.0) rterr::raise(rterr::InvalidCall);
    return std::sqrt(x);
}

double Log(double x) {
    checked(x);
    if (x <= 0.0) rterr::raise(rterr::InvalidCall);
    return std::log(x);
}

double Exp(double x) {
    checked(x);
    return checked(std::exp(x));
}

double Mul(double a, double b) { return checked(checked(a) * checked(b)); }
double Add(double a, double b) { return checked(checked(a) + checked(b)); }
double Sub(double a, double b) { return checked(checked(a) - checked(b)); }

float CSng(double x) {
    checked(x);
    if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) rterr::raise(rterr::Overflow);
    return static_cast<float>(x);
}

std::int16_t CInt(double x) {
    checked(x);
    const double r = std::nearbyint(x);  // default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0) rterr::raise(rterr::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double x) {
    checked(x);
    const double r = std::nearbyint(x);
    if (r < -2147483648.0 || r > 2147483647.0) rterr::raise(rterr::Overflow);
    return static_cast<std::int32_t>(r);
}

double Required(const std::optional<double>& value) {
    if (!value) rterr::raise(rterr::TypeMismatch);
    return *value;
}

}  // namespace rt
}  // namespace quobix
