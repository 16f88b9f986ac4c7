#pragma once
// The plain chart model of the S-parameter charts: exactly what a display
// routine writes into its chart, under the chart's property names, and nothing
// the drawing decides. The rectangular plot fills it point by point; the chart
// widget only draws it; tests read it.
//
// Subsets (traces) hold Points points each. A point has an x value (XData), a
// y value (YData, single precision) and an optional text (DataPointLabels). A
// subset has a label, a colour and a line type; the legend lists the subsets
// named in its slots (SubsetsToLegend). Two values mean "no data":
//   - y == NullDataValueY (-9999): the point has no value; with NullDataGaps
//     the trace shows a gap there;
//   - x == NullDataValueX (0): the point is not drawn (a point never written
//     keeps x = 0, so unwritten points and subsets never show).
//
// Colours are the window's 32-bit values in the 0x00BBGGRR form (Rgb(r, g, b)
// of AnalysisModel.h builds one): 0xFF0000 is blue, 0xFF red.
//
// Every indexed access is bounds-checked: a wrong subset, point, slot, row or
// column raises RuntimeError 9 ("Subscript out of range"), so a display routine
// that counts wrongly takes its failure path instead of writing past storage.
#include "core/RuntimeError.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/ChartPoint.h"

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace quobix::sparam {

using ChartColor = BgrColor;  // 0x00BBGGRR

// Line-type codes of a subset or a line annotation.
namespace linetype {
inline constexpr int ThinSolid = 0;
inline constexpr int Dash = 1;
inline constexpr int Dot = 2;
inline constexpr int DashDot = 3;
inline constexpr int DashDotDot = 4;
inline constexpr int MediumSolid = 5;
inline constexpr int ThickSolid = 6;
inline constexpr int MediumThinSolid = 9;
}  // namespace linetype

// Plotting methods of the rectangular chart.
namespace plotmethod {
inline constexpr int Line = 0;
inline constexpr int Points = 1;
inline constexpr int PointsPlusBestFitLine = 3;
inline constexpr int PointsPlusLine = 8;
}  // namespace plotmethod

// Frequency-axis scale codes.
inline constexpr int AxisLinear = 0;
inline constexpr int AxisLog = 2;

inline constexpr float NullY = -9999.0f;

struct HorzLineAnnotation {
    double value = 0.0;
    int type = linetype::ThinSolid;
    ChartColor color = 0;
    std::string text;
};

// One cell of the note table.
struct TableCell {
    std::string text;
    ChartColor color = 0;
};

class ChartModel {
public:
    ChartModel() = default;

    // Back to an empty chart: no subsets, no points, no labels, annotations,
    // tables, axis titles or right-axis settings; every setting its default.
    void PEreset();

    // --- Size of the data. Setting either re-sizes the data to Subsets x
    // Points with every point unwritten (x 0, y 0, no text); the storage of a
    // subset is made when its first point is written.
    void setSubsets(int n);
    void setPoints(int n);
    int Subsets() const { return subsets_; }
    int Points() const { return points_; }

    // --- Points.
    void setXData(int s, int j, float x);
    void setYData(int s, int j, float y);
    void setDataPointLabel(int s, int j, std::string text);
    // A label formed only when it is read: the text former(y, pattern). A
    // chart fills tens of thousands of points and draws their labels only
    // when asked to, so the formatting waits until then.
    using LabelFormer = std::string (*)(float y, const char* pattern);
    void setDataPointLabel(int s, int j, LabelFormer former, float y, const char* pattern = nullptr);
    // setYData, then (with a former) that label over y: a traced point's
    // value and label in one write.
    void setYDataLabelled(int s, int j, float y, LabelFormer former, const char* pattern);
    float XData(int s, int j) const;
    float YData(int s, int j) const;
    std::string DataPointLabel(int s, int j) const;
    // Whether the point has a label, without forming its text.
    bool HasDataPointLabel(int s, int j) const;
    // How many label texts have been formed from their formers so far.
    long long LabelsFormed() const { return labelsFormed_; }
    // Unwritten while its x is the null x, Null where (with gaps) its y is
    // the null y, else Value; only Value points are drawn.
    PointKind Kind(int s, int j) const;
    bool IsNullPoint(int s, int j) const { return Kind(s, j) != PointKind::Value; }
    // Every point of subset s in order, as f(kind, x, y): the subset checked
    // once, not at every point.
    template <class F>
    void forEachPoint(int s, F&& f) const;

    // --- Subsets.
    void setSubsetLabel(int s, std::string text);
    void setSubsetColor(int s, ChartColor c);
    void setSubsetLineType(int s, int code);
    const std::string& SubsetLabel(int s) const;
    ChartColor SubsetColor(int s) const;
    int SubsetLineType(int s) const;
    // Whether any point of the subset was written (x or y set).
    bool SubsetWritten(int s) const;

    // --- Legend: slot i shows subset s. Slots are appended in order; writing
    // slot i past the end grows the list by one (any gap is an error 9).
    void setSubsetsToLegend(int slot, int s);
    const std::vector<int>& SubsetsToLegend() const { return legend_; }

    // --- Right-hand y axis: the subsets drawn against it, by identity.
    void addRightAxisSubset(int s);
    const std::set<int>& RightAxisSubsets() const { return rightAxis_; }
    int RYAxisComparisonSubsets = 0;  // the count as the routine states it

    // --- Horizontal line annotations, by index (appended like legend slots).
    void setHorzLine(int i, HorzLineAnnotation line);
    const std::vector<HorzLineAnnotation>& HorzLines() const { return horzLines_; }

    // --- The note table (table 0). A new size empties every cell; setting
    // the size it already has keeps the notes written so far.
    void setTableSize(int rows, int columns);
    int TARows() const { return taRows_; }
    void setTAText(int row, int column, std::string text);
    void setTAColor(int row, int column, ChartColor c);
    const TableCell& TACell(int row, int column) const;

    // --- Plain settings, written and read directly.
    std::string MainTitle, SubTitle;
    std::string XAxisLabel, YAxisLabel, RYAxisLabel;
    int PlottingMethod = plotmethod::Line;
    int XAxisScaleControl = AxisLinear;
    int ManualScaleControlX = 0;  // 0: the axis scales itself
    int ManualScaleControlY = 0;
    double AutoMinMaxPadding = 0;
    float NullDataValueX = 0.0f;
    float NullDataValueY = NullY;
    bool NullDataGaps = true;
    bool GraphDataLabels = false;
    bool AllowZooming = true;
    int PointSize = 0;
    ChartColor GraphBackColor = Rgb(255, 255, 255);
    ChartColor GraphForeColor = Rgb(140, 140, 140);
    ChartColor DeskColor = Rgb(255, 255, 255);
    bool ShowAnnotations = false;
    int LineAnnotationTextSize = 100;
    int WorkingTable = 0;
    bool ShowTableAnnotation = false;
    int TALocation = 9;  // inside the top-left corner of the graph
    ChartColor TABackColor = Rgb(255, 255, 255);
    // Container geometry in twips.
    int Top = 0, Left = 0, Width = 0, Height = 0;
    // Image rebuild requests the routine issued, in order (0 full reset,
    // 2 image rebuild); kept so tests can see them.
    std::vector<int> PEactions;

private:
    // A point's label formed from its own value with its subset's former
    // costs no more than the flag; only a label given as text, or formed
    // from another value or former, is held on its own.
    // Plain data, so that a subset's points are made as one block of zeros.
    struct Point {
        float x;
        float y;
        bool written;
        bool formed;  // labelled: the subset's former applied to y
    };
    struct Label {
        std::string text;
        LabelFormer former = nullptr;  // when set, the text is formed from it
        const char* pattern = nullptr;
        float y = 0.0f;
    };
    struct Subset {
        std::string label;
        ChartColor color = 0;
        int lineType = linetype::ThinSolid;
        // Empty until a point of the subset is written: a subset that is
        // never written costs nothing, and setting the size builds nothing.
        std::vector<Point> points;
        LabelFormer former = nullptr;
        const char* pattern = nullptr;
        std::unordered_map<int, Label> labels;  // the labels held on their own
    };
    void resize();
    // The label of point j held on its own: formed later by former from y.
    void holdLabel(Subset& sub, int j, LabelFormer former, float y, const char* pattern);
    // The writes of a checked point j of sub.
    void writeY(Subset& sub, int j, Point& p, float y);
    void writeLabel(Subset& sub, int j, LabelFormer former, float y, const char* pattern);
    PointKind kindOf(const Point& p) const {
        if (p.x == NullDataValueX) return PointKind::Unwritten;
        if (NullDataGaps && p.y == NullDataValueY) return PointKind::Null;
        return PointKind::Value;
    }
    Point& written(int s, int j);
    const Point& pointAt(int s, int j) const;
    Subset& subset(int s);
    const Subset& subset(int s) const;
    std::size_t point(int j) const;
    std::size_t cell(int row, int column) const;

    int subsets_ = 0;
    int points_ = 0;
    std::vector<Subset> data_;
    std::vector<int> legend_;
    std::set<int> rightAxis_;
    std::vector<HorzLineAnnotation> horzLines_;
    int taRows_ = 0;
    int taColumns_ = 0;
    std::vector<TableCell> table_;
    mutable long long labelsFormed_ = 0;
};

// The point writes run once per point of every trace: they are inline.
inline ChartModel::Subset& ChartModel::subset(int s) {
    if (s < 0 || s >= subsets_) rterr::raise(rterr::SubscriptRange);
    return data_[static_cast<std::size_t>(s)];
}

inline std::size_t ChartModel::point(int j) const {
    if (j < 0 || j >= points_) rterr::raise(rterr::SubscriptRange);
    return static_cast<std::size_t>(j);
}

inline ChartModel::Point& ChartModel::written(int s, int j) {
    Subset& sub = subset(s);
    const std::size_t at = point(j);
    if (sub.points.empty()) sub.points.resize(static_cast<std::size_t>(points_));
    return sub.points[at];
}

inline void ChartModel::setXData(int s, int j, float x) {
    Point& p = written(s, j);
    p.x = x;
    p.written = true;
}

inline void ChartModel::writeY(Subset& sub, int j, Point& p, float y) {
    // A label formed from the old value keeps that value.
    if (p.formed && p.y != y) {
        sub.labels[j] = Label{std::string(), sub.former, sub.pattern, p.y};
        p.formed = false;
    }
    p.y = y;
    p.written = true;
}

inline void ChartModel::writeLabel(Subset& sub, int j, LabelFormer former, float y, const char* pattern) {
    if (!sub.former) {
        sub.former = former;
        sub.pattern = pattern;
    }
    // The usual case: the subset's former over the point's own value.
    const std::size_t at = static_cast<std::size_t>(j);
    if (!sub.points.empty() && sub.former == former && sub.pattern == pattern && sub.points[at].y == y) {
        sub.points[at].formed = true;
        if (!sub.labels.empty()) sub.labels.erase(j);
        return;
    }
    holdLabel(sub, j, former, y, pattern);
}

inline void ChartModel::setYData(int s, int j, float y) { writeY(subset(s), j, written(s, j), y); }

inline void ChartModel::setDataPointLabel(int s, int j, LabelFormer former, float y, const char* pattern) {
    Subset& sub = subset(s);
    point(j);
    writeLabel(sub, j, former, y, pattern);
}

inline void ChartModel::setYDataLabelled(int s, int j, float y, LabelFormer former, const char* pattern) {
    Point& p = written(s, j);
    Subset& sub = data_[static_cast<std::size_t>(s)];  // checked by written
    writeY(sub, j, p, y);
    if (former) writeLabel(sub, j, former, y, pattern);
}

template <class F>
void ChartModel::forEachPoint(int s, F&& f) const {
    const Subset& sub = subset(s);
    const Point unwritten{};
    const bool never = sub.points.empty();  // never written: every point unwritten
    // One call of f, so that it is compiled into the loop.
    for (int j = 0; j < points_; ++j) {
        const Point& p = never ? unwritten : sub.points[static_cast<std::size_t>(j)];
        f(kindOf(p), p.x, p.y);
    }
}

}  // namespace quobix::sparam
