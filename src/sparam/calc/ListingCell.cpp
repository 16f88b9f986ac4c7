#include "sparam/calc/ListingCell.h"

#include "core/NumberText.h"
#include "sparam/calc/ParameterKeyNames.h"

#include <array>
#include <cmath>

namespace quobix::sparam {

namespace {

using enum ListingKey;

constexpr const char* P0 = "###0";
constexpr const char* P1 = "###0.0";
constexpr const char* P2 = "###0.00";
constexpr const char* P3 = "###0.000";
constexpr const char* P4 = "###0.0000";

// id, key, caption, pattern, twoPort, noise, separator, labelColour
constexpr std::array<ListingColumn, 33> kColumns{{
    {A11, pkey::A11, "S11 (Mag)", P4, false, false, true, true},
    {R11, pkey::R11, "S11 (dB)", P3, false, false, true, true},
    {P11, pkey::P11, "S11 (Ang)", P2, false, false, true, true},
    {A12, pkey::A12, "S12 (Mag)", P4, true, false, true, true},
    {R12, pkey::R12, "S12 (dB)", P3, true, false, true, true},
    {P12, pkey::P12, "S12 (Ang)", P2, true, false, true, true},
    {A21, pkey::A21, "S21 (Mag)", P4, true, false, true, true},
    {R21, pkey::R21, "S21 (dB)", P3, true, false, true, true},
    {P21, pkey::P21, "S21 (Ang)", P2, true, false, true, true},
    {A22, pkey::A22, "S22 (Mag)", P4, true, false, true, true},
    {R22, pkey::R22, "S22 (dB)", P3, true, false, true, true},
    {P22, pkey::P22, "S22 (Ang)", P2, true, false, true, true},
    {DiffPort, pkey::S2PToDifferentialPort, "Diff Z (MA)", P3, true, false, false, true},
    {Mag, pkey::GMAG, "MAG (dB)", P2, true, false, true, true},
    {Msg, pkey::GMSG, "MSG (dB)", P2, true, false, true, true},
    {Gt, pkey::Gt, "Gt (dB)", P2, true, false, true, true},
    {Gtu, pkey::Gtu, "Gtumax (dB)", P2, true, false, true, true},
    {U, pkey::GU, "U (dB)", P2, true, false, true, true},
    {Isol, pkey::Isol, "Isol (dB)", P2, true, false, true, true},
    {MmIn, pkey::GMMGainIn, "MM In (dB)", P2, false, false, true, true},
    {MmOut, pkey::GMMGainOut, "MM Out (dB)", P2, true, false, true, true},
    {RlIn, pkey::RLIn, "RL In (dB)", P3, false, false, true, false},
    {RlOut, pkey::RLOut, "RL Out (dB)", P2, true, false, true, true},
    {VswrIn, pkey::VSWRIn, "SWR In", P2, false, false, true, true},
    {VswrOut, pkey::VSWROut, "SWR Out", P2, true, false, true, true},
    {KMu1, pkey::KMu1, "Mu 1", P2, true, false, true, true},
    {KMu2, pkey::KMu2, "Mu 2", P2, true, false, true, true},
    {K, pkey::K, "K", P2, true, false, true, true},
    {B1, pkey::KB1, "B1", P2, true, false, true, true},
    {NfOpt, pkey::NnFopt, "NFopt (dB)", P2, true, true, true, true},
    {NfZo, pkey::NnFZo, "NF Zo (dB)", P2, true, true, true, true},
    {SmallRn, pkey::Onrn, "rn (ohms)", P1, true, true, true, true},
    {BigRn, pkey::OnRn, "Rn (ohms)", P1, true, true, true, true},
}};

constexpr double kLow = 1e-6;
constexpr double kHigh = 1e6;
constexpr double kSwrLimit = 0.998;  // |S| of a VSWR of 999

// The limits are tested in single precision, the precision in which the
// interpolation hands the data on: a magnitude the file gives at a limit
// reaches the listing rounded to a float, and back from a rectangular pair
// a few ulp off that float. Rounded to single again it is the limit itself,
// and shows as the number the pattern makes of it (|S12| = 1E-6 lists as
// "-120.00"; |S| = 0.998 as an SWR of "999.00", or "999.01" from its float),
// while the next float beyond the limit is marked.
bool below(double m, double limit) { return Single(m) < Single(limit); }
bool above(double m, double limit) { return Single(m) > Single(limit); }
bool atOrBelow(double m, double limit) { return !above(m, limit) && !std::isnan(m); }
bool atOrAbove(double m, double limit) { return !below(m, limit) && !std::isnan(m); }

// A mark (or any text that is no plain number) on its shade.
ListingCell mark(std::string text, CellShade shade) {
    ListingCell c;
    c.text = std::move(text);
    c.shade = shade;
    return c;
}
ListingCell white(std::string text) { return mark(std::move(text), CellShade::White); }
ListingCell yellow(std::string text) { return mark(std::move(text), CellShade::PaleYellow); }

std::string fmt(double v, const char* pattern) { return Format(v, pattern); }

// A plain number in its pattern.
ListingCell number(double v, const char* pattern, CellShade shade = CellShade::White) {
    return {fmt(v, pattern), shade, v, pattern};
}

// A figure of TwoPort.h in dB (10 log10 of a power ratio): its marks for
// infinity and NaN, else the number.
ListingCell powerDb(double v, const char* pattern) {
    if (std::isnan(v)) return white("Undefined");
    if (std::isinf(v)) return white(v > 0 ? "Infinite" : "Undefined");
    if (!(v > 0.0)) return white("Undefined");
    return number(10.0 * std::log10(v), pattern);
}

// Magnitude columns: upper limit first, then lower; S21 counts the limits
// themselves as beyond.
ListingCell magnitudeCell(double m, bool inclusive) {
    if (inclusive ? atOrAbove(m, kHigh) : above(m, kHigh)) return white("> 1E6");
    if (inclusive ? atOrBelow(m, kLow) : below(m, kLow)) return white("< 1E-6");
    return number(m, P4);
}

// Decibel columns: lower limit first, then upper.
ListingCell decibelCell(double m, bool inclusive) {
    if (inclusive ? atOrBelow(m, kLow) : below(m, kLow)) return white("< -120");
    if (inclusive ? atOrAbove(m, kHigh) : above(m, kHigh)) return white("> 120");
    return number(20.0 * std::log10(m), P3);
}

// Gt (of S21) or the isolation (of S12) with the strict clamps of the gain
// and isolation columns.
ListingCell transmissionDb(Cplx t) {
    const double m = Magnitude(t);
    if (below(m, kLow)) return white("< -120");
    if (above(m, kHigh)) return white("> 120");
    return number(TransducerGainDb(t), P2);
}

ListingCell mismatchCell(Cplx gamma) {
    const double m = Magnitude(gamma);
    if (m > 1.0) return white("Undefined");
    const double g = MismatchGain(gamma);
    // |Gamma| = 1: no power reaches the port, below any finite dB figure.
    if (!(g > 0.0)) return white("< -120");
    return number(10.0 * std::log10(g), P2);
}

ListingCell returnLossCell(Cplx gamma, const char* pattern) {
    const double m = Magnitude(gamma);
    if (below(m, kLow)) return white("> 120");
    if (above(m, kHigh)) return white("< -120");
    return number(ReturnLossDb(gamma), pattern);
}

ListingCell vswrCell(Cplx gamma) {
    if (above(Magnitude(gamma), kSwrLimit)) return white("> 1000");
    return number(Vswr(gamma), P2);
}

ListingCell msgCell(const SParams& s) {
    const double m21 = Magnitude(s.s21);
    if (below(m21, kLow)) return white("< -120");
    if (above(m21, kHigh)) return white("> 120");
    if (Magnitude(s.s12) == 0.0) return white(fmt(TransducerGainDb(s.s21), P2) + " *");
    return powerDb(MaxStableGain(s), P2);
}

ListingCell magCell(const SParams& s) {
    const double v = MaxAvailableGain(s);
    if (std::isnan(v)) return white("Undefined");
    if (std::isinf(v)) return white("Infinite");
    if (!(v > 0.0)) return white("* * *");
    return number(10.0 * std::log10(v), P2);
}

// Edwards-Sinsky factor: pale yellow unless above 1 (potentially unstable).
ListingCell muCell(double v) {
    if (std::isnan(v)) return yellow("Undefined");
    if (std::isinf(v)) return v > 0 ? white("Infinite") : yellow("Undefined");
    return number(v, P2, v <= 1.0 ? CellShade::PaleYellow : CellShade::White);
}

ListingCell kCell(const SParams& s) {
    if (Magnitude(s.s12) == 0.0 || Magnitude(s.s21) == 0.0) return white("Infinite");
    const double k = RollettK(s);  // float value; +-infinity beyond float range
    if (std::isnan(k)) return yellow("Undefined");
    if (k > kHigh) return white("> 1E6");
    if (std::isinf(k)) return yellow("< -1E6");
    return number(k, P2, k <= 1.0 ? CellShade::PaleYellow : CellShade::White);
}

ListingCell b1Cell(const SParams& s) {
    const double b = StabilityB1(s);
    const double bs = Single(b);
    const CellShade shade = bs > 0.0 ? CellShade::White : CellShade::PaleYellow;
    if (std::isnan(bs)) return yellow("Undefined");
    if (bs > kHigh) return mark("> 1E6", shade);
    if (bs < -kHigh) return mark("< -1E6", shade);
    return number(b, P2, shade);
}

ListingCell diffCell(const SParams& s) {
    const std::optional<Cplx> w = DifferentialPortW(s);
    if (!w || !std::isfinite(w->real()) || !std::isfinite(w->imag())) return white("Undefined");
    return white(fmt(Magnitude(*w), P3) + "  " + fmt(AngleDeg(*w), P0));
}

ListingCell noiseFigureCell(const ListingPoint& p) {
    const double v = NoiseFigureZoDb(p.nfMinDb, p.gammaOpt, p.rn);
    if (std::isnan(v)) return white("Undefined");
    if (std::isinf(v)) return white("Infinite");
    return number(v, P2);
}

}  // namespace

std::span<const ListingColumn> ListingColumns() { return kColumns; }

const ListingColumn* FindListingColumn(std::string_view key) {
    for (const ListingColumn& c : kColumns)
        if (key == c.key) return &c;
    return nullptr;
}

const ListingColumn& ListingColumnOf(ListingKey id) { return kColumns[static_cast<std::size_t>(id)]; }

namespace {

ListingCell cellFor(ListingKey id, const ListingPoint& p) {
    const ListingColumn& column = ListingColumnOf(id);
    // A key needing port 2 on a one-port data set, or noise data on a set
    // without them: the quantity does not exist there.
    if ((column.twoPort && p.numPorts < 2) || (column.noise && !p.hasNoise)) return white("Undefined");
    const SParams& s = p.s;
    switch (id) {
    case A11: return magnitudeCell(Magnitude(s.s11), false);
    case A12: return magnitudeCell(Magnitude(s.s12), false);
    case A21: return magnitudeCell(Magnitude(s.s21), true);
    case A22: return magnitudeCell(Magnitude(s.s22), false);
    case R11: return decibelCell(Magnitude(s.s11), false);
    case R12: return decibelCell(Magnitude(s.s12), true);
    case R21: return decibelCell(Magnitude(s.s21), true);
    case R22: return decibelCell(Magnitude(s.s22), false);
    case P11: return number(AngleDeg(s.s11), P2);
    case P12: return number(AngleDeg(s.s12), P2);
    case P21: return number(AngleDeg(s.s21), P2);
    case P22: return number(AngleDeg(s.s22), P2);
    case DiffPort: return diffCell(s);
    case Mag: return magCell(s);
    case Msg: return msgCell(s);
    case Gt: return transmissionDb(s.s21);
    case Gtu: return powerDb(MaxUnilateralGain(s), P2);
    case U: return powerDb(UnilateralGainU(s), P2);
    case Isol: return transmissionDb(s.s12);
    case MmIn: return mismatchCell(s.s11);
    case MmOut: return mismatchCell(s.s22);
    case RlIn: return returnLossCell(s.s11, P3);
    case RlOut: return returnLossCell(s.s22, P2);
    case VswrIn: return vswrCell(s.s11);
    case VswrOut: return vswrCell(s.s22);
    case KMu1: return muCell(Mu1(s));
    case KMu2: return muCell(Mu2(s));
    case K: return kCell(s);
    case B1: return b1Cell(s);
    case NfOpt: return number(p.nfMinDb, P2);
    case NfZo: return noiseFigureCell(p);
    case SmallRn: return number(p.rn, P1);
    case BigRn: return number(NoiseResistance(p.rn, p.refImpedance), P1);
    }
    return white("Undefined");
}

}  // namespace

ListingCell ListingCellFor(ListingKey id, const ListingPoint& p) {
    ListingCell c = cellFor(id, p);
    // A number that is no number (data that were not finite) formats as "":
    // such a cell reads "Undefined" instead of staying blank.
    if (c.text.empty() || c.text == " *") c = white("Undefined");
    return c;
}

std::string ListingLabel(int dataSet, std::string_view fileName) {
    // Cut after six UTF-8 characters: a character starts at every byte that
    // is not a continuation byte (10xxxxxx).
    std::size_t end = 0;
    int chars = 0;
    while (end < fileName.size()) {
        if ((static_cast<unsigned char>(fileName[end]) & 0xC0) != 0x80) {
            if (chars == 6) break;
            ++chars;
        }
        ++end;
    }
    return " " + std::to_string(dataSet) + ": " + std::string(fileName.substr(0, end));
}

std::string ListingFrequency(float mhz) { return Format(mhz, P3); }

}  // namespace quobix::sparam
