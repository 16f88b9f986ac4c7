#pragma once
// A small linear circuit solver for the example data: nodal analysis of an
// equivalent circuit, reduced to a two-port between node 1 and node 2 (both
// against ground, node 0), with its noise.
//
// Noise uses correlation matrices (H. Hillbrand and P. H. Russer, "An efficient
// method for computer aided noise analysis of linear amplifier networks",
// IEEE Trans. Circuits and Systems, vol. 23, no. 4, 1976): every noisy element
// adds its short-circuit current noise to the nodal correlation matrix, the
// internal nodes are eliminated, and the two-port's admittance-form matrix is
// turned into chain form, from which Fmin, Yopt and Rn follow.
#include <complex>
#include <functional>
#include <vector>

namespace gen {

using cd = std::complex<double>;
inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double T0 = 290.0;  // standard noise temperature, K

struct TwoPort {
    cd s11, s21, s12, s22;
};

struct NoiseParameters {
    double nfMinDb = 0;  // minimum noise figure, dB
    cd gammaOpt;         // optimum source reflection coefficient
    double rn = 0;       // noise resistance normalised to z0
};

class Circuit {
public:
    explicit Circuit(int nodes) : nodes_(nodes) {}

    // An admittance y(omega) between nodes a and b; with temperature > 0 its
    // real part is a thermal noise source at that temperature.
    void admittance(int a, int b, std::function<cd(double)> y, double temperature = 0);
    void resistor(int a, int b, double ohms, double temperature);
    void capacitor(int a, int b, double farads);
    void inductor(int a, int b, double henries);
    // A current g(omega) * (V(cp) - V(cn)) flowing from node `from` through
    // the source into node `to` (a transistor's controlled current).
    void transconductance(int from, int to, int cp, int cn, std::function<cd(double)> g);
    // A noise current source between a and b whose spectral density equals
    // the thermal noise of a conductance g at the given temperature.
    void noiseCurrent(int a, int b, double g, double temperature);

    TwoPort sParameters(double hertz, double z0) const;
    NoiseParameters noise(double hertz, double z0) const;

private:
    struct Admittance { int a, b; std::function<cd(double)> y; double temperature; };
    struct Transconductance { int from, to, cp, cn; std::function<cd(double)> g; };
    struct Noise { int a, b; double density; };

    // Two-port admittance matrix and its noise correlation (units of k).
    void reduce(double omega, cd y[2][2], cd cy[2][2]) const;

    int nodes_;
    std::vector<Admittance> admittances_;
    std::vector<Transconductance> sources_;
    std::vector<Noise> noise_;
};

}  // namespace gen
