// A number is read from its first character: after real typing and keys at
// the values below, every result box and label named shows its whole text,
// measured against its field, or (where a box keeps a longer text for later
// steps to read) shows its beginning, never its end; and what it shows is the
// value, not another number.
#include "FittedFields.h"
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "core/Globals.h"
#include "shell/WindowTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <cmath>

using namespace quobix;
using namespace quobix::shell;

namespace {

// Steps as a user takes them: "box=text" types the text into the box (all of
// it replaced), "click:button" clicks, "focus:control" gives the focus as Tab
// does, "key:F4" presses a key in the control that has the focus.
void takeStep(QWidget* window, const QString& step) {
    QCoreApplication::processEvents();
    if (step.startsWith(QLatin1String("click:"))) {
        auto* b = test::child<QAbstractButton>(window, step.mid(6));
        QVERIFY2(b, qPrintable(step));
        // An option takes a click on its mark, not beyond its caption.
        const bool option = qobject_cast<QRadioButton*>(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, option ? QPoint(6, b->height() / 2) : b->rect().center());
    } else if (step.startsWith(QLatin1String("focus:"))) {
        auto* w = test::child<QWidget>(window, step.mid(6));
        QVERIFY2(w, qPrintable(step));
        w->setFocus(Qt::TabFocusReason);
    } else if (step.startsWith(QLatin1String("key:"))) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && window->isAncestorOf(focus), qPrintable(step));
        const QKeyCombination key = QKeySequence::fromString(step.mid(4))[0];
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    } else {
        const QString name = step.section('=', 0, 0);
        auto* box = test::child<QLineEdit>(window, name);
        QVERIFY2(box, qPrintable(step));
        test::typeInto(box, step.section('=', 1));
    }
    QCoreApplication::processEvents();
}

// What a field shows, measured: "" when its text is whole in view (or, where
// fromStart allows, begins in view), else what is wrong.
QString misShown(QWidget* field, bool fromStart) {
    if (auto* l = qobject_cast<QLabel*>(field)) {
        const int advance = l->fontMetrics().horizontalAdvance(l->text());
        if (advance > l->contentsRect().width() || !test::labelTextFits(l))
            return QStringLiteral("%1 px of text in a %2 px label").arg(advance).arg(l->contentsRect().width());
        return {};
    }
    auto* box = qobject_cast<QLineEdit*>(field);
    if (!box) return QStringLiteral("no box or label");
    const int advance = box->fontMetrics().horizontalAdvance(box->text());
    const int room = test::boxTextRoom(box);
    if (advance <= room && advance <= box->contentsRect().width()) return {};
    if (!fromStart) return QStringLiteral("%1 px of text in a %2 px box").arg(advance).arg(room);
    // The box scrolls its text to keep the cursor in view: with the cursor
    // on the first character, the first character is what shows first.
    if (box->cursorPosition() != 0)
        return QStringLiteral("its beginning is out of view (cursor at %1)").arg(box->cursorPosition());
    return {};
}

}  // namespace

class TstFirstCharacter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useEveryWindow();
    }

    void resultsReadFromTheirFirstCharacter_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("steps");
        // "name" must show whole; "name~value" must also read as value (to
        // 0.5 %); a leading "<" lets a box keep a longer text shown from its start.
        QTest::addColumn<QStringList>("fields");

        const QString ip3 = QStringLiteral("Signal-Intermodulation");
        const QStringList graph{"<txtGraphIP3", "<txtGraphPsig1", "<txtGraphIM1dBm"};
        QTest::newRow("intercept point: OIP3 40") << ip3 << QStringList{"txtOIP3=40", "key:F4"}
                                                  << (QStringList{"<txtIM1out", "<txtGraphIM1dBC~-112.8"} + graph);
        QTest::newRow("intercept point: IP3 from output levels")
            << ip3 << QStringList{"click:optCalculate(0)", "click:optSignalRef(1)", "txtGain=13",
                                  "txtPsig1Out=-24.6",     "txtIM1out=-90.8",       "key:F4"}
            << (QStringList{"<txtOIP3~8.5", "<txtGraphIP3~8.5", "<txtGraphIM1dBC"} + graph);
        QTest::newRow("intercept point: Psig from OIP3 21, IM -70")
            << ip3
            << QStringList{"click:optCalculate(2)", "click:optSignalRef(1)", "txtOIP3=21", "txtIM1out=-70", "key:F4"}
            << (QStringList{"<txtPsig1Out~-9.33333", "<txtGraphIM1dBC~-60.6667"} + graph);

        const QString complex = QStringLiteral("Circuit-Complex Math Calculator");
        const QStringList fix9{"focus:txtDecimalPlaces", "key:Up", "key:Up", "key:Up", "key:Up", "key:Up", "key:Up"};
        QTest::newRow("complex: Fix 9, -1234567.5 + j50, Enter")
            << complex << (fix9 + QStringList{"txtRegisterRe(0)=-1234567.5", "txtRegisterIm(0)=50", "key:Return"})
            << QStringList{"txtRegisterRe(0)~-1234567.5", "txtRegisterRe(1)~-1234567.5", "txtRegisterIm(0)~50",
                           "txtRegisterIm(1)~50"};
        QTest::newRow("complex: Fix 3, 1/x of -2.5E-13")
            << complex << QStringList{"txtRegisterRe(0)=-2.5E-13", "txtRegisterIm(0)=0", "click:cmdInverse"}
            << QStringList{"txtRegisterRe(0)~-4E12", "txtRegisterIm(0)"};
        QTest::newRow("complex: Fix 9, 2.4E+9, Enter")
            << complex << (fix9 + QStringList{"txtRegisterRe(0)=2.4E+9", "txtRegisterIm(0)=0", "key:Return"})
            << QStringList{"txtRegisterRe(0)~2.4E9", "txtRegisterRe(1)~2.4E9"};
        QTest::newRow("complex: Fix 3, -1.23456789E+300, Enter")
            << complex << QStringList{"txtRegisterRe(0)=-1.23456789E+300", "txtRegisterIm(0)=0", "key:Return"}
            << QStringList{"txtRegisterRe(0)~-1.23456789E300", "txtRegisterRe(1)~-1.23456789E300"};

        const QString fet = QStringLiteral("Active-FETbias");
        QTest::newRow("FET bias: Vdd 12, Vds 5, Id 0.5 mA")
            << fet << QStringList{"exact", "txtVdd=12", "txtVdsTarget=5", "txtIdTarget=0.5", "key:F4"}
            << QStringList{"lblRd~12700", "lblRs", "lblIdCalc~0.5", "lblVdsCalc"};
        QTest::newRow("FET bias: Vdd 3, Vds 2, Id 0.01 mA")
            << fet << QStringList{"exact", "txtVdd=3", "txtVdsTarget=2", "txtIdTarget=0.01", "key:F4"}
            << QStringList{"lblRs~72200", "lblRd", "lblIdCalc", "lblVdsCalc"};

        QTest::newRow("reflection: Zs 123456.789, |Gamma| 0.99999999")
            << QStringLiteral("Signal-Reflectometer")
            << QStringList{"txtZ0=123456.789", "txtGamma=0.99999999", "key:Return"}
            << QStringList{"<txtSWR~199999998", "<txtGamma", "<txtZload", "<txtYload", "<txtRl",
                           "<txtLmm",           "<txtTmag",  "<txtTdB"};

        QTest::newRow("device thermal: Vin 999, Iin 99999, Ta 25")
            << QStringLiteral("Reliability-Device Thermal Calc")
            << QStringList{"txtVs=999", "txtIs=99999", "txtTa=25", "key:Return"}
            << QStringList{"<txtTjn~24175577", "<txtTcase", "<txtTa", "lblPdc", "lblPrf", "lblPdiss"};
    }
    void resultsReadFromTheirFirstCharacter() {
        QFETCH(QString, key);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, fields);
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        // "exact": resistors as computed, not as the nearest standard part.
        if (steps.removeAll(QStringLiteral("exact"))) ShowStandardValues = false;
        QPointer<QWidget> window = WindowTable::instance().create(key);
        QVERIFY(window);
        window->show();
        QVERIFY(test::waitForWindowExposed(window));
        for (const QString& step : steps) {
            takeStep(window, step);
            if (QTest::currentTestFailed()) return;
        }
        QStringList failures;
        for (QString field : fields) {
            const bool fromStart = field.startsWith('<');
            if (fromStart) field.remove(0, 1);
            const QString name = field.section('~', 0, 0);
            auto* w = test::child<QWidget>(window, name);
            if (!w) {
                failures << name + ": missing";
                continue;
            }
            const auto* l = qobject_cast<QLabel*>(w);
            const auto* b = qobject_cast<QLineEdit*>(w);
            const QString text = l ? l->text() : b ? b->text() : QString();
            if (text.trimmed().isEmpty()) failures << name + ": empty";
            const QString wrong = misShown(w, fromStart);
            if (!wrong.isEmpty()) failures << name + " \"" + text + "\": " + wrong;
            if (field.contains('~')) {
                const double want = field.section('~', 1).toDouble();
                const auto got = ParseNumber(text.trimmed().toStdString());
                if (!got || std::abs(*got - want) > 0.005 * std::abs(want))
                    failures << name + " \"" + text + "\": does not read as " + field.section('~', 1);
            }
        }
        for (const auto& m : platform.messages.shown) failures << "a message: " + QString::fromStdString(m.text);
        delete window.data();
        QCoreApplication::processEvents();
        ResetProgramState(".");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }
};

QUOBIX_QTEST(TstFirstCharacter)
#include "tst_first_character.moc"
