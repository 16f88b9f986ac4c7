// The six windows' computation end to end (without the boxes): the reference
// values of each window's defaults and synthesis, the warning tables with
// their sounds, and the failure routes.
#include "lines/calc/CoaxWireModel.h"

#include "core/Display.h"

#include <gtest/gtest.h>

namespace quobix::lines {
namespace {

std::string z0Text(double z0) { return FormatValue(z0, z0 < 1 ? "  0.00" : "  0.0"); }
std::string ratioText(double r) { return FormatValue(r, "  0.000"); }

TEST(CoaxWireModel, DefaultsOfEachWindow) {
    // The geometry each window loads with (mil; Er 1): hand values
    // 59.9585 ln(k D1/D2), 119.917 ln(2S/D - 1), 59.9585 ln(4H/D - 1).
    struct Case { CoaxWireLine line; double outer, inner; const char* z0; const char* ratio; };
    const Case cases[] = {
        {CoaxWireLine::RoundCoax, 100, 43, "  50.6", "  2.326"},
        {CoaxWireLine::SquareCoax, 100, 43, "  55.1", "  2.326"},
        {CoaxWireLine::Slab, 100, 43, "  65.1", "  2.326"},
        {CoaxWireLine::Trough, 100, 43, "  60.0", "  2.326"},
        {CoaxWireLine::ParallelWires, 100, 15, "  301.3", "  6.667"},
        {CoaxWireLine::WireOverGround, 50, 5, "  219.7", "  10.000"},  // H/D shown; 2H/D judged
    };
    for (const auto& c : cases) {
        const GeometryZ0 g = AnalyseGeometry(ModelOf(c.line), c.outer, c.inner, "mil", 1.0);
        EXPECT_FALSE(g.Z0.failed());
        EXPECT_EQ(z0Text(g.Z0.Value), c.z0) << static_cast<int>(c.line);
        EXPECT_EQ(ratioText(g.Ratio), c.ratio) << static_cast<int>(c.line);
    }
    EXPECT_DOUBLE_EQ(AnalyseGeometry(ModelOf(CoaxWireLine::WireOverGround), 50, 5, "mil", 1).WarningRatio, 20.0);
}

TEST(CoaxWireModel, TheLengthUnitDoesNotChangeTheImpedance) {
    for (auto line : {CoaxWireLine::RoundCoax, CoaxWireLine::ParallelWires, CoaxWireLine::WireOverGround}) {
        const double mil = AnalyseGeometry(ModelOf(line), 100, 15, "mil", 2.1).Z0.Value;
        for (const char* unit : {"in", "m", "cm", "mm", "um"})
            EXPECT_NEAR(AnalyseGeometry(ModelOf(line), 100, 15, unit, 2.1).Z0.Value, mil, 1e-9 * mil) << unit;
    }
}

TEST(CoaxWireModel, SynthesisReferenceValues) {
    // Z0 50 (ratio lines, D1 100 mil) or the wire references, Er 1:
    // D1/D2 = e^(Z0 sqrt(Er)/59.9585)/k; S = (D/2)(e^(Z0/119.917) + 1);
    // H = (D/2)(e^(Z0/59.9585) + 1)/2.
    struct Case { CoaxWireLine line; double z0, given; const char* dim; const char* ratio; };
    const Case cases[] = {
        {CoaxWireLine::RoundCoax, 50, 100, "  43.435", "  2.302"},
        {CoaxWireLine::SquareCoax, 50, 100, "  46.853", "  2.134"},
        {CoaxWireLine::Slab, 50, 100, "  55.303", "  1.808"},
        {CoaxWireLine::Trough, 50, 100, "  50.819", "  1.968"},
        {CoaxWireLine::ParallelWires, 100, 15, "  24.767", "  1.651"},
        {CoaxWireLine::WireOverGround, 50, 5, "  4.128", "  0.826"},
    };
    for (const auto& c : cases) {
        const GeometryFromZ0 g = SynthesiseGeometry(ModelOf(c.line), c.z0, c.given, "mil", 1.0);
        EXPECT_FALSE(g.Formula.failed());
        ASSERT_TRUE(g.Dimension.has_value());
        EXPECT_EQ(ratioText(*g.Dimension), c.dim) << static_cast<int>(c.line);
        EXPECT_EQ(ratioText(g.Ratio), c.ratio) << static_cast<int>(c.line);
    }
    // Round coax, PTFE: D1/D2 3.348, D2 29.866.
    const GeometryFromZ0 ptfe = SynthesiseGeometry(ModelOf(CoaxWireLine::RoundCoax), 50, 100, "mil", 2.1);
    EXPECT_EQ(ratioText(ptfe.Ratio), "  3.348");
    EXPECT_EQ(ratioText(*ptfe.Dimension), "  29.866");
}

TEST(CoaxWireModel, RoundTripThroughTheWindowsUnits) {
    // Geometry -> Z0 -> geometry in each window, in millimetres and Er 4.
    for (auto line : {CoaxWireLine::RoundCoax, CoaxWireLine::SquareCoax, CoaxWireLine::Slab, CoaxWireLine::Trough}) {
        const double z0 = AnalyseGeometry(ModelOf(line), 7.0, 3.04, "mm", 4).Z0.Value;
        EXPECT_NEAR(*SynthesiseGeometry(ModelOf(line), z0, 7.0, "mm", 4).Dimension, 3.04, 1e-10);
    }
    for (auto line : {CoaxWireLine::ParallelWires, CoaxWireLine::WireOverGround}) {
        const double z0 = AnalyseGeometry(ModelOf(line), 12.5, 1.6, "mm", 4).Z0.Value;
        EXPECT_NEAR(*SynthesiseGeometry(ModelOf(line), z0, 1.6, "mm", 4).Dimension, 12.5, 1e-9);
    }
}

TEST(CoaxWireModel, FailedInverseLeavesNoRatioLineDimension) {
    // The ratio lines cannot overflow within their limits; past them the
    // ratio is 0 and D2 cannot be derived: no number at all, not a stale one.
    const GeometryFromZ0 g = SynthesiseGeometry(ModelOf(CoaxWireLine::RoundCoax), 50000, 100, "mil", 1);
    EXPECT_TRUE(g.Formula.failed());
    EXPECT_EQ(g.Formula.Failure, "Unexpected math error (D01). Combination of Er and Z0 out of range.");
    EXPECT_FALSE(g.Dimension.has_value());
    EXPECT_EQ(g.Ratio, 0.0);
    // A wire line shows the formula's 0 for the spacing and the ratio.
    const GeometryFromZ0 w = SynthesiseGeometry(ModelOf(CoaxWireLine::ParallelWires), 910, 1e300, "m", 1000);
    EXPECT_TRUE(w.Formula.failed());
    EXPECT_EQ(*w.Dimension, 0.0);
    EXPECT_EQ(w.Ratio, 0.0);
}

TEST(CoaxWireModel, LimitsOfEachWindow) {
    struct Case { CoaxWireLine line; double erMax, z0Min, z0Max, ratioMin, ratioMax, image; };
    const Case cases[] = {
        {CoaxWireLine::RoundCoax, 1200, 0.2, 413, 0.001, 0.999, 1},
        {CoaxWireLine::SquareCoax, 1200, 5.1, 415, 0.001, 0.999, 1},
        {CoaxWireLine::Slab, 1200, 15, 427, 0.001, 0.999, 1},
        {CoaxWireLine::Trough, 1200, 10, 422, 0.001, 0.999, 1},
        {CoaxWireLine::ParallelWires, 1000, 15, 910, 1, 1001, 1},
        {CoaxWireLine::WireOverGround, 1000, 15, 910, 1, 1001, 2},
    };
    for (const auto& c : cases) {
        const CoaxWireModel& m = ModelOf(c.line);
        EXPECT_EQ(m.line, c.line);
        EXPECT_EQ(m.erMax, c.erMax);
        EXPECT_EQ(m.z0Min, c.z0Min);
        EXPECT_EQ(m.z0Max, c.z0Max);
        EXPECT_EQ(m.ratioMin, c.ratioMin);
        EXPECT_EQ(m.ratioMax, c.ratioMax);
        EXPECT_EQ(m.imageFactor, c.image);
    }
}

// The synthesis takes no Z0 whose geometry the analysis would refuse: for the
// wire lines its ceiling is the Z0 at the widest ratio the analysis accepts,
// by hand eta0 / (pi sqrt(Er)) ln(2 * 1001 - 1) for the parallel pair
// (911.6 in air, so 910 stands) and half that at 2H/D = 1001 for the wire
// over ground (455.77 in air), rounded down to 0.1 ohm.
TEST(CoaxWireModel, SynthesisTakesOnlyGeometriesTheAnalysisTakes) {
    struct Case { CoaxWireLine line; double er, z0Max; };
    const Case cases[] = {
        {CoaxWireLine::ParallelWires, 1, 910},    {CoaxWireLine::ParallelWires, 4, 455.7},
        {CoaxWireLine::WireOverGround, 1, 455.7}, {CoaxWireLine::WireOverGround, 4, 227.8},
        {CoaxWireLine::WireOverGround, 2.2, 307.2}, {CoaxWireLine::RoundCoax, 4, 413},
    };
    for (const auto& c : cases) {
        const CoaxWireModel& m = ModelOf(c.line);
        const double z0Max = SynthesisZ0Max(m, c.er);
        EXPECT_NEAR(z0Max, c.z0Max, 1e-9) << static_cast<int>(c.line) << " Er " << c.er;
        if (!m.wire) continue;
        // The widest geometry written is one the analysis takes back; a
        // tenth of an ohm more would be past the ratio limit (or past z0Max).
        const GeometryFromZ0 g = SynthesiseGeometry(m, z0Max, 5, "mil", c.er);
        ASSERT_TRUE(g.Dimension);
        EXPECT_LE(m.imageFactor * *g.Dimension / 5, m.ratioMax);
        const GeometryFromZ0 beyond = SynthesiseGeometry(m, z0Max + 0.1, 5, "mil", c.er);
        EXPECT_TRUE(z0Max == m.z0Max || m.imageFactor * *beyond.Dimension / 5 > m.ratioMax);
    }
}

// Lamps and sounds of a verdict list, for compact comparisons.
std::string trace(const Verdicts& v) {
    std::string s;
    for (const Verdict& x : v) {
        const char* lamp = x.lamp == Lamp::Grn ? "grn" : x.lamp == Lamp::Yel ? "yel" : x.lamp == Lamp::Red ? "red" : "?";
        s += std::string(lamp) + (x.sound.empty() ? "" : "+ding") + " ";
    }
    return s;
}

TEST(CoaxWireWarnings, AnalysisOfTheRatioLines) {
    const CoaxWireModel& round = ModelOf(CoaxWireLine::RoundCoax);
    const CoaxWireModel& trough = ModelOf(CoaxWireLine::Trough);
    struct Case { double ratio, er; const char* roundTrace; const char* last; };
    const Case cases[] = {
        {2.326, 1, "grn ", "Normal"},
        {1.28, 1, "grn ", "Normal"},         // bounds are strict
        {12.2, 50, "grn ", "Normal"},
        {1.09, 1, "grn yel+ding ", "High or near unity D1/D2 ratio ratio may affect accuracy"},
        {106, 1, "grn yel+ding ", "High or near unity D1/D2 ratio ratio may affect accuracy"},
        {1000, 1, "grn yel+ding red+ding ", "Extremely high or near unity D1/D2 ratio ratio may impair accuracy"},
        {3, 200, "grn yel+ding ", "High dielectric constant may affect accuracy"},
        {3, 201, "grn yel+ding red+ding ", "Extreme dielectric constant may impair accuracy"},
        // The later yellow warning replaces the red ratio warning.
        {1.05, 60, "grn yel+ding red+ding yel+ding ", "High dielectric constant may affect accuracy"},
    };
    for (const auto& c : cases) {
        const Verdicts v = JudgeLine(round.analysisWarnings, {c.ratio, 0, c.er});
        EXPECT_EQ(trace(v), c.roundTrace) << c.ratio << " " << c.er;
        EXPECT_EQ(v.back().text, c.last);
        for (const Verdict& x : JudgeLine(trough.analysisWarnings, {c.ratio, 0, c.er})) EXPECT_TRUE(x.sound.empty());
    }
    for (auto line : {CoaxWireLine::SquareCoax, CoaxWireLine::Slab})
        for (const Verdict& x : JudgeLine(ModelOf(line).analysisWarnings, {1.05, 0, 300})) EXPECT_TRUE(x.sound.empty());
}

TEST(CoaxWireWarnings, SynthesisOfTheRatioLines) {
    struct Case { CoaxWireLine line; double z0, er; const char* trace; const char* last; };
    const Case cases[] = {
        {CoaxWireLine::RoundCoax, 150, 1, "grn ", "Normal"},
        {CoaxWireLine::RoundCoax, 150.5, 1, "grn yel+ding ", "High or low Z0 may affect accuracy"},
        {CoaxWireLine::SquareCoax, 300, 1, "grn yel+ding red+ding ", "Extremely high or low Z0 may impair accuracy"},
        {CoaxWireLine::RoundCoax, 100, 250, "grn yel+ding red+ding ", "Extreme dielectric constant may impair accuracy"},
        {CoaxWireLine::RoundCoax, 10, 60, "grn yel+ding yel+ding ", "High dielectric constant may affect accuracy"},
        {CoaxWireLine::Slab, 300, 250, "grn yel red yel red ", "Extreme dielectric constant may impair accuracy"},
        {CoaxWireLine::Trough, 281, 1, "grn yel+ding red+ding ", "Extremely high or low Z0 may impair accuracy"},
        {CoaxWireLine::Trough, 300, 60, "grn yel+ding red+ding yel+ding ", "High dielectric constant may affect accuracy"},
        {CoaxWireLine::Trough, 50, 250, "grn yel+ding red ", "Extreme dielectric constant may impair accuracy"},
    };
    for (const auto& c : cases) {
        const Verdicts v = JudgeLine(ModelOf(c.line).synthesisWarnings, {0, c.z0, c.er});
        EXPECT_EQ(trace(v), c.trace) << static_cast<int>(c.line) << " " << c.z0 << " " << c.er;
        EXPECT_EQ(v.back().text, c.last);
    }
}

TEST(CoaxWireWarnings, WireLines) {
    const CoaxWireModel& wires = ModelOf(CoaxWireLine::ParallelWires);
    struct Case { double ratio; const char* trace; const char* last; };
    const Case analysis[] = {
        {6.667, "grn ", "Normal"},
        {5, "grn ", "Normal"},
        {2, "grn yel+ding ", "Low S/D ratio ratio may affect accuracy"},
        {1.5, "grn yel+ding red+ding ", "Near unity D1/D2 ratio ratio may impair accuracy"},
    };
    for (const auto& c : analysis) {
        const Verdicts v = JudgeLine(wires.analysisWarnings, {c.ratio, 0, 1000});  // no Er warning
        EXPECT_EQ(trace(v), c.trace) << c.ratio;
        EXPECT_EQ(v.back().text, c.last);
    }
    const Case synthesis[] = {
        {100, "grn ", "Normal"},
        {99.9, "grn yel ", "Low Z0 may affect accuracy"},
        {49.9, "grn yel red ", "Extremely low Z0 may impair accuracy"},
    };
    for (const auto& c : synthesis) {
        const Verdicts v = JudgeLine(ModelOf(CoaxWireLine::WireOverGround).synthesisWarnings, {0, c.ratio, 1000});
        EXPECT_EQ(trace(v), c.trace) << c.ratio;
        EXPECT_EQ(v.back().text, c.last);
    }
    // The wire over ground judges its image spacing: H/D 0.826 is 2H/D 1.651, red.
    EXPECT_EQ(JudgeLine(ModelOf(CoaxWireLine::WireOverGround).analysisWarnings, {1.651, 0, 1}).back().lamp, Lamp::Red);
}

}  // namespace
}  // namespace quobix::lines
