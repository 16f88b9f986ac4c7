// The analyser's listing driven by keys: example 1, Tabular Listing with MAG
// and MSG, Calculate. Ctrl+End, Page Down and Ctrl+Home on the focused listing
// move through the values while the caption rows and the frequency column
// keep their captions in place.
#include "AnalyserFixture.h"
#include "SparamListing.h"

#include "sparam/TabularGrid.h"

#include <QApplication>
#include <QScrollBar>

using namespace quobix;
using namespace quobix::sparam;
using test::child;

class TstListingKeys : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    TabularGrid* grid() const { return child<TabularGrid>(window, "grdTabular"); }

    // Example 1 listed with MAG and MSG, the window active again.
    void listMagAndMsg() {
        test::showListingOfMagAndMsg(window);
        window->activateWindow();
        QVERIFY(test::waitForWindowActive(window));
    }

    // A key on the widget with the focus, as the keyboard sends it.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
        QApplication::processEvents();
    }

    // The texts the fixed caption rows show at the left (corner) and over
    // the first value column, by the cell under each painted row.
    QStringList shownCaptions() const {
        QStringList shown;
        TabularGrid* g = grid();
        for (const QString name : {"grdTabularFixedCorner", "grdTabularFixedRows"}) {
            auto* part = g->findChild<QTableView*>(name);
            const int x = name.endsWith("Corner") ? 3 : g->columnViewportPosition(1) + 3;
            for (const int y : {3, g->rowHeight(0) + 3}) shown << part->indexAt(QPoint(x, y)).data().toString();
        }
        return shown;
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(768, 537))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void captionsStayWhereverTheKeysGo() {
        listMagAndMsg();
        TabularGrid* g = grid();
        QVERIFY(g && g->isVisible());
        QCOMPARE(g->listing()->text(0, 1), QString("MAG (dB)"));
        const QStringList captions = shownCaptions();
        QCOMPARE(captions[0], g->listing()->text(0, 0));
        QCOMPARE(captions[2], QString("MAG (dB)"));
        QCOMPARE(captions[3], g->listing()->text(1, 1));
        QVERIFY(captions[3].contains("vkl208"));

        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->listing()->index(4, 1)).center());
        QCOMPARE(QApplication::focusWidget(), g);
        press(Qt::Key_End, Qt::ControlModifier);
        QVERIFY(g->verticalScrollBar()->value() > 0);
        QCOMPARE(shownCaptions(), captions);
        // The frequency column beside the last row shows that row's frequency.
        const int lastY = g->viewport()->height() - 4;
        auto* frequencies = g->findChild<QTableView*>("grdTabularFixed");
        QCOMPARE(frequencies->indexAt(QPoint(3, lastY)).row(), g->listing()->rowCount() - 1);
        press(Qt::Key_PageDown);
        QCOMPARE(shownCaptions(), captions);
        press(Qt::Key_PageUp);
        QCOMPARE(shownCaptions(), captions);
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(g->verticalScrollBar()->value(), 0);
        QCOMPARE(shownCaptions(), captions);
    }
};

QUOBIX_QTEST(TstListingKeys)
#include "tst_listing_keys.moc"
