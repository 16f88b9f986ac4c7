#include "sparam/calc/ChartModel.h"

#include "core/RuntimeError.h"

namespace quobix::sparam {

void ChartModel::PEreset() { *this = ChartModel{}; }

void ChartModel::resize() { data_.assign(static_cast<std::size_t>(subsets_), Subset{}); }

void ChartModel::setSubsets(int n) {
    if (n < 0) rterr::raise(rterr::InvalidCall);
    subsets_ = n;
    resize();
}

void ChartModel::setPoints(int n) {
    if (n < 0) rterr::raise(rterr::InvalidCall);
    points_ = n;
    resize();
}

const ChartModel::Subset& ChartModel::subset(int s) const {
    if (s < 0 || s >= subsets_) rterr::raise(rterr::SubscriptRange);
    return data_[static_cast<std::size_t>(s)];
}

const ChartModel::Point& ChartModel::pointAt(int s, int j) const {
    static const Point unwritten{};
    const Subset& sub = subset(s);
    const std::size_t at = point(j);
    return sub.points.empty() ? unwritten : sub.points[at];
}

void ChartModel::setDataPointLabel(int s, int j, std::string text) {
    Subset& sub = subset(s);
    point(j);
    if (!sub.points.empty()) sub.points[static_cast<std::size_t>(j)].formed = false;
    sub.labels[j] = Label{std::move(text)};
}

void ChartModel::holdLabel(Subset& sub, int j, LabelFormer former, float y, const char* pattern) {
    if (!sub.points.empty()) sub.points[static_cast<std::size_t>(j)].formed = false;
    sub.labels[j] = Label{std::string(), former, pattern, y};
}

float ChartModel::XData(int s, int j) const { return pointAt(s, j).x; }
float ChartModel::YData(int s, int j) const { return pointAt(s, j).y; }
std::string ChartModel::DataPointLabel(int s, int j) const {
    const Point& p = pointAt(s, j);
    const Subset& sub = subset(s);
    if (p.formed) {
        ++labelsFormed_;
        return sub.former(p.y, sub.pattern);
    }
    const auto it = sub.labels.find(j);
    if (it == sub.labels.end()) return std::string();
    const Label& l = it->second;
    if (!l.former) return l.text;
    ++labelsFormed_;
    return l.former(l.y, l.pattern);
}

bool ChartModel::HasDataPointLabel(int s, int j) const {
    if (pointAt(s, j).formed) return true;
    const Subset& sub = subset(s);
    const auto it = sub.labels.find(j);
    return it != sub.labels.end() && (it->second.former || !it->second.text.empty());
}

PointKind ChartModel::Kind(int s, int j) const { return kindOf(pointAt(s, j)); }

void ChartModel::setSubsetLabel(int s, std::string text) { subset(s).label = std::move(text); }
void ChartModel::setSubsetColor(int s, ChartColor c) { subset(s).color = c; }
void ChartModel::setSubsetLineType(int s, int code) { subset(s).lineType = code; }
const std::string& ChartModel::SubsetLabel(int s) const { return subset(s).label; }
ChartColor ChartModel::SubsetColor(int s) const { return subset(s).color; }
int ChartModel::SubsetLineType(int s) const { return subset(s).lineType; }

bool ChartModel::SubsetWritten(int s) const {
    for (const Point& p : subset(s).points)  // none before the first write
        if (p.written) return true;
    return false;
}

void ChartModel::setSubsetsToLegend(int slot, int s) {
    subset(s);  // the subset must exist
    if (slot < 0 || slot > static_cast<int>(legend_.size())) rterr::raise(rterr::SubscriptRange);
    if (slot == static_cast<int>(legend_.size()))
        legend_.push_back(s);
    else
        legend_[static_cast<std::size_t>(slot)] = s;
}

void ChartModel::addRightAxisSubset(int s) {
    subset(s);
    rightAxis_.insert(s);
}

void ChartModel::setHorzLine(int i, HorzLineAnnotation line) {
    if (i < 0 || i > static_cast<int>(horzLines_.size())) rterr::raise(rterr::SubscriptRange);
    if (i == static_cast<int>(horzLines_.size()))
        horzLines_.push_back(std::move(line));
    else
        horzLines_[static_cast<std::size_t>(i)] = std::move(line);
}

void ChartModel::setTableSize(int rows, int columns) {
    if (rows < 0 || columns < 0) rterr::raise(rterr::InvalidCall);
    if (rows == taRows_ && columns == taColumns_) return;  // a repeated set-up keeps the notes
    taRows_ = rows;
    taColumns_ = columns;
    table_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), TableCell{});
}

std::size_t ChartModel::cell(int row, int column) const {
    if (row < 0 || row >= taRows_ || column < 0 || column >= taColumns_) rterr::raise(rterr::SubscriptRange);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(taColumns_) + static_cast<std::size_t>(column);
}

void ChartModel::setTAText(int row, int column, std::string text) { table_[cell(row, column)].text = std::move(text); }
void ChartModel::setTAColor(int row, int column, ChartColor c) { table_[cell(row, column)].color = c; }
const TableCell& ChartModel::TACell(int row, int column) const { return table_[cell(row, column)]; }

}  // namespace quobix::sparam
