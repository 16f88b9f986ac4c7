// Whatever is typed into any box of a bipolar bias window, Calculate never
// crashes and no label or grid cell ever shows a non-finite number: a bad text
// is refused with a message, an extreme number either calculates or ends on a
// status lamp.
#include "BjtWindowKit.h"
#include "FieldFit.h"
#include "HostileInput.h"

using namespace quobix::test::bias;

namespace {
// A grid cell showing "nan" or "inf".
QString nonFiniteCell(BjtBiasWindow* w) {
    for (const QString& t : cells(w->grdIc(), 0, 0, 3, 3) + cells(w->grdStability(), 0, 0, 4, 2)) {
        const QString s = t.toLower();
        if (s.contains("nan") || s.contains("inf")) return t;
    }
    return {};
}
}  // namespace

class TstBjtHostileInput : public QObject, public BiasWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }

    void everyBoxEveryText_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("standard");
        for (int n = 1; n <= 5; ++n) {
            QTest::addRow("%d exact", n) << n << false;
            QTest::addRow("%d standard", n) << n << true;
        }
    }
    void everyBoxEveryText() {
        QFETCH(int, n);
        QFETCH(bool, standard);
        QVERIFY(openWindow(n));
        quobix::ShowStandardValues = standard;
        platform->messages.allowAny();
        quobix::test::hammerBoxes(window, {.calculations = {[this](QLineEdit*) { calculate(window); }},
                                           .takesText = [](const QLineEdit* b) { return b->isEnabled(); },
                                           .alsoWrong = [this](const QLineEdit*) { return nonFiniteCell(window); }});
        if (QTest::currentTestFailed()) return;
        calculate(window);
        QVERIFY(window->statusBar()->isPanelShown(1));
        QVERIFY(closeWindow());
    }

    // An extreme number in any one box: every number shown fits its field and
    // one calculation shows at most one message box.
    void extremeNumbersFitAndOneBox_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 5; ++n) QTest::addRow("%d", n) << n;
    }
    void extremeNumbersFitAndOneBox() {
        QFETCH(int, n);
        QVERIFY(openWindow(n));
        platform->messages.allowAny();
        for (QLineEdit* b : window->findChildren<QLineEdit*>()) {
            if (!b->isEnabled()) continue;
            const QString original = b->text();
            for (const QString& text : extremeNumbers()) {
                b->setText(text);
                const int before = platform->messages.count();
                QTest::keyClick(b, Qt::Key_F4);
                const QString what = b->objectName() + " = " + text;
                QVERIFY2(platform->messages.count() - before <= 1, qPrintable(what));
                const QStringList wide = numbersWiderThanTheirField(window);
                QVERIFY2(wide.isEmpty(), qPrintable(what + ": " + wide.join(", ")));
            }
            b->setText(original);
        }
        QVERIFY(closeWindow());
    }
};

QUOBIX_QTEST(TstBjtHostileInput)
#include "tst_bjt_hostile_input.moc"
