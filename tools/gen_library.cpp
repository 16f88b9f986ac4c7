// Writes the example Touchstone files of the S-parameter tool's library.
//
//   gen_library <output folder>
//
// Every file comes from a small documented model, not from a measurement:
// - transistors: small-signal equivalent circuits (a FET with its intrinsic
//   gm, Cgs, Cgd, Cds, Rds, Ri and the lead parasitics; a bipolar transistor
//   as a hybrid-pi with rb, r-pi, C-pi, C-mu, ro and lead parasitics), some
//   with resistive shunt feedback as in a matched RFIC gain block;
// - noise parameters: the FET noise model of M. W. Pospieszalski ("Modeling of
//   noise parameters of MESFETs and MODFETs and their frequency and temperature
//   dependence", IEEE Trans. MTT, vol. 37, no. 9, 1989: Ri at the gate
//   temperature Tg, the output conductance at the drain temperature Td), with
//   the parasitic and feedback resistors at the ambient temperature, combined
//   by noise correlation matrices (NetworkModel.h);
// - balanced loads: a series impedance between the two legs.
// Noise blocks follow the Touchstone convention: NFmin in dB, Gamma-opt as a
// linear magnitude and an angle, rn normalised to 50 ohms.
#include "NetworkModel.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

using namespace gen;

namespace {

constexpr double Z0 = 50.0;
constexpr double Ambient = 296.0;  // K

struct Fet {
    double gm, tau, cgs, cgd, cds, rds, ri, rg, rs, rd, lg, ls, ld, cpad, tg, td;
    double rf = 0, lf = 0;  // shunt feedback, drain to gate (0: none)
};

// Nodes: 1 gate lead, 2 drain lead, 3 after Lg, 4 intrinsic gate, 5 between
// Cgs and Ri, 6 intrinsic source, 7 intrinsic drain, 8 after Rd, 9 after Rs,
// 10 between the feedback resistor and its inductor.
Circuit fetCircuit(const Fet& v) {
    Circuit c(11);
    c.capacitor(1, 0, v.cpad);
    c.capacitor(2, 0, v.cpad);
    c.inductor(1, 3, v.lg);
    c.resistor(3, 4, v.rg, Ambient);
    c.capacitor(4, 5, v.cgs);
    c.resistor(5, 6, v.ri, v.tg);
    c.capacitor(4, 7, v.cgd);
    const double gm = v.gm, tau = v.tau;
    c.transconductance(7, 6, 4, 5, [gm, tau](double w) { return gm * std::exp(cd(0, -w * tau)); });
    c.resistor(7, 6, v.rds, 0);  // its noise is the drain noise below
    c.noiseCurrent(7, 6, 1.0 / v.rds, v.td);
    c.capacitor(7, 6, v.cds);
    c.resistor(7, 8, v.rd, Ambient);
    c.inductor(8, 2, v.ld);
    c.resistor(6, 9, v.rs, Ambient);
    c.inductor(9, 0, v.ls);
    if (v.rf > 0) {
        c.resistor(2, 10, v.rf, Ambient);
        c.inductor(10, 1, v.lf);
    } else {
        c.resistor(10, 0, 1e9, 0);  // keeps the unused node connected
    }
    return c;
}

struct Bjt {
    double gm, tau, rb, rpi, cpi, cmu, ro, re, lb, lc, le, cpad;
};

// Nodes: 1 base lead, 2 collector lead, 3 after Lb, 4 intrinsic base,
// 5 intrinsic emitter, 6 intrinsic collector, 7 after re.
Circuit bjtCircuit(const Bjt& v) {
    Circuit c(8);
    c.capacitor(1, 0, v.cpad);
    c.capacitor(2, 0, v.cpad);
    c.inductor(1, 3, v.lb);
    c.resistor(3, 4, v.rb, 0);
    c.resistor(4, 5, v.rpi, 0);
    c.capacitor(4, 5, v.cpi);
    c.capacitor(4, 6, v.cmu);
    const double gm = v.gm, tau = v.tau;
    c.transconductance(6, 5, 4, 5, [gm, tau](double w) { return gm * std::exp(cd(0, -w * tau)); });
    c.resistor(6, 5, v.ro, 0);
    c.inductor(6, 2, v.lc);
    c.resistor(5, 7, v.re, 0);
    c.inductor(7, 0, v.le);
    return c;
}

// A series impedance z(omega) between the two legs of a balanced load.
Circuit seriesLoad(double r, double cSeriesTotal) {
    Circuit c(3);
    c.admittance(1, 2, [r, cSeriesTotal](double w) { return 1.0 / cd(r, -1.0 / (w * cSeriesTotal)); });
    return c;
}

enum class Format { RI, MA, DB };

// printf into a string (the header lines and the number pairs).
__attribute__((format(printf, 1, 2))) std::string printed(const char* format, ...) {
    char buf[512];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

std::string pair(cd s, Format f) {
    const double deg = std::arg(s) * 180.0 / Pi;
    switch (f) {
    case Format::RI: return printed(" %10.6f %10.6f", s.real(), s.imag());
    case Format::MA: return printed(" %9.5f %8.2f", std::abs(s), deg);
    case Format::DB: return printed(" %9.4f %8.2f", 20.0 * std::log10(std::abs(s)), deg);
    }
    return {};
}

double rollettK(const TwoPort& s) {
    const cd delta = s.s11 * s.s22 - s.s12 * s.s21;
    return (1 - std::norm(s.s11) - std::norm(s.s22) + std::norm(delta)) / (2 * std::abs(s.s12 * s.s21));
}

struct Grid {
    double firstGHz, lastGHz, stepGHz;
    std::vector<double> ghz() const {
        std::vector<double> v;
        const int n = static_cast<int>(std::lround((lastGHz - firstGHz) / stepGHz));
        for (int i = 0; i <= n; ++i) v.push_back(firstGHz + i * stepGHz);
        return v;
    }
};

struct Example {
    std::string file;
    std::vector<std::string> header;  // remark lines, without "! "
    Circuit circuit;
    Format format;
    const char* unit;   // "GHZ" or "MHZ"
    Grid sGrid;
    bool noise;
    Grid noiseGrid;
};

bool write(const std::string& folder, const Example& e) {
    const std::string path = folder + "/" + e.file;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        return false;
    }
    for (const std::string& line : e.header) std::fprintf(out, "! %s\n", line.c_str());
    // Said so that a reader of the file knows what its figures are.
    std::fprintf(out, "! Example data calculated from a circuit model of the device, for the worked examples;"
                      " not a measurement.\n!\n");
    const char* fmt = e.format == Format::RI ? "RI" : e.format == Format::MA ? "MA" : "DB";
    std::fprintf(out, "# %s S %s R 50\n", e.unit, fmt);
    const double scale = std::string(e.unit) == "MHZ" ? 1000.0 : 1.0;
    std::fprintf(out, "! freq      S11                  S21                  S12                  S22\n");
    double kMin = 1e9, kMax = -1e9;
    for (double f : e.sGrid.ghz()) {
        const TwoPort s = e.circuit.sParameters(f * 1e9, Z0);
        kMin = std::min(kMin, rollettK(s));
        kMax = std::max(kMax, rollettK(s));
        std::fprintf(out, "%9.3f%s%s%s%s\n", f * scale, pair(s.s11, e.format).c_str(), pair(s.s21, e.format).c_str(),
                     pair(s.s12, e.format).c_str(), pair(s.s22, e.format).c_str());
    }
    if (e.noise) {
        std::fprintf(out, "! Noise parameters: freq  NFmin(dB)  |Gamma opt|  angle(deg)  rn\n");
        for (double f : e.noiseGrid.ghz()) {
            const NoiseParameters n = e.circuit.noise(f * 1e9, Z0);
            std::fprintf(out, "%9.3f %7.3f %8.4f %8.2f %8.4f\n", f * scale, n.nfMinDb, std::abs(n.gammaOpt),
                         std::arg(n.gammaOpt) * 180.0 / Pi, n.rn);
        }
    }
    std::fclose(out);
    const TwoPort mid = e.circuit.sParameters(2.0e9, Z0);
    std::printf("%-22s |S21| at 2 GHz %6.2f dB, K %.2f..%.2f\n", e.file.c_str(), 20 * std::log10(std::abs(mid.s21)),
                kMin, kMax);
    return true;
}

std::string values(const Fet& v) {
    return printed("gm=%.0f mS tau=%.1f ps Cgs=%.2f pF Cgd=%.3f pF Cds=%.2f pF Rds=%.0f Ri=%.1f Rg=%.1f Rs=%.1f "
                   "Rd=%.1f ohm Lg=%.2f Ls=%.2f Ld=%.2f nH Cpad=%.2f pF Tg=%.0f K Td=%.0f K",
                   v.gm * 1e3, v.tau * 1e12, v.cgs * 1e12, v.cgd * 1e12, v.cds * 1e12, v.rds, v.ri, v.rg, v.rs, v.rd,
                   v.lg * 1e9, v.ls * 1e9, v.ld * 1e9, v.cpad * 1e12, v.tg, v.td);
}

std::string values(const Bjt& v) {
    return printed("gm=%.0f mS tau=%.1f ps rb=%.1f r-pi=%.0f ohm C-pi=%.2f pF C-mu=%.3f pF ro=%.0f re=%.1f ohm "
                   "Lb=%.2f Lc=%.2f Le=%.2f nH Cpad=%.2f pF",
                   v.gm * 1e3, v.tau * 1e12, v.rb, v.rpi, v.cpi * 1e12, v.cmu * 1e12, v.ro, v.re, v.lb * 1e9,
                   v.lc * 1e9, v.le * 1e9, v.cpad * 1e12);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_library <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<Example> examples;

    // A low-noise enhancement-mode pHEMT in a small plastic package.
    const Fet lna{0.14, 2.0e-12, 0.50e-12, 0.040e-12, 0.12e-12, 180, 2.0, 2.0, 1.0, 1.2,
                  0.70e-9, 0.12e-9, 0.70e-9, 0.08e-12, 296, 4000};
    examples.push_back({"vkl208q.s2p",
                        {"VKL-208Q low-noise E-pHEMT, common source", "Bias: Vds = 3 V, Ids = 40 mA, 25 C",
                         "Reference planes at the package leads", "FET equivalent circuit: " + values(lna)},
                        fetCircuit(lna), Format::MA, "GHZ", {0.1, 10.0, 0.1}, true, {0.5, 6.0, 0.5}});

    // An E-pHEMT gain block with resistive shunt feedback: matched near 50 ohms.
    Fet block{0.32, 2.5e-12, 1.00e-12, 0.070e-12, 0.25e-12, 120, 1.5, 1.5, 0.8, 0.6,
              0.40e-9, 0.10e-9, 0.40e-9, 0.10e-12, 296, 4000};
    block.rf = 300;
    block.lf = 1.0e-9;
    examples.push_back({"krn40917.s2p",
                        {"KRN-40917 E-pHEMT RFIC gain block, internally matched",
                         "Bias: Vdd = 5 V, Idd = 60 mA, 25 C", "Reference planes at the package leads",
                         "FET equivalent circuit: " + values(block),
                         "Shunt feedback drain to gate: 300 ohm in series with 1.0 nH"},
                        fetCircuit(block), Format::DB, "GHZ", {0.05, 6.0, 0.05}, true, {0.5, 6.0, 0.25}});

    // Balanced terminations: the series impedance between the two legs is
    // the differential impedance.
    examples.push_back({"Bal Load 1.s2p",
                        {"Balanced termination: 200 ohm with 3 pF in series with each leg",
                         "Port 1 and port 2 are the two legs, each against ground",
                         "Differential impedance 200 ohm in series with 1.5 pF"},
                        seriesLoad(200, 1.5e-12), Format::RI, "MHZ", {0.5, 1.5, 0.01}, false, {}});
    examples.push_back({"Bal Load 2.s2p",
                        {"Balanced termination: series R-C of 50 ohm and 5 pF between the legs",
                         "Port 1 and port 2 are the two legs, each against ground"},
                        seriesLoad(50, 5e-12), Format::RI, "MHZ", {0.5, 1.5, 0.01}, false, {}});

    // A discrete bipolar transistor: potentially unstable at low frequencies.
    const Bjt rf{0.58, 3.0e-12, 3.0, 170, 6.5e-12, 0.25e-12, 4000, 0.3, 0.6e-9, 0.6e-9, 0.15e-9, 0.10e-12};
    examples.push_back({"bqx214.s2p",
                        {"BQX-214 silicon bipolar transistor, common emitter", "Bias: Vce = 5 V, Ic = 15 mA, 25 C",
                         "Hybrid-pi equivalent circuit: " + values(rf)},
                        bjtCircuit(rf), Format::DB, "GHZ", {0.1, 12.0, 0.1}, false, {}});

    // One gain block at three bias currents: gm, Cgs and the output
    // conductance grow with the current.
    const double currents[] = {10, 20, 40};
    const double gms[] = {0.070, 0.110, 0.150};
    const double cgss[] = {0.45e-12, 0.55e-12, 0.65e-12};
    const double rdss[] = {320, 240, 180};
    for (int i = 0; i < 3; ++i) {
        Fet v{gms[i], 2.5e-12, cgss[i], 0.050e-12, 0.15e-12, rdss[i], 1.0, 0.8, 0.5, 0.8,
              0.5e-9, 0.15e-9, 0.5e-9, 0.08e-12, 296, 2200};
        v.rf = 400;
        v.lf = 0.8e-9;
        const int ma = static_cast<int>(currents[i]);
        examples.push_back({"krn618q2_" + std::to_string(ma) + "ma.s2p",
                            {"KRN-618Q2 RFIC gain block", "Bias: Vdd = 3 V, Idd = " + std::to_string(ma) + " mA, 25 C",
                             "FET equivalent circuit: " + values(v),
                             "Shunt feedback drain to gate: 400 ohm in series with 0.8 nH"},
                            fetCircuit(v), Format::MA, "GHZ", {0.1, 7.0, 0.1}, true, {0.5, 6.0, 0.5}});
    }

    // A general-purpose bipolar transistor with a descriptive header.
    const Bjt gp{0.38, 4.0e-12, 9.0, 260, 5.5e-12, 0.18e-12, 2500, 1.0, 1.0e-9, 1.0e-9, 0.5e-9, 0.12e-12};
    examples.push_back({"tzr904.s2p",
                        {"TZR-904 NPN silicon RF transistor, SOT-23 package, common emitter",
                         "Bias: Vce = 3 V, Ic = 10 mA; ambient 25 C",
                         "Frequency range 100 MHz to 6 GHz in 100 MHz steps",
                         "Test conditions: 50 ohm system, reference planes at the package leads,",
                         "  input power -25 dBm (small signal)",
                         "Hybrid-pi equivalent circuit: " + values(gp),
                         "Data layout: freq, S11, S21, S12, S22 as real and imaginary parts"},
                        bjtCircuit(gp), Format::RI, "GHZ", {0.1, 6.0, 0.1}, false, {}});

    bool ok = true;
    for (const Example& e : examples) ok = write(folder, e) && ok;
    return ok ? 0 : 1;
}
