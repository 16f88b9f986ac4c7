#pragma once
// CellGrid: a QTableView over a CellGridModel that reads like the cascade
// window's engineering tables: cells painted by a delegate (background,
// picture, text, thin cell lines), frames of given colour and width around
// blocks of cells, a colour for the area no cell covers, a solid frame on the
// current cell that can be switched off (a dotted one then shows the current
// cell while the grid holds the focus), leading columns and rows that stay
// in place while the others scroll, and two events: the current cell changed,
// and an edit of a cell was finished.
#include "core/ui/CellGridModel.h"

#include <QTableView>

#include <limits>
#include <vector>

namespace quobix {

class CellGrid : public QTableView {
    Q_OBJECT
public:
    explicit CellGrid(CellGridModel* model, QWidget* parent = nullptr);

    CellGridModel* cells() const { return model_; }

    // Width in pixels of a frame drawn inside the block's outer edge; with
    // inner lines it also runs between the block's cells.
    void addFrame(int row1, int column1, int row2, int column2, const QColor& colour, int width,
                  bool innerLines = false);
    void removeFramesOnRow(int row);
    // The colour of the area outside the cells.
    void setOutsideColour(const QColor& colour);
    void setFocusFrameSolid(bool solid);
    bool isFocusFrameSolid() const { return focusFrame_; }
    // Leading columns kept in place while the grid scrolls sideways.
    void setFrozenColumns(int count);
    // Leading rows kept in place while the grid scrolls up and down (call
    // after setFrozenColumns when both are wanted).
    void setFrozenRows(int count);

    // Tab and Shift+Tab walk the cells a user types into: rows up to this
    // one. The rows below (results a calculation writes) are reached by the
    // arrow keys or a click, and Tab from one of them leaves the grid.
    void setLastTabRow(int row);

    void setCurrentCell(int row, int column);
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }

    // Keeps a stage cell clear of the fixed columns laid over the left edge.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Sum of the widths of columns first..last, in pixels.
    int columnsWidth(int first, int last) const;
    int rowsHeight() const;

    // Typing edits the current cell; it never searches for a cell to move to.
    void keyboardSearch(const QString& search) override;

    // Writes the text of an open cell editor into its cell and closes the
    // editor, without the edit-finished event: a calculation about to run
    // reads the cell itself. Nothing happens when no cell is being edited.
    void commitOpenEdit();
    using QTableView::edit;

signals:
    void currentCellChanged(int row, int column);
    void editFinished(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F2 edits the cell's text: the caret at its end, nothing selected. A
    // key typed straight into a cell still replaces its text.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    struct Frame {
        int row1, column1, row2, column2;
        QColor colour;
        int width;
        bool inner;
    };
    void paintFrames(QWidget* surface, const QTableView* view, int columnLimit);
    QTableView* makeFrozenView(const QString& suffix, bool allColumns);
    void updateFrozenGeometry();
    void syncFrozenColumns();
    // The current cell the grid takes on receiving the focus for this reason.
    void enteredBy(Qt::FocusReason reason);
    // The cell area of one of the fixed parts, where a wheel turn is the
    // grid's. The grid also watches its own scroll bars, to which its cells
    // pass their turns; a turn there is the scroll bar's and stays there.
    bool isFixedPartSurface(const QObject* watched) const;

    friend class FrozenView;
    CellGridModel* model_;
    std::vector<Frame> frames_;
    bool focusFrame_ = true;
    int frozenCount_ = 0;
    int frozenRowCount_ = 0;
    int lastTabRow_ = std::numeric_limits<int>::max() - 1;
    QTableView* frozen_ = nullptr;        // leading columns
    QTableView* frozenTop_ = nullptr;     // leading rows
    QTableView* frozenCorner_ = nullptr;  // where both meet
};

}  // namespace quobix
