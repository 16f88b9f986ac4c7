// The program-wide rule for extreme numbers: 1E300, -1E300 and 1E-300 typed
// into every box of every window in turn, then F4, Enter in the box and F3.
// No such calculation shows more than one message box, and no label or grid
// cell the window writes holds a text wider than its field.
#include "FittedFields.h"
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "core/Globals.h"
#include "shell/ListBarContent.h"
#include "shell/WindowTable.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTreeWidget>

#include <map>
#include <tuple>

using namespace quobix;
using namespace quobix::shell;

namespace {

// The analyser reads its numbers from Touchstone files, not from typed boxes.
const QStringList kLeftOut = {"frmSparam"};

// What the window shows in its labels and grid cells, by control.
struct Shown {
    std::map<const QLabel*, QString> labels;
    std::map<std::tuple<const CellGrid*, int, int>, QString> cells;
};

Shown shownTexts(QWidget* window) {
    Shown s;
    for (const QLabel* l : window->findChildren<QLabel*>()) s.labels[l] = l->text();
    for (const CellGrid* g : window->findChildren<CellGrid*>())
        for (int r = 0; r < g->cells()->rowCount(); ++r)
            for (int c = 0; c < g->cells()->columnCount(); ++c) s.cells[{g, r, c}] = g->cells()->text(r, c);
    return s;
}

bool inStatusBar(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QStatusBar*>(w)) return true;
    return false;
}

// A text that holds a number or that the window has written since it opened.
template <class Key>
bool written(const std::map<Key, QString>& opening, const Key& key, const QString& text) {
    const auto was = opening.find(key);
    return was == opening.end() || was->second != text || test::isNumberText(text);
}

// The visible texts wider than their field among the labels and grid cells
// the window writes. The status bar is the frame's and sizes its panels itself.
QStringList widerThanTheirField(QWidget* window, const Shown& opening) {
    QStringList wide;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || inStatusBar(l) || !written(opening.labels, l, l->text()))
            continue;
        if (!test::labelTextFits(l)) wide << l->objectName() + ": " + l->text().left(60);
    }
    for (const CellGrid* g : window->findChildren<CellGrid*>()) {
        if (!g->isVisible()) continue;
        const CellGridModel* m = g->cells();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString t = m->text(r, c);
                if (t.isEmpty() || g->isColumnHidden(c) || !written(opening.cells, {g, r, c}, t)) continue;
                if (!test::cellTextFits(g, c, t))
                    wide << QStringLiteral("%1(%2, %3): %4").arg(g->objectName()).arg(r).arg(c).arg(t.left(60));
            }
    }
    // Lists (the detectors' sweep) by their columns.
    for (const QTreeWidget* list : window->findChildren<QTreeWidget*>()) {
        if (!list->isVisible()) continue;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            for (int c = 0; c < list->columnCount(); ++c) {
                const QString t = list->topLevelItem(r)->text(c);
                if (list->fontMetrics().horizontalAdvance(t) > list->columnWidth(c))
                    wide << QStringLiteral("%1(%2, %3): %4").arg(list->objectName()).arg(r).arg(c).arg(t.left(60));
            }
    }
    return wide;
}

}  // namespace

class TstEveryWindowExtremes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useEveryWindow();
    }

    void extremeNumbersFitAndOneBox_data() {
        QTest::addColumn<QString>("key");
        for (const ListBarEntry& e : listBarItems())
            if (WindowTable::instance().contains(e.key) && !kLeftOut.contains(e.window))
                QTest::newRow(qPrintable(e.key)) << e.key;
    }
    void extremeNumbersFitAndOneBox() {
        QFETCH(QString, key);
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        QPointer<QWidget> window = WindowTable::instance().create(key);
        QVERIFY(window);
        window->show();
        QVERIFY(test::waitForWindowExposed(window));
        const Shown opening = shownTexts(window);

        QStringList failures;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!window) break;
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            const QString original = box->text();
            for (const QString& text : test::extremeNumbers()) {
                for (const Qt::Key key : {Qt::Key_F4, Qt::Key_Return, Qt::Key_F3}) {
                    if (!window || !box->isVisible()) break;
                    box->setFocus();
                    box->setText(text);
                    const int before = platform.messages.count();
                    QTest::keyClick(box, key);
                    QCoreApplication::processEvents();
                    if (!window) break;
                    const QString what = box->objectName() + " = " + text + " " + QKeySequence(key).toString();
                    const int boxes = platform.messages.count() - before;
                    if (boxes > 1) failures << what + QStringLiteral(": %1 message boxes").arg(boxes);
                    const QStringList wide = widerThanTheirField(window, opening);
                    if (!wide.isEmpty()) failures << what + ": " + wide.join(", ");
                }
            }
            if (window && box) box->setText(original);
        }
        QVERIFY2(window, "the window closed itself");
        delete window.data();
        QCoreApplication::processEvents();
        ResetProgramState(".");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }

    // The windows that write their results through the fitting rule show an
    // ordinary result (their defaults and worked examples, with exact and
    // with standard part values) in its pattern, never in scientific form:
    // their labels are wide enough for the values they are made for.
    void ordinaryResultsKeepTheirPattern_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("fills");  // box = text, or a button to click
        const QStringList keys = {"Active-Voltage Biased", "Active-Current Biased", "Active-Large Signal",
                                  "Active-Small Signal", "Active-FETbias", "Active-Bias1", "Active-Bias2",
                                  "Active-Bias3", "Active-Bias4", "Active-Bias5", "Active-Amplifier Efficiency",
                                  "Reliability-Device Thermal Calc"};
        for (const QString& key : keys) QTest::newRow(qPrintable(key + ", defaults")) << key << QStringList();
        QTest::newRow("voltage biased, 100 to 5000 MHz, 0.01 dB")
            << "Active-Voltage Biased"
            << QStringList{"txtFreqLow=100", "txtFreqHigh=5000", "txtZ0=50", "txtStageGain=12", "optLoss(3)"};
        QTest::newRow("current biased, 100 MHz") << "Active-Current Biased" << QStringList{"txtFreqLow=100"};
        QTest::newRow("current biased, 100 MHz, 0.01 dB")
            << "Active-Current Biased" << QStringList{"txtFreqLow=100", "optLoss(3)"};
    }
    void ordinaryResultsKeepTheirPattern() {
        QFETCH(QString, key);
        QFETCH(QStringList, fills);
        const QRegularExpression scientific(QStringLiteral("\\d[Ee][+-]\\d"));
        QStringList failures;
        for (const bool standard : {false, true}) {
            test::TestPlatform platform;
            ResetProgramState(".");
            ShowStandardValues = standard;
            QPointer<QWidget> window = WindowTable::instance().create(key);
            QVERIFY(window);
            window->show();
            QVERIFY(test::waitForWindowExposed(window));
            for (const QString& fill : fills) {
                const QStringList parts = fill.split('=');
                if (parts.size() == 2)
                    test::child<QLineEdit>(window, parts[0].toLatin1().constData())->setText(parts[1]);
                else
                    QTest::mouseClick(test::child<QAbstractButton>(window, fill.toLatin1().constData()), Qt::LeftButton);
            }
            QTest::keyClick(window, Qt::Key_F4);
            QCoreApplication::processEvents();
            // The zero-signal output is written in scientific form by design.
            for (const QLabel* l : window->findChildren<QLabel*>())
                if (l->isVisible() && !inStatusBar(l) && l->objectName() != "lblVout0" &&
                    l->text().contains(scientific))
                    failures << QString(standard ? "standard: " : "exact: ") + l->objectName() + " = " + l->text();
            delete window.data();
            QCoreApplication::processEvents();
        }
        ResetProgramState(".");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }
};

QUOBIX_QTEST(TstEveryWindowExtremes)
#include "tst_every_window_extremes.moc"
