// The S-parameter window: opening state, the Calculate checks and dispatch
// (through a recording display double), the trees, the tool bar, the help
// topics, the status panels and the worked examples.
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "core/ui/InputCheck.h"
#include "shell/PrintWorkaround.h"
#include "shell/StatusInfoBar.h"
#include "sparam/DisplayRoutines.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/DisplayRequest.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::MsgResult;

namespace {

const std::string kLibraryPath = std::string(QUOBIX_SOURCE_DIR) + "/library";

// What the display routines were asked to do.
struct Call {
    // The display the window asked for, the parameter keys selected at that moment, and the trace
    // count it passed to run.
    DisplayKind kind;
    std::vector<std::string> keys;
    int traceCount;
};

// Shared by the test and every recording routine, so one object collects what all the displays
// were asked to do.
struct Log {
    std::vector<Call> calls;
    int dataChanges = 0;  // told to each routine
    int emptied = 0;      // areas emptied after a failed Calculate
    std::function<void()> onDataChanged;
    // What a routine reports for the status bar (a failure, a caution).
    std::function<Verdicts(DisplayKind)> report;
};

// Display double: it draws nothing and only writes to the shared log, so a test can see which
// display a Calculate reached and with what selection.
class RecordingDisplay : public DisplayRoutine {
public:
    RecordingDisplay(DisplayKind kind, std::shared_ptr<Log> log) : kind_(kind), log_(std::move(log)) {}
    QWidget* createArea(QWidget* parent) override { return new QWidget(parent); }
    // Marks skipped data sets on the model, then records the kind, the selected keys and the trace
    // count handed in; the verdicts come from the log's report hook, or are empty when no hook is
    // set.
    Verdicts run(AnalysisModel& model, int& traceCount) override {
        model.markSkippedDataSets();
        log_->calls.push_back({kind_, model.selection().SelectedParamKeys, traceCount});
        return log_->report ? log_->report(kind_) : Verdicts{};
    }
    // Counts each notice and then runs the test's hook, so a test can see what state the window
    // was in at the moment the display was told.
    void dataChanged() override {
        ++log_->dataChanges;
        if (log_->onDataChanged) log_->onDataChanged();
    }
    void emptyArea(const AnalysisModel& /*model*/) override { ++log_->emptied; }

private:
    DisplayKind kind_;
    std::shared_ptr<Log> log_;
};

// Builds one recording routine for each display kind, indexed by the kind's number, all writing to
// the same log; that is why a single load adds DisplayKindCount to dataChanges.
DisplayRoutines recording(const std::shared_ptr<Log>& log) {
    DisplayRoutines d;
    for (int k = 0; k < DisplayKindCount; ++k)
        d.routines[static_cast<std::size_t>(k)] = std::make_unique<RecordingDisplay>(static_cast<DisplayKind>(k), log);
    return d;
}

}  // namespace

class TstSparamWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> platform;
    // Created afresh in init and handed to the window's routines, so counts never carry over from
    // one test to the next.
    std::shared_ptr<Log> log;
    // A QPointer, so it becomes null when the window deletes itself on leaving (F8) and the delete
    // in cleanup then does nothing.
    QPointer<frmSparam> window;
    std::unique_ptr<QWidget> mainStandIn;

    QLineEdit* box(const char* name) const { return child<QLineEdit>(window, name); }
    QCheckBox* dataSet(int k) const { return child<QCheckBox>(window, QStringLiteral("chkDataSets(%1)").arg(k)); }
    QRadioButton* display(int i) const { return child<QRadioButton>(window, QStringLiteral("optDisplay(%1)").arg(i)); }
    QTreeWidget* tree(int i) const { return window->tree(i); }
    QAction* tool(const char* id) const { return child<QAction>(window, id); }
    // Sends the key to whichever widget has focus, or to the window itself when none does, just as
    // a user's key press would arrive.
    void press(int key) { QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.data(), Qt::Key(key)); }
    void calculate() { press(Qt::Key_F4); }
    // Scrolls the node into view before clicking the centre of its rectangle, so the click lands
    // on the viewport even deep in a long tree.
    void clickNode(int t, const char* key) {
        QTreeWidgetItem* n = window->node(t, key);
        QVERIFY(n);
        tree(t)->scrollToItem(n);
        QTest::mouseClick(tree(t)->viewport(), Qt::LeftButton, {}, tree(t)->visualItemRect(n).center());
    }
    bool ticked(int t, const char* key) const { return frmSparam::isTicked(window->node(t, key)); }
    int panelShown(int p) const { return window->statusBar()->isPanelShown(p); }
    QString panelText(int p) const { return window->statusBar()->panelText(p); }

    // Loads a file by name from the library folder set in init into data set k.
    void load(const char* name, int k) { window->loadLibraryFile(name, k); }
    // Ticks the first n enabled leaves of tree t.
    void tickFirst(int t, int n) {
        // Walks the tree in order and ticks only enabled nodes at indentation 3; it stops after n
        // ticks or at the end of the tree, whichever comes first.
        for (QTreeWidgetItemIterator it(tree(t)); *it && n > 0; ++it)
            if (frmSparam::GetIndentation(*it) == 3 && !(*it)->isDisabled()) {
                frmSparam::setTicked(*it, true);
                --n;
            }
    }
    // Writes the text to a file in the temporary directory and returns its path, for tests that
    // need a malformed or one-port file.
    QString writeTemp(QTemporaryDir& dir, const char* name, const char* text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() {
        // Created before the window so every message, sound, help topic and file answer the window
        // produces goes to this platform.
        platform = std::make_unique<test::TestPlatform>();
        ResetProgramState(".");
        frmSparam::setLibraryFolder(kLibraryPath);
        // The main window's ten menus, as the window finds them.
        mainStandIn = std::make_unique<QWidget>();
        mainStandIn->setObjectName(QStringLiteral("frmQuobixmain"));
        for (const char* m : {"mnuCustomize", "mnuFile", "mnuHelp"}) {
            auto* menu = new QMenu(mainStandIn.get());
            menu->setObjectName(QString::fromLatin1(m));
        }
        for (const char* a : {"mnuFileExit", "mnuFileReturn", "mnuHelpTolvaneOnWeb", "mnuHelpQuobix",
                              "mnuHelpKeyboard", "mnuHelpSystem", "mnuOptionsPreferences"}) {
            auto* action = new QAction(mainStandIn.get());
            action->setObjectName(QString::fromLatin1(a));
        }
        log = std::make_shared<Log>();
        // The window owns the recording routines, while each routine shares the log with the test.
        window = new frmSparam(recording(log));
        window->show();
        QVERIFY(test::waitForWindowExposed(window));
    }

    void cleanup() {
        delete window;
        if (auto* note = frmInfo::instance()) delete note;
        mainStandIn.reset();
        // Fails the test if any message it expected was never shown.
        QVERIFY(platform->messages.allExpectedShown());
        platform.reset();
    }

    void afterOpeningAndLeaving() {
        // At opening only tree 2 is shown, the one that belongs to display 3, which is checked
        // below.
        for (int i = 0; i < 6; ++i) QCOMPARE(!tree(i)->isHidden(), i == 2);
        for (int k = 1; k <= 3; ++k) QVERIFY(!dataSet(k)->isEnabled());
        QCOMPARE(child<QGroupBox>(window, "fraDataSets")->title(), QString("[Load S-parameters from menu:  File Open]"));
        QCOMPARE(box("txtStart")->text(), QString("1000"));
        QCOMPARE(box("txtStop")->text(), QString("6000"));
        QCOMPARE(box("txtStep")->text(), QString("200"));
        QVERIFY(display(3)->isChecked());
        QCOMPARE(window->model().circles().NumGainCircles, 3);
        QCOMPARE(window->model().circles().NoiseCircleSpacing, 0.5f);
        QVERIFY(window->model().dataChanged());
        auto visible = [&](const char* n) {
            if (auto* m = mainStandIn->findChild<QMenu*>(n)) return m->menuAction()->isVisible();
            return mainStandIn->findChild<QAction*>(n)->isVisible();
        };
        const char* ten[] = {"mnuCustomize", "mnuFile", "mnuFileExit", "mnuFileReturn", "mnuHelp",
                             "mnuHelpTolvaneOnWeb", "mnuHelpQuobix", "mnuHelpKeyboard", "mnuHelpSystem",
                             "mnuOptionsPreferences"};
        // While the analyser is open, all ten of the main window's menus and items are hidden.
        for (const char* n : ten) QVERIFY2(!visible(n), n);
        box("txtStop")->setFocus();
        // F8 leaves the analyser, and the window then deletes itself, which the QTRY waits for.
        press(Qt::Key_F8);
        QTRY_VERIFY(window.isNull());
        // On leaving, six come back, while the four help items stay hidden.
        for (const char* n : {"mnuCustomize", "mnuFile", "mnuFileExit", "mnuFileReturn", "mnuHelp",
                              "mnuOptionsPreferences"})
            QVERIFY2(visible(n), n);
        for (const char* n : {"mnuHelpTolvaneOnWeb", "mnuHelpQuobix", "mnuHelpKeyboard", "mnuHelpSystem"})
            QVERIFY2(!visible(n), n);
    }

    void noFileComesFirst() {
        // The frequency boxes are emptied to show that the no-file check comes before any check of
        // the input boxes.
        box("txtStart")->clear();
        box("txtStop")->clear();
        window->setStatusText(1, "before");
        platform->messages.expect(MsgResult::OK, "You must load at least one SnP data file ");
        calculate();
        QCOMPARE(platform->messages.last().title, std::string("No files loaded"));
        QCOMPARE(platform->messages.count(), 1);
        QVERIFY(log->calls.empty());
        QVERIFY(platform->sounds.played.empty());
        // Nothing is loaded, so nothing is shown: no lamp reads "Normal" over the box.
        QVERIFY(!panelShown(1) && !panelShown(2) && !panelShown(3));
        // Calculate cleared the "before" text even though it stopped early.
        QCOMPARE(panelText(1), QString());
    }

    void traceLimit() {
        load("krn618q2_10ma.s2p", 1);
        load("krn618q2_20ma.s2p", 2);
        load("krn618q2_40ma.s2p", 3);
        for (int k = 1; k <= 3; ++k) QVERIFY(dataSet(k)->isChecked() && dataSet(k)->isEnabled());
        display(1)->setChecked(true);
        // With three data sets, 20 parameters make 3 × 20 = 60 traces, which are accepted.
        tickFirst(0, 20);
        calculate();
        QCOMPARE(log->calls.size(), std::size_t(1));
        QCOMPARE(log->calls[0].kind, DisplayKind::Tabular);
        QCOMPARE(log->calls[0].traceCount, 60);
        QCOMPARE(log->calls[0].keys.size(), std::size_t(21));  // the empty last element
        QCOMPARE(panelText(1), QString("Normal"));
        // One more parameter makes 3 × 21 = 63 traces, which are refused: no new call, no sound,
        // and the lamp keeps its earlier text.
        tickFirst(0, 21);
        const QString lampBefore = panelText(1);
        platform->sounds.played.clear();
        platform->messages.expect(MsgResult::OK, "  Please deselect some Data Sets or Parameters.");
        calculate();
        QCOMPARE(platform->messages.last().title, std::string("Plot error"));
        QCOMPARE(log->calls.size(), std::size_t(1));
        QVERIFY(platform->sounds.played.empty());
        QCOMPARE(panelText(1), lampBefore);
    }

    void centerBandwidthPointsBecomeOdd() {
        load("bqx214.s2p", 1);
        display(2)->setChecked(true);
        child<QRadioButton>(window, "optFreq(2)")->setChecked(true);
        QCOMPARE(child<QLabel>(window, "lblStart")->text(), QString("Center:"));
        // Ctrl+A selects the old text so the typed 3000 replaces it rather than being added to it.
        QTest::keyClick(box("txtStart"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box("txtStart"), "3000");
        box("txtStop")->setText("1000");
        box("txtStep")->setText("200");
        clickNode(1, pkey::Gt);
        calculate();
        // In centre-and-bandwidth mode, Calculate rewrites the third box as an odd point count, "
        // 201", and the model agrees with it.
        QCOMPARE(box("txtStep")->text(), QString(" 201"));
        QCOMPARE(log->calls.size(), std::size_t(1));
        QCOMPARE(window->model().view().pointCount(), 201);
        // Showing the Rectangular display again keeps "Center:".
        display(4)->setChecked(true);
        QCOMPARE(child<QLabel>(window, "lblStart")->text(), QString("Center:"));
    }

    void stopBelowStartIsRefused() {
        load("bqx214.s2p", 1);
        box("txtStart")->setText("2000");
        box("txtStop")->setText("1000");
        clickNode(2, pkey::S11);
        // Stop 1000 is below start 2000: a message naming the bound, no display call, and the stop
        // box is marked invalid.
        platform->messages.expect(MsgResult::OK, "Input value too low. Must be >  2000");
        calculate();
        QVERIFY(log->calls.empty());
        QVERIFY(IsMarkedInvalid(box("txtStop")));
    }

    void clickTogglesOnceAndOnePortSetsDisableTwoPortLeaves() {
        // Each click on a leaf toggles its tick exactly once; the second click clears it.
        clickNode(0, pkey::GMAG);
        QVERIFY(ticked(0, pkey::GMAG));
        clickNode(0, pkey::GMAG);
        QVERIFY(!ticked(0, pkey::GMAG));
        clickNode(0, "key Gain");  // a category changes nothing
        QVERIFY(!ticked(0, "key Gain"));
        clickNode(0, pkey::GMAG);
        // GMAG and RLIn are left ticked so the end of the test can check that a one-port load does
        // not clear them.
        clickNode(0, pkey::RLIn);

        QTemporaryDir dir;
        // A one-port file of two points, opened into set 2 through the file-dialog answer queue.
        const QString path = writeTemp(dir, "one.s1p", "# MHZ S MA R 50\n1000 0.5 -30\n2000 0.4 -60\n");
        platform->files.answers.push_back(path.toStdString());
        tool("ID_OpenDataFile2")->trigger();
        QVERIFY(dataSet(2)->isChecked());
        std::vector<std::string> enabled;
        for (QTreeWidgetItemIterator it(tree(0)); *it; ++it)
            if (frmSparam::GetIndentation(*it) == 3 && !(*it)->isDisabled()) enabled.push_back(frmSparam::keyOf(*it));
        // With a one-port set loaded, only these six one-port leaves stay enabled in tree 0.
        QCOMPARE(enabled, (std::vector<std::string>{pkey::GMMGainIn, pkey::RLIn, pkey::VSWRIn, pkey::A11,
                                                   pkey::R11, pkey::P11}));
        for (QTreeWidgetItemIterator it(tree(4)); *it; ++it)
            if (frmSparam::GetIndentation(*it) == 3) QVERIFY((*it)->isDisabled());
        // Unticking the one-port set enables the two-port leaves again, and the earlier ticks
        // survive.
        dataSet(2)->click();
        QVERIFY(!dataSet(2)->isChecked());
        QVERIFY(!window->node(0, pkey::GMAG)->isDisabled());
        QVERIFY(ticked(0, pkey::GMAG) && ticked(0, pkey::RLIn));
    }

    // Space on a tree's current node acts as a click on it: it ticks and
    // clears a leaf, and the Text tree keeps one file ticked.
    void spaceTicksTheCurrentNodeAsAClickDoes() {
        // Gives the tree focus and makes the node current before pressing Space, so the key
        // reaches the tree and acts on that node.
        auto space = [&](int t, const char* key) {
            tree(t)->setFocus(Qt::TabFocusReason);
            tree(t)->setCurrentItem(window->node(t, key));
            QTest::keyClick(tree(t), Qt::Key_Space);
        };
        space(2, "1key S11");
        QVERIFY(ticked(2, "1key S11"));
        space(2, "1key S11");
        QVERIFY(!ticked(2, "1key S11"));
        space(2, "key S Parameters");  // a category changes nothing
        QVERIFY(!ticked(2, "key S Parameters"));
        load("bqx214.s2p", 1);
        load("tzr904.s2p", 2);
        display(0)->click();
        space(5, "2key TData Set #1");
        QVERIFY(ticked(5, "2key TData Set #1"));
        space(5, "2key TData Set #2");
        // Ticking file 2 in the Text tree clears file 1.
        QVERIFY(!ticked(5, "2key TData Set #1") && ticked(5, "2key TData Set #2"));
    }

    void failedLoadClearsAndDisablesItsBox() {
        QTemporaryDir dir;
        // A header whose format field is XX and a body that is not numbers, so the load fails.
        const QString bad = writeTemp(dir, "bad.s2p", "# GHZ S XX R 50\nthis is not data\n");
        load("bqx214.s2p", 1);
        QVERIFY(dataSet(1)->isChecked());
        QCOMPARE(log->dataChanges, DisplayKindCount);  // every display told of the load
        platform->messages.allowAny();
        platform->files.answers.push_back(bad.toStdString());
        // The displays let go of the emptied set before its box can repaint them.
        int boxesWhenTold = -1;
        // Records how many message boxes had been shown when the displays were told; zero means
        // they were told before the error box appeared.
        log->onDataChanged = [&] { boxesWhenTold = platform->messages.count(); };
        tool("id_OpenDataFile1")->trigger();
        log->onDataChanged = nullptr;
        QCOMPARE(boxesWhenTold, 0);
        QCOMPARE(platform->messages.count(), 1);
        QVERIFY(!dataSet(1)->isChecked());
        QVERIFY(!dataSet(1)->isEnabled());
        QCOMPARE(child<QLabel>(window, "lblChkDataSets(1)")->text(), QString("[no file loaded]"));
        // The failed load notifies every display a second time, giving 2 × DisplayKindCount in
        // all.
        QCOMPARE(log->dataChanges, 2 * DisplayKindCount);  // and of the failed one
    }

    // With the file view open, a load that fails takes the set's file out of
    // the Text tree: its node reads "Data Set #1" again and a click on it
    // neither ticks it nor shows a file.
    void failedLoadDisablesItsDataFileNode() {
        QTemporaryDir dir;
        const QString bad = writeTemp(dir, "bad.s2p", "# GHZ S XX R 50\nthis is not data\n");
        load("bqx214.s2p", 1);
        display(0)->click();
        QTreeWidgetItem* file1 = window->node(5, "2key TData Set #1");
        QVERIFY(file1 && !file1->isDisabled());
        // Once loaded, the node's caption names the file.
        QCOMPARE(file1->text(0), QString("File #1:  bqx214.s2p"));
        platform->messages.allowAny();
        platform->files.answers.push_back(bad.toStdString());
        tool("id_OpenDataFile1")->trigger();
        QCOMPARE(platform->messages.count(), 1);
        QVERIFY(file1->isDisabled());
        QCOMPARE(file1->text(0), QString("Data Set #1"));
        clickNode(5, "2key TData Set #1");
        QVERIFY(!ticked(5, "2key TData Set #1"));
        // Clicking the disabled node neither ticks it nor fills the file viewer.
        QVERIFY(child<QPlainTextEdit>(window, "rtbFileViewer")->toPlainText().isEmpty());
    }

    void failedInterpolationDrawsNothing() {
        load("bqx214.s2p", 1);
        clickNode(2, pkey::S11);
        box("txtStart")->setText("0");
        box("txtStop")->setText("100000");
        // From 0 to 100000 MHz at a step of 0.001 gives about 100,000,000 points, far above the
        // 32767 the failure text names.
        box("txtStep")->setText("0.001");  // far more points than a list holds
        window->setStatusText(1, "before");
        platform->messages.expect(MsgResult::OK, "Error SP08 - ");
        calculate();
        QVERIFY(log->calls.empty());
        // Every area is emptied, and the red lamp names the failure.
        QCOMPARE(log->emptied, DisplayKindCount);
        QVERIFY(!panelShown(1));
        // The failure text ends with three blanks, the same padding the failure panel shows in
        // statusPanels.
        QCOMPARE(panelText(3), QString("Error SP08 - 6  More than 32767 analysis frequencies   "));
        QCOMPARE(platform->sounds.played.back(), std::string("laser.wav"));
        // The model still counts its data as changed after the failure, so the next Calculate
        // starts over.
        QVERIFY(window->model().dataChanged());
    }

    // Two bands joined at 1500 MHz: the first Calculate tells of the repeat
    // once, as information, and draws; the next one says nothing more.
    void repeatedFrequencyIsToldOnce() {
        QTemporaryDir dir;
        const QString path = writeTemp(dir, "joined.s2p",
                                       "# MHZ S MA R 50\n1000 0.1 0 1 0 0 0 0 0\n1500 0.3 0 2 0 0 0 0 0\n"
                                       "1500 0.5 0 4 0 0 0 0 0\n2000 0.7 0 6 0 0 0 0 0\n");
        platform->files.answers.push_back(path.toStdString());
        tool("id_OpenDataFile1")->trigger();
        QVERIFY(dataSet(1)->isChecked());
        clickNode(2, pkey::S11);
        box("txtStart")->setText("1000");
        box("txtStop")->setText("2000");
        // From 1000 to 2000 at a step of 250 gives five points, 1500 among them, so the repeated
        // frequency is used.
        box("txtStep")->setText("250");
        platform->messages.expect(MsgResult::OK,
                                  "The file repeats the frequency 1500 MHz; the later point is used there.");
        calculate();
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(platform->messages.last().icon, platform::MsgIcon::Information);
        QCOMPARE(log->calls.size(), std::size_t(1));
        // The second Calculate draws again without a second message, so the notice is given only
        // once.
        calculate();
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(log->calls.size(), std::size_t(2));
    }

    void statusPanels() {
        load("vkl208q.s2p", 1);
        clickNode(2, pkey::S11);
        // A failure verdict lights the red panel 3 with the text plus three blanks, hides panel 1
        // and plays laser.wav.
        log->report = [](DisplayKind) { return Verdicts{DisplayFailure("Broken")}; };
        calculate();
        QVERIFY(panelShown(3));
        QCOMPARE(panelText(3), QString("Broken   "));
        QVERIFY(!panelShown(1));
        QCOMPARE(platform->sounds.played, (std::vector<std::string>{"laser.wav"}));
        log->report = nullptr;
        // With no hook the verdicts are empty, so the lamp reads "Normal" and panel 3 is hidden
        // and empty.
        calculate();
        QCOMPARE(panelText(1), QString("Normal"));
        QVERIFY(!panelShown(3));
        QCOMPARE(panelText(3), QString(""));
    }

    void circlesShowTheirStatusOnce() {
        load("krn40917.s2p", 1);
        display(5)->setChecked(true);
        // The circles display takes a single frequency, so the caption becomes "Freq:" and the
        // stop box is disabled.
        QCOMPARE(child<QLabel>(window, "lblStart")->text(), QString("Freq:"));
        QCOMPARE(child<QRadioButton>(window, "optFreq(1)")->text(), QString("Single"));
        QVERIFY(!box("txtStop")->isEnabled());
        clickNode(4, pkey::CnNoiseCircles);
        // A caution verdict plays ding.wav and puts its text in panel 1 instead of "Normal".
        log->report = [](DisplayKind) { return Verdicts{DisplayCaution("Unstable")}; };
        platform->sounds.played.clear();
        calculate();
        QCOMPARE(platform->sounds.played, (std::vector<std::string>{"ding.wav"}));
        QCOMPARE(panelText(1), QString("Unstable"));
        QVERIFY(window->model().dataChanged());
    }

    void rectangularTakesOneCategory() {
        load("bqx214.s2p", 1);
        display(2)->setChecked(true);
        clickNode(1, pkey::GMAG);
        clickNode(1, pkey::K);
        // GMAG and K belong to different categories, so Calculate is refused before any display is
        // called.
        platform->messages.expect(MsgResult::OK, "Only one category of parameters per rectangular plot, please. ");
        calculate();
        QVERIFY(log->calls.empty());
        clickNode(1, pkey::K);
        clickNode(1, pkey::Isol);
        calculate();
        QCOMPARE(log->calls.size(), std::size_t(1));
        // The recorded keys end with an empty string after the selected ones.
        QCOMPARE(log->calls[0].keys, (std::vector<std::string>{pkey::GMAG, pkey::Isol, ""}));
    }

    void helpTopics() {
        press(Qt::Key_F1);
        tool("ID_ParameterDefinitions")->trigger();
        tool("ID_S-ParameterFileFormat")->trigger();
        tool("ID_CommentaryonStability")->trigger();
        press(Qt::Key_F1);
        tool("ID_HelpMenu")->trigger();
        // F1, the three topic tools, F1 again and the help menu give topics 10, 14, 15, 16, 10 and
        // 10 in that order; the window's own topic stays 10.
        QCOMPARE(platform->help.topics, (std::vector<int>{10, 14, 15, 16, 10, 10}));
        QCOMPARE(window->helpTopic(), 10);
    }

    void toolBarCombosAndUnavailableTools() {
        auto* gain = child<QComboBox>(window, "ID_NumberGainCircles");
        gain->lineEdit()->selectAll();
        QTest::keyClicks(gain->lineEdit(), "11");
        // Typing 11 is capped at 10 with a message, and both the combo and the model hold 10.
        platform->messages.expect(MsgResult::OK, "Maximum number of circles is 10. ");
        QTest::keyClick(gain->lineEdit(), Qt::Key_Return);
        QCOMPARE(gain->currentText(), QString("10"));
        QCOMPARE(window->model().circles().NumGainCircles, 10);
        QCOMPARE(platform->messages.count(), 1);
        auto* spacing = child<QComboBox>(window, "ID_NoiseCircleSpacing");
        spacing->lineEdit()->selectAll();
        QTest::keyClicks(spacing->lineEdit(), "-0.25");
        QTest::keyClick(spacing->lineEdit(), Qt::Key_Return);
        // A negative spacing is stored in the model as its magnitude, 0.25, while the combo keeps
        // the typed "-0.25".
        QCOMPARE(window->model().circles().NoiseCircleSpacing, 0.25f);
        QCOMPARE(spacing->currentText(), QString("-0.25"));
        for (const char* id : {"id_New", "id_Save", "ID_SAVE_AS", "id_OA", "ID_DesigningwithS-Parameters",
                               "ID_LightLine", "ID_MediumLine", "ID_HeavyLine"})
            QVERIFY2(!tool(id)->isEnabled(), id);
        platform->messages.expect(MsgResult::OK, "Sorry, a 'real' print option");
        tool("id_Print")->trigger();
        QCOMPARE(platform->messages.last().title, std::string("Funky Little Print Work-around"));
        // The one notice of every window, naming this platform's tools.
        QCOMPARE(platform->messages.last().text, quobix::shell::printWorkaroundText());
        // ID_Points with nothing loaded gives the no-file message, yet it still sets both plotting
        // methods to 1.
        platform->messages.expect(MsgResult::OK, "You must load at least one SnP data file ");
        tool("ID_Points")->trigger();
        QCOMPARE(window->model().chart().RectPlottingMethod, 1);
        QCOMPARE(window->model().chart().SmithPlottingMethod, 1);
    }

    void exampleSixShowsTheFile() {
        // Opening a file elsewhere first changes the folder the chooser starts in.
        QTemporaryDir dir;
        // A copy of a library file outside the library folder, loaded into set 3, so example 6
        // starts with the chooser in another folder and set 3 ticked.
        QFile::copy(QString::fromStdString(kLibraryPath + "/bqx214.s2p"), dir.filePath("other.s2p"));
        platform->files.answers.push_back(dir.filePath("other.s2p").toStdString());
        tool("ID_OpenDataFile3")->trigger();
        QVERIFY(dataSet(3)->isChecked());

        tool("ID_Example6:ViewSnPfilecontents")->trigger();
        QFile f(QString::fromStdString(kLibraryPath + "/tzr904.s2p"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString expected = QString::fromLatin1(f.readAll());
        // Line ends are folded to "\n" so the file compares equal with the viewer's plain text.
        expected.replace("\r\n", "\n");
        QCOMPARE(child<QPlainTextEdit>(window, "rtbFileViewer")->toPlainText(), expected);
        QVERIFY(!child<QPlainTextEdit>(window, "rtbFileViewer")->isHidden());
        // Example 6 loads tzr904 into set 1, ticks that set and unticks set 3.
        QVERIFY(dataSet(1)->isChecked());
        QVERIFY(!dataSet(3)->isChecked());
        QVERIFY(ticked(5, pkey::TDataSet1));
        QCOMPARE(QString::fromStdString(frmSparam::captionOf(window->node(5, pkey::TDataSet1))),
                 QString("File #1:  tzr904.s2p"));
        frmInfo* note = frmInfo::instance();
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->windowTitle(), QString("Zizudazidi Z-Udodidivud"));
        QCOMPARE(child<QLabel>(note, "lblFrmHeaderText")->text(), QString("Example:  Viewing an S-parameter file."));
        QVERIFY(child<QLabel>(note, "lblFrmInfoText")->text().startsWith("This example shows how quick"));
        // Esc closes the note as it closes a dialog.
        QPointer<frmInfo> open = note;
        note->activateWindow();
        QTest::keyClick(child<QPushButton>(note, "cmdClose"), Qt::Key_Escape);
        QTRY_VERIFY(!open);
        // With the file view shown, Calculate only tells the user, as information, to click a data
        // set in the tree.
        platform->messages.expect(MsgResult::OK, "Click a data set in the \"Select Parameters to Display\" tree");
        window->activateWindow();
        window->setFocus();
        calculate();
        QCOMPARE(platform->messages.last().icon, platform::MsgIcon::Information);
    }

    void examplesCalculate() {
        // Example 5 runs Calculate itself: one Rectangular call with three traces, one for each
        // bias file.
        tool("ID_Example5:RFICatthreebiases")->trigger();
        QCOMPARE(log->calls.size(), std::size_t(1));
        QCOMPARE(log->calls[0].kind, DisplayKind::Rectangular);
        QCOMPARE(log->calls[0].traceCount, 3);
        QCOMPARE(child<QLabel>(frmInfo::instance(), "lblFrmHeaderText")->text(),
                 QString("Example: Comparing the same device under different conditions."));
        tool("ID_LoadExample1:PHEMT")->trigger();
        QCOMPARE(log->calls.size(), std::size_t(2));
        QCOMPARE(log->calls[1].kind, DisplayKind::Smith);
        QCOMPARE(log->calls[1].keys, (std::vector<std::string>{pkey::SnGammaOpt, ""}));
        QCOMPARE(log->calls[1].traceCount, 1);  // sets 2 and 3 stay loaded but unticked
        QVERIFY(window->model().data().DataSets(2).Loaded && !dataSet(2)->isChecked());
        // Each example that follows adds a call; only the last call's kind and settings are
        // checked.
        tool("ID_LoadExample2")->trigger();
        QCOMPARE(log->calls.back().kind, DisplayKind::SmithCircles);
        QCOMPARE(box("txtStart")->text(), QString("2400"));
        tool("ID_LoadExample3")->trigger();
        QCOMPARE(log->calls.back().kind, DisplayKind::Tabular);
        QVERIFY(ticked(2, pkey::S2PToDifferentialPort));
        tool("ID_Example4:StabilityAnalysis")->trigger();
        QCOMPARE(log->calls.back().keys, (std::vector<std::string>{pkey::KMu1, pkey::K, pkey::KB1, ""}));
    }

    void clearAndTestCommand() {
        clickNode(2, pkey::S11);
        // Command3 clears every tick, while Command2 selects the Tabular display, ticks tree 0
        // from A11 to P22 and checks data sets 1 and 2.
        window->Command3_Click();
        QVERIFY(!ticked(2, pkey::S11));
        window->Command2_Click();
        QVERIFY(display(1)->isChecked());
        QVERIFY(ticked(0, pkey::A11) && ticked(0, pkey::P22));
        QVERIFY(dataSet(1)->isChecked() && dataSet(2)->isChecked());
    }
};

QUOBIX_QTEST(TstSparamWindow)
#include "tst_sparam_window.moc"
