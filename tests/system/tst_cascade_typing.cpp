// Keys typed into the current cell of the cascade's stage grid edit that cell
// and nothing else, however quickly or slowly they come; a result too long
// for its cell shows in scientific form instead of losing its leading digits.
#include "CascadeTestSupport.h"

#include <QPushButton>
#include <QRegularExpression>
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

    // F2 edits a cell's text: the caret stands at its end and nothing is
    // selected, so the next key adds to the text, in every grid the user types into.
    void f2EditsTheTextAtItsEnd_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("before");
        QTest::newRow("stage 1 noise figure") << "grdVizezOzuz" << 3 << 2 << "3.8";
        QTest::newRow("input power") << "grdInput" << 0 << 1 << "-50";
    }
    void f2EditsTheTextAtItsEnd() {
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, before);
        auto* g = w->findChild<CellGrid*>(grid);
        g->setFocus();
        g->setCurrentCell(row, column);
        QCOMPARE(cellText(g, row, column), before);
        QTest::keyClick(g, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), '5');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cellText(g, row, column), before + "5");
    }

    // A number typed into a cell and not yet finished with Enter counts when
    // the user asks for a calculation, whatever the calculation mode and
    // whichever way the calculation is asked for.
    void aCalculationTakesTheCellBeingTyped_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("command");
        for (const char* mode : {"mnuOptCalcOnEdit", "mnuOptCalcOnCommand"})
            for (const char* command : {"F4", "mnuCalculateAnalyze", "cmdCalculate"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(mode, command))) << QString(mode) << QString(command);
    }
    void aCalculationTakesTheCellBeingTyped() {
        QFETCH(QString, mode);
        QFETCH(QString, command);
        w->findChild<QAction*>(mode)->trigger();
        auto* stages = w->findChild<CellGrid*>("grdVizezOzuz");
        auto* analysis = w->findChild<CellGrid*>("grdAnalysis");
        QTest::keyClick(w, Qt::Key_F4);
        QCOMPARE(cellText(analysis, 0, 1), QString("82.50"));
        // Stage 1's gain (-3.8): click it, type 20, no Enter.
        stages->setFocus();
        stages->setCurrentCell(4, 2);
        QTest::mouseClick(stages->viewport(), Qt::LeftButton, {}, stages->visualRect(stages->currentIndex()).center());
        QCOMPARE(cellText(stages, 4, 2), QString("-3.8"));
        QTest::keyClicks(QApplication::focusWidget(), "20");
        if (command == "F4")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        else if (command.startsWith("mnu"))
            w->findChild<QAction*>(command)->trigger();
        else
            QTest::mouseClick(w->findChild<QPushButton*>(command), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(cellText(stages, 4, 2), QString("20"));
        QCOMPARE(cellText(analysis, 0, 1), QString("106.30"));
        for (auto* editor : stages->viewport()->findChildren<QLineEdit*>()) QVERIFY(!editor->isVisible());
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
        // Three significant digits, however narrow the column.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\.\\d\\dE\\+\\d+$")).match(noiseTemp).hasMatch(),
                 qPrintable(noiseTemp));
        // Ordinary results keep their pattern.
        QCOMPARE(cellText(w->analysisGrid(), 0, 1).contains(QStringLiteral("E")), false);
    }
};

QUOBIX_QTEST(TestCascadeTyping)
#include "tst_cascade_typing.moc"
