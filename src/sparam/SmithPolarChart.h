#pragma once
// The Smith and polar chart of the S-parameter window: a QWidget painted with
// QPainter from a SmithChartModel. Smith mode draws the constant-resistance
// circles and constant-reactance arcs; polar mode a grid every 20 degrees with
// ticks every 5 degrees, 0 degrees at the right, angles counter-clockwise, and
// a magnitude scale of 0 to 1 or 0 to the data's rounded-up maximum.
//
// Points and annotations arrive in chart coordinates (Smith: normalised
// impedance r, x; polar: angle in degrees, magnitude) and are drawn in the
// plane of the reflection coefficient. graphToPixel and pixelToGraph are exact
// inverses of each other through that plane, for any zoom.
//
// Mouse: dragging with the left button zooms into the rectangle (a rubber
// band); the right button or Backspace undoes one zoom step. Every mouse move
// over the widget emits cursorMoved with the chart coordinates under it.
#include "sparam/calc/LabelSpace.h"
#include "sparam/calc/SmithChartModel.h"

#include <cstdint>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

class QPainter;

namespace quobix::sparam {

class SmithPolarChart : public QWidget {
    Q_OBJECT
public:
    explicit SmithPolarChart(QWidget* parent = nullptr);

    void setModel(SmithChartModel model);
    const SmithChartModel& model() const { return model_; }
    // The model, moved out for a change and setModel again; the chart is
    // empty meanwhile.
    SmithChartModel takeModel();
    void clear();

    // Chart coordinates <-> widget pixels (fractional pixels, exact inverses).
    QPointF graphToPixel(const QPointF& graph) const;
    QPointF pixelToGraph(const QPointF& pixel) const;
    // The plane of the reflection coefficient (polar mode: magnitude divided by
    // the scale) <-> widget pixels.
    QPointF planeToPixel(const QPointF& plane) const;
    QPointF pixelToPlane(const QPointF& pixel) const;

    // Zoom: the visible part of the plane; zoomTo pushes, undoZoom pops.
    QRectF view() const;
    void zoomTo(const QRectF& planeRect);
    bool undoZoom();
    int zoomDepth() const { return views_.size(); }

    double magnitudeScale() const;  // polar mode: the outer ring's magnitude

    // The texts drawn at the widget's size, for checks of the drawing: the
    // tick labels and the annotation and point labels, each with its box,
    // and the frame they all keep within.
    struct ShownText {
        QRectF box;
        QString text;
        bool tick = false;
        bool leader = false;  // moved aside: a line joins it to its point
        QPointF point;        // the annotation's or point's own place
        std::uint32_t color = 0;
        bool opaque = true;  // on the chart's back colour (all but the points' labels)
    };
    QVector<ShownText> shownTexts() const;
    QRectF plotFrame() const;
    // The drawn lines every text keeps off (the traces and the rim), in
    // pixels at the widget's size.
    std::vector<TraceLine> drawnLines() const;

    // The chart drawn into an image of the given size, and saved as PNG.
    QImage renderImage(const QSize& size) const;
    bool savePng(const QString& path, const QSize& size = QSize()) const;
    // Opens the chart in its own full-screen window; Escape closes it, and
    // so does a new model of this chart. It goes with the chart.
    void openFullScreen();
    void closeFullScreen();

signals:
    void cursorMoved(double gx, double gy);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    struct Frame {
        QRectF plot;     // the square plot area
        QRectF legend;   // right of it, or below it in a narrow area
        QRectF title;    // above it, empty for a blank subtitle
        double half = 1.0;  // half the side of the whole chart's view in the plane:
                            // the unit circle with room for the rim's labels
    };
    Frame frameFor(const QSize& size) const;
    void draw(QPainter& p, const QSize& size) const;
    void drawSmithGrid(QPainter& p, const Frame& f) const;
    void drawPolarGrid(QPainter& p, const Frame& f) const;
    void drawTraces(QPainter& p, const Frame& f) const;
    void drawAnnotations(QPainter& p, const Frame& f, const QVector<ShownText>& texts) const;
    void drawTexts(QPainter& p, const QVector<ShownText>& texts, bool ticks) const;
    QFont labelFont() const;
    QRectF viewOf(const Frame& f) const;
    // The texts in one pass (SmithPolarTexts.cpp): what each wants, then
    // where each stands; kept until the model, the size or the view changes.
    QVector<ShownText> textsFor(const Frame& f) const;
    void addTickWishes(const Frame& f, std::vector<LabelWish>& wishes, QVector<ShownText>& texts) const;
    void addAnnotationWishes(const Frame& f, bool messages, std::vector<LabelWish>& wishes,
                             QVector<ShownText>& texts) const;
    void placePointLabels(const Frame& f, LabelSpace& space, QVector<ShownText>& shown) const;
    std::vector<TraceLine> drawnLines(const Frame& f) const;
    // The traces in pixels: per subset, its runs of points between gaps;
    // kept until the model, the size or the view changes.
    const std::vector<std::vector<QPolygonF>>& tracePixels(const Frame& f) const;
    void drawLegend(QPainter& p, const Frame& f) const;
    QPointF toPixel(const Frame& f, const QPointF& plane) const;
    static QPointF toPixel(const Frame& f, const QRectF& view, const QPointF& plane);  // view: viewOf(f)
    QPointF fromPixel(const Frame& f, const QPointF& pixel) const;
    QPointF graphToPlane(const QPointF& graph, bool infinite = false) const;
    QPointF planeToGraph(const QPointF& plane) const;

    SmithChartModel model_;
    double scale_ = 1.0;     // magnitudeScale() of the model
    QVector<QRectF> views_;  // zoom stack; empty: the whole chart
    mutable QVector<ShownText> cachedTexts_;
    QPointer<SmithPolarChart> fullScreen_;
    mutable QRectF cachedPlot_;
    mutable QRectF cachedView_;
    mutable QFont cachedFont_;
    mutable bool textsCached_ = false;
    mutable std::vector<std::vector<QPolygonF>> cachedTraces_;
    mutable QRectF tracesPlot_;
    mutable QRectF tracesView_;
    mutable bool tracesCached_ = false;
    bool dragging_ = false;
    QPoint dragFrom_;
    QPoint dragTo_;
};

}  // namespace quobix::sparam
