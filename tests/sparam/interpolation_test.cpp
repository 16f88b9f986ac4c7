// InterpolateDataSets: S-parameters, noise parameters, the driver's reports.
//
// Where the numbers come from: every expected value is a hand calculation of
// the straight line y1 + (x - x1)(y2 - y1)/(x2 - x1) through the fixture's two
// neighbouring points (beyond the ends, through the two end points), with a
// polar pair (m, theta) turned into (m cos theta, m sin theta); worked
// examples stand beside the cases. Tol (1e-5) covers the single-precision
// rounding of values of order 1 (2^-24, about 6e-8, relative) many times over.
#include "JoinedBands.h"
#include "TestPlatform.h"
#include "sparam/calc/Interpolation.h"
#include "sparam/calc/SnpFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quobix;
using namespace quobix::sparam;

namespace {

constexpr double Tol = 1e-5;  // single-precision interpolation

class InterpolationTest : public ::testing::Test {
protected:
    void load(int k, const std::string& text, const char* title = "t.s1p") {
        TouchstoneResult r = ReadTouchstone(title, text);
        ASSERT_TRUE(r.Ok()) << r.Error.BoxText();
        StoreDataSet(data_, k, std::move(*r.Data), title, "/data");
    }
    void run(double start, double stop, double step) {
        EXPECT_TRUE(shown(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, std::to_string(start),
                                                      std::to_string(stop), std::to_string(step)})));
    }
    // Shows a returned box through the seam, as the window does, and gives
    // whether the run completed.
    bool shown(const InterpolationOutcome& r) {
        if (r.box) platform::MsgBox(r.box->text, r.box->buttons, r.box->icon, r.box->title);
        return r.completed;
    }
    // S11 of data set 1 at analysis index f.
    Complex s11(int f) const { return data_.SData(1)(f, 1, 1); }
    double mag(const Complex& z) const { return std::hypot(z.Re, z.Im); }

    test::TestPlatform platform_;
    SparamData data_;
};

}  // namespace

TEST_F(InterpolationTest, RiDataInterpolateAndExtrapolateLinearly) {
    load(1, "# MHZ S RI R 50\n1000 0.2 -0.1\n2000 0.4 0.3\n");
    run(500, 3000, 500);  // 500, 1000, ..., 3000
    ASSERT_EQ(data_.LastFreqIndex, 6);
    // Re = 0.2 + (f - 1000) x 0.2/1000: 0.1 at 500 MHz, 0.6 at 3000 MHz.
    const double re[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    for (int f = 0; f < 6; ++f) EXPECT_NEAR(s11(f).Re, re[f], Tol) << f;
    EXPECT_NEAR(s11(2).Im, 0.1, Tol);  // -0.1 + 500 x 0.4/1000
    EXPECT_NEAR(s11(6).Re, 0.0, Tol);  // the spare slot at 0 MHz is extrapolated too
    EXPECT_FALSE(data_.DataChanged);
    EXPECT_EQ(data_.DataSetIndex, MaxDataSets + 1);
}

TEST_F(InterpolationTest, PolarDataInterpolateMagnitudeAndTheShorterArc) {
    // At the midpoint: magnitude (m1 + m2)/2, angle along the shorter arc.
    // 170 and -170 meet at 180: (0.6 cos 180, 0.6 sin 180) = (-0.6, 0).
    struct Case { const char* text; double at1500Re; double at1500Im; };
    const Case cases[] = {
        {"# MHZ S MA R 50\n1000 0.5 170\n2000 0.7 -170\n", -0.6, 0},
        {"# MHZ S MA R 50\n1000 0.5 -170\n2000 0.7 170\n", -0.6, 0},
        {"# MHZ S MA R 50\n1000 1 90\n2000 1 -90\n", -1, 0},   // exactly opposite: through 180
        {"# MHZ S MA R 50\n1000 1 -90\n2000 1 90\n", 1, 0},    // exactly opposite: through 0
        {"# MHZ S DB R 50\n1000 -20 0\n2000 0 0\n", 0.55, 0},  // linear magnitudes, not dB
        {"# MHZ S MA R 50\n1000 0.4 30\n2000 0.4 60\n", 0.4 * std::cos(45 * M_PI / 180), 0.4 * std::sin(45 * M_PI / 180)},
    };
    for (const Case& c : cases) {
        load(1, c.text);
        run(1000, 2000, 500);
        EXPECT_NEAR(s11(1).Re, c.at1500Re, Tol) << c.text;
        EXPECT_NEAR(s11(1).Im, c.at1500Im, Tol) << c.text;
    }
}

TEST_F(InterpolationTest, DataFrequenciesGiveTheirOwnValues) {
    load(1, "# GHZ S MA R 50\n1 0.5 30\n2 0.6 -20\n3 0.7 10\n");
    run(1000, 3000, 1000);
    const double m[] = {0.5, 0.6, 0.7};
    const double a[] = {30, -20, 10};
    for (int f = 0; f < 3; ++f) {
        EXPECT_NEAR(s11(f).Re, m[f] * std::cos(a[f] * M_PI / 180), Tol);
        EXPECT_NEAR(s11(f).Im, m[f] * std::sin(a[f] * M_PI / 180), Tol);
    }
}

TEST_F(InterpolationTest, OnePointIsEveryFrequencysValue) {
    struct Case { const char* text; double re; double im; };
    const Case cases[] = {
        {"# MHZ S RI R 50\n1000 0.25 -0.5\n", 0.25, -0.5},
        {"# MHZ S MA R 50\n1000 0.5 90\n", 0, 0.5},
        {"# MHZ S DB R 50\n1000 -20 180\n", -0.1, 0},
    };
    for (const Case& c : cases) {
        load(1, c.text);
        run(100, 5000, 700);
        for (int f = 0; f <= data_.LastFreqIndex; ++f) {
            EXPECT_NEAR(s11(f).Re, c.re, 1e-12) << c.text;
            EXPECT_NEAR(s11(f).Im, c.im, 1e-12) << c.text;
        }
    }
}

TEST_F(InterpolationTest, ExtrapolatedPolarMagnitudesFlipAndAreLimited) {
    // 0.2 + (4000 - 1000) x (0.1 - 0.2)/1000 = -0.1 at 30 degrees.
    load(1, "# MHZ S MA R 50\n1000 0.2 30\n2000 0.1 30\n");
    run(4000, 4000, 1);
    EXPECT_NEAR(mag(s11(0)), 0.1, Tol);  // -0.1 at 30 degrees is 0.1 at 210
    EXPECT_NEAR(std::atan2(s11(0).Im, s11(0).Re) * 180 / M_PI, -150, 1e-3);

    load(1, "# MHZ S MA R 50\n1000 1 0\n1001 1000 0\n");
    run(90000, 90000, 1);
    EXPECT_NEAR(s11(0).Re, 1e6, 1e-6);
    load(1, "# MHZ S RI R 50\n1000 1 0\n1001 1000 0\n");
    run(90000, 90000, 1);
    EXPECT_NEAR(s11(0).Re, 1 + 999.0 * 89000, 10);  // RI values are not limited
}

TEST_F(InterpolationTest, TwoPortsFillEveryPairOnePortsOnlyS11) {
    load(1, "# GHZ S RI R 50\n1 1 0 2 0 3 0 4 0\n2 1 0 2 0 3 0 4 0\n", "amp.s2p");
    load(2, "# GHZ S RI R 50\n1 5 0\n2 5 0\n", "load.s1p");
    run(1000, 2000, 100);
    EXPECT_NEAR(data_.SData(1)(4, 1, 1).Re, 1, Tol);
    EXPECT_NEAR(data_.SData(1)(4, 2, 1).Re, 2, Tol);
    EXPECT_NEAR(data_.SData(1)(4, 1, 2).Re, 3, Tol);
    EXPECT_NEAR(data_.SData(1)(4, 2, 2).Re, 4, Tol);
    EXPECT_EQ(data_.SData(2).Ports(), 1);
    EXPECT_THROW(data_.SData(2)(4, 2, 2), RuntimeError);
    EXPECT_EQ(data_.SData(1).Upper(), data_.LastFreqIndex);
}

TEST_F(InterpolationTest, NoiseParametersInterpolateAndHoldTheirEnds) {
    const std::string net = "1 0 0 0 0 0 0 0 0\n9 0 0 0 0 0 0 0 0\n";
    load(1, "# GHZ S MA R 50\n" + net + "2 1.0 0.4 20 0.2\n4 2.0 0.6 40 0.4\n", "lna.s2p");
    run(1000, 5000, 1000);  // 1, 2, 3, 4, 5 GHz
    // Held at the end points outside 2..4 GHz, the midpoint mean at 3 GHz.
    const SnpNoiseData& nd = data_.NoiseData(1);
    const double nf[] = {1.0, 1.0, 1.5, 2.0, 2.0};
    const double rn[] = {0.2, 0.2, 0.3, 0.4, 0.4};
    const double m[] = {0.4, 0.4, 0.5, 0.6, 0.6};
    const double a[] = {20, 20, 30, 40, 40};
    for (int f = 0; f < 5; ++f) {
        EXPECT_NEAR(nd.NFmin(f), nf[f], Tol) << f;
        EXPECT_NEAR(nd.Rn(f), rn[f], Tol) << f;
        const Complex g = data_.GammaOptData(1)(f);
        EXPECT_NEAR(mag(g), m[f], Tol) << f;
        EXPECT_NEAR(std::atan2(g.Im, g.Re) * 180 / M_PI, a[f], 1e-3) << f;
    }
    EXPECT_EQ(nd.NFmin.Upper(), data_.LastFreqIndex);
    EXPECT_TRUE(nd.GammaOpt.Empty());
}

TEST_F(InterpolationTest, GammaOptIsALinearMagnitudeInEveryFormatAndTakesTheShorterArc) {
    const std::string net = "1 0 0 0 0 0 0 0 0\n9 0 0 0 0 0 0 0 0\n";
    for (const char* format : {"RI", "MA", "DB"}) {
        load(1, std::string("# GHZ S ") + format + " R 50\n" + net + "2 1 0.5 170 0.2\n4 1 0.5 -170 0.2\n", "lna.s2p");
        run(3000, 3000, 1);
        const Complex g = data_.GammaOptData(1)(0);
        EXPECT_NEAR(g.Re, -0.5, Tol) << format;
        EXPECT_NEAR(g.Im, 0.0, Tol) << format;

        load(1, std::string("# GHZ S ") + format + " R 50\n" + net + "2 1 0.5 90 0.2\n", "lna.s2p");
        run(1000, 5000, 2000);  // a single noise point serves every frequency
        for (int f = 0; f < 3; ++f) {
            EXPECT_NEAR(data_.GammaOptData(1)(f).Re, 0.0, Tol) << format;
            EXPECT_NEAR(data_.GammaOptData(1)(f).Im, 0.5, Tol) << format;
        }
    }
}

TEST_F(InterpolationTest, DataSetsWithoutNoiseOrWithoutAFileAreLeftAlone) {
    load(1, "# MHZ S RI R 50\n1000 0.2 0\n2000 0.4 0\n");
    data_.NoiseData(1).NFmin.Resize(0);
    data_.NoiseData(1).NFmin(0) = 7.0f;
    data_.DataSets(2).LoadAttempted = true;  // a failed load
    run(1000, 2000, 100);
    EXPECT_EQ(data_.NoiseData(1).NFmin.Upper(), 0);
    EXPECT_EQ(data_.NoiseData(1).NFmin(0), 7.0f);
    EXPECT_TRUE(data_.SData(2).Empty());
}

TEST_F(InterpolationTest, ARunThatCannotBuildItsListShowsSp08AndKeepsDataChanged) {
    load(1, "# MHZ S RI R 50\n1000 0.2 0\n2000 0.4 0\n");
    platform_.messages.expect();
    EXPECT_FALSE(shown(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, "1000", "2000", "0"})));
    EXPECT_EQ(platform_.messages.last().text, "Error SP08 - 5  The frequency step is zero");
    EXPECT_EQ(platform_.messages.last().title, "Quobix");
    EXPECT_EQ(platform_.messages.last().icon, platform::MsgIcon::None);
    EXPECT_TRUE(data_.DataChanged);

    platform_.messages.expect();
    EXPECT_FALSE(shown(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, "0", "40000", "1"})));
    EXPECT_EQ(platform_.messages.last().text, "Error SP08 - 6  More than 32767 analysis frequencies");
}

TEST_F(InterpolationTest, ADataSetOfUnknownFormatEndsTheRunWithItsOwnText) {
    load(1, "# MHZ S RI R 50\n1000 0.2 0\n2000 0.4 0\n");
    data_.DataSets(1).Format = "ri";  // the reader never stores this
    platform_.messages.expect();
    EXPECT_FALSE(shown(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, "1000", "2000", "500"})));
    ASSERT_EQ(platform_.messages.count(), 1);
    EXPECT_EQ(platform_.messages.last().text, "Undeterminate error in S data");
    EXPECT_EQ(platform_.messages.last().title, "Quobix");
    EXPECT_EQ(platform_.messages.last().icon, platform::MsgIcon::None);
    EXPECT_TRUE(data_.DataChanged);
}

TEST_F(InterpolationTest, FrequenciesOneKilohertzApartNearTenGigahertzStayDistinct) {
    // Points 1 kHz apart at 10 GHz, given in Hz: in single precision they
    // would fall together (1024 Hz between neighbouring floats at 1e10 Hz,
    // 0.00098 MHz at 10000 MHz). Re = 0.1 at 10000.000 MHz and 0.2 at
    // 10000.001 MHz, so 10000.0005 MHz lies halfway: 0.15.
    load(1, "# HZ S RI R 50\n10000000000 0.1 0\n10000001000 0.2 0\n10000002000 0.3 0\n", "x.s1p");
    ASSERT_EQ(data_.DataSets(1).LastSIndex, 2);
    EXPECT_TRUE(shown(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, "10000", "10000.002", "0.0005"})));
    ASSERT_EQ(data_.LastFreqIndex, 5);  // 10000, 10000.0005, ..., 10000.002
    EXPECT_DOUBLE_EQ(data_.AnalysisFreqs(1), 10000.0005);  // 10000 + 1 x 0.0005, to 4 ulp
    const double re[] = {0.1, 0.15, 0.2, 0.25, 0.3};
    for (int f = 0; f < 5; ++f) EXPECT_NEAR(s11(f).Re, re[f], Tol) << f;
    EXPECT_EQ(platform_.messages.count(), 0);  // no zero-width interval anywhere
}

TEST_F(InterpolationTest, ARepeatedNoiseFrequencyUsesTheLaterPointWhateverTheStep) {
    // Two noise bands joined at 2 GHz (NFmin 0.7 then 0.72), and tables that
    // repeat their first or their last noise frequency instead. Whatever the
    // list, the run completes (the first one after the load with the note),
    // the later point is the value at the repeated frequency and the values
    // between points are the straight lines: at 2.25 GHz
    // NFmin = 0.72 + 0.25 x (0.8 - 0.72)/0.5 = 0.76.
    const std::string net = "# GHZ S MA R 50\n1 0.6 -70 4 135 0.05 45 0.5 -38\n3 0.6 -90 4 105 0.05 55 0.5 -54\n";
    const std::string band = "1 0.5 0.6 40 0.3\n1.5 0.6 0.55 50 0.28\n2 0.7 0.5 60 0.25\n";
    const std::string upper = "2.5 0.8 0.45 70 0.22\n3 0.9 0.4 80 0.2\n";
    struct Case {
        std::string noise;
        double repeatedMhz;
        float laterNf;
    };
    const Case cases[] = {
        {band + "2 0.72 0.5 61 0.25\n" + upper, 2000, 0.72f},
        {"1 0.45 0.6 40 0.3\n" + band + upper, 1000, 0.5f},
        {band + upper + "3 0.95 0.4 80 0.2\n", 3000, 0.95f},
    };
    const char* lists[][3] = {{"1000", "3000", "20"}, {"1000", "3000", "500"}, {"1000", "1000", "1"},
                              {"2000", "2000", "1"}, {"3000", "3000", "1"}};
    for (const Case& c : cases) {
        load(1, net + c.noise, "joined.s2p");
        for (const auto& l : lists) {
            const std::string label = c.noise + " at " + l[0] + ":" + l[2] + ":" + l[1];
            const bool firstRun = &l == &lists[0];
            platform_.messages.clear();
            if (firstRun) platform_.messages.expect();
            ASSERT_TRUE(shown(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, l[0], l[1], l[2]})))
                << label;
            ASSERT_EQ(platform_.messages.count(), firstRun ? 1 : 0) << label;
            if (firstRun) {
                EXPECT_EQ(platform_.messages.last().text, "The file repeats the frequency " +
                                                              std::to_string(int(c.repeatedMhz)) +
                                                              " MHz; the later point is used there.");
            }
            for (int f = 0; f <= data_.LastFreqIndex; ++f) {  // the spare slot at 0 MHz too
                const double mhz = data_.AnalysisFreqs(f);
                const float nf = data_.NoiseData(1).NFmin(f);
                if (mhz == c.repeatedMhz) {
                    EXPECT_EQ(nf, c.laterNf) << label;
                } else if (mhz == 2250) {
                    EXPECT_NEAR(nf, c.repeatedMhz == 2000 ? 0.76 : 0.75, Tol) << label;
                } else if (mhz < 1000) {
                    EXPECT_EQ(nf, 0.5f) << label;  // held: the later point at 1 GHz
                }
            }
            EXPECT_FALSE(data_.DataChanged) << label;
        }
    }
}

TEST_F(InterpolationTest, JoinedBandsReadAsEachBandSaysInBothBlocksAtEveryStep) {
    // Each table of JoinedTables in both blocks of one file, over lists that
    // run beyond both ends in coarse and fine steps, start between or on file
    // frequencies, or hold one frequency; every slot, the spare one too, is
    // compared with the plain reading of the table.
    const char* lists[][3] = {{"500", "4000", "20"},  {"500", "4000", "500"}, {"250", "3750", "250"},
                              {"1000", "3000", "1"},  {"2000", "2000", "1"},  {"3000", "3000", "1"},
                              {"600", "600", "1"},    {"3700", "3700", "1"}};
    for (const std::vector<double>& table : test::JoinedTables()) {
        const test::JoinedFile file = test::MakeJoinedFile(table, table, "RI");
        load(1, file.text, "joined.s2p");
        ASSERT_EQ(data_.DataSets(1).LastNoiseIndex + 1, static_cast<int>(table.size())) << file.text;
        platform_.messages.allowAny();
        for (const auto& l : lists) {
            ASSERT_TRUE(shown(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, l[0], l[1], l[2]})))
                << file.text;
            for (int f = 0; f <= data_.LastFreqIndex; ++f) {
                const double mhz = data_.AnalysisFreqs(f);
                const std::string label = file.text + "at " + std::to_string(mhz) + " MHz, list step " + l[2];
                auto near = [&](double got, const std::vector<test::BandPoint>& t, bool extrapolate) {
                    const double want = test::BandValue(t, mhz, extrapolate);
                    EXPECT_NEAR(got, want, Tol * (1 + std::abs(want))) << label;
                };
                near(data_.SData(1)(f, 2, 1).Re, file.s21First, true);
                near(data_.SData(1)(f, 2, 1).Im, file.s21Second, true);
                near(data_.NoiseData(1).NFmin(f), file.nfMin, false);
                near(data_.NoiseData(1).Rn(f), file.rn, false);
            }
        }
    }
}

TEST_F(InterpolationTest, ANoiseBlockOfOneRepeatedFrequencyGivesItsLaterPointEverywhere) {
    // Two noise points at one frequency; the single-frequency list has three
    // slots there, so twelve interpolations meet the zero-width interval:
    // none divides, none fails, each gives the later point.
    load(1, "# GHZ S MA R 50\n1 0 0 0 0 0 0 0 0\n9 0 0 0 0 0 0 0 0\n3 1.0 0.5 10 0.2\n3 2.0 0.6 20 0.4\n", "lna.s2p");
    for (const char* start : {"3000", "1000"}) {  // at the frequency, and held below it
        const bool firstRun = std::string(start) == "3000";  // the note comes once after the load
        platform_.messages.clear();
        if (firstRun) platform_.messages.expect();
        EXPECT_TRUE(shown(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, start, start, "1"})));
        ASSERT_EQ(platform_.messages.count(), firstRun ? 1 : 0);
        if (firstRun) {
            EXPECT_EQ(platform_.messages.last().icon, platform::MsgIcon::Information);
        }
        for (int f = 0; f <= 2; ++f) {
            EXPECT_EQ(data_.NoiseData(1).NFmin(f), 2.0f) << start;
            EXPECT_EQ(data_.NoiseData(1).Rn(f), 0.4f) << start;
            EXPECT_NEAR(mag(data_.GammaOptData(1)(f)), 0.6, Tol) << start;
        }
        EXPECT_FALSE(data_.DataChanged);
    }
}

TEST_F(InterpolationTest, AFailureOnlyTheSpareSlotMeetsFailsNoRun) {
    // S11 = 3E38 at 1 GHz and 1E38 at 2 GHz: every listed value lies between
    // them, but the spare slot at 0 MHz extrapolates to 5E38.
    load(1, "# GHZ S RI R 50\n1 3E38 0\n2 1E38 0\n");
    run(1000, 2000, 100);
    ASSERT_EQ(data_.LastFreqIndex, 11);
    EXPECT_EQ(platform_.messages.count(), 0);
    EXPECT_NEAR(s11(10).Re, 1e38, 1e32);
    EXPECT_FALSE(data_.DataChanged);
}

// Failed runs, each with its one box and the failure as the status bar names
// it; none clears DataChanged, so the next Calculate tries again.
TEST_F(InterpolationTest, EveryFailedRunKeepsDataChangedAndNamesItsFailure) {
    struct Case {
        const char* file;
        const char* start;
        const char* stop;
        const char* step;
        const char* failure;
    };
    const Case cases[] = {
        // 50001 points: beyond the list's 32767.
        {"# MHZ S RI R 50\n1000 0.2 0\n2000 0.4 0\n", "1000", "6000", "0.1",
         "Error SP08 - 6  More than 32767 analysis frequencies"},
        // S11 = 3E38 at 1000 MHz and -3E38 at 1001 MHz: extrapolated to
        // 1200 MHz, Re = 3E38 - 200 x 6E38, beyond single precision.
        {"# MHZ S RI R 50\n1000 3E38 0\n1001 -3E38 0\n", "1000", "6000", "200", "Error:  SP10 6  Overflow"},
    };
    for (const Case& c : cases) {
        data_ = SparamData{};
        load(1, c.file);
        platform_.messages.clear();
        platform_.messages.expect();
        const InterpolationOutcome r =
            InterpolateDataSets(data_, {FrequencyMode::StartStop, false, c.start, c.stop, c.step});
        EXPECT_FALSE(shown(r)) << c.failure;
        EXPECT_EQ(platform_.messages.count(), 1) << c.failure;
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_TRUE(data_.DataChanged) << c.failure;
    }
}

TEST_F(InterpolationTest, ARepeatedFrequencyIsToldOnceAsInformationAndTheLaterPointUsed) {
    // Two bands joined at 1500 MHz: the lower band ends with S11 = 0.3, S21 = 2,
    // the upper one starts with S11 = 0.5, S21 = 4 (real parts, RI).
    load(1,
         "# MHZ S RI R 50\n1000 0.1 0 1 0 0 0 0 0\n1500 0.3 0 2 0 0 0 0 0\n"
         "1500 0.5 0 4 0 0 0 0 0\n2000 0.7 0 6 0 0 0 0 0\n",
         "joined.s2p");
    platform_.messages.expect();
    run(1000, 2000, 250);  // 1000, 1250, 1500, 1750, 2000
    ASSERT_EQ(platform_.messages.count(), 1);
    EXPECT_EQ(platform_.messages.last().text,
              "The file repeats the frequency 1500 MHz; the later point is used there.");
    EXPECT_EQ(platform_.messages.last().icon, platform::MsgIcon::Information);
    EXPECT_EQ(platform_.messages.last().title, platform::kProgramTitle);
    const double re11[] = {0.1, 0.2, 0.5, 0.6, 0.7};
    const double s21[] = {1.0, 1.5, 4.0, 5.0, 6.0};
    for (int f = 0; f < 5; ++f) {
        EXPECT_NEAR(s11(f).Re, re11[f], Tol) << f;
        EXPECT_NEAR(data_.SData(1)(f, 2, 1).Re, s21[f], Tol) << f;
    }
    EXPECT_FALSE(data_.DataChanged);
    // Another run over the same file says nothing more; the file loaded
    // again is told of once more.
    data_.DataChanged = true;
    run(1000, 2000, 500);
    EXPECT_EQ(platform_.messages.count(), 1);
    load(1,
         "# MHZ S RI R 50\n1000 0.1 0 1 0 0 0 0 0\n1500 0.3 0 2 0 0 0 0 0\n"
         "1500 0.5 0 4 0 0 0 0 0\n2000 0.7 0 6 0 0 0 0 0\n",
         "joined.s2p");
    platform_.messages.expect();
    run(1000, 2000, 500);
    EXPECT_EQ(platform_.messages.count(), 2);
}
