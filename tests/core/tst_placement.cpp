// Controls made from a placement table: a button caption wider than its
// button is set in smaller type instead of being clipped; the alignment a row
// asks for holds for edit boxes as for labels.
#include "core/ui/Placement.h"
#include "core/ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include <utility>

using namespace quobix;

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFitTheirButtons() {
        QWidget parent;
        const PlacedControls c = placeControls(&parent, {
            {"cmdNarrow", Ctl::Button, 0, 0, 930, 330, "P (deg) to R"},
            {"cmdAmpersand", Ctl::Button, 0, 400, 700, 330, "&Calculate && Plot"},
            {"cmdWide", Ctl::Button, 0, 800, 3000, 330, "P (deg) to R"},
        });
        const std::pair<const char*, QString> narrow[] = {{"cmdNarrow", "P (deg) to R"},
                                                          {"cmdAmpersand", "Calculate & Plot"}};
        for (const auto& [name, shown] : narrow) {
            auto* b = c.get<QPushButton>(name);
            const int room = b->width() - b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) -
                             2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(shown) <= room || b->font().pointSizeF() <= 6.0, name);
            QVERIFY2(b->font().pointSizeF() < parent.font().pointSizeF(), name);
        }
        // A caption with room keeps the window's type.
        QCOMPARE(c.get<QPushButton>("cmdWide")->font(), parent.font());
    }

    void alignmentHoldsForLabelsAndEditBoxes() {
        QWidget parent;
        const PlacedControls c = placeControls(&parent, {
            {"txtPlain", Ctl::Edit, 0, 0, 1000, 300},
            {"txtRight", Ctl::Edit, 0, 400, 1000, 300, "", "", {}, AlignRight},
            {"txtCentre", Ctl::Edit, 0, 800, 1000, 300, "", "", {}, AlignCenter},
            {"lblRight", Ctl::Label, 0, 1200, 1000, 300, "", "", {}, AlignRight},
        });
        const auto horizontal = [](Qt::Alignment a) { return a & Qt::AlignHorizontal_Mask; };
        QCOMPARE(horizontal(c.get<QLineEdit>("txtPlain")->alignment()), QLineEdit().alignment() & Qt::AlignHorizontal_Mask);
        QCOMPARE(horizontal(c.get<QLineEdit>("txtRight")->alignment()), Qt::AlignRight);
        QCOMPARE(horizontal(c.get<QLineEdit>("txtCentre")->alignment()), Qt::AlignHCenter);
        QCOMPARE(horizontal(c.get<QLabel>("lblRight")->alignment()), Qt::AlignRight);
    }
};

QUOBIX_QTEST(PlacementTest)
#include "tst_placement.moc"
