// Every window from the keyboard alone: the first input box holds the focus
// on opening, Tab walks the controls in reading order with Calculate after
// the inputs and back again with Shift+Tab, grids pass Tab on, results can be
// selected and copied, and links open on Enter.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "core/Globals.h"
#include "shell/ListBar.h"
#include "shell/ListBarContent.h"
#include "shell/WindowTable.h"
#include "shell/frmQuobixmain.h"
#include "sparam/frmSparam.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace quobix;
using namespace quobix::shell;

namespace {

// The controls Tab visits from the one with the focus until it comes back
// (or leaves the window), the start first.
std::vector<QWidget*> walk(QWidget* window, bool forward) {
    if (!test::focusWidget()) return {};
    std::vector<QWidget*> seen{test::focusWidget()};
    for (int i = 0; i < 2000; ++i) {
        test::pressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QWidget* f = test::focusWidget();
        if (!f || !window->isAncestorOf(f) || f == seen.front()) break;
        // Inside a grid's cells the grid stands for its cells.
        if (f != seen.back()) seen.push_back(f);
    }
    return seen;
}

QStringList names(const std::vector<QWidget*>& widgets) {
    QStringList out;
    for (QWidget* w : widgets) out << w->objectName();
    return out;
}

bool isEditableBox(const QWidget* w) {
    auto* box = qobject_cast<const QLineEdit*>(w);
    return box && !box->isReadOnly() && box->isVisible() && box->isEnabled() && box->objectName().startsWith("txt");
}

// The names of `wanted` in the order they occur in `order`.
QStringList inOrder(const QStringList& order, const QStringList& wanted) {
    QStringList out;
    for (const QString& n : order)
        if (wanted.contains(n)) out << n;
    return out;
}

}  // namespace

class TstKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> platform_;
    QPointer<QWidget> window_;

    // The main window at its start size, active, with fresh program state.
    std::unique_ptr<frmQuobixmain> openMainWindow() {
        platform_ = std::make_unique<test::TestPlatform>();
        platform_->messages.allowAny();
        ResetProgramState(".");
        auto main = std::make_unique<frmQuobixmain>(StartOptions{.showSplash = false});
        main->resize(768, 537);
        main->show();
        main->activateWindow();
        return main;
    }

    QWidget* open(const QString& key) {
        platform_ = std::make_unique<test::TestPlatform>();
        platform_->messages.allowAny();
        ResetProgramState(".");
        return window_ = test::showWindowOf<QWidget>(key);
    }
    template <class T = QWidget>
    T* control(const char* name) const {
        return window_->findChild<T*>(QLatin1String(name));
    }
    void calculate() {
        QTest::keyClick(test::focusWidget() ? test::focusWidget() : window_.data(), Qt::Key_F4);
        QCoreApplication::processEvents();
    }
    // The Tab walk from the named control.
    QStringList walkFrom(const char* name, bool forward = true) {
        control(name)->setFocus(Qt::TabFocusReason);
        return names(walk(window_, forward));
    }

private slots:
    void initTestCase() {
        test::useEveryWindow();
    }
    void cleanup() {
        delete window_.data();
        platform_.reset();
        ResetProgramState(".");
    }

    void everyWindowOpensWithTheFocusInItsFirstBox() {
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            QWidget* w = open(entry.key);
            QVERIFY2(w, qPrintable(entry.key));
            const auto all = w->findChildren<QWidget*>();
            const bool anyStop = std::any_of(all.begin(), all.end(), [](QWidget* c) {
                return (c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isVisible() && c->isEnabled();
            });
            if (anyStop)
                QVERIFY2(test::focusWidget() && w->isAncestorOf(test::focusWidget()), qPrintable(entry.key + ": no control has the focus"));
            const auto boxes = w->findChildren<QLineEdit*>();
            if (std::any_of(boxes.begin(), boxes.end(), isEditableBox) && entry.key != "Circuit-Constants")
                QVERIFY2(isEditableBox(test::focusWidget()), qPrintable(entry.key + ": focus in " + test::focusName()));
            cleanup();
        }
    }

    void aNumberTypedIntoANewWindowReplacesTheFirstBox() {
        open("Passive-Microstrip");
        QCOMPARE(test::focusName(), QString("txtFreq"));
        QTest::keyClick(test::focusWidget(), Qt::Key_7);
        QCOMPARE(control<QLineEdit>("txtFreq")->text(), QString("7"));
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(test::focusName(), QString("cbofpFreqUnits"));
    }

    void theMainWindowOpensAWindowWithTheFocusInItsFirstBox() {
        platform_ = std::make_unique<test::TestPlatform>();
        platform_->messages.allowAny();
        ResetProgramState(".");
        frmQuobixmain main(StartOptions{.showSplash = false});
        main.resize(768, 537);
        main.show();
        QVERIFY(test::waitForWindowExposed(&main));
        for (const char* key : {"Passive-Microstrip", "Active-Bias3", "Signal-Intermodulation"}) {
            main.ListBarItemClick(key);
            QCoreApplication::processEvents();
            QVERIFY2(isEditableBox(test::focusWidget()), qPrintable(QString(key) + ": focus in " + test::focusName()));
            QTest::keyClick(test::focusWidget(), Qt::Key_F8);
            QCoreApplication::processEvents();
        }
    }

    // At start and after F8 the list bar holds the focus: Up and Down walk
    // its headers and the open group's items with a visible mark, Enter
    // opens what is marked, Tab and Shift+Tab go between it and the rest.
    void theListBarWorksFromTheKeyboard() {
        const std::unique_ptr<frmQuobixmain> window = openMainWindow();
        frmQuobixmain& main = *window;
        QVERIFY(test::waitForWindowActive(&main));
        ListBar* bar = main.SSListBar1();
        QCOMPARE(test::focusWidget(), bar);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            test::pressKey(key);  // the backdrop has nothing to act on: the bar keeps the focus
            QCOMPARE(test::focusWidget(), bar);
        }
        test::pressKey(Qt::Key_Down);  // from the open group's header: its first item, marked
        QCOMPARE(bar->markedStop(), bar->item("KX-Corvish"));
        auto* mark = bar->findChild<QWidget*>("listBarFocusMark");
        QVERIFY(mark && mark->isVisible() && mark->parentWidget() == bar->markedStop());
        test::pressKey(Qt::Key_Return);
        QWidget* page = main.loadedWindow("KX-Corvish");
        QVERIFY2(page && page->isAncestorOf(test::focusWidget()), qPrintable(test::focusName()));
        QVERIFY(!mark->isVisible());
        test::pressKey(Qt::Key_Backtab);  // before the page's first control: the bar
        QCOMPARE(test::focusWidget(), bar);
        QVERIFY(mark->isVisible());
        // Down to the "Passive Circuits" header, Space opens the group, Down
        // its first item, Enter the calculator with its first box focused.
        while (bar->markedStop() != bar->group(4)->header() && bar->markedStop() != bar->group(7)->header())
            test::pressKey(Qt::Key_Down);
        test::pressKey(Qt::Key_Space);
        QCOMPARE(bar->currentGroup(), 4);
        test::pressKey(Qt::Key_Down);
        QCOMPARE(bar->markedStop(), bar->item("Passive-Balun"));
        test::pressKey(Qt::Key_Enter);
        QVERIFY(main.loadedWindow("Passive-Balun") && !bar->isVisible());
        QVERIFY2(isEditableBox(test::focusWidget()), qPrintable(test::focusName()));
        // After F8 the same keys open the open group's first calculator again.
        for (int round = 0; round < 2; ++round) {
            test::pressKey(Qt::Key_F8);
            QCOMPARE(test::focusWidget(), bar);
            test::pressKey(Qt::Key_Down);
            test::pressKey(Qt::Key_Return);
            QVERIFY(main.loadedWindow("Passive-Balun"));
            QVERIFY2(isEditableBox(test::focusWidget()), qPrintable(test::focusName()));
        }
    }

    // Every item of the list bar opens by keys alone: Up to the top, Down to
    // its group's header, Enter, Down to the item, Enter.
    void everyListBarItemOpensByKeysAlone() {
        const std::unique_ptr<frmQuobixmain> window = openMainWindow();
        frmQuobixmain& main = *window;
        QVERIFY(test::waitForWindowActive(&main));
        ListBar* bar = main.SSListBar1();
        auto downTo = [&](QWidget* target) {
            for (int i = 0; i < 60 && bar->markedStop() != target; ++i) test::pressKey(Qt::Key_Down);
            return bar->markedStop() == target;
        };
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            QCOMPARE(test::focusWidget(), bar);
            for (int i = 0; i < 60; ++i) test::pressKey(Qt::Key_Up);
            QVERIFY2(downTo(bar->group(entry.group)->header()), qPrintable(entry.key));
            test::pressKey(Qt::Key_Return);
            QVERIFY2(downTo(bar->item(entry.key)), qPrintable(entry.key));
            test::pressKey(Qt::Key_Return);
            QWidget* w = main.loadedWindow(entry.key);
            QVERIFY2(w && w->isVisible(), qPrintable(entry.key));
            QVERIFY2(w->isAncestorOf(test::focusWidget()) || test::focusWidget() == w, qPrintable(entry.key + ": " + test::focusName()));
            main.returnToMainMenu(w);
            QCoreApplication::processEvents();
        }
    }

    // Every window: Tab from the first box reaches every input box, the
    // calculate buttons after the last input, the return button last (then
    // round to the first stop); Shift+Tab walks the same way back.
    void tabWalksEveryWindowInReadingOrderAndShiftTabReversesIt() {
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            QWidget* w = open(entry.key);
            QVERIFY2(w, qPrintable(entry.key));
            std::vector<QWidget*> cycle = walk(w, true);
            if (cycle.empty()) continue;
            std::vector<QWidget*> back = walk(w, false);
            std::reverse(back.begin() + 1, back.end());
            QCOMPARE(names(back), names(cycle));
            const QWidget* first = cycle.front();
            const auto ret = std::find_if(cycle.begin(), cycle.end(),
                                          [](QWidget* c) { return c->objectName() == "cmdReturnMainMenu"; });
            if (ret != cycle.end()) std::rotate(cycle.begin(), ret + 1, cycle.end());
            const QStringList order = names(cycle);
            for (QLineEdit* box : w->findChildren<QLineEdit*>())
                if (isEditableBox(box))
                    QVERIFY2(order.contains(box->objectName()), qPrintable(entry.key + ": " + box->objectName()));
            // The focus starts in the first box of the order.
            if (isEditableBox(first) && entry.key != "Circuit-Constants")
                QCOMPARE(*std::find_if(cycle.begin(), cycle.end(), isEditableBox), first);
            const auto calc = std::find_if(cycle.begin(), cycle.end(),
                                           [](QWidget* c) { return c->objectName().startsWith("cmdCalculate"); });
            QVERIFY2(std::none_of(calc, cycle.end(), isEditableBox), qPrintable(entry.key + ": " + order.join(' ')));
            cleanup();
        }
    }

    void lineWindowsGoUnitsDielectricFreqLengthDimensionsThenCalculate() {
        open("Passive-Microstrip");
        QCOMPARE(walkFrom("txtFreq"),
                 QStringList({"txtFreq", "cbofpFreqUnits", "cbofpLengthUnits", "txtWidth", "txtHeight", "txtThickness",
                              "txtLength", "cbofpDielectric", "cbofpAngleUnits", "cmdCalculate", "cmdReturnMainMenu"}));
    }

    void cpwTakesItsBoxesInTheScreensOrder() {
        open("Passive-CPW");
        const QStringList order = walkFrom("txtFreq");
        QCOMPARE(inOrder(order, {"txtWidth", "txtGap", "txtThickness", "txtHeight", "cmdCalculate"}),
                 QStringList({"txtWidth", "txtGap", "txtThickness", "txtHeight", "cmdCalculate"}));
    }

    void coaxAndWireWindowsTakeTheDiametersBeforeCalculate() {
        for (const char* key : {"Passive-Coax (Round)", "Passive-Parallel Line"}) {
            open(key);
            const QStringList order = names(walk(window_, true));
            const qsizetype calc = order.indexOf("cmdCalculate");
            QVERIFY2(order.indexOf("txtLength") < calc && order.indexOf("txtInnerDiam") < calc &&
                         order.indexOf("txtFreq") < calc && calc + 1 == order.indexOf("cmdCalculateD2"),
                     qPrintable(order.join(' ')));
            cleanup();
        }
    }

    void biasAndEfficiencyWindowsTakeEveryBoxBeforeCalculate() {
        for (const char* key : {"Active-Bias3", "Active-Bias4", "Active-Bias5", "Active-Amplifier Efficiency"}) {
            open(key);
            const QString first = test::focusName();
            const std::vector<QWidget*> order = walk(window_, true);
            const auto calc =
                std::find_if(order.begin(), order.end(), [](QWidget* w) { return w->objectName() == "cmdCalculate"; });
            QVERIFY2(calc != order.end(), key);
            QVERIFY2(std::none_of(calc, order.end(), isEditableBox), qPrintable(first + ": " + names(order).join(' ')));
            cleanup();
        }
    }

    // Its three columns stand side by side unframed: Tab goes down each in turn.
    void efficiencyWindowGoesDownEachColumn() {
        open("Active-Amplifier Efficiency");
        QCOMPARE(test::focusName(), QString("txtPout"));
        const QStringList order = names(walk(window_, true));
        QCOMPARE(inOrder(order, {"txtV1", "txtTheta", "txtPout", "txtI1", "txtPin", "txtPulsePeriod", "txtTcase"}),
                 QStringList({"txtPout", "txtPin", "txtPulsePeriod", "txtV1", "txtI1", "txtTheta", "txtTcase"}));
    }

    void currentBiasedRficStartsAtItsTopFrequencyBlock() {
        open("Active-Current Biased");
        QCOMPARE(test::focusName(), QString("txtFreqLow"));
        const QStringList order = names(walk(window_, true));
        QVERIFY2(order.indexOf("txtRFC") > order.indexOf("txtVs"), qPrintable(order.join(' ')));
    }

    // Two columns standing apart are read one after the other, not row by row across both.
    void columnsStandingApartAreReadOneAfterTheOther() {
        struct Case {
            const char* key;
            QStringList order;
        };
        for (const Case& c :
             {Case{"Reliability-Device Thermal Calc",
                   {"txtVs", "txtIs", "txtPin", "txtPout", "txtTjn", "txtThetaJc", "txtTcase", "txtThetaCa", "txtTa"}},
              Case{"Active-Current Biased",
                   {"txtFreqLow", "cbofpFreqUnits", "txtZ0", "txtVs", "txtVdMax", "txtVdTyp", "txtVdMin", "txtRFC",
                    "txtdVdT", "txtTheta", "txtIdTyp25", "txtTempLow", "txtTempHigh", "cmdCalculate"}}}) {
            open(c.key);
            QCOMPARE(inOrder(names(walk(window_, true)), c.order), c.order);
            cleanup();
        }
    }

    // Tab into a group of options lands on its checked option, from either
    // side, in every window; the arrow keys move between the options.
    void tabLandsOnTheCheckedOptionOfAGroup() {
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            for (bool forward : {true, false}) {
                QWidget* w = open(entry.key);
                QVERIFY2(w, qPrintable(entry.key));
                for (QWidget* stop : walk(w, forward)) {
                    auto* option = qobject_cast<QRadioButton*>(stop);
                    if (!option || option->isChecked()) continue;
                    const auto group = option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
                    QVERIFY2(std::none_of(group.begin(), group.end(), [](QRadioButton* r) { return r->isChecked(); }),
                             qPrintable(entry.key + ": " + option->objectName()));
                }
                cleanup();
            }
        }
        open("Active-Current Biased");
        control("txtTempHigh")->setFocus(Qt::TabFocusReason);
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(test::focusName(), QString("optLoss(0)"));
        test::pressKey(Qt::Key_Right);
        QCOMPARE(test::focusName(), QString("optLoss(1)"));
        QVERIFY(control<QRadioButton>("optLoss(1)")->isChecked());
        control("txtTempHigh")->setFocus(Qt::TabFocusReason);
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(test::focusName(), QString("optLoss(1)"));
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(test::focusName(), QString("cmdCalculate"));
        test::pressKey(Qt::Key_Backtab);
        QCOMPARE(test::focusName(), QString("optLoss(1)"));
    }

    // The diagram reads one column after the other, never to and fro across
    // its rows: the input column (Sig 1), the gain below the amplifier, then
    // the output column (OIP3); the result box there (IM 1) takes no Tab stop.
    void interceptPointDiagramReadsColumnByColumn() {
        open("Signal-Intermodulation");
        QCOMPARE(test::focusName(), QString("txtPsig1In"));
        QCOMPARE(inOrder(names(walk(window_, true)), {"txtGain", "txtOIP3", "txtPsig1In", "txtIM1out"}),
                 QStringList({"txtPsig1In", "txtGain", "txtOIP3"}));
    }

    // A window whose design names its Tab order keeps it.
    void aNamedTabOrderIsKept() {
        open("Signal-Reflectometer");
        QCOMPARE(walkFrom("txtGamma"),
                 QStringList({"txtGamma", "txtZload", "txtYload", "txtSWR", "txtRl", "txtLmm", "txtTmag", "txtTdB",
                              "txtPinc", "cbofpPowerUnits", "txtZ0", "txtPrefl", "txtPtran", "cmdReturnMainMenu"}));
        cleanup();
        open("Active-FETbias");
        QCOMPARE(test::focusName(), QString("txtIdTarget"));
        cleanup();
        open("Circuit-Constants");  // its design gives the list the focus
        QCOMPARE(test::focusName(), QString("lstConstants"));
    }

    // The decimals box, shown by a search, is a stop of the walk from the
    // first box, between the harmonics and the mixer scheme.
    void mixerSpurDecimalsBoxIsReachedAfterASearch() {
        open("Signal-SpurCalc");
        calculate();
        QVERIFY(control("txtDecimalPlaces")->isVisible());
        const QStringList order = walkFrom("txtRFmin");
        QCOMPARE(inOrder(order, {"txtLOharmonicN", "txtDecimalPlaces", "optScheme(0)"}),
                 QStringList({"txtLOharmonicN", "txtDecimalPlaces", "optScheme(0)"}));
        QCOMPARE(order.indexOf("txtDecimalPlaces"), order.indexOf("txtLOharmonicN") + 1);
    }

    void balunNoteBoxPassesTabOn() {
        open("Passive-Balun");
        auto* note = control<QPlainTextEdit>("txtUserNote");
        QVERIFY(note);
        note->setFocus(Qt::TabFocusReason);
        const QString before = note->toPlainText();
        test::pressKey(Qt::Key_Tab);
        QVERIFY2(test::focusWidget() != note, "Tab stayed in the note");
        QCOMPARE(note->toPlainText(), before);
        test::pressKey(Qt::Key_Backtab);
        QCOMPARE(test::focusWidget(), note);
    }

    // A results grid takes one Tab stop; an editable grid passes Tab on after
    // its last cell and Shift+Tab before its first.
    void gridsPassTabOn() {
        struct Case {
            const char* key;
            const char* grid;
        };
        for (const Case& c : {Case{"Active-Bias1", "grdIc"}, Case{"Active-Bias3", "grdIc"},
                              Case{"Active-Bias5", "grdStability"}, Case{"Signal-VizezOzuz", "grdAnalysis"}}) {
            open(c.key);
            calculate();
            auto* grid = control<QAbstractItemView>(c.grid);
            QVERIFY2(grid, c.grid);
            for (const auto& [key, modifiers] :
                 {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
                  std::pair{Qt::Key_Tab, Qt::ControlModifier}}) {
                grid->setFocus(Qt::TabFocusReason);
                const bool editable = grid->editTriggers() != QAbstractItemView::NoEditTriggers;
                if (editable && modifiers == Qt::NoModifier)
                    grid->setCurrentIndex(
                        grid->model()->index(grid->model()->rowCount() - 1, grid->model()->columnCount() - 1));
                if (editable && modifiers == Qt::ShiftModifier) grid->setCurrentIndex(grid->model()->index(0, 0));
                test::pressKey(key, modifiers);
                QVERIFY2(test::focusWidget() != grid, qPrintable(QString(c.key) + " " + c.grid + " keeps Tab"));
            }
            cleanup();
        }
    }

    // Tab walks an editable grid's cells, also from a cell being typed into,
    // and from the editor of the last cell goes on to the next control.
    void anEditableGridWalksItsCellsBeforeLeaving() {
        open("Signal-VizezOzuz");
        auto* grid = control<QAbstractItemView>("grdInput");
        const QAbstractItemModel* m = grid->model();
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(m->index(0, 1));
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(test::focusWidget(), grid);
        QCOMPARE(grid->currentIndex(), m->index(0, 2));
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(grid->currentIndex(), m->index(1, 1));  // the fixed caption column is passed over
        grid->setCurrentIndex(m->index(5, 2));
        QTest::keyClicks(grid, "7");
        QVERIFY(test::focusWidget() != grid && grid->isAncestorOf(test::focusWidget()));  // the cell's editor
        test::pressKey(Qt::Key_Tab);
        QVERIFY2(test::focusWidget() && !grid->isAncestorOf(test::focusWidget()) && test::focusWidget() != grid, qPrintable(test::focusName()));
        QCOMPARE(m->index(5, 2).data().toString().trimmed(), QString("7"));
    }

    void resultsCanBeSelectedAndCopied() {
        struct Case {
            const char* key;
            const char* result;
        };
        for (const Case& c :
             {Case{"Passive-Balun", "lblL1"}, Case{"Passive-Balun", "lblC1"},
              Case{"Signal-Intermodulation", "txtIM1out"}, Case{"Active-Amplifier Efficiency", "txtTjn"}}) {
            open(c.key);
            calculate();
            QWidget* result = control(c.result);
            QVERIFY2(result, c.result);
            QString text;
            if (auto* l = qobject_cast<QLabel*>(result)) text = l->text();
            if (auto* b = qobject_cast<QLineEdit*>(result)) text = b->text();
            QVERIFY2(!text.trimmed().isEmpty(), c.result);
            QApplication::clipboard()->clear();
            QTest::mouseClick(result, Qt::LeftButton, {}, QPoint(2, result->height() / 2));
            QCOMPARE(test::focusWidget(), result);
            QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), text);
            cleanup();
        }
    }

    // Every window: no access key is claimed twice in a way that fires
    // nothing. A menu title's letter is no control's; controls sharing a
    // letter are options, between which the key moves the focus.
    void noAccessKeyIsClaimedTwiceInAWayThatFiresNothing() {
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            QWidget* w = open(entry.key);
            QVERIFY2(w, qPrintable(entry.key));
            QList<QKeySequence> titles;
            if (auto* bar = w->findChild<QMenuBar*>(QStringLiteral("menuBar")))
                for (QAction* a : bar->actions()) {
                    const QKeySequence key = QKeySequence::mnemonic(a->text());
                    if (a->isSeparator() || !a->isVisible() || key.isEmpty()) continue;
                    QVERIFY2(!titles.contains(key), qPrintable(entry.key + ": " + a->text()));
                    titles << key;
                }
            std::map<QString, QStringList> claims;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (b->shortcut().isEmpty()) continue;
                QVERIFY2(!titles.contains(b->shortcut()), qPrintable(entry.key + ": " + b->objectName()));
                claims[b->shortcut().toString()] << b->objectName();
            }
            for (const auto& [key, names] : claims)
                if (names.size() > 1)
                    for (const QString& n : names)
                        QVERIFY2(qobject_cast<QRadioButton*>(w->findChild<QWidget*>(n)),
                                 qPrintable(entry.key + ": " + key + " " + names.join(' ')));
            cleanup();
        }
    }

    // Every window: a letter underlined in a menu title or on a control is
    // shown there only, so Alt and that letter has one thing to do.
    void everyUnderlinedLetterIsShownOnce() {
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            QWidget* w = open(entry.key);
            QVERIFY2(w, qPrintable(entry.key));
            std::map<QString, QStringList> shown;
            if (auto* bar = w->findChild<QMenuBar*>(QStringLiteral("menuBar")))
                for (QAction* a : bar->actions())
                    if (!a->isSeparator() && a->isVisible() && !QKeySequence::mnemonic(a->text()).isEmpty())
                        shown[QKeySequence::mnemonic(a->text()).toString()] << a->text();
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisible() && !QKeySequence::mnemonic(b->text()).isEmpty())
                    shown[QKeySequence::mnemonic(b->text()).toString()] << b->objectName();
            for (const auto& [key, where] : shown)
                QVERIFY2(where.size() == 1, qPrintable(entry.key + ": " + key + " " + where.join(' ')));
            cleanup();
        }
    }

    // The keys themselves: one letter, one action, shown once. The menu
    // title opens, the button's own letter presses it, each option answers
    // its own, and the analyser's "Clea&r" clears the ticks.
    void sharedAccessKeysDoOneThing() {
        open("Passive-Balun");
        QCOMPARE(control<QPushButton>("cmdCalculate")->text(), QString("Calc&ulate [F4]"));
        auto* stamp = control<QLabel>("lblDateTime");
        QVERIFY(stamp->text().isEmpty());
        QTest::keyClick(test::focusWidget(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(!stamp->text().isEmpty());  // pressed as a click is, briefly shown down
        QTest::keyClick(test::focusWidget(), Qt::Key_C, Qt::AltModifier);
        auto* calcMenu = control<QMenu>("mnuCalculate");
        QTRY_VERIFY(calcMenu && calcMenu->isVisible());
        QTest::keyClick(calcMenu, Qt::Key_Escape);
        QTRY_VERIFY(!calcMenu->isVisible());
        cleanup();

        open("Circuit-Standard Component Values");
        for (const auto& [key, option] : {std::pair{Qt::Key_1, "optTol(1)"}, std::pair{Qt::Key_0, "optTol(3)"},
                                          std::pair{Qt::Key_1, "optTol(1)"}, std::pair{Qt::Key_2, "optTol(4)"}}) {
            QTest::keyClick(test::focusWidget(), key, Qt::AltModifier);
            QTRY_COMPARE(test::focusName(), QString(option));
            QTRY_VERIFY(control<QRadioButton>(option)->isChecked());
        }
        cleanup();

        open("Circuit-Zizudazidi Z-Udodidivud");
        QPointer<QWidget> analyser = window_.data();
        auto* tool = qobject_cast<sparam::frmSparam*>(window_.data());
        QVERIFY(tool);
        tool->Command2_Click();  // the hidden Test button: two files, leaves ticked
        auto ticks = [&] {
            int n = 0;
            for (QTreeWidget* tree : analyser->findChildren<QTreeWidget*>())
                if (tree->isVisible())
                    for (QTreeWidgetItemIterator it(tree); *it; ++it) n += (*it)->checkState(0) == Qt::Checked;
            return n;
        };
        QTRY_VERIFY(ticks() > 0);
        QTest::keyClick(test::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QCoreApplication::processEvents();
        QVERIFY(analyser && analyser->isVisible());
        QTRY_COMPARE(ticks(), 0);
        QAction* leave = nullptr;  // the command standing in the bar, no longer showing R
        for (QAction* a : analyser->findChild<QMenuBar*>("menuBar")->actions())
            if (a->objectName() == "ID_MainMenu") leave = a;
        QVERIFY(leave);
        QCOMPARE(leave->text(), QString("Return to Main Menu"));
        leave->trigger();  // leaving stays on the tool's click, and on F8
        QTRY_VERIFY(!analyser || !analyser->isVisible());
    }

    void linksTakeATabStopAndOpenOnEnterOrSpace() {
        open("KX-Web");
        QVERIFY2(test::focusWidget() && test::focusWidget()->property("linkControl").isValid(), qPrintable(test::focusName()));
        std::vector<QWidget*> links;
        for (QWidget* w : walk(window_, true))
            if (w->property("linkControl").isValid()) links.push_back(w);
        QVERIFY(links.size() >= 2);
        int opened = 0;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            links[0]->setFocus(Qt::TabFocusReason);
            test::pressKey(key);
            QCOMPARE(int(platform_->documents.opened.size()), ++opened);
        }
    }
};

QUOBIX_QTEST(TstKeyboard)
#include "tst_keyboard.moc"
