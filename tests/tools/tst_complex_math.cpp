// The complex-number calculator window: typing into x, the checks on leaving
// a box, Enter and the page keys from anywhere, the keys, the decimals, the
// frequency list, the circuit read-out, the selector and the entries; opened
// again, it is drawn under the style keys of its first opening.
#include "StyleKeyRecorder.h"
#include "ToolsWindowKit.h"

#include "tools/frmComplexMath.h"

#include <QToolButton>

using namespace quobix::test::tools;
using quobix::test::MsgResult;
using quobix::tools::frmComplexMath;

class TstComplexMath : public QObject, public ToolsWindowFixture {
    Q_OBJECT

    frmComplexMath* calc() const { return qobject_cast<frmComplexMath*>(window.data()); }
    QPushButton* button(const char* name) const { return quobix::test::child<QPushButton>(window, name); }
    QLineEdit* re(int i) const { return box(QStringLiteral("txtRegisterRe(%1)").arg(i).toUtf8().constData()); }
    QLineEdit* im(int i) const { return box(QStringLiteral("txtRegisterIm(%1)").arg(i).toUtf8().constData()); }
    QString row(int i) const { return re(i)->text() + " + J " + im(i)->text(); }
    QLabel* label(const char* name) const { return quobix::test::child<QLabel>(window, name); }
    // Types x = a + jb as a user would, real box first.
    void typeX(const QString& a, const QString& b) {
        typeInto(re(0), a);
        typeInto(im(0), b);
    }
    void press(const char* name) { quobix::test::click(button(name)); }
    void settle() { QCoreApplication::processEvents(); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void init() {
        QVERIFY(openWindow("Circuit-Complex Math Calculator"));
        window->activateWindow();
        QVERIFY(quobix::test::waitForWindowActive(window));
    }
    void cleanup() { QVERIFY(closeWindow()); }

    void afterOpening() {
        QVERIFY(!window->opensMaximised());
        QCOMPARE(window->helpTopic(), 12);
        QCOMPARE(window->windowTitle(), QString("Complex Math Calculator"));
        QCOMPARE(row(0), QString("0.250 + J 0.500"));
        for (int i = 1; i < 7; ++i) QCOMPARE(row(i), QString("0.000 + J 0.000"));
        QCOMPARE(text("txtZo"), QString("50.0"));
        QCOMPARE(text("txtYo"), QString("0.020"));
        QCOMPARE(text("txtFreq"), QString("1000"));
        QCOMPARE(text("txtDecimalPlaces"), QString("3"));
        QCOMPARE(text("lblImag"), QString("Imaginary"));
        QCOMPARE(calc()->FreqUnit(), std::string("MHz"));
        QVERIFY(re(1)->isReadOnly());
        QVERIFY(!re(0)->isReadOnly());
        QVERIFY(!label("picCircuit")->isVisible());
        QCOMPARE(button("cmdZtoGamma")->text(), QString("Z  --> \u0393"));
        QCOMPARE(button("cmdGammaToZ")->text(), QString("\u0393  --> Z"));
        QCOMPARE(button("cmdPi")->text(), QString("\u03C0"));
        QVERIFY(!action("mnuCustomizePreferences")->isVisible());
        QVERIFY(action("mnuHelpComplexMath"));
    }

    // x takes the typed text when it is committed; Enter from the box pushes.
    // The fourteen registers and the decimals box stand right-aligned.
    void registersStandRightAligned() {
        QList<QLineEdit*> boxes{box("txtDecimalPlaces")};
        for (int i = 0; i < 7; ++i) boxes << re(i) << im(i);
        for (QLineEdit* b : boxes)
            QVERIFY2((b->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignRight, qPrintable(b->objectName()));
    }

    void typingAndEnter() {
        typeX("1", "2");
        QTest::keyClick(im(0), Qt::Key_Return);
        QCOMPARE(row(0), QString("1.000 + J 2.000"));
        QCOMPARE(row(1), QString("1.000 + J 2.000"));
        typeInto(re(0), "1e3");
        QCOMPARE(calc()->model().x().Re, 1.0);  // not yet committed
        im(0)->setFocus();
        QCOMPARE(re(0)->text(), QString("1e3"));
        QCOMPARE(calc()->model().x().Re, 1000.0);
        // A pasted text with a group separator is not a number: x keeps 1000, never 1.
        re(0)->setFocus();
        re(0)->selectAll();
        re(0)->insert("1,234.5");
        platform->messages.expect(MsgResult::OK, "Entry for Real(x) must be numeric");
        im(0)->setFocus();
        QTRY_VERIFY(platform->messages.allExpectedShown());
        QCOMPARE(calc()->model().x().Re, 1000.0);
        QCOMPARE(platform->messages.last().title, std::string("Quobix"));
        QCOMPARE(re(0)->text(), QString("1,234.5"));
    }

    // A text typed key by key into x is read whole when it is committed by
    // Enter, Page Up, a key of the pad or the focus leaving the box: a valid
    // text is taken, a refused one leaves x as it was before the typing (never
    // the number its first characters spell). Leaving the box says so, and
    // Enter says so too and leaves the stack where it was.
    void committedEntry_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<double>("re");  // x afterwards
        QTest::addColumn<double>("im");
        QTest::addColumn<int>("boxes");
        for (const char* commit : {"Enter", "PageUp", "cmdConjg", "Tab"}) {
            const bool leaves = QString(commit) == "cmdConjg" || QString(commit) == "Tab";
            const double sign = QString(commit) == "cmdConjg" ? -1 : 1;  // the conjugate key
            const int refusal = leaves || QString(commit) == "Enter" ? 1 : 0;
            QTest::addRow("real 1,234.5 %s", commit) << 0 << "1,234.5" << commit << 0.25 << sign * 0.5 << refusal;
            QTest::addRow("real 12a %s", commit) << 0 << "12a" << commit << 0.25 << sign * 0.5 << refusal;
            QTest::addRow("imaginary 7,5 %s", commit) << 1 << "7,5" << commit << 0.25 << sign * 0.5 << refusal;
            QTest::addRow("real 2.5e1 %s", commit) << 0 << "2.5e1" << commit << 25.0 << sign * 0.5 << 0;
            QTest::addRow("imaginary -3 %s", commit) << 1 << "-3" << commit << 0.25 << sign * -3.0 << 0;
        }
    }
    void committedEntry() {
        QFETCH(int, part);
        QFETCH(QString, typed);
        QFETCH(QString, commit);
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(int, boxes);
        platform->messages.allowAny();
        const quobix::Complex y = calc()->model().reg(1);
        QLineEdit* x = part == 0 ? this->re(0) : this->im(0);
        x->setFocus();
        x->selectAll();
        QTest::keyClick(x, Qt::Key_Backspace);
        QTest::keyClicks(x, typed);
        if (commit == "Enter")
            QTest::keyClick(x, Qt::Key_Return);
        else if (commit == "PageUp")
            QTest::keyClick(x, Qt::Key_PageUp);
        else if (commit == "Tab")
            QTest::keyClick(x, Qt::Key_Tab);
        else
            press(commit.toUtf8().constData());
        settle();
        QCOMPARE(calc()->model().x(), (quobix::Complex{re, im}));
        const bool refusedEnter = commit == "Enter" && boxes;
        if (commit == "PageUp" || (commit == "Enter" && !refusedEnter))
            QCOMPARE(calc()->model().reg(1), (quobix::Complex{re, im}));
        if (refusedEnter) QCOMPARE(calc()->model().reg(1), y);  // the stack as it was
        if (refusedEnter) QCOMPARE(x->text(), typed);
        if (commit == "Tab") QCOMPARE(x->text(), typed);  // leaving the box keeps its text
        QCOMPARE(platform->messages.count(), boxes);
        if (boxes)
            QCOMPARE(platform->messages.last().text, std::string(part == 0 ? "Entry for Real(x) must be numeric"
                                                                           : "Entry for Imag(x) must be numeric"));
    }

    void emptyBoxBecomesZero() {
        press("cmdClear1");
        QCOMPARE(re(0)->text(), QString());
        QCOMPARE(im(0)->text(), QString());
        re(0)->setFocus();
        im(0)->setFocus();
        QTRY_COMPARE(re(0)->text(), QString("0"));
        QCOMPARE(platform->messages.count(), 0);
    }

    // Enter on a focused key pushes and does not also click the key; page keys anywhere.
    void enterAndPageKeysFromAnywhere() {
        typeX("3", "-4");
        button("cmdConjg")->setFocus();
        QTest::keyClick(button("cmdConjg"), Qt::Key_Return);
        QCOMPARE(row(0), QString("3.000 + J -4.000"));
        QCOMPARE(row(1), QString("3.000 + J -4.000"));
        QTest::keyClick(txtFreq(), Qt::Key_PageUp);
        QCOMPARE(row(2), QString("3.000 + J -4.000"));
        QTest::keyClick(txtFreq(), Qt::Key_PageDown);
        QTest::keyClick(txtFreq(), Qt::Key_PageDown);
        QCOMPARE(row(0), QString("3.000 + J -4.000"));
        QCOMPARE(row(1), QString("0.000 + J 0.000"));
    }

    void conjugateUndoPiStoRcl() {
        typeX("3", "-4");
        press("cmdConjg");
        QCOMPARE(row(0), QString("3.000 + J 4.000"));
        press("cmdUndo");
        QCOMPARE(row(0), QString("3.000 + J -4.000"));
        press("cmdPi");
        QCOMPARE(row(0), QString("3.142 + J 0.000"));
        QCOMPARE(row(1), QString("3.000 + J -4.000"));
        QStringList before;
        for (int i = 0; i < 7; ++i) before << row(i);
        press("cmdStoB");
        press("cmdUndo");
        QStringList after;
        for (int i = 0; i < 7; ++i) after << row(i);
        QCOMPARE(after, before);
        press("cmdRclB");
        QCOMPARE(row(1), QString("3.142 + J 0.000"));
        press("cmdUndo");
        after.clear();
        for (int i = 0; i < 7; ++i) after << row(i);
        QCOMPARE(after, before);
    }

    void decimalsStopAtNine() {
        auto* up = quobix::test::child<QToolButton>(window, "UpDown1Up");
        for (int i = 0; i < 8; ++i) quobix::test::click(up);
        QCOMPARE(text("txtDecimalPlaces"), QString("9"));
        QCOMPARE(row(0), QString("0.250000000 + J 0.500000000"));
        QCOMPARE(text("txtYo"), QString("0.020"));  // Yo is not reformatted
    }

    // A register whose fixed text is wider than its box shows the fitting
    // rule's scientific form and keeps its full value: the shown text, passed
    // through by the focus, is never read back into x, so x - y is exactly 0.
    void aWideRegisterShowsScientificAndKeepsItsValue() {
        auto* up = quobix::test::child<QToolButton>(window, "UpDown1Up");
        for (int i = 0; i < 6; ++i) quobix::test::click(up);
        typeX("1234567.123456789", "0");
        QTest::keyClick(im(0), Qt::Key_Return);
        settle();
        QCOMPARE(re(1)->text().left(8), QString("1.234567"));
        QVERIFY(re(1)->text().contains("E+06"));
        QCOMPARE(re(0)->text(), re(1)->text());
        re(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(re(0), Qt::Key_Tab);
        settle();
        press("cmdSub");
        settle();
        QCOMPARE(row(0), QString("0.000000000 + J 0.000000000"));
    }

    // The decimals box takes a Tab stop, and Up and Down step it as its up-down does.
    void decimalsBoxFromTheKeyboard() {
        QLineEdit* fix = box("txtDecimalPlaces");
        for (int i = 0; i < 100 && QApplication::focusWidget() && QApplication::focusWidget() != fix; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fix);
        QTest::keyClick(fix, Qt::Key_Up);
        QCOMPARE(text("txtDecimalPlaces"), QString("4"));
        QCOMPARE(row(0), QString("0.2500 + J 0.5000"));
        QTest::keyClick(fix, Qt::Key_Down);
        QTest::keyClick(fix, Qt::Key_Down);
        QCOMPARE(text("txtDecimalPlaces"), QString("2"));
        QCOMPARE(row(0), QString("0.25 + J 0.50"));
        QVERIFY(fix->isReadOnly());  // stepped, never typed into
    }

    void zoBox() {
        typeInto(box("txtZo"), "75");
        QCOMPARE(text("txtYo"), QString("0.01333"));
        typeInto(box("txtZo"), "0");
        QCOMPARE(text("txtYo"), QString("0.01333"));
        platform->messages.expect(MsgResult::OK, "Zo cannot be zero");
        re(0)->setFocus();
        QTRY_VERIFY(platform->messages.allExpectedShown());
        QCOMPARE(calc()->model().ZoValue().Re, 75.0);
    }

    // Mended cases of the reflection keys.
    void gammaToZMends() {
        typeX("0", "0");
        press("cmdGammaToZ");
        QCOMPARE(row(0), QString("50.000 + J 0.000"));
        typeX("1", "0");
        QCOMPARE(re(0)->text(), QString("1"));
        platform->messages.expect(MsgResult::OK, "Not defined for x = 1 \u00B1 j 0");
        press("cmdGammaToZ");
        QCOMPARE(platform->messages.last().title, std::string("Data Error"));
        QCOMPARE(calc()->model().x(), (quobix::Complex{1, 0}));
        QCOMPARE(calc()->model().reg(1), (quobix::Complex{0, 0}));
    }

    void zToGammaLibraryFailureKeepsRegisters() {
        typeX("9", "9");
        QTest::keyClick(im(0), Qt::Key_Return);
        typeX("-50", "0");
        platform->messages.expect(MsgResult::OK, "Sys Error");
        press("cmdZtoGamma");
        QCOMPARE(platform->messages.count(), 1);  // both parts fail; the first ends the key
        QCOMPARE(platform->messages.last().title, std::string("Unexpected math error."));
        QCOMPARE(row(0), QString("-50 + J 0"));  // the typed text stays
        QCOMPARE(calc()->model().x(), (quobix::Complex{-50, 0}));
        QCOMPARE(row(1), QString("9.000 + J 9.000"));
    }

    // One key press, one box at most: the first failure of a key ends it with
    // that failure's own box and one ding, and the registers stay as they were.
    void oneBoxPerKey_data() {
        QTest::addColumn<QString>("re");  // x as typed; empty: Clear All first
        QTest::addColumn<QString>("im");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("boxText");  // empty: at most one box, whatever it says
        QTest::newRow("COT after Clear All") << ""
                                             << ""
                                             << "cmdCot"
                                             << "Sys Error M35-6  Overflow";
        QTest::newRow("COTH after Clear All") << ""
                                              << ""
                                              << "cmdCoth"
                                              << "Sys Error M35-6  Overflow";
        QTest::newRow("SINH of 1000") << "1000"
                                      << "0"
                                      << "cmdSinh"
                                      << "Sys Error M14-6  Overflow";
        QTest::newRow("COSH of 1000") << "1000"
                                      << "0"
                                      << "cmdCosh"
                                      << "Sys Error M16-6  Overflow";
        QTest::newRow("x squared") << "1E300"
                                   << "1E300"
                                   << "cmdSquare"
                                   << "Sys Error M34-6  Overflow";
        for (const char* k : {"cmdEquivSeriesZ", "cmdEquivParallelZ", "cmdEquivParallelY", "cmdEquivSeriesY"})
            QTest::newRow(k) << "1E308"
                             << "-1E308" << k << "";
    }
    void oneBoxPerKey() {
        QFETCH(QString, re);
        QFETCH(QString, im);
        QFETCH(QString, key);
        QFETCH(QString, boxText);
        if (re.isEmpty()) {
            press("cmdClearAll");
        } else {
            typeX(re, im);
            QTest::keyClick(this->im(0), Qt::Key_Return);
        }
        const quobix::Complex x = calc()->model().x();
        const QString y = row(1);
        platform->messages.allowAny();
        press(key.toLatin1().constData());
        QVERIFY2(platform->messages.count() <= 1, qPrintable(QString::number(platform->messages.count())));
        QVERIFY(std::count(sounds().begin(), sounds().end(), "ding.wav") <= 1);
        if (!boxText.isEmpty()) {
            QCOMPARE(platform->messages.count(), 1);
            QCOMPARE(QString::fromStdString(platform->messages.last().text), boxText);
            QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
            QCOMPARE(calc()->model().x(), x);
            QCOMPARE(row(1), y);
        }
    }

    void divisionRefused() {
        typeX("0", "0");
        platform->messages.expect(MsgResult::OK, "Division by 0 \u00B1 j 0 is undefined");
        press("cmdDiv");
        QCOMPARE(platform->messages.last().title, std::string("Data Error"));
        QCOMPARE(platform->messages.last().icon, quobix::platform::MsgIcon::Exclamation);
    }

    // Read-outs at 1000 MHz.
    void readOuts() {
        typeX("50", "-50");
        press("cmdEquivSeriesZ");
        QCOMPARE(calc()->model().SelectedCircuit, 3);
        QCOMPARE(text("txtReactive"), QString("  3.18"));
        QCOMPARE(text("lblXunits"), QString("pF"));
        QCOMPARE(text("lblReactive"), QString("C ="));
        QVERIFY(label("picCircuit")->isVisible());
        QCOMPARE(calc()->model().FreqSI, 1e9f);
        typeX("0.02", "0.01");
        press("cmdEquivParallelY");
        QCOMPARE(calc()->model().SelectedCircuit, 5);
        QCOMPARE(text("txtResistor"), QString("  50.00"));
        QCOMPARE(text("lblRunits"), QString("Ohm"));
        QCOMPARE(text("txtReactive"), QString("  1.59"));
        QCOMPARE(text("lblXunits"), QString("pF"));
        typeX("0", "0");
        press("cmdEquivParallelZ");
        QCOMPARE(text("lblResistor"), QString("Admittance of 0 \u00B1 j 0 not defined"));
        QVERIFY(!box("txtResistor")->isVisible());
        QCOMPARE(calc()->model().SelectedCircuit, 0);
        platform->messages.expect(MsgResult::OK, "Click 'Select equivalent circuit'");
        press("cmdZfromSeries");
        QCOMPARE(platform->messages.last().title, std::string("No circuit selected"));
    }

    // A read-out that fails tells it in one box and shows no value and no
    // unit: nothing of the read-out before stays beside it.
    void failedReadOutShowsNoValueOrUnit_data() {
        QTest::addColumn<QString>("key");
        for (const char* k : {"cmdEquivSeriesZ", "cmdEquivParallelZ", "cmdEquivParallelY", "cmdEquivSeriesY"})
            QTest::newRow(k) << k;
    }
    void failedReadOutShowsNoValueOrUnit() {
        QFETCH(QString, key);
        typeX("0.05", "-50");
        press("cmdEquivSeriesZ");
        QCOMPARE((QStringList{text("txtResistor"), text("lblRunits"), text("txtReactive"), text("lblXunits")}),
                 (QStringList{"  50.00", "mOhm", "  3.18", "pF"}));
        platform->messages.allowAny();
        typeX("1E-30", "1E-30");
        press(qPrintable(key));
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE((QStringList{text("txtResistor"), text("lblRunits"), text("txtReactive"), text("lblXunits")}),
                 (QStringList{"", "", "", ""}));
    }

    void readOutRefusesFrequency() {
        typeInto(box("txtFreq"), "0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        press("cmdEquivSeriesZ");
        QCOMPARE(calc()->model().SelectedCircuit, 0);
        QVERIFY(!label("picCircuit")->isVisible());
    }

    void selectorCycles() {
        press("cmdEquivCkd");
        QCOMPARE(calc()->model().SelectedCircuit, 1);
        QCOMPARE(text("lblResistor"), QString("R ="));
        QCOMPARE(text("lblRunits"), QString("Ohm"));
        QVERIFY(!box("txtReactive")->isVisible());
        QVERIFY(!label("picCircuit")->pixmap().isNull());
        press("cmdEquivCkd");
        QCOMPARE(text("lblXunits"), QString("nH"));
        QCOMPARE(text("lblReactive"), QString("L ="));
        for (int i = 0; i < 4; ++i) press("cmdEquivCkd");
        QCOMPARE(calc()->model().SelectedCircuit, 1);
        QCOMPARE(text("lblResistor"), QString("R ="));
        QVERIFY(!box("txtReactive")->isVisible());
    }

    // 75 + j0 read out as an admittance and read back by the Y entry.
    void roundTripThroughY() {
        typeX("75", "0");
        press("cmdEquivParallelY");
        QCOMPARE(text("txtResistor"), QString("  13.33"));
        QCOMPARE(text("lblRunits"), QString("mOhm"));
        press("cmdYfromParallel");
        QVERIFY(qAbs(calc()->model().x().Re - 75.0188) < 1e-4);
        QCOMPARE(calc()->model().x().Im, 0.0);
        QCOMPARE(row(0), QString("75.019 + J 0.000"));
    }

    void entries() {
        press("cmdEquivCkd");
        press("cmdEquivCkd");  // series R-L
        typeInto(box("txtResistor"), "50");
        typeInto(box("txtReactive"), "10");
        press("cmdZfromSeries");
        QCOMPARE(row(0), QString("50.000 + J 62.832"));
        QCOMPARE(row(1), QString("0.000 + J 0.000"));
        press("cmdEquivCkd");
        press("cmdEquivCkd");  // parallel R-L: R = 0 refused for Z too
        typeInto(box("txtResistor"), "0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        press("cmdZfromSeries");
        QCOMPARE(row(0), QString("50.000 + J 62.832"));
        // Check order: R, frequency, element.
        typeInto(box("txtResistor"), "50");
        typeInto(box("txtReactive"), "");
        typeInto(box("txtFreq"), "");
        platform->messages.expect(MsgResult::OK, "Input not optional");
        press("cmdYfromParallel");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box("txtFreq")));
    }

    // An "infinite" read-out leaves the unit label empty: a typed R reads in ohms.
    void emptyUnitReadsOhm() {
        typeX("0", "50");
        press("cmdEquivParallelZ");
        QCOMPARE(text("txtResistor"), QString("infinite"));
        QCOMPARE(text("lblRunits"), QString());
        typeInto(box("txtResistor"), "100");
        typeInto(box("txtReactive"), "7.96");  // nH, parallel L
        press("cmdYfromParallel");
        QVERIFY(qAbs(calc()->model().x().Re - 0.01) < 1e-12);
    }

    void clearAllHidesPanelAndEntriesSayNoCircuit() {
        press("cmdEquivCkd");
        typeInto(box("txtResistor"), "50");
        press("cmdClearAll");
        QCOMPARE(row(0), QString(" + J "));
        QVERIFY(!label("picCircuit")->isVisible());
        platform->messages.expect(MsgResult::OK, "Click 'Select equivalent circuit'");
        press("cmdZfromSeries");
        platform->messages.expect(MsgResult::OK, "Click 'Select equivalent circuit'");
        press("cmdYfromParallel");
        QCOMPARE(platform->messages.last().title, std::string("No circuit selected"));
    }

    void unitListClosingFocusesFrequency() {
        auto* list = quobix::test::child<quobix::MultiColumnCombo>(window, "cbofpFreqUnits");
        list->setFocus();
        list->setListOpen(true);
        list->setSelectedRow(0);
        QCOMPARE(calc()->FreqUnit(), std::string("GHz"));
        list->setListOpen(false);
        QTRY_COMPARE(window->focusWidget(), static_cast<QWidget*>(box("txtFreq")));
        QCOMPARE(text("txtFreq"), QString("1000"));
    }

    void f8Returns() {
        QTest::keyClick(re(0), Qt::Key_F8);
        QTRY_VERIFY(window.isNull() || !window->isVisible());
    }

    // The window opened again draws its buttons under the palette keys of the
    // first opening: it files no new pictures in the style's cache.
    void reopenedWindowDrawsUnderTheSameKeys() {
        quobix::test::StyleKeyRecorder recorder;
        (void)window->grab();
        const auto first = recorder.take();
        QVERIFY(!first.empty());
        QVERIFY(closeWindow());
        QVERIFY(openWindow("Circuit-Complex Math Calculator"));
        (void)window->grab();
        QCOMPARE(recorder.take(), first);
    }

private:
    QLineEdit* txtFreq() const { return box("txtFreq"); }
};

QUOBIX_QTEST(TstComplexMath)
#include "tst_complex_math.moc"
