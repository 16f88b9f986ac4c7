#include "sparam/calc/TouchstoneLines.h"

#include "sparam/calc/TouchstoneText.h"

namespace quobix::sparam::touchstone {

TouchstoneError LineFailure::error() const {
    const std::string n = std::to_string(Line);
    if (FileError) return TouchstoneError{false, 0, (AtLine ? " in line number: " + n + "." : std::string()) + Text};
    return TouchstoneError{true, Number, Text + " (line number: " + n + ")"};
}

namespace {

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

double unitFactor(const std::string& unit) {
    if (unit == "HZ") return 1e-6;
    if (unit == "KHZ") return 0.001;
    if (unit == "MHZ") return 1.0;
    if (unit == "GHZ") return 1000.0;
    return 0.0;
}

}  // namespace

OptionState readOptionLine(const std::string_view* f, int count) {
    auto field = [&](int i, std::string_view fallback) { return i < count ? f[i] : fallback; };
    OptionState o;
    o.FreqUnit = upper(field(1, "GHZ"));
    o.Factor = unitFactor(o.FreqUnit);
    if (o.Factor == 0.0) throw FileError{true, "  Check frequency units for proper format"};

    o.ParamType = upper(field(2, "S"));
    const std::string& t = o.ParamType;
    if (t == "G" || t == "H" || t == "Y" || t == "Z")
        throw FileError{false, ":  S-parameter format only - this is a " + t + "-parameter file type"};
    if (t == "RI" || t == "MA" || t == "DB") throw FileError{true, "   Missing parameter type (e.g., S, Y, Z, G, H)"};
    if (t != "S") throw FileError{true, "   Check for proper parameter type format"};

    o.Format = upper(field(3, "MA"));
    if (o.Format == "RI")
        o.Polar = false;
    else if (o.Format == "MA" || o.Format == "DB")
        o.Polar = true;
    else
        throw FileError{true, "   Check for proper S-parameter MA/DB/RI complex number format."};

    o.Db = o.Format == "DB";

    // Field 4 (the letter R) is not examined.
    const auto z = WholeNumber(field(5, "50"));
    if (!z) throw FileError{true, "  Check characteristic impedance for proper numeric format"};
    o.RefImpedance = rt::CSng(*z);
    return o;
}

}  // namespace quobix::sparam::touchstone
