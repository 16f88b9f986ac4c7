#include "system/calc/CascadeChain.h"

#include "core/RuntimeError.h"

#include <cmath>
#include <numbers>

namespace quobix::system {

double dBFromRatio(double ratio) { return 10 * kLog10e * rt::Log(ratio); }
double ratioFromDB(double dB) { return rt::Pow(10, dB / 10); }

double excessFromDB(double dB) { return rt::checked(std::expm1(dB * (std::numbers::ln10 / 10))); }
double dBFromExcess(double excess) {
    if (!(excess > -1)) rterr::raise(rterr::InvalidCall);
    return 10 * kLog10e * std::log1p(excess);
}

double TemperatureCorrected(double value, double tempco, double dT) { return rt::Add(value, rt::Mul(tempco, dT)); }

double CorrectedNoiseFigure(double nf, double tempco, double dT) {
    const double corrected = TemperatureCorrected(nf, tempco, dT);
    return corrected < 0 ? 0 : corrected;
}

double NoiseExcessAt(double nf, double tempco, double dT) { return excessFromDB(CorrectedNoiseFigure(nf, tempco, dT)); }
double GainRatioAt(double gain, double tempco, double dT) {
    return ratioFromDB(TemperatureCorrected(gain, tempco, dT));
}

double FriisStep(double excessBehind, double gainRatio, double noiseExcess) {
    return rt::Add(rt::Div(excessBehind, gainRatio), noiseExcess);
}

double InterceptStep(double interceptBefore, double gainRatio, double ownIntercept) {
    const double upstream = rt::Div(1, rt::Mul(interceptBefore, gainRatio));
    return rt::Div(1, rt::Add(upstream, rt::Div(1, ownIntercept)));
}

double ChainNoiseFigure(const std::vector<double>& nf, const std::vector<double>& nfTempco,
                        const std::vector<double>& gain, const std::vector<double>& gainTempco, double dT) {
    const int n = static_cast<int>(nf.size()) - 1;
    std::vector<double> excess(nf.size()), g(nf.size());
    for (int j = 1; j <= n; ++j) {
        excess[j] = NoiseExcessAt(nf[j], nfTempco[j], dT);
        g[j] = GainRatioAt(gain[j], gainTempco[j], dT);
    }
    double tail = excess[n];
    for (int j = n - 1; j >= 1; --j) tail = FriisStep(tail, g[j], excess[j]);
    return dBFromExcess(tail);
}

double ChainOutputIP3(const std::vector<double>& oip3, const std::vector<double>& gain,
                      const std::vector<double>& gainTempco, double dT) {
    const int n = static_cast<int>(oip3.size()) - 1;
    std::vector<double> p(oip3.size()), g(oip3.size());
    for (int j = 1; j <= n; ++j) {
        g[j] = GainRatioAt(gain[j], gainTempco[j], dT);
        p[j] = ratioFromDB(oip3[j]);
    }
    double c = p[1];
    for (int j = 2; j <= n; ++j) c = InterceptStep(c, g[j], p[j]);
    return dBFromRatio(c);
}

}  // namespace quobix::system
