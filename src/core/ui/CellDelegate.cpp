#include "core/ui/CellDelegate.h"

#include "core/ui/CellGrid.h"
#include "core/ui/SvgPicture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace quobix {
namespace {

const QColor kCellLine(192, 192, 192);
const QColor kFocusFrame(0, 0, 0);

}  // namespace

CellDelegate::CellDelegate(CellGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void CellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, index.data(Qt::BackgroundRole).value<QColor>());
    const QString picture = index.data(PictureRole).toString();
    if (!picture.isEmpty()) paintSvgResource(*p, r.adjusted(2, 2, -2, -2), picture);

    QFont f = option.font;
    if (index.data(Qt::FontRole).value<QFont>().bold()) f.setBold(true);
    p->setFont(f);
    p->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    QString text = index.data(Qt::DisplayRole).toString();
    // Text set on the bottom keeps clear of the cell's bottom line: at a
    // fractional scale the descenders would otherwise share its pixel row.
    const QRect textRect = r.adjusted(3, 0, -3, align & Qt::AlignBottom ? -2 : 0);
    int flags = static_cast<int>(align);
    // A long name in a tall cell goes onto a second line rather than off the edge.
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(text) > textRect.width()) {
        if (textRect.height() >= 2 * fm.height())
            flags |= Qt::TextWordWrap;
        else
            text = text.trimmed();  // a label's trailing blank is worth less than its first letter
    }
    p->drawText(textRect, flags, text);

    if (!index.data(NoLinesRole).toBool()) {
        p->setPen(kCellLine);
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (const int edge = index.data(RightEdgeRole).toInt(); edge > 0)
        p->fillRect(r.right() - edge + 1, r.top(), edge, r.height(), Qt::black);
    // While the grid holds the focus its current cell carries a frame, solid
    // where the window wants one and dotted otherwise, so a grid reached by
    // Tab (or moved through by keys) shows where it is; without the focus, none.
    if (index == grid_->currentIndex() && grid_->hasFocus()) {
        p->setPen(QPen(kFocusFrame, 1, grid_->isFocusFrameSolid() ? Qt::SolidLine : Qt::DotLine));
        p->drawRect(r.adjusted(1, 1, -2, -2));
    }
    p->restore();
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The view's base colour is the window's; an editor is white.
    QPalette pal = editor->palette();
    pal.setColor(QPalette::Base, Qt::white);
    editor->setPalette(pal);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setFrame(false);
        line->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    }
    return editor;
}

// Ctrl+Tab (Ctrl+Shift+Tab) in a cell being typed into commits it and
// leaves the grid, as it does from the grid itself; the editor's Tab
// closes it either way, and the grid asks here where to go on.
bool CellDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        leaving_ = (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (k->modifiers() & Qt::ControlModifier);
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

}  // namespace quobix
