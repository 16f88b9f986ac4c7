// The bias windows' layout: no picture's border runs through a label. A label
// either lies clear of a picture or wholly on it (the part values written on
// a circuit drawing), at the start size and maximised.
#include "RficFetWindowKit.h"

#include "core/ui/SvgPicture.h"

using namespace quobix::test::rficbias;

namespace {

QRect inWindow(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// "label over picture" for every label that a picture's rectangle cuts.
QStringList labelsCrossedByPictures(const QWidget* window) {
    QStringList crossed;
    for (const auto* picture : window->findChildren<quobix::SvgPicture*>()) {
        if (!picture->isVisibleTo(window)) continue;
        const QRect p = inWindow(picture, window);
        for (const auto* l : window->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(window) || l->objectName() == QLatin1String("lblWeb")) continue;
            const QRect r = inWindow(l, window);
            if (p.intersects(r) && !p.contains(r))
                crossed << QStringLiteral("%1 \"%2\" over %3").arg(l->objectName(), l->text(), picture->objectName());
        }
    }
    return crossed;
}

// "label: needs n px, has m" for every label whose one-line text is wider
// than the label: its last characters would run into the control beside it.
QStringList labelsNarrowerThanTheirText(const QWidget* window) {
    QStringList narrow;
    for (const auto* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        if (l->objectName() == QLatin1String("lblWeb")) continue;
        if (l->sizeHint().width() > l->width())
            narrow << QStringLiteral("\"%1\" needs %2 px, has %3")
                          .arg(l->text())
                          .arg(l->sizeHint().width())
                          .arg(l->width());
    }
    return narrow;
}

}  // namespace

class TstBiasLayout : public QObject, public RficFetFixture {
    Q_OBJECT

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }

    void noPictureCrossesALabel_data() {
        QTest::addColumn<QString>("key");
        for (int n = 1; n <= 5; ++n) QTest::newRow(qPrintable(QStringLiteral("bipolar %1").arg(n))) << QStringLiteral("Active-Bias%1").arg(n);
        QTest::newRow("FET") << "Active-FETbias";
        QTest::newRow("voltage-biased RFIC") << "Active-Voltage Biased";
        QTest::newRow("current-biased RFIC") << "Active-Current Biased";
    }
    void noPictureCrossesALabel() {
        QFETCH(QString, key);
        QVERIFY(openWindow(key));
        QStringList crossed = labelsCrossedByPictures(window);
        QVERIFY2(crossed.isEmpty(), qPrintable("start size: " + crossed.join(", ")));
        window->showMaximized();
        window->resize(1280, 1000);
        QCoreApplication::processEvents();
        crossed = labelsCrossedByPictures(window);
        QVERIFY2(crossed.isEmpty(), qPrintable("maximised: " + crossed.join(", ")));
        QVERIFY(closeWindow());
    }

    // Each caption and unit holds its text whole, so that no text touches the
    // box beside it ("x  Vce  =" of the voltage-feedback network beside its result).
    void everyLabelHoldsItsText_data() { noPictureCrossesALabel_data(); }
    void everyLabelHoldsItsText() {
        QFETCH(QString, key);
        QVERIFY(openWindow(key));
        const QStringList narrow = labelsNarrowerThanTheirText(window);
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(", ")));
        QVERIFY(closeWindow());
    }
};

QUOBIX_QTEST(TstBiasLayout)
#include "tst_bias_layout.moc"
