#include "lines/calc/CoaxWireModel.h"

#include "core/Units.h"
#include "lines/calc/Checked.h"
#include "lines/calc/CoaxZ0.h"
#include "lines/calc/TroughZ0.h"
#include "lines/calc/WireZ0.h"

#include <algorithm>
#include <cmath>

namespace quobix::lines {

namespace {

CoaxWireModel ratioLine(CoaxWireLine line, FormulaResult (*z0)(double, double),
                        FormulaResult (*inverse)(double, double), double z0Min, double z0Max,
                        bool analysisSound, std::array<bool, 4> synthesisSounds) {
    CoaxWireModel m;
    m.line = line;
    m.ratioZ0 = z0;
    m.inverseRatio = inverse;
    m.erMax = 1200;
    m.ratioMin = 0.001;
    m.ratioMax = 0.999;
    m.imageFactor = 1;
    m.z0Min = z0Min;
    m.z0Max = z0Max;
    m.analysisWarnings = CoaxRatioWarnings(analysisSound);
    m.synthesisWarnings = CoaxZ0Warnings(synthesisSounds);
    return m;
}

CoaxWireModel wireLine(CoaxWireLine line, FormulaResult (*z0)(double, double, double),
                       FormulaResult (*inverse)(double, double, double), double imageFactor) {
    CoaxWireModel m;
    m.line = line;
    m.wire = true;
    m.lengthsZ0 = z0;
    m.inverseLength = inverse;
    m.erMax = 1000;
    m.ratioMin = 1;
    m.ratioMax = 1001;
    m.imageFactor = imageFactor;
    m.z0Min = 15;
    m.z0Max = 910;
    m.analysisWarnings = WireRatioWarnings();
    m.synthesisWarnings = WireZ0Warnings();
    return m;
}

}  // namespace

const CoaxWireModel& ModelOf(CoaxWireLine line) {
    static const CoaxWireModel models[] = {
        ratioLine(CoaxWireLine::RoundCoax, rndcoax::CoaxZ0, rndcoax::CoaxD1D2Ratio, 0.2, 413, true,
                  {true, true, true, true}),
        ratioLine(CoaxWireLine::SquareCoax, sqrcoax::CoaxZ0, sqrcoax::CoaxD1D2Ratio, 5.1, 415, false,
                  {true, true, true, true}),
        ratioLine(CoaxWireLine::Slab, SlabZ0, SlabD1D2Ratio, 15, 427, false, {false, false, false, false}),
        ratioLine(CoaxWireLine::Trough, TroughZ0, TroughD1D2Ratio, 10, 422, false, {true, true, true, false}),
        wireLine(CoaxWireLine::ParallelWires, ParallelWireZ0, parallelwires::LineS, 1),
        wireLine(CoaxWireLine::WireOverGround, WireOverGndZ0, wireoverground::LineS, 2),
    };
    return models[static_cast<int>(line)];
}

double SynthesisZ0Max(const CoaxWireModel& model, double er) {
    if (!model.wire) return model.z0Max;
    const FormulaResult widest = model.lengthsZ0(model.ratioMax / model.imageFactor, 1.0, er);
    if (widest.failed()) return model.z0Max;
    return std::min(model.z0Max, std::floor(widest.Value * 10.0) / 10.0);
}

GeometryZ0 AnalyseGeometry(const CoaxWireModel& model, double outer, double inner,
                           const std::string& lengthUnits, double er) {
    GeometryZ0 g;
    g.Ratio = outer / inner;
    g.WarningRatio = model.imageFactor * g.Ratio;
    if (model.wire) {
        const double outerSI = ConvertUnits(outer, lengthUnits, true);
        const double innerSI = ConvertUnits(inner, lengthUnits, true);
        g.Z0 = model.lengthsZ0(outerSI, innerSI, er);
    } else {
        g.Z0 = model.ratioZ0(g.Ratio, er);
    }
    return g;
}

GeometryFromZ0 SynthesiseGeometry(const CoaxWireModel& model, double z0, double given,
                                  const std::string& lengthUnits, double er) {
    GeometryFromZ0 g;
    const double givenSI = ConvertUnits(given, lengthUnits, true);
    if (model.wire) {
        g.Formula = model.inverseLength(z0, givenSI, er);
        const double outer = ConvertUnits(g.Formula.Value, lengthUnits, false);
        g.Dimension = outer;
        try {
            g.Ratio = (Checked(outer) / given).value();
        } catch (const RuntimeError&) {
            g.Ratio = 0.0;
        }
        return g;
    }
    g.Formula = model.inverseRatio(z0, er);
    g.Ratio = g.Formula.Value;
    try {
        // D2 = D1 / (D1/D2); after a failed inverse the ratio is 0 and there is no D2.
        const double innerSI = (Checked(givenSI) / g.Ratio).value();
        g.Dimension = ConvertUnits(innerSI, lengthUnits, false);
    } catch (const RuntimeError&) {
        g.Dimension.reset();
    }
    return g;
}

}  // namespace quobix::lines
