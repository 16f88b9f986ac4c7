// Whatever is typed into any box of a bipolar bias window, Calculate never
// crashes and no label or grid cell ever shows a non-finite number: a bad text
// is refused with a message, an extreme number either calculates or ends on a
// status lamp.
#include "BjtWindowKit.h"
#include "FieldFit.h"

using namespace quobix::test::bias;

namespace {
const char* const kTexts[] = {
    "",     "abc",    "nan",   "inf",  "-inf", "1e400", "-1e400", "1e308", "1e300", "1e-300",
    "1e-320", "0",    "-0",    "-5",   "1e15", "0.0000001", "999999999999", "1,5", " 2 ", "1e", "--1",
};

bool showsNonFinite(BjtBiasWindow* w) {
    QStringList texts;
    for (const auto* l : w->findChildren<QLabel*>()) texts << l->text();
    texts << cells(w->grdIc(), 0, 0, 3, 3) << cells(w->grdStability(), 0, 0, 4, 2);
    for (const QString& t : texts) {
        const QString s = t.toLower();
        if (s.contains("nan") || s.contains("inf")) return true;
    }
    return false;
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
        for (QLineEdit* b : window->findChildren<QLineEdit*>()) {
            if (!b->isEnabled()) continue;
            const QString original = b->text();
            for (const char* text : kTexts) {
                b->setText(QString::fromUtf8(text));
                calculate(window);
                QVERIFY2(!showsNonFinite(window), qPrintable(b->objectName() + " = " + text));
            }
            b->setText(original);
        }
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

QTEST_MAIN(TstBjtHostileInput)
#include "tst_bjt_hostile_input.moc"
