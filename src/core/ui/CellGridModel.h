#pragma once
// A grid of text cells with leading fixed rows and columns, per-cell text or
// number (formatted in data()), background, bold, alignment and picture.
//
// Two ways to hold the cells:
// - Stored (the cascade window's grids): each cell keeps what the program or
//   the user last put there through the setters. Every row is there at once.
// - Supplied (long listings): a function gives the cell of (row, column) when
//   the view asks for it. Nothing is kept per cell, a number is formatted only
//   when it is painted, and the view asks only for the cells on screen, so a
//   listing of 100,000 rows costs no more than the rows on screen. Every row
//   is reported at once: the scroll bar is sized for the whole listing and
//   Ctrl+End reaches its last row. The setters do not apply; the function answers for
//   every cell, fixed ones included. Supplied cells cannot be edited.
//
// Numbers are shown through a Format pattern, or in the general number form
// when written without one.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quobix {

// Custom roles the delegate reads.
enum CellRole { PictureRole = Qt::UserRole + 1, NoLinesRole, FixedRole, RightEdgeRole };

class CellGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a cell shows.
    struct Cell {
        QString text;
        std::optional<double> number;      // shown instead of text when set
        const char* pattern = nullptr;     // Format pattern of the number; nullptr: general form
        std::optional<QColor> background;  // none: white, or the fixed-cell face
        bool bold = false;
        Qt::Alignment alignment;  // 0: numbers to the right, text to the left
        QString picture;          // picture resource path, "" for none
        bool noLines = false;     // grid lines painted over
        std::optional<QColor> textColour;  // none: black
        int rightEdge = 0;                 // width of a black line on the right edge, 0 for none
    };
    using CellSource = std::function<Cell(int row, int column)>;

    // Stored cells, all empty.
    CellGridModel(int rows, int columns, QObject* parent = nullptr);
    // Supplied cells: source(row, column) for 0 <= row < rows, 0 <= column < columns.
    CellGridModel(int rows, int columns, CellSource source, QObject* parent = nullptr);

    // Rows the view has: all of them.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // All rows (the same as rowCount()).
    int totalRows() const { return rows_; }
    bool isSupplied() const { return static_cast<bool>(source_); }
    // Supplied cells: a new row count (the view starts again), and "the
    // source's data changed" for every row.
    void setTotalRows(int rows);
    void sourceChanged();
    // Number of cells kept in memory: rows x columns when stored, 0 when supplied.
    std::size_t storedCellCount() const;

    // Columns beyond a smaller count go with their contents; new ones are empty.
    void setColumnCount(int columns);
    void setFixed(int rows, int columns);
    bool isFixed(int row, int column) const { return row < fixedRows_ || column < fixedColumns_; }

    // The text the cell shows (a number in its display form); any row.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    // pattern nullptr: the general number form ("3.8", "-0.005", "100").
    void setNumber(int row, int column, double value, const char* pattern = nullptr);
    // The width in pixels of the column's text and the font it is drawn in; a
    // number in a pattern wider than that is shown in scientific form (the
    // grid keeps this in step with its widths). 0: no limit.
    void setColumnTextWidth(int column, int pixels, const QFont& font);

    // The cell's colour as painted: its own, else white, or the fixed-cell face.
    QColor background(int row, int column) const;
    void setBackground(int row, int column, const QColor& colour);
    void setBackground(int row1, int column1, int row2, int column2, const QColor& colour);
    void setBold(int row1, int column1, int row2, int column2, bool bold);
    // 0 is the general alignment: numbers to the right, text to the left.
    void setAlignment(int row1, int column1, int row2, int column2, Qt::Alignment alignment);
    // A picture resource path ("" for none).
    void setPicture(int row, int column, const QString& path);
    QString picture(int row, int column) const;
    // Cells whose grid lines are painted over.
    void setNoLines(int row1, int column1, int row2, int column2);

    static QColor fixedFace();

private:
    // The cell as shown: a copy of the stored one, or the source's answer.
    Cell cellAt(int row, int column) const;
    Cell& stored(int row, int column) { return columns_[column][row]; }
    bool valid(int row, int column) const;
    int widthOf(int column) const {
        return column >= 0 && static_cast<std::size_t>(column) < textWidth_.size() ? textWidth_[static_cast<std::size_t>(column)] : 0;
    }
    void changed(int row1, int column1, int row2, int column2);
    template <class F>
    void forRect(int row1, int column1, int row2, int column2, F&& f);

    int rows_;
    int columnCount_;
    std::vector<std::vector<Cell>> columns_;  // stored cells, column by column
    CellSource source_;                       // supplied cells
    int fixedRows_ = 0;
    int fixedColumns_ = 0;
    std::vector<int> textWidth_;  // per column; 0: no limit
    QFont textFont_;
};

}  // namespace quobix
