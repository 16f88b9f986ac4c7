#include "tools/calc/DetectorPlot.h"

#include "core/MathError.h"
#include "core/MathFunctions.h"
#include "core/RuntimeError.h"

#include <cmath>
#include <limits>

namespace quobix::tools {

namespace {

constexpr const char* kPlotCode = "LS03";

void plotError(DetectorFlags& flags, const RuntimeError& e) {
    flags.raiseError(DetectorErrorText(kPlotCode, e.number, e.description));
}

// The input-power axis; a power text that is no number leaves its limit and
// the divisions to the chart and raises the plot error.
PlotAxis powerAxis(std::optional<double> start, std::optional<double> stop, DetectorFlags& flags) {
    PlotAxis x;
    x.title = "Input Power (dBm)";
    if (!start || !stop) plotError(flags, RuntimeError(rterr::TypeMismatch, rterr::describe(rterr::TypeMismatch)));
    x.min = start;
    x.max = stop;
    if (start && stop) {
        try {
            x.majorDivisions = rt::CInt(RoundOutToStep(*stop - *start, 5.0) / 5.0);
        } catch (const RuntimeError& e) {
            plotError(flags, e);
        }
    }
    return x;
}

// A plot of one quantity of the points against input power; a point without
// it leaves a gap.
DetectorPlotModel startPlot(const char* title, std::optional<double> start, std::optional<double> stop,
                            const std::vector<DetectorPoint>& points, std::optional<double> DetectorPoint::*quantity) {
    DetectorPlotModel m;
    m.title = title;
    m.x = powerAxis(start, stop, m.flags);
    for (const DetectorPoint& p : points) {
        m.xs.push_back(p.pinDbm);
        m.ys.push_back((p.*quantity).value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    return m;
}

// What the math procedures reported while the plot was formed.
void finish(DetectorPlotModel& m, const MathErrorWatch& math) {
    m.flags.mathError = math.reported();
    if (m.flags.mathError) m.flags.errorDetail = math.detail();
}

}  // namespace

int MinorDivisionsFor(DetectorKind kind, int decades) {
    if (decades == 1) return 20;
    if (decades >= 2 && decades <= 6) return 10;
    return TolerancesOf(kind).manyDecadesMinor;
}

DetectorPlotModel PlotVout(DetectorKind kind, std::optional<double> start, std::optional<double> stop,
                           std::vector<DetectorPoint>& points) {
    const MathErrorWatch math;
    DetectorPlotModel m = startPlot("Output Voltage vs. Input Power", start, stop, points, &DetectorPoint::vout);
    m.y.title = "Output Voltage (V)";
    m.y.logarithmic = true;
    const double lift = TolerancesOf(kind).zeroPlotValue;
    for (DetectorPoint& p : points)
        if (p.vout && *p.vout == 0.0) p.vout = lift;
    if (points.empty() || !points.front().vout || !points.back().vout) {
        plotError(m.flags, RuntimeError(rterr::InvalidCall, rterr::describe(rterr::InvalidCall)));
        finish(m, math);
        return m;
    }
    // The log axis needs positive ends; LogAxisMin/Max report a math error and
    // give 0 for a voltage at or below zero.
    const double lo = LogAxisMin(*points.front().vout, 10.0);
    const double hi = LogAxisMax(*points.back().vout, 10.0);
    try {
        if (lo <= 0.0 || hi <= 0.0) rterr::raise(rterr::InvalidCall);
        const int decades = rt::CInt(std::log10(rt::Div(hi, lo)));
        m.y.min = lo;
        m.y.max = hi;
        m.y.majorDivisions = decades;
        m.y.minorDivisions = MinorDivisionsFor(kind, decades);
    } catch (const RuntimeError& e) {
        plotError(m.flags, e);
    }
    finish(m, math);
    return m;
}

DetectorPlotModel PlotSensitivity(std::optional<double> start, std::optional<double> stop,
                                  const std::vector<DetectorPoint>& points) {
    const MathErrorWatch math;
    DetectorPlotModel m =
        startPlot("Voltage Sensitivity vs. Input Power", start, stop, points, &DetectorPoint::sensitivity);
    m.y.title = "Voltage Sensitivity (mV/uW)";
    m.y.autoRange = true;
    finish(m, math);
    return m;
}

}  // namespace quobix::tools
