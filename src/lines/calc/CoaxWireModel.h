#pragma once
// What a coaxial or wire line window computes, as data: its impedance formula
// and inverse, its limits and its two warning tables. The window adds only
// its boxes, captions and drawing.
//
// Two families: the ratio lines (round and square coax, slab, trough) whose
// impedance depends on D1/D2 alone, typed in any one length unit; and the
// wire lines (parallel wires, wire over ground) whose formulas take both
// dimensions in metres. The wire over ground is judged on its image spacing
// 2H/D (the wire and its mirror form a parallel pair), while it shows H/D.
#include "lines/calc/CoaxWireWarnings.h"
#include "lines/calc/LineFormula.h"

#include <optional>
#include <string>

namespace quobix::lines {

enum class CoaxWireLine { RoundCoax, SquareCoax, Slab, Trough, ParallelWires, WireOverGround };

struct CoaxWireModel {
    CoaxWireLine line = CoaxWireLine::RoundCoax;
    bool wire = false;  // formulas on the dimensions in metres rather than on D1/D2

    // Ratio lines: Z0 of (D1/D2, Er) and D1/D2 of (Z0, Er).
    FormulaResult (*ratioZ0)(double d1d2Ratio, double krel) = nullptr;
    FormulaResult (*inverseRatio)(double z0, double krel) = nullptr;
    // Wire lines: Z0 of (S or H, D, Er) and S or H of (Z0, D, Er).
    FormulaResult (*lengthsZ0)(double outer, double wireDiam, double krel) = nullptr;
    FormulaResult (*inverseLength)(double z0, double wireDiam, double krel) = nullptr;

    double erMax = 0;      // Er accepted: 1 to erMax
    // The ratio check of the analysis: D2/D1 within 0.001..0.999 for the
    // ratio lines, S/D (2H/D) within 1..1001 for the wire lines; unity refused.
    double ratioMin = 0, ratioMax = 0;
    double imageFactor = 1;  // 2 for the wire over ground (2H/D), else 1
    double z0Min = 0, z0Max = 0;  // Z0 accepted by the synthesis
    WarningTable analysisWarnings;   // on the ratio (2H/D) and Er
    WarningTable synthesisWarnings;  // on the wanted Z0 and Er
};

// The model of each of the six windows.
const CoaxWireModel& ModelOf(CoaxWireLine line);

// The highest Z0 the synthesis takes in dielectric er: z0Max, and for the wire
// lines no more than the Z0 of the widest geometry the analysis accepts (S/D
// or 2H/D at ratioMax), rounded down to the 0.1 ohm the Z0 box shows, so that
// every geometry the synthesis writes is one the analysis takes back.
double SynthesisZ0Max(const CoaxWireModel& model, double er);

// The analysis of the geometry as typed (both dimensions in lengthUnits).
struct GeometryZ0 {
    FormulaResult Z0;     // ohms, or the C01 failure with 0
    double Ratio = 0.0;   // shown: D1/D2, S/D or H/D
    double WarningRatio = 0.0;  // judged: D1/D2, S/D or 2H/D
};
// outer is D1, S or H; inner is D2 or D. Throws nothing; the window has
// checked both dimensions to be positive.
GeometryZ0 AnalyseGeometry(const CoaxWireModel& model, double outer, double inner,
                           const std::string& lengthUnits, double er);

// The synthesis: the missing dimension for a wanted Z0.
struct GeometryFromZ0 {
    FormulaResult Formula;               // the inverse; D01 failure with 0
    std::optional<double> Dimension;     // D2 (ratio lines) or S/H (wire lines), in lengthUnits;
                                         // empty where it cannot be derived
    double Ratio = 0.0;                  // shown: D1/D2 as the inverse gave it, or S/D, H/D
};
// given is D1 (ratio lines) or D (wire lines) in lengthUnits.
GeometryFromZ0 SynthesiseGeometry(const CoaxWireModel& model, double z0, double given,
                                  const std::string& lengthUnits, double er);

}  // namespace quobix::lines
