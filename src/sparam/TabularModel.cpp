/*
 * Serves listing cells on demand from the current layout and data, caching only the last cell
 * asked for. show swaps in the analysis, layout and colours and resets the model. keepShownData
 * copies the interpolated data once, and view then reads that copy instead of the live analysis.
 * cell goes through listingCell, which computes a cell and its display form only when the row or
 * column changes.
 */
#include "sparam/TabularModel.h"

#include <exception>

namespace quobix::sparam {

QColor listingShade(CellShade shade) {
    return shade == CellShade::PaleYellow ? QColor(255, 255, 200) : QColor(255, 255, 255);
}

QColor fromBgr(BgrColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

TabularModel::TabularModel(QObject* parent)
    : CellGridModel(2, 1, [this](int row, int column) { return cell(row, column); }, parent) {}

void TabularModel::show(const AnalysisModel* analysis, ListingLayout layout,
                        const std::array<BgrColor, MaxDataSets + 1>& colours) {
    analysis_ = analysis;
    // A new listing reads the live analysis again until the next keepShownData.
    kept_.reset();
    layout_ = std::move(layout);
    colours_ = colours;
    // Clears the cache, so the first request after show recomputes even for the same cell as
    // before.
    lastRow_ = lastColumn_ = -1;
    setColumnCount(layout_.columns);
    setTotalRows(layout_.rows);  // resets the model: every view asks afresh
}

void TabularModel::clearListing() { show(nullptr, ListingLayout{}, colours_); }

void TabularModel::keepShownData(AnalysisModel& analysis) {
    // Takes the data only for the analysis being listed, and only once; a later call before the
    // next show keeps the first copy.
    if (analysis_ == &analysis && !kept_) kept_ = TakeInterpolatedData(analysis.data());
}

SparamView TabularModel::view() const { return kept_ ? SparamView(*kept_) : analysis_->view(); }

const ListingGridCell& TabularModel::listingCell(int row, int column) const {
    if (row != lastRow_ || column != lastColumn_) {
        // A cell is read while the grid paints: a failure shows an empty cell
        // and never leaves the paint.
        try {
            last_ = analysis_ ? ListingGridCellAt(layout_, view(), row, column) : ListingGridCell{};
        } catch (const std::exception&) {
            last_ = ListingGridCell{};
        }
        lastRow_ = row;
        lastColumn_ = column;
        lastShown_ = Cell{};
        lastShown_.text = QString::fromStdString(last_.text);
        // A number is shown by the grid in its pattern while that fits the
        // column, in scientific form where it does not.
        lastShown_.number = last_.number;
        lastShown_.pattern = last_.pattern;
        lastShown_.background = listingShade(last_.shade);
        lastShown_.bold = last_.bold;
        lastShown_.alignment = Qt::AlignCenter;
        // A labelSet of 0 or out of range leaves textColour empty, so textColour() falls back to
        // black.
        if (last_.labelSet >= 1 && last_.labelSet <= MaxDataSets)
            lastShown_.textColour = fromBgr(colours_[static_cast<std::size_t>(last_.labelSet)]);
        if (rightLine(column)) lastShown_.rightEdge = kSeparatorWidth;
    }
    return last_;
}

CellGridModel::Cell TabularModel::cell(int row, int column) const {
    listingCell(row, column);
    return lastShown_;
}

QColor TabularModel::textColour(int row, int column) const {
    // Out-of-range requests return black without reaching listingCell or replacing the cached
    // cell.
    if (row < 0 || row >= totalRows() || column < 0 || column >= columnCount()) return Qt::black;
    return cell(row, column).textColour.value_or(QColor(Qt::black));
}

bool TabularModel::rightLine(int column) const {
    return column >= 0 && static_cast<std::size_t>(column) < layout_.rightLine.size() &&
           layout_.rightLine[static_cast<std::size_t>(column)];
}

}  // namespace quobix::sparam
