// Whatever is typed into a stage or system cell, Calculate never crashes and no
// cell ever shows a non-finite number: a bad text is refused with a message, an
// extreme number calculates or takes the red-lamp path.
#include "CascadeTestSupport.h"

using namespace quobix::test;

namespace {
const char* const kTexts[] = {"", "abc", "nan", "inf", "1e400", "1e308", "-1e308", "1e300",
                              "-1e300", "1000", "-1000", "1e-300", "0", "-0", "32768"};

// The first cell of g that shows a non-finite number, or an empty text. The
// typed cell itself is skipped: it holds the user's own (refused) text.
QString nonFiniteCell(const quobix::CellGrid* g, const quobix::CellGrid* typedGrid, int typedRow,
                      int typedColumn) {
    const auto* cells = g->cells();
    for (int r = 0; r < cells->rowCount(); ++r)
        for (int c = 0; c < cells->columnCount(); ++c) {
            if (g == typedGrid && r == typedRow && c == typedColumn) continue;
            const QString t = cells->text(r, c).toLower();
            if (t.contains("nan") || t.contains("inf"))
                return QStringLiteral("%1(%2,%3) \"%4\"").arg(g->objectName()).arg(r).arg(c).arg(t);
        }
    return {};
}
}  // namespace

class TstCascadeHostileInput : public QObject, public CascadeWindowFixture {
    Q_OBJECT

    void hammer(quobix::CellGrid* grid, int row, int column) {
        const QString original = cellText(grid, row, column);
        for (const char* text : kTexts) {
            QVERIFY(typeCell(grid, row, column, QString::fromUtf8(text)));
            QTest::keyClick(w, Qt::Key_F4);
            QCoreApplication::processEvents();
            QVERIFY2(w, "the window went away");
            for (const auto* g : {w->stageGrid(), w->inputGrid(), w->analysisGrid()})
                QVERIFY2(nonFiniteCell(g, grid, row, column).isEmpty(),
                         qPrintable(QStringLiteral("after %1(%2,%3) = \"%4\": %5")
                                        .arg(grid->objectName())
                                        .arg(row)
                                        .arg(column)
                                        .arg(QString::fromUtf8(text), nonFiniteCell(g, grid, row, column))));
        }
        QVERIFY(typeCell(grid, row, column, original));
    }

private slots:
    void initTestCase() { useQtTestFailures(); }
    void init() {
        openWindow();
        platform->messages.allowAny();
    }
    void cleanup() { closeWindow(); }

    void stageCells() {
        for (int row = 3; row <= 7; ++row) hammer(w->stageGrid(), row, 2);
    }
    void systemCells() {
        for (int row = 0; row < 5; ++row) hammer(w->inputGrid(), row, 1);
    }
};

QUOBIX_QTEST(TstCascadeHostileInput)
#include "tst_cascade_hostile_input.moc"
