// The example files of the library load and hold data that suit their examples.
#include "TestPlatform.h"
#include "sparam/calc/Interpolation.h"
#include "sparam/calc/SnpFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// The path is built from QUOBIX_SOURCE_DIR, so the test reads the example files where they sit in
// the source tree. File names are appended unchanged, spaces included.
const std::string Library = std::string(QUOBIX_SOURCE_DIR) + "/library";

// One row per example file. The band from coverFrom to coverTo must lie inside the file's sweep.
// When the two are equal, as for krn40917.s2p at 2400, only that single frequency has to be
// covered.
struct ExampleFile {
    const char* name;
    float coverFrom, coverTo;  // MHz the examples analyse
    bool noise;
};

const ExampleFile Files[] = {
    {"vkl208q.s2p", 1800, 2000, true},      {"krn40917.s2p", 2400, 2400, true},
    {"Bal Load 1.s2p", 800, 1200, false},   {"Bal Load 2.s2p", 800, 1200, false},
    {"bqx214.s2p", 1000, 10000, false},     {"krn618q2_10ma.s2p", 1000, 6000, true},
    {"krn618q2_20ma.s2p", 1000, 6000, true}, {"krn618q2_40ma.s2p", 1000, 6000, true},
    {"tzr904.s2p", 1000, 6000, false},
};

// Copies the library's Complex into std::complex, so the checks can use the standard arithmetic
// and std::abs.
std::complex<double> c(const Complex& z) { return {z.Re, z.Im}; }

}  // namespace

TEST(Library, EveryExampleFileLoadsAsATwoPortCoveringItsExample) {
    test::TestPlatform platform;
    for (const ExampleFile& f : Files) {
        SparamData data;
        // The set number passed to ReadSnpFile (here 1) is the one read back through DataSets. The
        // ASSERT ends the whole test at the first file that fails to load, and the streamed name
        // tells which file it was.
        ASSERT_EQ(ReadSnpFile(data, f.name, 1, Library + "/" + f.name).outcome, SnpLoadOutcome::Loaded) << f.name;
        const SnpDataSet& r = data.DataSets(1);
        EXPECT_EQ(r.NumPorts, 2) << f.name;
        EXPECT_EQ(r.RefImpedance, 50.0f) << f.name;
        // The first point at or below coverFrom and the last point, at LastSIndex, at or above
        // coverTo mean the sweep spans the analysed band.
        EXPECT_LE(r.SFreqs(0), f.coverFrom) << f.name;
        EXPECT_GE(r.SFreqs(r.LastSIndex), f.coverTo) << f.name;
        EXPECT_EQ(r.HasNoise, f.noise) << f.name;
        // The noise sweep is checked against the same band, but only for files expected to carry
        // noise data.
        if (f.noise) {
            EXPECT_LE(r.NoiseFreqs(0), f.coverFrom) << f.name;
            EXPECT_GE(r.NoiseFreqs(r.LastNoiseIndex), f.coverTo) << f.name;
        }
    }
}

TEST(Library, TheBalancedLoadsShowTheirDifferentialImpedance) {
    // Differential reflection (S11 - S12 - S21 + S22) / 2 of a series
    // impedance Z between the legs is (Z - 2 Z0) / (Z + 2 Z0): the closed form
    // of the two loads, within the six printed decimals (0.05 ohm).
    test::TestPlatform platform;
    SparamData data;
    ASSERT_EQ(ReadSnpFile(data, "Bal Load 1.s2p", 1, Library + "/Bal Load 1.s2p").outcome, SnpLoadOutcome::Loaded);
    ASSERT_EQ(ReadSnpFile(data, "Bal Load 2.s2p", 2, Library + "/Bal Load 2.s2p").outcome, SnpLoadOutcome::Loaded);
    // The frequency at index 10 is checked before use, so the expected impedances apply at exactly
    // 1000 MHz.
    ASSERT_TRUE(InterpolateDataSets(data, {FrequencyMode::StartStop, false, "800", "1200", "20"}));
    const int at1GHz = 10;
    ASSERT_EQ(data.AnalysisFreqs(at1GHz), 1000.0f);
    const double w = 2 * M_PI * 1e9;
    // Series resistance and capacitance at 1 GHz: 200 ohm with 1.5 pF gives -j106.1 ohm, and 50
    // ohm with 5 pF gives -j31.83 ohm.
    const std::complex<double> expected[] = {{200, -1 / (w * 1.5e-12)}, {50, -1 / (w * 5e-12)}};
    for (int k = 1; k <= 2; ++k) {
        // Port indices are 1-based, and set k is the file loaded with number k.
        const auto s = [&](int i, int j) { return c(data.SData(k)(at1GHz, i, j)); };
        const std::complex<double> sdd = (s(1, 1) - s(1, 2) - s(2, 1) + s(2, 2)) / 2.0;
        // Inverting (Z - 2 Z0) / (Z + 2 Z0) with Z0 = 50 gives Z = 100 (1 + Sdd) / (1 - Sdd).
        const std::complex<double> z = 100.0 * (1.0 + sdd) / (1.0 - sdd);
        EXPECT_NEAR(z.real(), expected[k - 1].real(), 0.05) << k;
        EXPECT_NEAR(z.imag(), expected[k - 1].imag(), 0.05) << k;
    }
}

TEST(Library, TransistorDataArePlausible) {
    test::TestPlatform platform;
    SparamData data;
    const char* rfic[] = {"krn618q2_10ma.s2p", "krn618q2_20ma.s2p", "krn618q2_40ma.s2p"};
    for (int k = 1; k <= 3; ++k)
        ASSERT_EQ(ReadSnpFile(data, rfic[k - 1], k, Library + "/" + rfic[k - 1]).outcome, SnpLoadOutcome::Loaded);
    ASSERT_TRUE(InterpolateDataSets(data, {FrequencyMode::StartStop, false, "1000", "6000", "100"}));
    // More bias current, more gain; noise figures and Gamma-opt are physical.
    for (int f = 0; f < data.LastFreqIndex; ++f) {
        // Starting at zero means set 1 only needs a positive |S21|, and each later set must beat
        // the one before. So gain must rise with the set number, in the file order of rfic.
        double last = 0;
        for (int k = 1; k <= 3; ++k) {
            const double gain = std::abs(c(data.SData(k)(f, 2, 1)));
            EXPECT_GT(gain, last) << f;
            last = gain;
            EXPECT_GT(data.NoiseData(k).NFmin(f), 0.0f);
            EXPECT_LT(data.NoiseData(k).NFmin(f), 6.0f);
            // |Gamma-opt| below 1 puts the optimum source reflection inside the unit circle.
            EXPECT_LT(std::abs(c(data.GammaOptData(k)(f))), 1.0);
        }
    }
}
