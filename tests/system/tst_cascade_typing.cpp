// Keys typed into the current cell of the cascade's stage grid edit that cell
// and nothing else, however quickly or slowly they come; a result too long
// for its cell shows in scientific form instead of losing its leading digits.
#include "CascadeTestSupport.h"

#include <QTest>

using namespace quobix;
using quobix::test::cellText;
using quobix::test::typeCell;

class TestCascadeTyping : public QObject, test::CascadeWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void keysEditTheCurrentCell_data() {
        QTest::addColumn<int>("delayMs");
        for (int d : {0, 50, 150, 400}) QTest::newRow(qPrintable(QString::number(d) + " ms")) << d;
    }
    void keysEditTheCurrentCell() {
        QFETCH(int, delayMs);
        CellGrid* g = w->stageGrid();
        g->setFocus();
        g->setCurrentCell(3, 2);  // stage 1 noise figure
        // A click on the current cell, as a user does before typing it.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->currentIndex()).center());
        QCOMPARE(cellText(g, 3, 2), QString("3.8"));
        const QString before5 = cellText(g, 5, 2);
        QWidget* target = g;
        for (const char key : {'1', '2', '3'}) {
            // After the first key the editor has the focus; keys go where the user's keyboard sends them.
            target = QApplication::focusWidget() ? QApplication::focusWidget() : g;
            QTest::keyClick(target, key);
            QTest::qWait(delayMs);
        }
        target = QApplication::focusWidget() ? QApplication::focusWidget() : g;
        QTest::keyClick(target, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cellText(g, 3, 2), QString("123"));
        QCOMPARE(cellText(g, 5, 2), before5);
    }

    void aResultTooLongForItsCellShowsInScientificForm() {
        // NF tempco 10 dB/°C on stages 1 and 2 at 300 °C: the noise
        // temperature has some 275 digits.
        action("mnuOptCalcOnCommand")->trigger();
        QVERIFY(typeCell(w->stageGrid(), 6, 2, "10"));
        QVERIFY(typeCell(w->stageGrid(), 6, 3, "10"));
        QVERIFY(typeCell(w->inputGrid(), 1, 1, "300"));
        platform->messages.allowAny();
        QTest::keyClick(w, Qt::Key_F4);
        const QString noiseTemp = cellText(w->analysisGrid(), 2, 1);
        QVERIFY2(noiseTemp.contains(QStringLiteral("E+")), qPrintable(noiseTemp));
        QVERIFY2(noiseTemp.endsWith(QStringLiteral("E+275")) || noiseTemp.contains(QStringLiteral("E+2")),
                 qPrintable(noiseTemp));
        const int width = w->analysisGrid()->columnWidth(1);
        QVERIFY(w->analysisGrid()->fontMetrics().horizontalAdvance(noiseTemp) <= width);
        // Ordinary results keep their pattern.
        QCOMPARE(cellText(w->analysisGrid(), 0, 1).contains(QStringLiteral("E")), false);
    }
};

QUOBIX_QTEST(TestCascadeTyping)
#include "tst_cascade_typing.moc"
