// The cell grid with supplied cells: a listing of 100,000 rows by 33 columns
// shown in a CellGrid keeps nothing per cell, formats a number only when it is
// asked for, and reaches the view whole, so the scroll bar spans every row. Stored
// cells (the cascade window's grids) keep working as before.
#include "core/ui/CellGrid.h"
#include "core/ui/CellGridModel.h"

#include "QtTestSupport.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace quobix;

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 33;

// Row 0 and column 0 are fixed headings; the other cells hold
// row + column / 100, shown with three decimals, on a band of light grey
// every tenth row.
CellGridModel::Cell listingCell(int row, int column) {
    CellGridModel::Cell c;
    if (row == 0) {
        c.text = QStringLiteral("C%1").arg(column);
    } else if (column == 0) {
        c.number = row;
    } else {
        c.number = row + column / 100.0;
        c.pattern = "0.000";
        if (row % 10 == 0) c.background = QColor(240, 240, 240);
    }
    return c;
}

}  // namespace

class CellGridTest : public QObject {
    Q_OBJECT

    int sourceCalls = 0;

    CellGridModel* listing() {
        auto* m = new CellGridModel(kRows, kColumns, [this](int row, int column) {
            ++sourceCalls;
            return listingCell(row, column);
        });
        m->setFixed(1, 1);
        return m;
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { sourceCalls = 0; }

    void farCellsAreFormattedFromTheSource() {
        CellGridModel* m = listing();
        CellGrid grid(m);
        // Any row can be read through the model's own text().
        // Expected values by hand: 99999 + 32/100 = 99999.32 with three decimals.
        QCOMPARE(m->text(99999, 32), QString("99999.320"));
        QCOMPARE(m->text(50000, 1), QString("50000.010"));
        QCOMPARE(m->text(0, 7), QString("C7"));
        QCOMPARE(m->text(99999, 0), QString("99999"));  // general number form
        QCOMPARE(m->text(kRows, 1), QString());         // beyond the last row
        QVERIFY(m->isSupplied());
        QCOMPARE(m->totalRows(), kRows);
        QCOMPARE(m->columnCount(), kColumns);
        QCOMPARE(m->storedCellCount(), std::size_t(0));
    }

    void viewHasEveryRowAtOnceAndCreatesNothingPerCell() {
        CellGridModel* m = listing();
        CellGrid grid(m);
        grid.setFrozenColumns(1);  // the headings column stays while the rest scrolls
        grid.resize(600, 400);
        grid.show();
        QVERIFY(test::waitForWindowExposed(&grid));
        QCoreApplication::processEvents();

        // Every row from the start: nothing left to fetch, and the scroll bar
        // already reaches the last row.
        QCOMPARE(m->rowCount(), kRows);
        QVERIFY(!m->canFetchMore({}));
        const qsizetype widgets = grid.findChildren<QWidget*>().size();
        // Painting asked only for the cells on screen (a few dozen rows), not for every row.
        QVERIFY2(sourceCalls < 256 * kColumns, qPrintable(QString::number(sourceCalls)));

        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QCOMPARE(grid.rowAt(grid.viewport()->height() - 2), kRows - 1);
        QCOMPARE(m->rowCount(), kRows);
        QVERIFY2(sourceCalls < 512 * kColumns, qPrintable(QString::number(sourceCalls)));
        QCOMPARE(grid.findChildren<QWidget*>().size(), widgets);
        QCOMPARE(m->storedCellCount(), std::size_t(0));

        // The far corner through data(), as the view reads it.
        const QModelIndex corner = m->index(99999, 32);
        QCOMPARE(corner.data(Qt::DisplayRole).toString(), QString("99999.320"));
        QCOMPARE(corner.data(Qt::EditRole).toString(), QString("99999.320"));
        QCOMPARE(corner.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(Qt::Alignment(corner.data(Qt::TextAlignmentRole).toInt()), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(m->index(99990, 5).data(Qt::BackgroundRole).value<QColor>(), QColor(240, 240, 240));
        QCOMPARE(Qt::Alignment(m->index(0, 5).data(Qt::TextAlignmentRole).toInt()), Qt::AlignLeft | Qt::AlignVCenter);
        QVERIFY(m->index(0, 5).data(FixedRole).toBool());
        QCOMPARE(m->index(0, 5).data(Qt::BackgroundRole).value<QColor>(), CellGridModel::fixedFace());

        // Supplied cells are shown, not edited.
        QVERIFY(!(m->flags(corner) & Qt::ItemIsEditable));
        QVERIFY(!m->setData(corner, "1", Qt::EditRole));
        m->setText(99999, 32, "x");
        QCOMPARE(m->text(99999, 32), QString("99999.320"));
    }

    void newRowCountReachesTheViewWhole() {
        CellGridModel* m = listing();
        CellGrid grid(m);
        m->setTotalRows(10);
        QCOMPARE(m->rowCount(), 10);
        QVERIFY(!m->canFetchMore({}));
        QCOMPARE(m->index(9, 2).data().toString(), QString("9.020"));
        QVERIFY(!m->index(10, 2).isValid());
        m->setTotalRows(5000);
        QCOMPARE(m->rowCount(), 5000);
        QVERIFY(!m->canFetchMore({}));

        // A change in the source's data repaints every row.
        QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
        m->sourceChanged();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), m->index(0, 0));
        QCOMPARE(changed[0][1].toModelIndex(), m->index(4999, kColumns - 1));
    }

    // With fixed rows and a fixed column, row 0 stays on top while the rows
    // scroll and follows the columns sideways; column 0 follows the rows.
    void fixedRowsAndColumnStayInView() {
        CellGridModel* m = listing();
        CellGrid grid(m);
        grid.setObjectName(QStringLiteral("grdList"));
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        grid.setFrozenColumns(1);
        grid.setFrozenRows(1);
        grid.resize(600, 400);
        grid.show();
        QVERIFY(test::waitForWindowExposed(&grid));
        auto* top = grid.findChild<QTableView*>(QStringLiteral("grdListFixedRows"));
        auto* left = grid.findChild<QTableView*>(QStringLiteral("grdListFixed"));
        QVERIFY(top && left && grid.findChild<QTableView*>(QStringLiteral("grdListFixedCorner")));
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QVERIFY(grid.verticalScrollBar()->value() > 0);
        const QPoint inTop(top->width() - 20, 3);
        QCOMPARE(top->indexAt(inTop).row(), 0);
        QCOMPARE(top->indexAt(inTop).column(), grid.indexAt(inTop).column());
        QVERIFY(grid.indexAt(inTop).column() > 1);
        const QPoint inLeft(3, left->height() / 2);
        QCOMPARE(left->indexAt(inLeft).column(), 0);
        QCOMPARE(left->indexAt(inLeft).row(), grid.indexAt(inLeft).row());
        QVERIFY(grid.indexAt(inLeft).row() > 1);
        // A cell brought into view lands below the fixed row, also in the fixed column.
        for (int column : {0, 5}) {
            grid.scrollTo(m->index(3, column));
            QCoreApplication::processEvents();
            QCOMPARE(grid.indexAt(QPoint(grid.columnViewportPosition(column) + 3, grid.rowHeight(0) + 3)).row(), 3);
            grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum() / 2);
        }
    }

    void storedCellsHoldWhatWasPutThere() {
        auto* m = new CellGridModel(3, 4);
        CellGrid grid(m);
        QVERIFY(!m->isSupplied());
        QCOMPARE(m->rowCount(), 3);
        QVERIFY(!m->canFetchMore({}));
        QCOMPARE(m->storedCellCount(), std::size_t(12));
        m->setNumber(1, 2, 2.675, "0.00");  // halves round away from zero on the decimal value
        m->setNumber(2, 2, -0.005);
        m->setText(2, 3, "abc");
        QCOMPARE(m->text(1, 2), QString("2.68"));
        QCOMPARE(m->text(2, 2), QString("-0.005"));
        QVERIFY(m->setData(m->index(2, 3), "def", Qt::EditRole));
        QCOMPARE(m->text(2, 3), QString("def"));
        QVERIFY(m->flags(m->index(2, 3)) & Qt::ItemIsEditable);
        m->setColumnCount(6);
        QCOMPARE(m->storedCellCount(), std::size_t(18));
        QCOMPARE(m->text(1, 2), QString("2.68"));
    }

    // A heading set on the bottom of a tall cell keeps its descenders clear of
    // the cell's bottom line, at a fractional scale too.
    void bottomTextClearsTheCellLine() {
        auto* m = new CellGridModel(2, 1);
        m->setText(0, 0, QStringLiteral("Stage Data gjpqy"));
        m->setAlignment(0, 0, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
        m->setBold(0, 0, 0, 0, true);
        m->setBackground(0, 0, Qt::white);
        CellGrid grid(m);
        grid.setFrameShape(QFrame::NoFrame);
        grid.setColumnWidth(0, 150);
        grid.setRowHeight(0, 38);
        grid.resize(150, 80);
        const qreal scale = 1.5;
        QImage shot(QSize(150, 38) * scale, QImage::Format_RGB32);
        shot.setDevicePixelRatio(scale);
        shot.fill(Qt::white);
        grid.viewport()->render(&shot, {}, QRegion(0, 0, 150, 38));
        // The line's own row and the one above it hold no ink of the text.
        int ink = 0;
        for (int y = int(36 * scale); y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 120) ++ink;
        QCOMPARE(ink, 0);
    }
};

QUOBIX_QTEST(CellGridTest)
#include "tst_cell_grid.moc"
