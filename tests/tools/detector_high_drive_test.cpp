// The detectors at drives whose Bessel argument passes 709, where I0 leaves
// the double range: each output is the root of the model's equation, found
// here on its own from the power series of I0 in long double and bisection.
#include "tools/calc/DetectorSweep.h"

#include "core/NumberText.h"
#include "DetectorDefaults.h"
#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quobix::tools {
namespace {

class DetectorHighDrive : public test::ProgramStateTest {};

// ln I0(z) from I0(z) = Σ (z/2)^(2k)/(k!)², summed relative to its largest
// term so that nothing leaves the range.
long double lnI0Series(long double z) {
    const auto lnTerm = [&](long double k) { return 2 * k * std::log(z / 2) - 2 * std::lgamma(k + 1); };
    const long double kMax = std::floor(z / 2);
    const long double top = lnTerm(kMax);
    long double sum = 0;
    for (long double k = 0; k < 2 * z + 200; ++k) sum += std::exp(lnTerm(k) - top);
    return top + std::log(sum);
}

// The driven equation (C + (x + Vo0)/D)·E^(A·(x + Vo0) + B) = I0(K·√(8·Rg·P)),
// compared in logarithms, solved by bisection to 1E-12 V.
long double referenceRoot(const DetectorState& s, double pinWatts) {
    const long double K = static_cast<long double>(s.QoverKT) / s.Ideality;
    const long double A = ((static_cast<long double>(s.Rg) + s.Rs) / s.Rl + 1) * K;
    const long double B = K * s.Rs * s.Io;
    const long double C = 1 + static_cast<long double>(s.Io) / s.Isat;
    const long double D = static_cast<long double>(s.Rl) * s.Isat;
    const long double lnI0 = lnI0Series(K * std::sqrt(8 * static_cast<long double>(s.Rg) * pinWatts));
    const long double lnE = std::log(static_cast<long double>(kDetectorE));
    const auto g = [&](long double x) {
        const long double v = x + s.Vo0;
        return std::log(C + v / D) + (A * v + B) * lnE - lnI0;
    };
    long double lo = 0, hi = 1000;
    while (hi - lo > 1e-12L) {
        const long double mid = (lo + hi) / 2;
        (g(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST_F(DetectorHighDrive, OutputIsTheModelsRoot) {
    DetectorInputs large30Cold = test::largeSignalDefaults();
    large30Cold.tempC = -55;
    DetectorInputs large40 = test::largeSignalDefaults();
    large40.pinStop = 40;
    DetectorInputs large40Cold = large40;
    large40Cold.tempC = -55;
    DetectorInputs small40;
    small40.pinStop = 40;
    DetectorInputs small40Cold = small40;
    small40Cold.tempC = -55;
    struct Case { const char* what; DetectorInputs in; const char* pattern; const char* shown; };
    const Case cases[] = {
        // The last row of each sweep; in brackets what it showed before, under a green lamp.
        {"large-signal, -55 degrees C, +30 dBm (13.793)", large30Cold, "0.000", "14.941"},
        {"small-signal, +40 dBm (20.019)", small40, "0.000000", "62.796460"},
        // 47.438: the reference root's digits (a looser tolerance once left 47.437).
        {"large-signal, +40 dBm (18.834)", large40, "0.000", "47.438"},
        {"small-signal, -55 degrees C, +40 dBm (14.527483)", small40Cold, "0.000000", "62.780738"},
        {"large-signal, -55 degrees C, +40 dBm (13.782)", large40Cold, "0.000", "47.490"},
    };
    for (const Case& c : cases) {
        const DetectorSweep sweep = CalcVout(c.in);
        ASSERT_FALSE(sweep.unexpected) << c.what;
        const DetectorPoint& last = sweep.points.back();
        ASSERT_TRUE(last.vout) << c.what;
        const double reference = static_cast<double>(referenceRoot(sweep.state, last.pinWatts));
        EXPECT_EQ(Format(*last.vout, c.pattern), Format(reference, c.pattern)) << c.what;
        EXPECT_EQ(Format(*last.vout, c.pattern), c.shown) << c.what;
        EXPECT_TRUE(sweep.resultsValid) << c.what;
    }
}

}  // namespace
}  // namespace quobix::tools
