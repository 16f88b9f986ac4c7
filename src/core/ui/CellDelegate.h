#pragma once
// How a CellGrid paints and edits its cells: background, picture, text and
// thin cell lines from the model's roles, the frame of the current cell, and
// a plain white editor that reports a Ctrl+Tab out of the cell to the grid.
#include <QStyledItemDelegate>

#include <utility>

namespace quobix {

class CellGrid;

class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(CellGrid* grid);

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* editor, QEvent* event) override;

    // Whether the last key in an editor was Ctrl+Tab; asked once per closing.
    bool takeLeaving() { return std::exchange(leaving_, false); }

private:
    CellGrid* grid_;
    bool leaving_ = false;
};

}  // namespace quobix
