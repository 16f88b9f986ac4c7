// A wide trace stroked in pieces looks as one stroke of the same pen: a
// medium dash, a medium dot and a thick solid line over a zigzag, a thick
// line with a corner at a repeated point where one piece ends, and solid
// lines at the noise floor as the chart samples them (there the pieces leave
// out what the line covers fully elsewhere), drawn both ways into pictures
// that must agree but for antialiased edge shades; and a line at the noise
// floor drawn without antialiasing, where the pieces leave nothing out.
#include "sparam/WideLineStroke.h"

#include <QImage>
#include <QPolygonF>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace quobix::sparam;

namespace {

constexpr int kWidth = 600, kHeight = 300;

// A line of count points, each placed by at(i, jitter) with a jitter in
// [0, 1) drawn from a fixed sequence, so the line is the same every run.
template <class At>
QPolygonF jitteredLine(int count, unsigned seed, At at) {
    QPolygonF line;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        line.push_back(at(i, ((seed >> 16) & 0x7fff) / 32768.0));
    }
    return line;
}

// A trace at the noise floor: sharp corners, long and short segments, the
// line crossing itself; long enough for a few dozen pieces.
QPolygonF zigzag() {
    return jitteredLine(240, 12345, [](int i, double jitter) {
        return QPointF(10.0 + i * 2.4 + (i % 3) * 0.7, 30.0 + 240.0 * jitter);
    });
}

// A trace at the noise floor as the chart's sampling leaves it: the lowest
// and the highest value of each pixel column, a quarter and three quarters
// across it, so that the line runs up and down over itself.
QPolygonF noiseFloor() {
    return jitteredLine(700, 4321, [](int i, double jitter) {
        return QPointF(20.25 + i * 0.5, (i % 2 ? 230.0 : 30.0) + 40.0 * jitter);
    });
}

// A straight run whose last point is repeated where the first piece ends,
// then a sharp corner: the bevel of that corner belongs to the next piece.
QPolygonF cornerAtARepeatedPoint() {
    QPolygonF line;
    for (int i = 0; i <= 25; ++i) line << QPointF(20 + 10 * i, 250);
    line << QPointF(270, 250) << QPointF(270, 230) << QPointF(280, 120) << QPointF(400, 120);
    return line;
}

QPen tracePen(double width, Qt::PenStyle style) {
    QPen pen(QColor(0, 0, 255), width, style);
    pen.setCapStyle(Qt::FlatCap);  // as every trace of the chart
    return pen;
}

// The line drawn with the painter shifted by the given part of a pixel (the
// chart's painter is shifted by half a pixel when it antialiases).
QImage picture(const QPolygonF& line, const QPen& pen, double shift, bool antialiased, bool inPieces) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.translate(shift, shift);
    painter.setPen(pen);
    if (inPieces)
        StrokePolylineInPieces(painter, line.data(), static_cast<int>(line.size()));
    else
        painter.drawPolyline(line.data(), static_cast<int>(line.size()));
    return image;
}

struct Difference {
    int inked = 0;    // pixels the one stroke touches
    int shaded = 0;   // pixels that differ at all
    int darker = 0;   // the most a colour channel is darker in pieces, 0 to 255
    int lighter = 0;  // the most a colour channel is lighter in pieces
};

Difference compare(const QImage& one, const QImage& pieces) {
    Difference d;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb a = one.pixel(x, y), b = pieces.pixel(x, y);
            if (a != qRgb(255, 255, 255)) ++d.inked;
            if (a != b) ++d.shaded;
            d.darker = std::max({d.darker, qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)});
            d.lighter = std::max({d.lighter, qRed(b) - qRed(a), qGreen(b) - qGreen(a), qBlue(b) - qBlue(a)});
        }
    return d;
}

}  // namespace

class TestWideLinePieces : public QObject {
    Q_OBJECT
private slots:
    void piecesLookAsOneStroke_data() {
        QTest::addColumn<QPolygonF>("line");
        QTest::addColumn<int>("leastInk");  // pixels the one stroke inks at least
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("shift");
        QTest::addColumn<bool>("antialiased");
        QTest::newRow("medium dash") << zigzag() << 10000 << 2.0 << int(Qt::DashLine) << 0.0 << true;
        QTest::newRow("medium dot") << zigzag() << 10000 << 2.0 << int(Qt::DotLine) << 0.0 << true;
        QTest::newRow("thick solid") << zigzag() << 10000 << 3.0 << int(Qt::SolidLine) << 0.0 << true;
        QTest::newRow("medium-thin solid") << zigzag() << 10000 << 1.5 << int(Qt::SolidLine) << 0.0 << true;
        QTest::newRow("thick solid, corner at a repeated point")
            << cornerAtARepeatedPoint() << 1000 << 3.0 << int(Qt::SolidLine) << 0.0 << true;
        QTest::newRow("thick solid at the noise floor")
            << noiseFloor() << 50000 << 3.0 << int(Qt::SolidLine) << 0.0 << true;
        QTest::newRow("thick solid at the noise floor, shifted half a pixel")
            << noiseFloor() << 50000 << 3.0 << int(Qt::SolidLine) << 0.5 << true;
        QTest::newRow("medium solid at the noise floor, shifted a little")
            << noiseFloor() << 50000 << 2.0 << int(Qt::SolidLine) << 0.3 << true;
        QTest::newRow("thick solid at the noise floor, not antialiased")
            << noiseFloor() << 50000 << 3.0 << int(Qt::SolidLine) << 0.3 << false;
    }

    // An edge pixel covered by two pieces where they meet or cross is
    // blended twice, 1 - (1 - a)(1 - b), where the one stroke adds the
    // coverages, min(a + b, 1): the two differ by at most ab, a quarter of
    // full strength (64 of 255), one way or the other; 68 allows for the
    // rasteriser's rounding. A change of look exceeds that: a corner without
    // its join leaves its bevel bare (73 and more here), a dash pattern out
    // of phase moves whole dashes (255), a line of another width shades all
    // its edge pixels, far more than a tenth of its pixels; at the noise
    // floor, a stretch left out that the line does not cover fully elsewhere
    // leaves a hole or a bare edge (255).
    void piecesLookAsOneStroke() {
        QFETCH(QPolygonF, line);
        QFETCH(int, leastInk);
        QFETCH(double, width);
        QFETCH(int, style);
        QFETCH(double, shift);
        QFETCH(bool, antialiased);
        const QPen pen = tracePen(width, static_cast<Qt::PenStyle>(style));
        QVERIFY(StrokedThroughOutline(pen));
        const Difference d =
            compare(picture(line, pen, shift, antialiased, false), picture(line, pen, shift, antialiased, true));
        const QString said = QStringLiteral("inked %1, shaded %2, darker by %3, lighter by %4")
                                 .arg(d.inked)
                                 .arg(d.shaded)
                                 .arg(d.darker)
                                 .arg(d.lighter);
        QVERIFY2(d.inked > leastInk, qPrintable(said));
        QVERIFY2(d.darker <= 68 && d.lighter <= 68, qPrintable(said));
        QVERIFY2(d.shaded * 10 <= d.inked, qPrintable(said));
    }

    // Thin pens are drawn directly: they never go through an outline.
    void thinPensAreNotCut() {
        QVERIFY(!StrokedThroughOutline(tracePen(1.0, Qt::SolidLine)));
        QVERIFY(!StrokedThroughOutline(tracePen(0.0, Qt::DashLine)));
        QPen cosmetic = tracePen(2.0, Qt::SolidLine);
        cosmetic.setCosmetic(true);
        QVERIFY(!StrokedThroughOutline(cosmetic));
    }
};

QUOBIX_QTEST(TestWideLinePieces)
#include "tst_wide_line_pieces.moc"
