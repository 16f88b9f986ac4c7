#pragma once
// Borders on single cells of a CellGrid, drawn over the grid's own cell
// painting: each side of a cell can carry a line of its own colour and width
// (a design point, a zero current, a hot junction, a rule between two rows, a
// white edge on a grey total). Install once per grid:
//
//   auto* borders = new CellBorders(grid);
//   borders->outline(4, 2, Qt::blue);            // all four sides, one pixel
//   borders->side(3, 0, CellBorders::Top, Qt::black);
//   borders->clear(1, 1);
//
// Blocks of cells framed as one are CellGrid::addFrame.
#include <QColor>
#include <QHash>
#include <QPair>
#include <QStyledItemDelegate>

namespace quobix {

class CellGrid;

class CellBorders : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };
    struct Line {
        QColor colour;
        int width = 0;  // 0: no line
    };

    // Takes over painting from the grid's delegate, which still paints the cells.
    explicit CellBorders(CellGrid* grid);

    void outline(int row, int column, const QColor& colour, int width = 1);
    void side(int row, int column, Side side, const QColor& colour, int width = 1);
    void clear(int row, int column);  // every side width 0

    Line line(int row, int column, Side side) const;
    // True when all four sides carry a line of this colour.
    bool isOutlined(int row, int column, const QColor& colour) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Sides {
        Line side[4];
    };
    void changed();

    CellGrid* grid_;
    QAbstractItemDelegate* cells_;
    QHash<QPair<int, int>, Sides> lines_;
};

}  // namespace quobix
