/*
 * Solves a linear circuit by nodal analysis at one frequency and reduces it to a two-port between
 * nodes 1 and 2, with node 0 as ground. Circuit only records elements, and each admittance and
 * transconductance is kept as a function of angular frequency. reduce evaluates those functions
 * and stamps the results into a nodal admittance matrix and a noise correlation matrix over the
 * non-ground nodes. It then eliminates every node above 2 through a Gauss-Jordan inverse.
 * sParameters and noise both call reduce and turn its 2×2 result into S-parameters or noise
 * parameters for the reference impedance z0.
 */
#include "NetworkModel.h"

#include <cmath>
#include <stdexcept>

namespace gen {

namespace {

using Matrix = std::vector<std::vector<cd>>;

Matrix zeros(int rows, int cols) { return Matrix(rows, std::vector<cd>(cols)); }

// Gauss-Jordan inverse with partial pivoting.
Matrix inverse(Matrix a) {
    const int n = static_cast<int>(a.size());
    Matrix inv = zeros(n, n);
    for (int i = 0; i < n; ++i) inv[i][i] = 1.0;
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        // Only an exactly zero pivot throws; after partial pivoting, that means the whole
        // remaining column is zero.
        if (std::abs(a[pivot][c]) == 0.0) throw std::runtime_error("singular circuit matrix");
        // Rows of a and inv are swapped together, so inv receives every row operation that turns a
        // into the identity. Because a is a copy, the caller's matrix stays unchanged.
        std::swap(a[c], a[pivot]);
        std::swap(inv[c], inv[pivot]);
        const cd p = a[c][c];
        for (int k = 0; k < n; ++k) {
            a[c][k] /= p;
            inv[c][k] /= p;
        }
        for (int r = 0; r < n; ++r) {
            if (r == c) continue;
            const cd f = a[r][c];
            if (f == 0.0) continue;
            for (int k = 0; k < n; ++k) {
                a[r][k] -= f * a[c][k];
                inv[r][k] -= f * inv[c][k];
            }
        }
    }
    return inv;
}

// Adds v between nodes a and b. Node 0 is ground and has no row, so node k uses index k − 1; for
// example, 50 Ω from node 1 to ground adds 0.02 to m[0][0] only.
void stamp(Matrix& m, int a, int b, cd v) {
    if (a > 0) m[a - 1][a - 1] += v;
    if (b > 0) m[b - 1][b - 1] += v;
    if (a > 0 && b > 0) {
        m[a - 1][b - 1] -= v;
        m[b - 1][a - 1] -= v;
    }
}

}  // namespace

void Circuit::admittance(int a, int b, std::function<cd(double)> y, double temperature) {
    admittances_.push_back({a, b, std::move(y), temperature});
}
void Circuit::resistor(int a, int b, double ohms, double temperature) {
    admittance(a, b, [ohms](double) { return cd(1.0 / ohms); }, temperature);
}
void Circuit::capacitor(int a, int b, double farads) {
    admittance(a, b, [farads](double w) { return cd(0, w * farads); });
}
void Circuit::inductor(int a, int b, double henries) {
    admittance(a, b, [henries](double w) { return 1.0 / cd(0, w * henries); });
}
void Circuit::transconductance(int from, int to, int cp, int cn, std::function<cd(double)> g) {
    sources_.push_back({from, to, cp, cn, std::move(g)});
}
void Circuit::noiseCurrent(int a, int b, double g, double temperature) {
    // Stored as 2·T·g, the same density reduce derives from a noisy admittance's real part.
    noise_.push_back({a, b, 2.0 * temperature * g});
}

void Circuit::reduce(double w, cd yp[2][2], cd cy[2][2]) const {
    const int n = nodes_ - 1;  // ground is not a row
    Matrix y = zeros(n, n);
    Matrix c = zeros(n, n);
    for (const Admittance& e : admittances_) {
        const cd v = e.y(w);
        stamp(y, e.a, e.b, v);
        // Only elements with a positive temperature add noise, and only through the real part of
        // their admittance.
        if (e.temperature > 0) stamp(c, e.a, e.b, 2.0 * e.temperature * v.real());
    }
    for (const Transconductance& s : sources_) {
        const cd g = s.g(w);
        // Terms that land on ground are dropped. The four signs put g·(V(cp) − V(cn)) leaving node
        // from and entering node to.
        auto add = [&](int row, int col, cd v) {
            if (row > 0 && col > 0) y[row - 1][col - 1] += v;
        };
        add(s.from, s.cp, g);
        add(s.from, s.cn, -g);
        add(s.to, s.cp, -g);
        add(s.to, s.cn, g);
    }
    for (const Noise& e : noise_) stamp(c, e.a, e.b, e.density);

    // Eliminate the internal nodes: Yp = Ypp - Ypi Yii^-1 Yip, and the port
    // noise currents i_p - Ypi Yii^-1 i_i.
    const int m = n - 2;
    Matrix t = zeros(2, n);  // [I | -Ypi Yii^-1]
    t[0][0] = t[1][1] = 1.0;
    if (m > 0) {
        Matrix yii = zeros(m, m);
        for (int r = 0; r < m; ++r)
            for (int k = 0; k < m; ++k) yii[r][k] = y[r + 2][k + 2];
        const Matrix inv = inverse(yii);
        for (int p = 0; p < 2; ++p)
            for (int k = 0; k < m; ++k) {
                cd s = 0;
                for (int r = 0; r < m; ++r) s += y[p][r + 2] * inv[r][k];
                t[p][k + 2] = -s;
            }
    }
    // Multiplying t by y gives Yp directly, and t·C·tᴴ carries the internal noise currents over to
    // the ports.
    for (int p = 0; p < 2; ++p)
        for (int q = 0; q < 2; ++q) {
            cd s = 0;
            for (int k = 0; k < n; ++k) s += t[p][k] * y[k][q];
            yp[p][q] = s;
            cd nsum = 0;
            for (int k = 0; k < n; ++k)
                for (int l = 0; l < n; ++l) nsum += t[p][k] * c[k][l] * std::conj(t[q][l]);
            cy[p][q] = nsum;
        }
}

TwoPort Circuit::sParameters(double hertz, double z0) const {
    cd y[2][2], cy[2][2];
    reduce(2 * Pi * hertz, y, cy);
    // S = (I - z0 Y)(I + z0 Y)^-1
    const cd a11 = 1.0 + z0 * y[0][0], a12 = z0 * y[0][1], a21 = z0 * y[1][0], a22 = 1.0 + z0 * y[1][1];
    const cd det = a11 * a22 - a12 * a21;
    const cd i11 = a22 / det, i12 = -a12 / det, i21 = -a21 / det, i22 = a11 / det;
    const cd b11 = 1.0 - z0 * y[0][0], b12 = -z0 * y[0][1], b21 = -z0 * y[1][0], b22 = 1.0 - z0 * y[1][1];
    // The initialiser follows TwoPort's field order s11, s21, s12, s22, so the second value is row
    // 2, column 1 of the product.
    return {b11 * i11 + b12 * i21, b21 * i11 + b22 * i21, b11 * i12 + b12 * i22, b21 * i12 + b22 * i22};
}

NoiseParameters Circuit::noise(double hertz, double z0) const {
    cd y[2][2], cy[2][2];
    reduce(2 * Pi * hertz, y, cy);
    // Admittance form to chain form: T = [[0, B], [1, D]], C_A = T C_Y T^H.
    const cd b = -1.0 / y[1][0], d = -y[0][0] / y[1][0];
    const cd t[2][2] = {{0.0, b}, {1.0, d}};
    cd ca[2][2];
    for (int p = 0; p < 2; ++p)
        for (int q = 0; q < 2; ++q) {
            cd s = 0;
            for (int k = 0; k < 2; ++k)
                for (int l = 0; l < 2; ++l) s += t[p][k] * cy[k][l] * std::conj(t[q][l]);
            ca[p][q] = s;
        }
    const double c11 = ca[0][0].real();
    const double bOpt = ca[0][1].imag() / c11;
    // Clamped at zero so that rounding cannot put a negative number under the square root.
    const double gOpt = std::sqrt(std::max(0.0, ca[1][1].real() / c11 - bOpt * bOpt));
    // The correlation is in units of k, so dividing by T0 turns it into the noise factor.
    const double fMin = 1.0 + (ca[0][1].real() + c11 * gOpt) / T0;
    const cd yOpt(gOpt, bOpt);
    NoiseParameters np;
    np.nfMinDb = 10.0 * std::log10(fMin);
    np.gammaOpt = (1.0 - z0 * yOpt) / (1.0 + z0 * yOpt);
    np.rn = c11 / (2.0 * T0) / z0;
    return np;
}

}  // namespace gen
