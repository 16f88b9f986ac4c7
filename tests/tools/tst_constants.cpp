// The constants window: the list in table order, the selected row's value,
// units and comment, and copying the value box as it stands.
#include "ToolsWindowKit.h"

#include <QClipboard>
#include <QListWidget>

using namespace quobix::test::tools;

// Each test slot gets a freshly opened constants window from init, and cleanup closes it again, so
// a selection or an edited value box made in one slot never carries into the next.
class TstConstants : public QObject, public ToolsWindowFixture {
    Q_OBJECT

    QListWidget* list() const { return quobix::test::child<QListWidget>(window, "lstConstants"); }
    // Matching is exact and case-sensitive, so the name must be spelled as the list shows it, e.g.
    // 'Permability of free space'. QVERIFY inside this void helper returns from the helper when
    // the row is missing.
    void select(const QString& name) {
        const auto found = list()->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list()->setCurrentItem(found.front());
    }
    QString clipboard() const { return QApplication::clipboard()->text(); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // The window is opened by its menu key, not by its class, the same way the application's menu
    // opens it.
    void init() { QVERIFY(openWindow("Circuit-Constants")); }
    void cleanup() { QVERIFY(closeWindow()); }

    // Row 0 is current right after opening, yet the value box and name label stay blank and the
    // equal sign is hidden, so a current row alone does not fill them.
    void afterOpening() {
        QCOMPARE(window->windowTitle(), QString("Engineering Constants"));
        QCOMPARE(window->helpTopic(), 65);
        QCOMPARE(list()->count(), 23);
        QCOMPARE(list()->item(0)->text(), QString("Atomic mass constant"));
        QCOMPARE(list()->item(22)->text(), QString("Velocity of light in free space"));
        QCOMPARE(list()->currentRow(), 0);
        QCOMPARE(text("txtConstant"), QString(""));
        QCOMPARE(text("lblConstantName"), QString(""));
        QVERIFY(!quobix::test::child<QLabel>(window, "lblEqualSign")->isVisible());
        QVERIFY(!panelShown(1));
    }

    void showsTheSelectedRow() {
        select("Permability of free space");
        QCOMPARE(text("txtConstant"), QString("1.25663706212E-06"));
        QCOMPARE(text("lblUnits"), QString("H/m"));
        QCOMPARE(text("lblConstantName"), QString("Permability of free space"));
        QCOMPARE(text("lblConstantComments"), QString("defined as 4 * Pi * 10-7 until 2019"));
        QVERIFY(quobix::test::child<QLabel>(window, "lblEqualSign")->isVisible());
        // A constant without a comment blanks the comment label instead of leaving the text of the
        // row selected before it.
        select("Boltzmann's constant");
        QCOMPARE(text("txtConstant"), QString("1.380649E-23"));
        QCOMPARE(text("lblConstantComments"), QString(""));
        select("Pi");
        QCOMPARE(text("lblUnits"), QString(""));
        select("Electron specific charge");
        QVERIFY(text("txtConstant").startsWith('-'));
        select("Velocity of light in free space");
        QCOMPARE(text("txtConstant"), QString("299792458"));
        select("Standard Temperature");
        // fromUtf8 is needed because the expected units contain a non-ASCII character.
        QCOMPARE(text("lblUnits"), QString::fromUtf8("\xC2\xB0K"));
        // The first row, already selected, shows on a click.
        const QRect r = list()->visualItemRect(list()->item(0));
        // Clicking the row that is already current does not change currentRow, so this shows that
        // the window reacts to the click itself and not only to a change of the current item.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(text("lblConstantName"), QString("Atomic mass constant"));
        QCOMPARE(text("lblUnits"), QString("kg"));
    }

    void copiesTheBoxAsItStands() {
        auto* copy = quobix::test::child<QPushButton>(window, "Command1");
        // Seeding the clipboard shows that copying the blank box writes an empty string rather
        // than leaving the old text in place.
        QApplication::clipboard()->setText("stale");
        quobix::test::click(copy);
        QCOMPARE(clipboard(), QString(""));
        select("Pi");
        quobix::test::click(copy);
        QCOMPARE(clipboard(), QString("3.14159265358979"));
        // After an edit, the copy takes the text as typed, not the table's value for Pi.
        typeInto(box("txtConstant"), "3.1416");
        quobix::test::click(copy);
        QCOMPARE(clipboard(), QString("3.1416"));
    }

    void noLampNoSoundNoCalculateKey() {
        select("e");
        // F4 runs no calculation in this window: no lamp panel appears and no sound plays.
        QTest::keyClick(box("txtConstant"), Qt::Key_F4);
        QVERIFY(!panelShown(1));
        QVERIFY(sounds().empty());
        action("menHelpConstants")->trigger();
        // The help menu asks the platform for the same topic, 65, that helpTopic reports.
        QCOMPARE(platform->help.topics, (std::vector<int>{65}));
    }
};

QUOBIX_QTEST(TstConstants)
#include "tst_constants.moc"
