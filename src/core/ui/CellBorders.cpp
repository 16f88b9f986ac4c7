#include "core/ui/CellBorders.h"

#include "core/ui/CellGrid.h"

#include <QPainter>

namespace quobix {

CellBorders::CellBorders(CellGrid* grid) : QStyledItemDelegate(grid), grid_(grid), cells_(grid->itemDelegate()) {
    grid->setItemDelegate(this);
}

void CellBorders::outline(int row, int column, const QColor& colour, int width) {
    Sides& s = lines_[{row, column}];
    for (Line& l : s.side) l = {colour, width};
    changed();
}

void CellBorders::side(int row, int column, Side which, const QColor& colour, int width) {
    lines_[{row, column}].side[which] = {colour, width};
    changed();
}

void CellBorders::clear(int row, int column) {
    lines_.remove({row, column});
    changed();
}

CellBorders::Line CellBorders::line(int row, int column, Side which) const {
    const auto it = lines_.constFind({row, column});
    return it == lines_.cend() ? Line{} : it->side[which];
}

bool CellBorders::isOutlined(int row, int column, const QColor& colour) const {
    for (Side s : {Left, Top, Right, Bottom}) {
        const Line l = line(row, column, s);
        if (l.width <= 0 || l.colour != colour) return false;
    }
    return true;
}

void CellBorders::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (cells_) cells_->paint(painter, option, index);
    const auto it = lines_.constFind({index.row(), index.column()});
    if (it == lines_.cend()) return;
    const QRect r = option.rect;
    painter->save();
    painter->setPen(Qt::NoPen);
    for (Side s : {Left, Top, Right, Bottom}) {
        const Line& l = it->side[s];
        if (l.width <= 0) continue;
        painter->setBrush(l.colour);
        const int w = l.width;
        switch (s) {
        case Left: painter->drawRect(r.left(), r.top(), w, r.height()); break;
        case Top: painter->drawRect(r.left(), r.top(), r.width(), w); break;
        case Right: painter->drawRect(r.right() - w + 1, r.top(), w, r.height()); break;
        case Bottom: painter->drawRect(r.left(), r.bottom() - w + 1, r.width(), w); break;
        }
    }
    painter->restore();
}

QSize CellBorders::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return cells_ ? cells_->sizeHint(option, index) : QStyledItemDelegate::sizeHint(option, index);
}

void CellBorders::changed() { grid_->viewport()->update(); }

}  // namespace quobix
