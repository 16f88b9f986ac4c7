/*
 * Implements the grid model: every read goes through cellAt, which copies a stored cell or asks
 * the source function, and data() turns that cell into the value for each Qt role, formatting
 * numbers anew on every call. Writes go through forRect, which clamps the block to the grid,
 * applies a change to each stored cell and then emits one dataChanged for the block; with a source
 * it does nothing and emits nothing. Per-column text widths and the one shared font feed the
 * number formatting, so a change to them repaints that column. Column and row counts change inside
 * Qt's begin/end insert, remove or reset calls so attached views stay in step.
 */
#include "core/ui/CellGridModel.h"

#include "core/NumberText.h"
#include "core/ui/FittedText.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace quobix {

namespace {

// A number in its pattern, in scientific form when that is wider than the
// column (capacity 0: no limit known).
QString shownText(const CellGridModel::Cell& c, int width, const QFont& font) {
    // A cell without a number shows its text as it stands; pattern and width play no part.
    if (!c.number) return c.text;
    if (!c.pattern) return QString::fromStdString(CStr(*c.number));
    // A width of zero or less applies the pattern with no fit test.
    if (width <= 0) return QString::fromStdString(Format(*c.number, c.pattern));
    // FitNumber gets a test that measures each candidate text in the column's font against the
    // column's width in pixels.
    return QString::fromStdString(
        FitNumber(*c.number, c.pattern, [&](const std::string& t) { return fitsWidth(font, width, t); }));
}

}  // namespace

void CellGridModel::setColumnTextWidth(int column, int pixels, const QFont& font) {
    // Negative columns are ignored; a column past the vector's end grows it, and the new entries
    // are 0 (no limit), e.g. column 5 on an empty vector gives six entries, 0 to 4 at 0.
    if (column < 0) return;
    const auto c = static_cast<std::size_t>(column);
    if (c >= textWidth_.size()) textWidth_.resize(c + 1, 0);
    // Nothing is emitted when neither the width nor the font has changed; the font is one for all
    // columns, so the last call's font is the one used.
    if (textWidth_[c] == pixels && textFont_ == font) return;
    textWidth_[c] = pixels;
    textFont_ = font;
    // The whole column is reported because every fitted number in it may now read differently;
    // with no rows there is no index to report.
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

// Stored cells are kept column by column, columns_[column][row], each column a vector of rows
// empty cells.
CellGridModel::CellGridModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columnCount_(columns), columns_(columns, std::vector<Cell>(rows)) {}

// columns_ stays empty here, so storedCellCount gives 0; a negative row count becomes 0.
CellGridModel::CellGridModel(int rows, int columns, CellSource source, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::max(rows, 0)), columnCount_(columns), source_(std::move(source)) {}

// A flat table: any valid parent has no children.
int CellGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int CellGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnCount_; }

void CellGridModel::setTotalRows(int rows) {
    // Only a supplied grid takes a new row count; stored columns would not follow it.
    if (!source_) return;
    // A reset, not row inserts or removals, so the view drops every index it holds and asks again;
    // a negative count becomes 0.
    beginResetModel();
    rows_ = std::max(rows, 0);
    endResetModel();
}

// With no rows, row2 is -1 and changed emits nothing.
void CellGridModel::sourceChanged() { changed(0, 0, rows_ - 1, columnCount_ - 1); }

std::size_t CellGridModel::storedCellCount() const {
    std::size_t n = 0;
    for (const auto& column : columns_) n += column.size();
    return n;
}

bool CellGridModel::valid(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columnCount_;
}

CellGridModel::Cell CellGridModel::cellAt(int row, int column) const {
    // No bounds check here; every caller in this file checks valid() first or gets its index from
    // forRect's clamping.
    return source_ ? source_(row, column) : columns_[column][row];
}

// Read from the application palette on each call, so a palette change shows at the next paint.
QColor CellGridModel::fixedFace() { return QGuiApplication::palette().color(QPalette::Button); }

QString CellGridModel::text(int row, int column) const {
    return valid(row, column) ? shownText(cellAt(row, column), widthOf(column), textFont_) : QString();
}

QVariant CellGridModel::data(const QModelIndex& index, int role) const {
    const int r = index.row(), col = index.column();
    // An invalid index has row and column -1, which valid() also rejects.
    if (!index.isValid() || !valid(r, col)) return {};
    switch (role) {
    case Qt::DisplayRole:
    // The edit role gives the shown form too, so an editor opens on the number as displayed.
    case Qt::EditRole: return shownText(cellAt(r, col), widthOf(col), textFont_);
    case Qt::BackgroundRole: return background(r, col);
    case Qt::FontRole:
        // cellAt runs once per role asked, so with a source the function is called for each role
        // of each painted cell.
        if (cellAt(r, col).bold) {
            // A default font with only boldness set, not textFont_.
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole: {
        const Cell c = cellAt(r, col);
        Qt::Alignment a = c.alignment;
        // Alignment 0 is chosen by content: a number cell or a text IsNumberText accepts, such as
        // "12.5", goes right, "abc" goes left; both are vertically centred.
        if (!a) {
            const bool numeric = c.number || IsNumberText(c.text.toStdString());
            a = (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        }
        return static_cast<int>(a);
    }
    case PictureRole: return cellAt(r, col).picture;
    case NoLinesRole: return cellAt(r, col).noLines;
    case Qt::ForegroundRole: return cellAt(r, col).textColour.value_or(QColor(Qt::black));
    case RightEdgeRole: return cellAt(r, col).rightEdge;
    case FixedRole: return isFixed(r, col);
    default: return {};
    }
}

bool CellGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only an edit of a stored, unfixed cell is taken; it is stored as text, dropping any number
    // the cell held.
    if (role != Qt::EditRole || source_ || !index.isValid() || isFixed(index.row(), index.column())) return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags CellGridModel::flags(const QModelIndex& index) const {
    // Fixed cells get no flags at all, so the view cannot select or edit them.
    if (!index.isValid() || isFixed(index.row(), index.column())) return Qt::NoItemFlags;
    if (source_) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void CellGridModel::setColumnCount(int columns) {
    const int old = columnCount_;
    // The count changes between the begin and end calls, as Qt requires; shrinking drops the
    // stored cells of the removed columns.
    if (columns < old) {
        beginRemoveColumns({}, columns, old - 1);
        columnCount_ = columns;
        if (!source_) columns_.resize(columns);
        endRemoveColumns();
    } else if (columns > old) {
        beginInsertColumns({}, old, columns - 1);
        columnCount_ = columns;
        // New columns each get rows_ empty cells, so every column keeps the same length.
        if (!source_) columns_.resize(columns, std::vector<Cell>(rows_));
        endInsertColumns();
    }
}

void CellGridModel::setFixed(int rows, int columns) {
    fixedRows_ = rows;
    fixedColumns_ = columns;
    // The whole grid is reported since background and flags of any cell may change with the fixed
    // counts.
    changed(0, 0, rows_ - 1, columnCount_ - 1);
}

void CellGridModel::changed(int row1, int column1, int row2, int column2) {
    // Guards empty ranges, e.g. a grid of zero rows gives row2 = -1.
    if (row2 < row1 || column2 < column1) return;
    emit dataChanged(index(row1, column1), index(row2, column2));
}

// The setters' walk over a block of stored cells; supplied cells have none.
template <class F>
void CellGridModel::forRect(int row1, int column1, int row2, int column2, F&& f) {
    if (source_) return;
    // Clamping, e.g. rows_ = 10 and rows 8 to 20 gives 8 to 9; a block wholly outside ends with
    // row2 < row1 or column2 < column1, so the loops and changed do nothing.
    row2 = std::min(row2, rows_ - 1);
    column2 = std::min(column2, columnCount_ - 1);
    row1 = std::max(row1, 0);
    column1 = std::max(column1, 0);
    // Column outside, row inside, following the storage order.
    for (int c = column1; c <= column2; ++c)
        for (int r = row1; r <= row2; ++r) f(stored(r, c));
    changed(row1, column1, row2, column2);
}

void CellGridModel::setText(int row, int column, const QString& text) {
    forRect(row, column, row, column, [&](Cell& c) {
        c.text = text;
        // Dropping the number lets the text show; the old pattern stays but is unused without a
        // number.
        c.number.reset();
    });
}

void CellGridModel::setNumber(int row, int column, double value, const char* pattern) {
    forRect(row, column, row, column, [&](Cell& c) {
        c.text.clear();
        c.number = value;
        // Only the pointer is stored, so the pattern string must live as long as the cell uses it.
        c.pattern = pattern;
    });
}

QColor CellGridModel::background(int row, int column) const {
    if (!valid(row, column)) return {};
    // A cell's own colour wins, in fixed cells too.
    if (const auto b = cellAt(row, column).background) return *b;
    return isFixed(row, column) ? fixedFace() : QColor(Qt::white);
}

void CellGridModel::setBackground(int row, int column, const QColor& colour) {
    setBackground(row, column, row, column, colour);
}

void CellGridModel::setBackground(int row1, int column1, int row2, int column2, const QColor& colour) {
    forRect(row1, column1, row2, column2, [&](Cell& c) { c.background = colour; });
}

void CellGridModel::setBold(int row1, int column1, int row2, int column2, bool bold) {
    forRect(row1, column1, row2, column2, [&](Cell& c) { c.bold = bold; });
}

void CellGridModel::setAlignment(int row1, int column1, int row2, int column2, Qt::Alignment alignment) {
    forRect(row1, column1, row2, column2, [&](Cell& c) { c.alignment = alignment; });
}

void CellGridModel::setPicture(int row, int column, const QString& path) {
    forRect(row, column, row, column, [&](Cell& c) { c.picture = path; });
}

QString CellGridModel::picture(int row, int column) const {
    // Out of range gives an empty path, as for a cell without a picture.
    return valid(row, column) ? cellAt(row, column).picture : QString();
}

void CellGridModel::setNoLines(int row1, int column1, int row2, int column2) {
    // Sets the flag only; no setter here clears it again.
    forRect(row1, column1, row2, column2, [&](Cell& c) { c.noLines = true; });
}

}  // namespace quobix
