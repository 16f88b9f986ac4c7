// The balun window: load values, the two examples with their notes and the
// time stamp through the clock seam, the element pictures, the check order
// and the menus.
#include "ToolsWindowKit.h"

#include "shell/PrintWorkaround.h"

#include <QPlainTextEdit>

using namespace quobix::test::tools;
using quobix::test::MsgResult;

class TstBalun : public QObject, public ToolsWindowFixture {
    Q_OBJECT

    bool shown(const char* name) const { return quobix::test::child<QWidget>(window, name)->isVisibleTo(window); }
    QString note() const { return quobix::test::child<QPlainTextEdit>(window, "txtUserNote")->toPlainText(); }
    void calculate() { quobix::test::click(quobix::test::child<QPushButton>(window, "cmdCalculate")); }
    QColor headingColour() const {
        return quobix::test::child<QLabel>(window, "Label19")->palette().color(QPalette::WindowText);
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void init() { QVERIFY(openWindow("Passive-Balun")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void afterOpening() {
        QCOMPARE(window->windowTitle(), QString::fromUtf8("180\xC2\xB0 Balun"));
        QCOMPARE(window->helpTopic(), 19);
        QCOMPARE((QStringList{text("txtRg"), text("txtFreq"), text("txtRload"), text("txtXload"), text("txtCparasitic")}),
                 (QStringList{"50", "1000", "50", "0", "0"}));
        for (const char* l : {"lblRparallel", "lblL1", "lblC1", "lblDateTime", "Label19"}) QCOMPARE(text(l), QString(""));
        for (const char* p : {"imgLoadC", "imgLoadL", "imgResonantC", "imgResonantL", "lblLoadLC", "lblResonantLC"})
            QVERIFY(!shown(p));
        QVERIFY(!action("mnuCustomizePreferences")->isVisible());
    }

    void loadValues() {
        calculate();
        QCOMPARE(text("lblRparallel"), QString("50.0\nOhms"));
        QCOMPARE(text("lblL1"), QString("8.0 nH"));
        QCOMPARE(text("lblL2"), QString("8.0 nH"));
        for (const char* c : {"lblC1", "lblC2", "lblC3", "lblC4"}) QCOMPARE(text(c), QString("3.2 pF"));
        for (const char* p : {"imgLoadC", "imgLoadL", "imgResonantC", "imgResonantL", "lblLoadLC", "lblResonantLC"})
            QVERIFY(!shown(p));
        QCOMPARE(text("lblDateTime"), QString("Saturday, Dec 12 2026   07:23 PM"));
        QCOMPARE(window->focusWidget(), quobix::test::child<QWidget>(window, "cmdCalculate"));
        QVERIFY(sounds().empty());
    }

    void exampleOne() {
        action("mnuAppExample1")->trigger();
        QCOMPARE(text("txtXload"), QString("-133"));
        QCOMPARE(text("lblRparallel"), QString("334.0\nOhms"));
        QVERIFY(shown("imgLoadC") && !shown("imgLoadL"));
        QCOMPARE(text("lblLoadLC"), QString("548.7\nfF"));
        QVERIFY(shown("imgResonantL") && !shown("imgResonantC"));
        QCOMPARE(text("lblResonantLC"), QString("7.9\nnH"));
        QCOMPARE(text("lblL1"), QString("11.8 nH"));
        QCOMPARE(text("lblC4"), QString("703.7 fF"));
        QCOMPARE(text("Label19"), QString("Example 1"));
        QCOMPARE(headingColour(), QColor(255, 0, 0));
        QVERIFY(note().startsWith("This example shows how Quobix's 'Lumped Element Balun'"));
        // Calculate clears an example's note.
        platform->clock.time = {2026, 12, 14, 9, 5, 0};
        calculate();
        QCOMPARE(note(), QString(""));
        QCOMPARE(text("Label19"), QString("Notes"));
        QCOMPARE(headingColour(), QColor(Qt::black));
        QCOMPARE(text("lblDateTime"), QString("Monday, Dec 14 2026   09:05 AM"));
    }

    void exampleTwoAndTheUsersNote() {
        action("mnuAppExample2")->trigger();
        QCOMPARE(text("lblRparallel"), QString("200.0\nOhms"));
        QVERIFY(!shown("imgLoadC") && !shown("imgLoadL") && !shown("imgResonantC") && !shown("imgResonantL"));
        QCOMPARE(text("lblL1"), QString("75.8 nH"));
        QCOMPARE(text("lblC1"), QString("7.6 pF"));
        QVERIFY(note().endsWith("200 + j 0 ohms.  (Calculate done automatically.)"));
        calculate();
        quobix::test::child<QPlainTextEdit>(window, "txtUserNote")->setPlainText("my own note");
        calculate();
        QCOMPARE(note(), QString("my own note"));
    }

    void elementsFollowTheSigns() {
        typeInto(box("txtXload"), "50");
        calculate();
        QVERIFY(shown("imgLoadL") && shown("imgResonantC"));
        QCOMPARE(text("lblLoadLC"), QString("15.9\nnH"));
        QCOMPARE(text("lblResonantLC"), QString("1.6\npF"));
        QCOMPARE(text("lblRparallel"), QString("100.0\nOhms"));
        typeInto(box("txtXload"), "-50");
        typeInto(box("txtCparasitic"), "1");
        QTest::keyClick(box("txtRg"), Qt::Key_F4);
        QVERIFY(shown("imgLoadC") && shown("imgResonantL"));
        QVERIFY(!shown("imgLoadL") && !shown("imgResonantC"));
        QCOMPARE(text("lblResonantLC"), QString("9.8\nnH"));
    }

    void checksInOrder_data() {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("Rg blank") << "txtRg" << "" << "Input not optional";
        QTest::newRow("Rg zero") << "txtRg" << "0" << "Input cannot be zero";
        QTest::newRow("fo zero") << "txtFreq" << "0" << "Input cannot be zero";
        QTest::newRow("R zero") << "txtRload" << "0" << "Input cannot be zero";
        QTest::newRow("R text") << "txtRload" << "x" << "Input must be numeric value";
        QTest::newRow("X high") << "txtXload" << "2E+6" << "Input value too high.  Must be <  1000000";
        QTest::newRow("Cp negative") << "txtCparasitic" << "-1" << "Input value too low. Must be > or =  0";
        QTest::newRow("Rg low") << "txtRg" << "1E-5" << "Input value too low. Must be >  .0001";
    }
    void checksInOrder() {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        calculate();
        const QString stamp = text("lblDateTime");
        platform->clock.time = {2027, 1, 1, 0, 0, 0};
        typeInto(box(boxName.toLatin1().constData()), typed);
        typeInto(box("txtCparasitic"), boxName == "txtCparasitic" ? typed : "");  // a later failure stays hidden
        platform->messages.expect(MsgResult::OK, message.toStdString());
        calculate();
        QCOMPARE(QString::fromStdString(platform->messages.last().text), message);
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(text("lblDateTime"), stamp);
        QCOMPARE(text("lblRparallel"), QString("50.0\nOhms"));
    }

    // A value beyond the unit display's prefixes: one box for the one F4, and
    // no wrong value after it (4E31 H is no "39.8 H"), nor any value of the
    // calculation before.
    void unitOverflowIsOneBoxAndNoWrongValue_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("load");  // the load element's label after F4
        QTest::addColumn<bool>("loadShown");
        QTest::newRow("load 4E31 H") << "1E-38"
                                     << "" << false;
        QTest::newRow("compensation 6.4E-34 F") << "1E-20"
                                                << "39.8\nTH" << true;
    }
    void unitOverflowIsOneBoxAndNoWrongValue() {
        QFETCH(QString, x);
        QFETCH(QString, load);
        QFETCH(bool, loadShown);
        calculate();
        const QString stamp = text("lblDateTime");
        platform->clock.time = {2027, 1, 1, 0, 0, 0};
        typeInto(box("txtXload"), x);
        platform->messages.expect(MsgResult::OK, "Error 201: Internal math over/underflow on Units");
        QTest::keyClick(box("txtXload"), Qt::Key_F4);
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(platform->messages.last().title, std::string("Math error"));
        QCOMPARE(text("lblRparallel"), QString("50.0\nOhms"));
        QCOMPARE(text("lblLoadLC"), load);
        QCOMPARE(shown("lblLoadLC"), loadShown);
        QCOMPARE(text("lblResonantLC"), QString(""));
        QVERIFY(!shown("lblResonantLC") && !shown("imgResonantC") && !shown("imgResonantL"));
        for (const char* l : {"lblL1", "lblL2", "lblC1", "lblC4"}) QCOMPARE(text(l), QString(""));
        QCOMPARE(text("lblDateTime"), stamp);  // not renewed
    }

    void limitsAccepted() {
        typeInto(box("txtRg"), "1E-4");
        typeInto(box("txtFreq"), "1E-6");
        calculate();
        QVERIFY(!text("lblL1").isEmpty());
    }

    void menus() {
        platform->messages.expect(MsgResult::OK, "Sorry, a 'real' print option is not available");
        action("mnuFilePrint")->trigger();
        QCOMPARE(platform->messages.last().title, std::string(quobix::shell::kPrintWorkaroundTitle));
        QCOMPARE(text("lblRparallel"), QString(""));
        action("mnuCalculateValues")->trigger();
        QCOMPARE(text("lblRparallel"), QString("50.0\nOhms"));
        action("mnuTutorialBalun")->trigger();
        QCOMPARE(window->helpTopic(), 18);
        QTest::keyClick(box("txtRg"), Qt::Key_F1);
        action("mnuHelpBalun")->trigger();
        QCOMPARE(platform->help.topics, (std::vector<int>{18, 18, 19}));
    }
};

QUOBIX_QTEST(TstBalun)
#include "tst_balun.moc"
