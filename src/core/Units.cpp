#include "core/Units.h"

#include "core/FirstFailureEnds.h"
#include "core/MathError.h"
#include "core/MathFunctions.h"
#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace quobix {
namespace {

using Formula = double (*)(double);

// One unit code: either a factor (size of one unit in base units) or a pair of
// formulas, evaluated with checked arithmetic.
struct Rule {
    double factor = 1.0;
    Formula toBase = nullptr;
    Formula fromBase = nullptr;
};

// 10^e as the nearest double, the same value the literal 1e<e> has.
double powerOfTen(int e) {
    const std::string s = "1e" + std::to_string(e);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

int prefixExponent(char letter) {
    switch (letter) {
        case 'y': return -24; case 'z': return -21; case 'a': return -18; case 'f': return -15;
        case 'p': return -12; case 'n': return -9;  case 'u': return -6;  case 'm': return -3;
        case 'c': return -2;  case 'd': return -1;  case 'k': return 3;   case 'M': return 6;
        case 'G': return 9;   case 'T': return 12;  case 'P': return 15;  case 'E': return 18;
        case 'Z': return 21;  case 'Y': return 24;  default: return 0;
    }
}

// Length and level formulas whose order of operations decides the last bits.
// Exact factors (NIST Special Publication 811, appendix B): 1 in = 0.0254 m,
// 1 nautical mile = 1852 m, degF = degC * 9/5 + 32; the US survey mile is
// 6336/3937 km = 1609.347218694 m, used here to 12 significant digits.
double milTo(double v) { return rt::Mul(rt::Div(v, 1000.0), 0.0254); }
double milFrom(double v) { return rt::Mul(rt::Div(v, 0.0254), 1000.0); }
double inTo(double v) { return rt::Mul(v, 0.0254); }
double inFrom(double v) { return rt::Div(v, 0.0254); }
double ftTo(double v) { return rt::Mul(rt::Mul(v, 12.0), 0.0254); }
double ftFrom(double v) { return rt::Div(rt::Div(v, 0.0254), 12.0); }
double yardTo(double v) { return rt::Mul(rt::Mul(v, 36.0), 0.0254); }
double yardFrom(double v) { return rt::Div(rt::Div(v, 0.0254), 36.0); }
double miUSTo(double v) { return rt::Mul(v, 1609.34721869); }
double miUSFrom(double v) { return rt::Div(v, 1609.34721869); }
double miTo(double v) { return rt::Mul(rt::Mul(rt::Mul(v, 12.0), 5280.0), 0.0254); }
double miFrom(double v) { return rt::Div(rt::Div(rt::Div(v, 0.0254), 12.0), 5280.0); }
double nmiTo(double v) { return rt::Mul(v, 1852.0); }
double nmiFrom(double v) { return rt::Div(v, 1852.0); }
double degCTo(double v) { return rt::Add(v, 273.15); }
double degCFrom(double v) { return rt::Sub(v, 273.15); }
double degFTo(double v) { return rt::Add(rt::Mul(rt::Sub(v, 32.0), 5.0 / 9.0), 273.15); }
double degFFrom(double v) { return rt::Add(rt::Mul(rt::Sub(v, 273.15), 9.0 / 5.0), 32.0); }
double dBmTo(double v) { return rt::Div(Pow10(rt::Div(v, 10.0)), 1000.0); }
double dBmFrom(double v) { return rt::Mul(10.0, Log10(rt::Mul(v, 1000.0))); }
double dBWTo(double v) { return Pow10(rt::Div(v, 10.0)); }
double dBWFrom(double v) { return rt::Mul(10.0, Log10(v)); }
// dBmV is referred to 75 ohms: 0 dBmV is 1 mV across 75 ohms.
double dBmVTo(double v) { return rt::Mul(rt::Pow(Pow10(rt::Div(v, 20.0)), 2.0), 1e-6 / 75.0); }
double dBmVFrom(double v) { return rt::Mul(20.0, Log10(rt::Div(rt::Pow(rt::Mul(v, 75.0), 0.5), 0.001))); }
double BTo(double v) { return Pow10(rt::Div(v, 2.0)); }
double BFrom(double v) { return rt::Mul(2.0, Log10(v)); }
double dBTo(double v) { return Pow10(rt::Div(v, 20.0)); }
double dBFrom(double v) { return rt::Mul(20.0, Log10(v)); }
double NpTo(double v) { return rt::Exp(v); }
double NpFrom(double v) { return rt::Log(v); }
double ApTo(double v) { return rt::Sqrt(v); }
double ApFrom(double v) { return rt::Mul(v, v); }

class UnitTable {
public:
    UnitTable() {
        const double twoPi = 2.0 * Pi;
        add("nodim", 1.0);
        add("", 1.0);
        add("rad/s", 1.0 / twoPi);
        prefixed("Hz", {"", "k", "M", "G", "T", "P", "E", "Z", "Y"});
        prefixed("Ohm", {"y", "z", "a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"});
        prefixed("S", {"y", "z", "a", "f", "p", "n", "u", "m", "c", "d", ""});
        prefixed("A", {"y", "z", "a", "f", "p", "n", "u", "m", "c", "d", "", "k", "M", "G"});
        prefixed("V", {"y", "z", "a", "f", "p", "n", "u", "m", "c", "d", "", "k", "M", "G"});
        const std::initializer_list<const char*> all = {"y", "z", "a", "f", "p", "n", "u", "m", "c", "d",
                                                        "",  "k", "M", "G", "T", "P", "E", "Z", "Y"};
        prefixed("H", all);
        prefixed("F", all);
        add("mil", milTo, milFrom);
        add("in", inTo, inFrom);
        add("ft", ftTo, ftFrom);
        add("yard", yardTo, yardFrom);
        add("miUS", miUSTo, miUSFrom);
        add("mi", miTo, miFrom);
        add("nmi", nmiTo, nmiFrom);
        add("Angstrom", 1e-10);
        prefixed("m", {"u", "m", "c", "", "k"});
        add("degC", degCTo, degCFrom);
        add("degK", 1.0);
        add("degF", degFTo, degFFrom);
        add("degR", 5.0 / 9.0);  // Rankine: Fahrenheit-sized degrees from absolute zero
        add("deg", Pi / 180.0);
        add("rad", 1.0);
        add("grad", twoPi / 400.0);
        add("cir mil", twoPi / 1000.0);
        prefixed("s", {"y", "z", "a", "f", "p", "n", "u", "m", "c", "d", ""});
        add("min", 60.0);
        add("h", 3600.0);
        add("d", 86400.0);
        add("wk", 604800.0);
        add("mo", 2629743.831225);
        add("yr", 31556925.9747);
        prefixed("W", {"y", "z", "a", "f", "p", "n", "u", "m", "c", "d", "", "k", "M", "G"});
        add("dBm", dBmTo, dBmFrom);
        add("dBW", dBWTo, dBWFrom);
        add("dBmV", dBmVTo, dBmVFrom);
        add("hp", 745.699871582);
        add("B", BTo, BFrom);
        add("dB", dBTo, dBFrom);
        add("Np", NpTo, NpFrom);
        add("Av", 1.0);
        add("Ai", 1.0);
        add("Ap", ApTo, ApFrom);
        add("J", 1.0);
        // Codes no calculator converts; given their physical sizes in the family's
        // base (joule, newton, W/(m K), K/W, kilogram): the International Table
        // Btu and calorie, CODATA 2018 electronvolt and atomic mass unit.
        add("Btu", 1055.05585262);
        add("cal", 4.1868);
        add("erg", 1e-7);
        add("eV", 1.602176634e-19);
        add("GeV", 1.602176634e-10);
        add("bev ??", 1.602176634e-10);  // a billion electronvolts
        add("dyn", 1e-5);
        add("(Btu-ft)/hr-sq ft-degF)", 1.73073466637139);
        add("(cal-cm)/(sec-sq cm-degC)", 418.68);
        add("degC/W", 1.0);
        add("u", 1.6605390666e-27);
        add("amu", 1.6605390666e-27);
        add("ug", 1e-9);
        add("mg", 1e-6);
        add("g", 1e-3);
        add("kg", 1.0);
        add("grain", 0.00006479891);
        add("oz", 0.028349523195);
        add("p", 0.45359237112);
        add("slug", 14.5939029372);
    }

    const Rule* find(const std::string& code) const {
        const auto it = index_.find(code);
        return it == index_.end() ? nullptr : &rules_[it->second];
    }
    std::span<const std::string_view> codes() const { return views_; }

private:
    void add(std::string code, Rule rule) {
        storage_.push_back(std::move(code));
        views_.push_back(storage_.back());
        index_.emplace(storage_.back(), rules_.size());
        rules_.push_back(rule);
    }
    void add(std::string code, double factor) { add(std::move(code), Rule{factor, nullptr, nullptr}); }
    void add(std::string code, Formula to, Formula from) { add(std::move(code), Rule{0.0, to, from}); }
    void prefixed(const std::string& base, std::initializer_list<const char*> prefixes) {
        for (const char* p : prefixes) add(p + base, *p ? powerOfTen(prefixExponent(*p)) : 1.0);
    }

    std::deque<std::string> storage_;
    std::vector<std::string_view> views_;
    std::unordered_map<std::string_view, std::size_t> index_;
    std::vector<Rule> rules_;
};

const UnitTable& table() {
    static const UnitTable t;
    return t;
}

}  // namespace

double ConvertUnits(double value, const std::string& unit, int toBase) {
    const Rule* rule = table().find(unit);
    if (!rule) {
        // A misspelt code in a caller: one message, and no number to compute with.
        const platform::MessageRequest box{"System Error 101 (Unit misspelled or out of range)",
                                           platform::MsgButtons::OK, platform::MsgIcon::None, platform::kProgramTitle,
                                           std::nullopt};
        ReportOrEndAction(RuntimeError(rterr::InvalidCall, rterr::describe(rterr::InvalidCall)), {"", box});
        return 0.0;
    }
    if (toBase != kToBase && toBase != kFromBase) return 0.0;
    try {
        if (rule->toBase) return rt::checked(toBase == kToBase ? rule->toBase(value) : rule->fromBase(value));
        return toBase == kToBase ? rt::Mul(rule->factor, value) : rt::Div(value, rule->factor);
    } catch (const RuntimeError& e) {
        // Never hand a non-finite value on: report and give 0.
        ReportCaughtFault("SV9", e);
        return 0.0;
    }
}

double ConvertUnits(double value, const std::string& unit, bool toBase) {
    return ConvertUnits(value, unit, toBase ? kToBase : kFromBase);
}

std::span<const std::string_view> UnitCodes() { return table().codes(); }

}  // namespace quobix
