#include "core/ui/CellGrid.h"

#include "core/ui/CellDelegate.h"

#include <QCoreApplication>

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace quobix {
namespace {

void setUpPlainView(QTableView* v) {
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->setShowGrid(false);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectItems);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setWordWrap(false);
    v->setCornerButtonEnabled(false);
}

// The cell Tab (next) or Shift+Tab moves to from current, row by row over the cells the
// user can type into (outside the fixed rows and columns, up to lastRow);
// none when Tab leaves the grid: at once from a grid the user cannot edit,
// otherwise past its last cell (before its first), so the grid never keeps
// the keyboard.
QModelIndex tabTarget(const QTableView* g, const QModelIndex& current, bool next, int firstRow, int firstColumn,
                      int lastRow) {
    if (g->editTriggers() == QAbstractItemView::NoEditTriggers) return {};
    const QAbstractItemModel* m = g->model();
    const int rows = std::min(m->rowCount(), lastRow + 1), columns = m->columnCount();
    auto open = [&](int r, int c) {
        return !g->isRowHidden(r) && !g->isColumnHidden(c) && (m->flags(m->index(r, c)) & Qt::ItemIsEnabled);
    };
    // Cells in row order, from the one after (before) the current cell; from
    // no cell: the first (last) of them.
    int r = current.isValid() ? current.row() : (next ? firstRow : rows - 1);
    int c = current.isValid() ? current.column() : (next ? firstColumn - 1 : columns);
    if (r < firstRow) r = firstRow, c = next ? firstColumn - 1 : columns;
    if (r >= rows) r = rows - 1, c = columns;  // below the rows Tab walks: from after their last cell
    const int step = next ? 1 : -1;
    for (c += step; r >= firstRow && r < rows; r += step, c = next ? firstColumn : columns - 1) {
        for (; c >= firstColumn && c < columns; c += step)
            if (open(r, c)) return m->index(r, c);
    }
    return {};
}

// The first cell, in row order, that can be current: shown, enabled and
// outside the fixed rows and columns.
QModelIndex firstOpenCell(const QTableView* g, int firstRow, int firstColumn) {
    const QAbstractItemModel* m = g->model();
    for (int r = firstRow; r < m->rowCount(); ++r)
        for (int c = firstColumn; c < m->columnCount(); ++c)
            if (!g->isRowHidden(r) && !g->isColumnHidden(c) && (m->flags(m->index(r, c)) & Qt::ItemIsEnabled))
                return m->index(r, c);
    return {};
}

}  // namespace

// A fixed part laid over the grid: the leading columns (left edge), the
// leading rows (top edge, all columns) or their corner.
class FrozenView : public QTableView {
public:
    FrozenView(CellGrid* grid, bool allColumns) : QTableView(grid), grid_(grid), allColumns_(allColumns) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        grid_->paintFrames(viewport(), this, allColumns_ ? grid_->model_->columnCount() : grid_->frozenCount_);
    }
    // A fixed part follows the grid's scrolling and asks the model for nothing more.
    void verticalScrollbarValueChanged(int) override {}

private:
    CellGrid* grid_;
    bool allColumns_;
};

CellGrid::CellGrid(CellGridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    model_->setParent(this);
    setModel(model_);
    setUpPlainView(this);
    setItemDelegate(new CellDelegate(this));
    // No editor on a click of the selected cell: Qt opens that one after the
    // double-click time and refuses typed keys until then, so the first key
    // of a quick typist would be lost or, worse, move the current cell.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab, Shift+Tab and Ctrl+Tab are seen here before the view moves the current cell.
    installEventFilter(this);
    // Numbers follow their column's width: too wide a fixed pattern shows in
    // scientific form instead of being cut off.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // The delegate draws the text inside a margin of a few pixels.
        model_->setColumnTextWidth(column, std::max(1, size - 6), font());
    });
    // The fixed parts are named after the grid, also when it is named after they were made.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        if (frozen_) frozen_->setObjectName(name + QStringLiteral("Fixed"));
        if (frozenTop_) frozenTop_->setObjectName(name + QStringLiteral("FixedRows"));
        if (frozenCorner_) frozenCorner_->setObjectName(name + QStringLiteral("FixedCorner"));
    });
}

void CellGrid::addFrame(int row1, int column1, int row2, int column2, const QColor& colour, int width,
                        bool innerLines) {
    frames_.push_back({row1, column1, row2, column2, colour, width, innerLines});
    viewport()->update();
    if (frozen_) frozen_->viewport()->update();
}

void CellGrid::removeFramesOnRow(int row) {
    std::erase_if(frames_, [row](const Frame& f) { return f.row1 == row && f.row2 == row; });
}

void CellGrid::setOutsideColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    if (frozen_) frozen_->setPalette(p);
}

void CellGrid::setFocusFrameSolid(bool solid) {
    if (focusFrame_ == solid) return;
    focusFrame_ = solid;
    viewport()->update();
}

void CellGrid::setLastTabRow(int row) { lastTabRow_ = row; }

void CellGrid::setCurrentCell(int row, int column) {
    setCurrentIndex(model_->index(row, column));
}

int CellGrid::columnsWidth(int first, int last) const {
    int w = 0;
    for (int c = first; c <= last && c < model_->columnCount(); ++c) w += columnWidth(c);
    return w;
}

int CellGrid::rowsHeight() const {
    int h = 0;
    for (int r = 0; r < model_->rowCount(); ++r) h += rowHeight(r);
    return h;
}

QTableView* CellGrid::makeFrozenView(const QString& suffix, bool allColumns) {
    auto* v = new FrozenView(this, allColumns);
    v->setObjectName(objectName() + suffix);
    v->setModel(model_);
    v->setSelectionModel(selectionModel());
    setUpPlainView(v);
    v->setItemDelegate(new CellDelegate(this));
    v->setFrameShape(QFrame::NoFrame);
    v->setFocusPolicy(Qt::NoFocus);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollMode(verticalScrollMode());  // the scroll values it follows mean the same
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // It shares the grid's current cell but only follows the grid's
    // scrolling: brought to the current cell itself, the caption rows would
    // scroll away with the rows below (Ctrl+End, Page Down).
    v->setAutoScroll(false);
    v->setPalette(palette());
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Columns added later come in as wide as the grid's, or, in a view of the
    // leading columns only, with no width: hiding them one by one then moves
    // no other column, which would cost a pass over all of them each.
    QHeaderView* columns = v->horizontalHeader();
    if (allColumns) {
        columns->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    } else {
        columns->setMinimumSectionSize(0);
        columns->setDefaultSectionSize(0);
    }
    // The wheel over a fixed part scrolls the grid, which the fixed parts follow.
    v->viewport()->installEventFilter(this);
    return v;
}

void CellGrid::setFrozenColumns(int count) {
    frozenCount_ = count;
    if (!frozen_) {
        frozen_ = makeFrozenView(QStringLiteral("Fixed"), false);
        viewport()->stackUnder(frozen_);
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
            for (QTableView* v : {frozen_, frozenTop_, frozenCorner_})
                if (v) v->setColumnWidth(column, size);
            updateFrozenGeometry();
        });
        connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
            for (QTableView* v : {frozen_, frozenTop_, frozenCorner_})
                if (v) v->setRowHeight(row, size);
            updateFrozenGeometry();
        });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
        // After the fixed view's own header has taken in added or removed columns.
        connect(frozen_->horizontalHeader(), &QHeaderView::sectionCountChanged, this,
                [this] { syncFrozenColumns(); });
    }
    syncFrozenColumns();
}

void CellGrid::setFrozenRows(int count) {
    frozenRowCount_ = count;
    if (!frozenTop_) {
        frozenTop_ = makeFrozenView(QStringLiteral("FixedRows"), true);
        frozenTop_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozenTop_->horizontalScrollBar(),
                &QScrollBar::setValue);
        connect(frozenTop_->horizontalHeader(), &QHeaderView::sectionCountChanged, this,
                [this] { syncFrozenColumns(); });
    }
    if (!frozenCorner_ && frozen_) {
        frozenCorner_ = makeFrozenView(QStringLiteral("FixedCorner"), false);
        connect(frozenCorner_->horizontalHeader(), &QHeaderView::sectionCountChanged, this,
                [this] { syncFrozenColumns(); });
    }
    syncFrozenColumns();
}

void CellGrid::syncFrozenColumns() {
    for (QTableView* v : {frozen_, frozenTop_, frozenCorner_}) {
        if (!v) continue;
        const bool leading = v != frozenTop_;
        for (int c = 0; c < model_->columnCount(); ++c) {
            v->setColumnHidden(c, leading && c >= frozenCount_);
            if (!leading || c < frozenCount_) v->setColumnWidth(c, columnWidth(c));
        }
        // Rows of their own height only: a long listing's rows all have the default one.
        for (int r = 0; r < model_->rowCount(); ++r)
            if (rowHeight(r) != v->rowHeight(r)) v->setRowHeight(r, rowHeight(r));
    }
    if (frozen_) frozen_->setVisible(frozenCount_ > 0);
    if (frozenTop_) frozenTop_->setVisible(frozenRowCount_ > 0);
    if (frozenCorner_) frozenCorner_->setVisible(frozenCount_ > 0 && frozenRowCount_ > 0);
    updateFrozenGeometry();
}

void CellGrid::updateFrozenGeometry() {
    const QRect vp = viewport()->geometry();
    const int w = columnsWidth(0, frozenCount_ - 1);
    int h = 0;
    for (int r = 0; r < frozenRowCount_ && r < model_->rowCount(); ++r) h += rowHeight(r);
    h = std::min(h, vp.height());
    if (frozen_) frozen_->setGeometry(vp.x(), vp.y(), w, vp.height());
    if (frozenTop_) frozenTop_->setGeometry(vp.x(), vp.y(), vp.width(), h);
    if (frozenCorner_) frozenCorner_->setGeometry(vp.x(), vp.y(), std::min(w, vp.width()), h);
    for (QTableView* v : {frozen_, frozenTop_, frozenCorner_})
        if (v) v->raise();
    if (frozen_) frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    if (frozenTop_) frozenTop_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

bool CellGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (event->type() == QEvent::FocusIn) enteredBy(static_cast<QFocusEvent*>(event)->reason());
        // The current cell's frame shows the focus, also where a fixed part covers the cell.
        viewport()->update();
        for (QTableView* v : {frozen_, frozenTop_, frozenCorner_})
            if (v) v->viewport()->update();
        return false;
    }
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            const bool next = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
            // Ctrl+Tab always moves on to the next control.
            const QModelIndex to = (k->modifiers() & Qt::ControlModifier)
                                       ? QModelIndex()
                                       : tabTarget(this, currentIndex(), next, frozenRowCount_, frozenCount_,
                                                   lastTabRow_);
            if (to.isValid())
                setCurrentIndex(to);
            else  // QWidget's: the view's own would press Tab on the grid again, not go on to the next control
                QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Wheel && isFixedPartSurface(watched)) {
        // A turn over a fixed part is the grid's own: the grid scrolls when
        // it can, and the fixed parts follow. Handed to the grid's cells as
        // a turn of their own, which goes no further; when the grid is at
        // its end it stays unused here and climbs on to the window.
        const auto* w = static_cast<QWheelEvent*>(event);
        const QPointF at = viewport()->mapFrom(this, static_cast<QWidget*>(watched)->mapTo(this, w->position()));
        QWheelEvent own(at, w->globalPosition(), w->pixelDelta(), w->angleDelta(), w->buttons(), w->modifiers(),
                        w->phase(), w->inverted(), w->source());
        QCoreApplication::sendEvent(viewport(), &own);
        event->setAccepted(own.isAccepted());
        return true;  // never the fixed part's own scrolling
    }
    return QTableView::eventFilter(watched, event);
}

void CellGrid::enteredBy(Qt::FocusReason reason) {
    // Tab enters a grid the user types into at its first typed cell, Shift+Tab
    // at its last, wherever the last walk stopped: the walk is the same every time.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        const QModelIndex edge = tabTarget(this, QModelIndex(), reason == Qt::TabFocusReason, frozenRowCount_,
                                           frozenCount_, lastTabRow_);
        if (edge.isValid()) {
            setCurrentIndex(edge);
            return;
        }
    }
    // Any other grid reached by the keyboard has a current cell to show the
    // focus on: its first cell outside the captions.
    const QModelIndex current = currentIndex();
    const bool onCaption = current.row() < frozenRowCount_ || current.column() < frozenCount_;
    if (reason != Qt::MouseFocusReason && (!current.isValid() || onCaption)) {
        if (const QModelIndex first = firstOpenCell(this, frozenRowCount_, frozenCount_); first.isValid())
            selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }
}

bool CellGrid::isFixedPartSurface(const QObject* watched) const {
    for (const QTableView* v : {frozen_, frozenTop_, frozenCorner_})
        if (v && watched == v->viewport()) return true;
    return false;
}

void CellGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

void CellGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    // A cell of the fixed columns is always in view, unless rows scroll under fixed rows.
    if (index.column() < frozenCount_ && frozenRowCount_ == 0) return;
    QTableView::scrollTo(index, hint);
    // Keep the cell clear of the fixed columns and rows laid over the edges.
    const QRect r = visualRect(index);
    const int covered = columnsWidth(0, frozenCount_ - 1);
    if (frozenCount_ > 0 && index.column() >= frozenCount_ && r.x() < covered)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.x() - covered);
    if (frozenRowCount_ == 0 || index.row() < frozenRowCount_) return;
    int coveredH = 0;
    for (int row = 0; row < frozenRowCount_ && row < model_->rowCount(); ++row) coveredH += rowHeight(row);
    if (r.y() >= coveredH) return;
    // Scrolled by pixels: up by the part covered; by rows: the cell's row just below the fixed ones.
    if (verticalScrollMode() == ScrollPerPixel)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.y() - coveredH);
    else
        verticalScrollBar()->setValue(std::max(0, index.row() - frozenRowCount_));
}

void CellGrid::keyboardSearch(const QString&) {}

void CellGrid::commitOpenEdit() {
    if (state() != EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    // The view's own closing, not this grid's: that one reports the edit as finished.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing && currentIndex().isValid()) {
        // A key typed while the editor of a click is still to open (or open
        // but not yet focused) goes to the current cell's editor: open it now
        // and hand the key over, so nothing but this cell changes.
        if (state() != EditingState && edit(currentIndex(), AnyKeyPressed, event)) return;
        for (auto* editor : viewport()->findChildren<QLineEdit*>()) {
            if (!editor->isVisible()) continue;
            editor->setFocus();
            QCoreApplication::sendEvent(editor, event);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

bool CellGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event)) return false;
    if (trigger == EditKeyPressed)
        if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) {
            line->deselect();
            line->end(false);
        }
    return true;
}

void CellGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const QModelIndex edited = currentIndex();
    // Tab in an editor goes on to the next cell the user can type into, and
    // from the last cell (Shift+Tab: the first) on to the next control;
    // Ctrl+Tab on to the next control at once.
    const bool tabbing = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    auto* delegate = dynamic_cast<CellDelegate*>(itemDelegate());
    const bool leaving = delegate && delegate->takeLeaving();
    const QModelIndex to =
        tabbing && !leaving ? tabTarget(this, edited, next, frozenRowCount_, frozenCount_, lastTabRow_)
                            : QModelIndex();
    QTableView::closeEditor(editor, tabbing ? QAbstractItemDelegate::NoHint : hint);
    if (hint != QAbstractItemDelegate::RevertModelCache && edited.isValid())
        emit editFinished(edited.row(), edited.column());
    if (!tabbing) return;
    if (!to.isValid()) {
        // QWidget's: the view's own would press Tab on the grid, moving its current cell, not leave it.
        QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    setCurrentIndex(to);
    edit(to);
}

void CellGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    viewport()->update();
    if (current.isValid()) emit currentCellChanged(current.row(), current.column());
}

void CellGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    paintFrames(viewport(), this, model_->columnCount());
}

void CellGrid::paintFrames(QWidget* surface, const QTableView* view, int columnLimit) {
    QPainter p(surface);
    for (const Frame& f : frames_) {
        const int last = std::min(f.column2, columnLimit - 1);
        if (last < f.column1 || f.row2 >= model_->rowCount()) continue;
        const QRect a = view->visualRect(model_->index(f.row1, f.column1));
        const QRect b = view->visualRect(model_->index(f.row2, last));
        if (a.isNull() || b.isNull()) continue;
        const QRect block = a.united(b);
        p.setPen(Qt::NoPen);
        p.setBrush(f.colour);
        const int w = f.width;
        p.drawRect(block.left(), block.top(), block.width(), w);
        p.drawRect(block.left(), block.bottom() - w + 1, block.width(), w);
        p.drawRect(block.left(), block.top(), w, block.height());
        p.drawRect(block.right() - w + 1, block.top(), w, block.height());
        if (!f.inner) continue;
        for (int c = f.column1; c < last; ++c) {
            const QRect r = view->visualRect(model_->index(f.row1, c));
            p.drawRect(r.right() - w / 2, block.top(), w, block.height());
        }
        for (int r = f.row1; r < f.row2; ++r) {
            const QRect rr = view->visualRect(model_->index(r, f.column1));
            p.drawRect(block.left(), rr.bottom() - w / 2, block.width(), w);
        }
    }
}

}  // namespace quobix
