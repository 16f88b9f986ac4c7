// The preferences dialog (click rules, the limit typed live and checked on OK
// and on close) and the about box (version line, hidden system button).
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "core/ui/SvgPicture.h"
#include "shell/Dialogs.h"
#include "shell/frmAbout.h"
#include "shell/frmPreferences.h"
#include "shell/frmSysInfo.h"
#include "shell/HelpWindow.h"
#include "shell/PlatformName.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace quobix;
using namespace quobix::shell;

class TestDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestPlatform> platform;

    // ShowPreferences shows the shared dialog. preferencesDialog() returns it, and it becomes null
    // once the dialog closes and is deleted.
    frmPreferences* open() {
        ShowPreferences();
        return preferencesDialog();
    }
    // The option, on its tab brought to the front as a user would.
    QRadioButton* opt(const QString& name) {
        // Finds the option and brings forward the tab that contains it. That way the click in
        // choose() hits a visible, laid-out button.
        auto* b = test::child<QRadioButton>(preferencesDialog(), name);
        auto* tabs = preferencesDialog()->tabs();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(b)) tabs->setCurrentIndex(i);
        QCoreApplication::sendPostedEvents();  // lays out the tab just shown
        return b;
    }
    QLineEdit* limit() { return preferencesDialog()->txtTjMaxTrip(); }
    // A click on the option's round indicator (the button is wider than its caption).
    static void choose(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2)); }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    // Resets the globals before each test. The limit then starts at 150, as the "letters" and
    // "empty" rows and TjMaxTripText expect.
    void init() {
        platform = std::make_unique<test::TestPlatform>();
        ResetProgramState(".");
    }

    void cleanup() {
        // Deletes whichever shared dialogs a test left open. Each pointer is null if its dialog
        // already closed.
        delete preferencesDialog();
        delete aboutBox();
        platform.reset();
    }

    // Loading only reflects the globals. Tolerance 20 stays selected, although clicking Standard
    // Value would reset it to 5 (see standardValueRestartsAtFivePercent). With IntelligentFormat
    // off, the sig-fig options are enabled.
    void loadShowsTheSettingsWithoutItsRules() {
        ToleranceOption = 20;
        ShowStandardValues = true;
        SigFigs = 4;
        IntelligentFormat = false;
        BypassCapRatio = 1000;
        SoundOn = false;
        TjMaxTrip = 125.5;
        open();
        QVERIFY(opt("optTolerance(4)")->isChecked());
        QCOMPARE(ToleranceOption, 20);  // "Standard Value" selected without resetting to 5 %
        QVERIFY(opt("optComponent(1)")->isChecked());
        QVERIFY(opt("optSigFig(2)")->isChecked());
        QCOMPARE(SigFigs, 4);
        QVERIFY(opt("optSigFig(2)")->isEnabled());
        QVERIFY(opt("optBypassCap(2)")->isChecked());
        QVERIFY(opt("optPlaySound(1)")->isChecked());
        QCOMPARE(limit()->text(), QString("125.5"));
        QCOMPARE(TjMaxTrip, 125.5);
    }

    // The tolerance group is disabled while ShowStandardValues is false. Choosing option 1 sets
    // the flag and enables the group.
    void mathCorrectDisablesTheTolerances() {
        ShowStandardValues = false;
        open();
        QVERIFY(opt("optComponent(0)")->isChecked());
        QVERIFY(!test::child<QGroupBox>(preferencesDialog(), "fraTolerance")->isEnabled());
        choose(opt("optComponent(1)"));
        QVERIFY(ShowStandardValues);
        QVERIFY(opt("optTolerance(0)")->isEnabled());
    }

    // Each row pairs an option with the global it writes and the value it should write. The int*
    // column lets one test cover both ToleranceOption and BypassCapRatio.
    void optionsTakeEffectWhenClicked_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int*>("setting");
        QTest::addColumn<int>("value");
        QTest::newRow("0.1 %") << "optTolerance(0)" << &ToleranceOption << 0;
        QTest::newRow("1 %") << "optTolerance(1)" << &ToleranceOption << 1;
        QTest::newRow("10 %") << "optTolerance(3)" << &ToleranceOption << 10;
        QTest::newRow("20 %") << "optTolerance(4)" << &ToleranceOption << 20;
        QTest::newRow("50:1") << "optBypassCap(0)" << &BypassCapRatio << 50;
        QTest::newRow("1000:1") << "optBypassCap(2)" << &BypassCapRatio << 1000;
        QTest::newRow("5000:1") << "optBypassCap(3)" << &BypassCapRatio << 5000;
    }
    // The global changes on the click itself, not on OK. Closing keeps it, and reopening shows the
    // same option checked.
    void optionsTakeEffectWhenClicked() {
        QFETCH(QString, option);
        QFETCH(int*, setting);
        QFETCH(int, value);
        open();
        choose(opt(option));
        QCOMPARE(*setting, value);
        // Closing undoes nothing; opening again shows the choice.
        preferencesDialog()->close();
        QTRY_VERIFY(!preferencesDialog());
        QCOMPARE(*setting, value);
        open();
        QVERIFY(opt(option)->isChecked());
    }

    // 20 % is chosen, then Math Correct, then Standard Value again. The tolerance restarts at 5 %
    // with optTolerance(2) checked.
    void standardValueRestartsAtFivePercent() {
        open();
        choose(opt("optTolerance(4)"));
        choose(opt("optComponent(0)"));
        QVERIFY(!ShowStandardValues);
        choose(opt("optComponent(1)"));
        QVERIFY(ShowStandardValues);
        QCOMPARE(ToleranceOption, 5);
        QVERIFY(opt("optTolerance(2)")->isChecked());
    }

    // Intelligent format starts on, so sig figs are disabled. Unchecking it enables them with
    // option 1, which is 3. Option 2 gives 4. Rechecking disables the group but keeps SigFigs at
    // 4.
    void intelligentFormatAndSigFigs() {
        open();
        auto* chk = test::child<QCheckBox>(preferencesDialog(), "chkIntelligentFormat");
        QVERIFY(!opt("optSigFig(0)")->isEnabled());
        test::click(chk);
        QVERIFY(!IntelligentFormat);
        QVERIFY(opt("optSigFig(0)")->isEnabled());
        QVERIFY(opt("optSigFig(1)")->isChecked());
        QCOMPARE(SigFigs, 3);
        choose(opt("optSigFig(2)"));
        QCOMPARE(SigFigs, 4);
        test::click(chk);
        QVERIFY(IntelligentFormat);
        QVERIFY(!test::child<QGroupBox>(preferencesDialog(), "fraSigFigs")->isEnabled());
        QCOMPARE(SigFigs, 4);
    }

    // optPlaySound(0) turns sound on and optPlaySound(1) turns it off. Each takes effect on the
    // click.
    void sound() {
        open();
        choose(opt("optPlaySound(1)"));
        QVERIFY(!SoundOn);
        choose(opt("optPlaySound(0)"));
        QVERIFY(SoundOn);
    }

    // Numeric text is written to TjMaxTrip as it is typed, even -300, which OK then refuses.
    // Letters and empty text leave the 150 from the reset.
    void limitIsTypedLiveAndCheckedOnOk_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("tj");        // TjMaxTrip after typing
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::newRow("zero") << "0" << 0.0 << "";
        QTest::newRow("25") << "25" << 25.0 << "";
        QTest::newRow("absolute zero") << "-273" << -273.0 << "";
        QTest::newRow("too cold") << "-300" << -300.0 << "Input value too low. Must be > -273";
        QTest::newRow("letters") << "abc" << 150.0 << "Input must be numeric value";
        QTest::newRow("empty") << "" << 150.0 << "Input not optional";
    }
    void limitIsTypedLiveAndCheckedOnOk() {
        QFETCH(QString, text);
        QFETCH(double, tj);
        QFETCH(QString, message);
        open();
        // Tab 0 is brought forward first, so the test can show that a refused OK switches to tab
        // 3, where the limit box is.
        preferencesDialog()->tabs()->setCurrentIndex(0);
        limit()->setText(text);
        QCOMPARE(TjMaxTrip, tj);
        if (!message.isEmpty()) platform->messages.expect(test::MsgResult::OK, message.toStdString());
        test::click(test::child<QPushButton>(preferencesDialog(), "cmdOK"));
        if (message.isEmpty()) {
            QTRY_VERIFY(!preferencesDialog());
            return;
        }
        QCOMPARE(platform->messages.last().title, std::string("Oops... Invalid input."));
        QCOMPARE(QString::fromStdString(platform->messages.last().text), message);
        QVERIFY(preferencesDialog()->isVisible());
        QCOMPARE(preferencesDialog()->tabs()->currentIndex(), 3);
        QVERIFY(IsMarked(limit()));
        // The close box is refused the same way; editing turns the box white.
        platform->messages.expect(test::MsgResult::OK, message.toStdString());
        // QWidget::close returns false when the close is refused. The same message is shown again.
        QVERIFY(!preferencesDialog()->close());
        QVERIFY(preferencesDialog()->isVisible());
        // Valid text clears the yellow mark at once and updates TjMaxTrip, after which the close
        // succeeds.
        limit()->setText("90");
        QVERIFY(!IsMarked(limit()));
        QCOMPARE(TjMaxTrip, 90.0);
        QVERIFY(preferencesDialog()->close());
    }

    // Enter from the limit box presses OK (with its check); Esc closes as the
    // close box does, with the same check.
    void preferencesTakeEnterAndEsc() {
        // Return in the limit box runs OK's check. "abc" is refused with one message, and 120 is
        // accepted. A fresh dialog, whose limit is still valid, closes on Esc without a second
        // message.
        open();
        preferencesDialog()->tabs()->setCurrentIndex(3);
        QCoreApplication::sendPostedEvents();
        limit()->setFocus();
        limit()->setText("abc");
        platform->messages.expect(test::MsgResult::OK, "Input must be numeric value");
        QTest::keyClick(limit(), Qt::Key_Return);
        QVERIFY(preferencesDialog()->isVisible());
        QCOMPARE(platform->messages.count(), 1);
        limit()->setText("120");
        QTest::keyClick(limit(), Qt::Key_Return);
        QTRY_VERIFY(!preferencesDialog());
        QCOMPARE(TjMaxTrip, 120.0);

        open();
        QTest::keyClick(preferencesDialog()->tabs(), Qt::Key_Escape);
        QTRY_VERIFY(!preferencesDialog());
        QCOMPARE(platform->messages.count(), 1);
    }

    // An option group is one Tab stop, on its checked option, from either
    // side; an arrow key then chooses the next option.
    void tabLandsOnTheCheckedOption_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::newRow("Tab, sound off") << false << "txtTjMaxTrip" << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab, sound on") << true << "cmdOK" << int(Qt::Key_Backtab);
    }
    // Sound on leaves option 0 checked, sound off option 1. Tab from the limit box or Backtab from
    // OK lands on that checked option. Down or Up then checks the other option, which flips
    // SoundOn at once.
    void tabLandsOnTheCheckedOption() {
        QFETCH(bool, soundOn);
        QFETCH(QString, from);
        QFETCH(int, key);
        SoundOn = soundOn;
        open();
        QVERIFY(test::waitForWindowActive(preferencesDialog()));
        auto* checked = opt(QStringLiteral("optPlaySound(%1)").arg(soundOn ? 0 : 1));
        QVERIFY(checked->isChecked());
        test::child<QWidget>(preferencesDialog(), from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), checked);

        QTest::keyClick(QApplication::focusWidget(), soundOn ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(SoundOn, !soundOn);
        QVERIFY(!checked->isChecked());
        QVERIFY(QApplication::focusWidget() != checked);
    }

    // Dialogs have a close button only; Esc closes them.
    void dialogsHaveACloseButtonOnly() {
        ShowAboutBox();
        ShowPreferences();
        QPointer<QWidget> info = frmSysInfo::showInstance();
        for (QWidget* w : std::initializer_list<QWidget*>{aboutBox(), preferencesDialog(), info}) {
            const Qt::WindowFlags f = w->windowFlags();
            QVERIFY2(f.testFlag(Qt::WindowCloseButtonHint), qPrintable(w->objectName()));
            QVERIFY2(!f.testFlag(Qt::WindowMinimizeButtonHint) && !f.testFlag(Qt::WindowMaximizeButtonHint),
                     qPrintable(w->objectName()));
            QVERIFY(f.testFlag(Qt::CustomizeWindowHint));
        }
        QPointer<QWidget> about = aboutBox();
        QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(!about);
        QTest::keyClick(info, Qt::Key_Escape);
        QTRY_VERIFY(!info);
    }

    // Asking for the limit text with no dialog open builds the dialog hidden and reads "150" from
    // it.
    void calculatorsQuoteTheLimitFromAHiddenDialog() {
        QVERIFY(!preferencesDialog());
        QCOMPARE(TjMaxTripText(), QString("150"));
        QVERIFY(preferencesDialog() && !preferencesDialog()->isVisible());
    }

    // The title is checked against a fixed string per system and also against platformName(). The
    // version line is fixed, and the SVG icon must load.
    void aboutBoxShowsTitleAndVersion() {
        ShowAboutBox();
        auto* about = aboutBox();
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QString("About Quobix"));
        // The title names the system the program runs on.
#if defined(Q_OS_LINUX)
        QCOMPARE(test::child<QLabel>(about, "lblTitle")->text(), QString("Quobix for Linux"));
#elif defined(Q_OS_WIN)
        QCOMPARE(test::child<QLabel>(about, "lblTitle")->text(), QString("Quobix for Windows"));
#endif
        QCOMPARE(test::child<QLabel>(about, "lblTitle")->text(), QString("Quobix for ") + platformName());
        QCOMPARE(test::child<QLabel>(about, "lblVersion")->text(), QString("Version: 3.0.2"));
        QVERIFY(test::child<SvgPicture>(about, "picIcon")->isValidPicture());
    }

    // Only Shift+Ctrl+Alt chords toggle the system button. Two-modifier chords are ignored, and
    // the letter does not matter: Q shows the button, Z hides it. The chord works whether it is
    // sent to OK or to the box.
    void systemButtonTogglesOnShiftCtrlAltOnly() {
        ShowAboutBox();
        auto* about = aboutBox();
        auto* sys = test::child<QPushButton>(about, "cmdSysInfo");
        auto* ok = test::child<QPushButton>(about, "cmdOK");
        QVERIFY(sys->isHidden());
        QTest::keyClick(ok, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::keyClick(ok, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(sys->isHidden());
        QTest::keyClick(ok, Qt::Key_Q, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!sys->isHidden());
        QTest::keyClick(about, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(sys->isHidden());

        // Closing releases the box; the next one starts with the button hidden.
        QTest::keyClick(ok, Qt::Key_Q, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // OK deletes the box, so the next ShowAboutBox builds a new one with the button hidden.
        test::click(ok);
        QTRY_VERIFY(!aboutBox());
        ShowAboutBox();
        QVERIFY(test::child<QPushButton>(aboutBox(), "cmdSysInfo")->isHidden());
    }

    // The listing must contain each row label and the running Qt version from qVersion().
    void systemInformationIsOurOwnListing() {
        QPointer<frmSysInfo> info = frmSysInfo::showInstance();
        const QString text = test::child<QPlainTextEdit>(info, "txtSystem")->toPlainText();
        for (const char* row : {"Operating system: ", "Kernel: ", "Processor architecture: ", "Qt version: "})
            QVERIFY2(text.contains(row), row);
        QVERIFY(text.contains(QString::fromLatin1(qVersion())));
        info->close();
    }

    // Topic 1 shows its text. An unknown number shows a placeholder line rather than failing.
    void helpWindowOpensTopicsByNumber() {
        QtHelpService help;
        help.openTopic(1);
        QCOMPARE(help.window()->topic(), 1);
        QVERIFY(help.window()->isVisible());
        QVERIFY(help.window()->toPlainText().contains("Finding a calculator"));
        help.openTopic(999);
        QVERIFY(help.window()->toPlainText().contains("Help topic 999 is not available."));
        help.window()->close();
    }

    // Each sound must exist under the :/sounds/ resource prefix. ding.wav and laser.wav are the
    // ones the verdict tests play.
    void theProgramShipsItsSounds() {
        for (const char* name : {"ding.wav", "laser.wav", "quobix.wav", "whoosh.wav"})
            QVERIFY2(QFile::exists(QStringLiteral(":/sounds/") + name), name);
    }

private:
    // A box counts as marked invalid when its base colour is yellow, RGB 255, 255, 0.
    static bool IsMarked(const QLineEdit* box) { return box->palette().color(QPalette::Base) == QColor(255, 255, 0); }
};

QUOBIX_QTEST(TestDialogs)
#include "tst_dialogs.moc"
