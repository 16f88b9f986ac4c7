// The intercept-point window: its start state, the box roles the target and
// reference choices give, the check order, the worked cases with their
// read-outs, the cautions and lamps, the graph-reference recalculation and F4.
#include "FittedFields.h"
#include "SignalWindowKit.h"

#include "system/frmIP3.h"

using namespace quobix;
using namespace quobix::test::signal;
using quobix::system::frmIP3;
using quobix::test::MsgResult;

class TstIP3 : public QObject, public SignalWindowFixture {
    Q_OBJECT

    frmIP3* ip3() const { return qobject_cast<frmIP3*>(window.data()); }
    bool isInput(const char* name) const {
        QLineEdit* b = box(name);
        return b->isEnabled() && !b->isReadOnly() && frmIP3::isInputBox(b) && b->hasFrame();
    }
    bool isResult(const char* name) const {
        QLineEdit* b = box(name);
        return b->isReadOnly() && !frmIP3::isInputBox(b) && !b->hasFrame();
    }
    bool shown(const char* name) const { return !window->findChild<QWidget*>(name)->isHidden(); }

    // Target IP3, every reference Output, tone -10, product -70, gain 15.
    void ip3FromOutputLevels() {
        choose("optCalculate(0)");
        choose("optSignalRef(1)");
        fill({{"txtPsig1Out", "-10"}, {"txtIM1out", "-70"}, {"txtGain", "15"}});
    }

    // The stops Tab (or Shift+Tab) walks from the focus round to it again;
    // a group of options is one stop: its name without the index.
    QStringList walk(Qt::Key key) const {
        QStringList seen;
        for (int i = 0; i < 40; ++i) {
            QWidget* w = QApplication::focusWidget();
            if (!w || !window->isAncestorOf(w)) break;
            const QString name = w->objectName().section('(', 0, 0);
            if (!seen.isEmpty() && name == seen.front()) break;
            seen << name;
            QTest::keyClick(w, key);
        }
        return seen;
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openWindow("Signal-Intermodulation")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void startState() {
        QCOMPARE(window->windowTitle(), QString("IM3 Calculator"));
        QCOMPARE(text("lblTitle"), QString("Intermodulation Calculator"));
        QCOMPARE(window->helpTopic(), 5);
        QCOMPARE(text("txtOIP3"), QString("24.1"));
        QCOMPARE(text("txtPsig1In"), QString("-30"));
        QCOMPARE(text("txtGain"), QString("13.6"));
        QVERIFY(isInput("txtOIP3") && isInput("txtPsig1In") && shown("txtOIP3") && shown("txtPsig1In"));
        QVERIFY(isResult("txtIM1out") && shown("txtIM1out") && text("txtIM1out").isEmpty());
        for (const char* hidden : {"txtIIP3", "txtPsig1Out", "txtIM1in"}) {
            QVERIFY2(!shown(hidden) && isResult(hidden) && text(hidden).isEmpty(), hidden);
        }
        for (const char* never : {"txtPsig2In", "txtPsig2Out", "txtIM2in", "txtIM2out", "optSignalLevel(0)",
                                  "optSignalLevel(1)", "lblInstruction1", "lblEqualOnly", "txtGraphPsig2",
                                  "txtGraphIM2dBm", "txtGraphIM2dBC", "linPsig2X", "linPsig2Y", "linIM2"})
            QVERIFY2(!shown(never), never);
        QVERIFY(shown("lblEqualNote"));
        QCOMPARE(text("lblGraphPsig1"), QString("Sig ="));
        QCOMPARE(text("lblGraphIM1dBm"), QString("IM ="));
        QVERIFY(option("optCalculate(1)")->isChecked() && option("optIP3ref(1)")->isChecked() &&
                option("optSignalRef(0)")->isChecked() && option("optIMRef(1)")->isChecked() &&
                option("optGraphRef(1)")->isChecked());
        QVERIFY(noPanelShown());
        QVERIFY(test::child<QAction>(window, "menHelpIP3"));
        QCOMPARE(test::child<QAction>(window, "mnuCalculateIntermods")->text(), QString("&Calculate Intermods"));
        QCOMPARE(test::child<QAction>(window, "menFileExitProgram")->text(), QString("E&xit"));
    }

    void defaultCalculation() {
        // 3 (-30 + 13.6) - 2 (24.1) = -97.4 at the output.
        calculate();
        QCOMPARE(text("txtIM1out"), QString("-97.4"));
        QCOMPARE(text("txtGraphIP3"), QString("24.1"));
        QCOMPARE(text("txtGraphPsig1"), QString("-16.4"));
        QCOMPARE(text("txtGraphIM1dBm"), QString("-97.4"));
        QCOMPARE(text("txtGraphIM1dBC"), QString("-81"));
        QCOMPARE(panelText(1), QString("Normal"));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        QVERIFY(window->isBannerShown());
    }

    void targetRoles() {
        choose("optCalculate(0)");
        QVERIFY(isResult("txtOIP3") && isResult("txtIIP3") && text("txtOIP3").isEmpty());
        QVERIFY(isInput("txtIM1out") && isInput("txtIM1in") && isInput("txtPsig1Out"));
        choose("optCalculate(2)");
        // The hidden twin becomes an input too, empty.
        QVERIFY(isInput("txtIIP3") && !shown("txtIIP3") && text("txtIIP3").isEmpty());
        QVERIFY(isResult("txtPsig1In") && isResult("txtPsig1Out"));
    }

    // The chosen quantity's result box wears one face, the light grey of a
    // box that takes no typing, whatever was done: Calculate writes into it,
    // a click under "5. Calculate" or a reference makes another box the result.
    void resultBoxKeepsItsFace_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("result");
        QTest::newRow("opening") << QStringList{} << "txtIM1out";
        QTest::newRow("Calculate") << QStringList{"Calculate"} << "txtIM1out";
        QTest::newRow("IP3 chosen") << QStringList{"optCalculate(0)"} << "txtOIP3";
        QTest::newRow("IM level chosen again") << QStringList{"optCalculate(0)", "optCalculate(1)"} << "txtIM1out";
        QTest::newRow("Calculate, IP3 at the input")
            << QStringList{"Calculate", "optCalculate(0)", "optIP3ref(0)"} << "txtIIP3";
    }
    void resultBoxKeepsItsFace() {
        QFETCH(QStringList, steps);
        QFETCH(QString, result);
        for (const QString& step : steps) {
            if (step == "Calculate")
                calculate();
            else
                choose(qPrintable(step));
        }
        QLineEdit* b = box(qPrintable(result));
        QVERIFY(b->isVisible() && isResult(qPrintable(result)));
        // Its face where no text lies: the right end of a number written from the left.
        const QImage shot = b->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() / 2), QColor(239, 239, 239));
    }

    void referenceRoles() {
        // Target IM level: the product box shown on either side is a result.
        choose("optIMRef(0)");
        QVERIFY(shown("txtIM1in") && shown("lblIM1in") && shown("lblDBmIM1In") && isResult("txtIM1in"));
        QVERIFY(!shown("txtIM1out") && !shown("lblIM1out"));
        choose("optIMRef(1)");
        QVERIFY(shown("txtIM1out") && shown("lblDBmIM1out") && isResult("txtIM1out"));
        // The intercept: shown as an input, the hidden twin keeps its text.
        choose("optIP3ref(0)");
        QVERIFY(shown("txtIIP3") && isInput("txtIIP3") && text("txtIIP3").isEmpty());
        QVERIFY(!shown("txtOIP3") && box("txtOIP3")->isEnabled());
        QCOMPARE(text("txtOIP3"), QString("24.1"));
    }

    void interceptFromOutputLevels() {
        ip3FromOutputLevels();
        calculate();
        QCOMPARE(text("txtOIP3"), QString("20"));
        QCOMPARE(text("txtGraphIP3"), QString("20"));
        QCOMPARE(text("txtGraphPsig1"), QString("-10"));
        QCOMPARE(text("txtGraphIM1dBm"), QString("-70"));
        QCOMPARE(text("txtGraphIM1dBC"), QString("-60"));
        QCOMPARE(panelText(1), QString("Normal"));
        // The intercept referred to the input.
        choose("optIP3ref(0)");
        calculate();
        QCOMPARE(text("txtIIP3"), QString("5"));
        QCOMPARE(text("txtGraphIP3"), QString("20"));  // the graph stays at the output
        choose("optGraphRef(0)");          // and recalculates at the input
        QCOMPARE(text("txtGraphIP3"), QString("5"));
        QCOMPARE(text("txtGraphPsig1"), QString("-25"));
    }

    void productAndToneLevels() {
        choose("optSignalRef(1)");
        fill({{"txtOIP3", "20"}, {"txtPsig1Out", "-10"}, {"txtGain", "15"}});
        calculate();
        QCOMPARE(text("txtIM1out"), QString("-70"));
        choose("optCalculate(2)");
        fill({{"txtOIP3", "21"}, {"txtIM1out", "-70"}});
        calculate();
        QCOMPARE(text("txtPsig1Out"), QString("-9.33333333333333"));
    }

    void checkOrderAndHiddenBoxes() {
        // The gain first, then only boxes that are shown inputs.
        fill({{"txtGain", "x"}, {"txtOIP3", "301"}});
        platform->messages.expect(MsgResult::OK, "Input must be numeric value");
        calculate();
        QVERIFY(IsMarkedInvalid(box("txtGain")));
        QVERIFY(noPanelShown());
        QVERIFY(text("txtIM1out").isEmpty());
        fill({{"txtGain", "300"}});
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  300");
        calculate();
        QVERIFY(IsMarkedInvalid(box("txtOIP3")));
        QCOMPARE(platform->messages.last().title, std::string("Oops... Invalid input."));
        // A click on any reference or target clears the level boxes; the gain
        // keeps its mark until edited.
        fill({{"txtGain", "y"}});
        platform->messages.expect(MsgResult::OK, "Input must be numeric value");
        calculate();
        MarkInvalidInput(box("txtOIP3"));
        choose("optIMRef(1)");
        QVERIFY(!IsMarkedInvalid(box("txtOIP3")));
        QVERIFY(IsMarkedInvalid(box("txtGain")));
        // A hidden input is never checked; limits pass.
        choose("optCalculate(2)");
        fill({{"txtGain", "-300"}, {"txtIIP3", "junk"}, {"txtOIP3", "300"}, {"txtIM1out", "0"}});
        calculate();
        QCOMPARE(text("txtPsig1In"), QString("500"));  // (2 x 300 + 0) / 3 + 300
        QCOMPARE(panelText(1), QString("Normal"));
    }

    void cautions() {
        choose("optCalculate(0)");
        choose("optSignalRef(1)");
        // IP3 = (3 x 10 - 10.2) / 2 = 9.9 below the tone 10; then the product
        // (0.2 dBc) is above the tone as well, and the later caution is shown.
        fill({{"txtGain", "0"}, {"txtPsig1Out", "10"}, {"txtIM1out", "10.2"}});
        calculate();
        QCOMPARE(text("txtOIP3"), QString("9.9"));
        QCOMPARE(panelText(1), QString("Math correct but IM level > Signal level."));
        QCOMPARE(panelLamp(1), Lamp::Yel);
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        // Product equal to the tone: IP3 = 10, no caution.
        fill({{"txtIM1out", "10"}});
        calculate();
        QCOMPARE(panelText(1), QString("Normal"));
        // Product 1 dB above the tone: both hold again, one sound.
        fill({{"txtIM1out", "11"}});
        calculate();
        QCOMPARE(panelText(1), QString("Math correct but IM level > Signal level."));
        QCOMPARE(sounds().size(), std::size_t(2));
        QVERIFY(!panelShown(2));
    }

    void graphReferenceRecalculatesOnMouseReleaseOnly() {
        calculate();
        box("txtGraphIP3")->clear();
        // Arrow keys move the selection without calculating.
        option("optGraphRef(1)")->setFocus();
        QTest::keyClick(option("optGraphRef(1)"), Qt::Key_Up);
        QVERIFY(option("optGraphRef(0)")->isChecked());
        QVERIFY(text("txtGraphIP3").isEmpty());
        // A release over the selected button recalculates, at the input.
        choose("optGraphRef(0)");
        QCOMPARE(text("txtGraphIP3"), QString("10.5"));
        QCOMPARE(text("txtGraphPsig1"), QString("-30"));
    }

    void f4CalculatesOnce() {
        choose("optCalculate(0)");
        choose("optSignalRef(1)");
        fill({{"txtGain", "0"}, {"txtPsig1Out", "10"}, {"txtIM1out", "10.2"}});
        box("txtGain")->setFocus();
        QTest::keyClick(box("txtGain"), Qt::Key_F4);
        QCOMPARE(text("txtOIP3"), QString("9.9"));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    // Later steps read the result and the read-outs as their boxes show them
    // (15 significant digits): 2 x 15.00000000000006 / 3 shows as 10, and the
    // tone read-out at the input is 10 - 9.9, not 10.00000000000004 - 9.9.
    void laterStepsReadTheShownNumbers() {
        choose("optCalculate(2)");
        choose("optSignalRef(1)");
        fill({{"txtOIP3", "15.00000000000006"}, {"txtIM1out", "0"}, {"txtGain", "9.9"}});
        choose("optGraphRef(0)");
        QCOMPARE(text("txtPsig1Out"), QString("10"));
        QCOMPARE(text("txtGraphPsig1"), QString("0.0999999999999996"));
        QCOMPARE(text("txtGraphIP3"), QString("5.10000000000006"));
        QCOMPARE(text("txtGraphIM1dBm"), QString("-9.9"));
        QCOMPARE(text("txtGraphIM1dBC"), QString("-10"));
        QCOMPARE(panelText(1), QString("Normal"));
    }

    // The left side (diagram, then options) and the graph's read-outs stand
    // apart: Tab goes down the one, then down the other, and Shift+Tab back.
    // In the diagram it reads one column after the other: the input column
    // (Sig 1), the gain below the amplifier, then the output column (OIP3),
    // never to and fro across a row; the result box (IM 1) it passes by.
    void tabGoesDownEachSide() {
        const QStringList expected{"txtPsig1In",     "txtGain",       "txtOIP3",
                                   "optIP3ref",      "optSignalRef",  "optIMRef",         "optCalculate",
                                   "txtGraphIP3",    "txtGraphPsig1", "txtGraphIM1dBm",   "optGraphRef",
                                   "txtGraphIM1dBC", "cmdCalculate",  "cmdReturnMainMenu"};
        QCOMPARE(QApplication::focusWidget(), box("txtPsig1In"));
        QCOMPARE(walk(Qt::Key_Tab), expected);
        box("txtPsig1In")->setFocus(Qt::TabFocusReason);
        QStringList back = walk(Qt::Key_Backtab);
        std::reverse(back.begin() + 1, back.end());
        QCOMPARE(back, expected);
    }

    // Whatever the target and the references, Tab and Shift+Tab stop at no
    // box that takes no typing: its face shows no focus.
    void tabPassesResultBoxesBy_data() {
        QTest::addColumn<QStringList>("clicked");
        QTest::newRow("start: IM level") << QStringList{};
        QTest::newRow("IP3, output tones") << QStringList{"optCalculate(0)", "optSignalRef(1)"};
        QTest::newRow("tone level, input IM") << QStringList{"optCalculate(2)", "optIMRef(0)", "optIP3ref(0)"};
        QTest::newRow("IP3 back to IM level") << QStringList{"optCalculate(0)", "optCalculate(1)"};
    }
    void tabPassesResultBoxesBy() {
        QFETCH(QStringList, clicked);
        for (const QString& name : clicked) choose(qPrintable(name));
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            box("txtGain")->setFocus(Qt::TabFocusReason);
            const QStringList stops = walk(key);
            QVERIFY(stops.size() > 10);
            for (QLineEdit* b : window->findChildren<QLineEdit*>())
                if (b->isVisible() && b->isReadOnly())
                    QVERIFY2(!stops.contains(b->objectName()), qPrintable(b->objectName() + " in " + stops.join(' ')));
        }
        // The boxes that take typing are all on the way.
        const QStringList stops = walk(Qt::Key_Tab);
        for (QLineEdit* b : window->findChildren<QLineEdit*>())
            if (b->isVisible() && !b->isReadOnly()) QVERIFY2(stops.contains(b->objectName()), qPrintable(b->objectName()));
    }

    // Every level box and read-out holds a one-decimal level of the window's
    // ordinary range whole, as an input (framed) and as a result, for each
    // target; a longer result text shows from its first character.
    void levelBoxesHoldOneDecimalLevels() {
        QStringList narrow;
        for (int target = 0; target < 3; ++target) {
            QRadioButton* t = option(QString("optCalculate(%1)").arg(target).toLatin1().constData());
            QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(6, t->height() / 2));
            QVERIFY(t->isChecked());
            for (QLineEdit* b : window->findChildren<QLineEdit*>()) {
                if (!b->isVisible() || b->objectName() == "txtGain") continue;
                for (const QString level : {"-200.0", "200.0", "-112.8"}) {
                    const int advance = b->fontMetrics().horizontalAdvance(level);
                    if (advance > test::boxTextRoom(b))
                        narrow << QString("%1 (target %2): %3 px for %4 px of %5")
                                      .arg(b->objectName())
                                      .arg(target)
                                      .arg(test::boxTextRoom(b))
                                      .arg(advance)
                                      .arg(level);
                }
            }
        }
        // The dBc row beside it keeps its caption and unit whole, inside the window.
        for (const char* name : {"lblGraphIM1dBC", "lblDBcIM1"}) {
            auto* l = window->findChild<QLabel*>(name);
            if (l->sizeHint().width() > l->width() || l->geometry().right() >= l->parentWidget()->width())
                narrow << QString("%1 \"%2\" cut (%3 px for %4, right %5 of %6)")
                              .arg(name, l->text())
                              .arg(l->width())
                              .arg(l->sizeHint().width())
                              .arg(l->geometry().right())
                              .arg(l->parentWidget()->width());
        }
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join("\n")));
    }

    // The graph's lines (the slopes, the dotted levels) stop at the controls
    // that stand on it: no strongly coloured pixel inside a caption, a unit or
    // the graph-reference frame with its options.
    void noLineRunsThroughTheControlsOnTheGraph() {
        calculate();
        QCoreApplication::processEvents();
        QWidget* client = window->client();
        const QImage shot = client->grab().toImage();
        const qreal scale = shot.devicePixelRatio();
        for (const char* name : {"Frame5", "optGraphRef(0)", "optGraphRef(1)", "lblGraphIM1dBC", "lblDBcIM1",
                                 "lblGraphIP3", "lblDBmIP3", "lblGraphPsig1", "lblDBmPsig1", "lblGraphIM1dBm",
                                 "lblDBmIM1"}) {
            const QWidget* w = window->findChild<QWidget*>(name);
            const QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
            int coloured = 0;
            for (int y = int(r.top() * scale); y < int((r.bottom() + 1) * scale); ++y)
                for (int x = int(r.left() * scale); x < int((r.right() + 1) * scale); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                        ++coloured;
                }
            QVERIFY2(coloured == 0, qPrintable(QStringLiteral("%1: %2 line pixels").arg(name).arg(coloured)));
        }
    }

    // The picture itself keeps its lines (the slopes, the compression curve,
    // their points) a few pixels clear of every control standing on it, at
    // the start size and larger: none of them passes under a control.
    void pictureLinesKeepClearOfTheControlsOnIt_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("start size") << 1.0;
        QTest::newRow("larger") << 1.3;
    }
    void pictureLinesKeepClearOfTheControlsOnIt() {
        QFETCH(double, scale);
        window->resize(QSizeF(window->size() * scale).toSize());
        calculate();
        QWidget* graph = window->findChild<QWidget*>("imgGraph");
        QWidget* client = window->client();
        QTRY_VERIFY(graph->isVisible());
        const QImage picture = graph->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRect graphRect = graph->geometry();
        QCOMPARE(graph->parentWidget(), client);
        QStringList crossed;
        for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == graph || !w->isVisible() || w->objectName().startsWith("lin")) continue;  // the guides lie over it
            const QRect r = w->geometry();
            if (!r.intersects(graphRect)) continue;
            // The control with a margin, in the picture's own pixels.
            const QRect under = r.adjusted(-3, -3, 3, 3).intersected(graphRect).translated(-graphRect.topLeft());
            int coloured = 0;
            for (int y = int(under.top() * ratio); y < int((under.bottom() + 1) * ratio); ++y)
                for (int x = int(under.left() * ratio); x < int((under.right() + 1) * ratio); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24)
                        ++coloured;
                }
            if (coloured) crossed << QStringLiteral("%1 (%2 px)").arg(w->objectName()).arg(coloured);
        }
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(", ")));
    }
};

QUOBIX_QTEST(TstIP3)
#include "tst_ip3.moc"
