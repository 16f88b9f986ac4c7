#include "tools/DetectorChart.h"

#include "core/ui/FillWith.h"

#include <qcustomplot.h>

#include <cmath>
#include <limits>

namespace quobix::tools {

namespace {

QFont chartFont(int points) {
    QFont f(QStringLiteral("Arial"), points);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace

DetectorChart::DetectorChart(QWidget* parent) : QWidget(parent), plot_(new QCustomPlot(this)) {
    setObjectName(QStringLiteral("chartVout"));
    fillWith(this, plot_);
    plot_->setBackground(QBrush(Qt::white));
    plot_->plotLayout()->insertRow(0);
    title_ = new QCPTextElement(plot_, QString(), chartFont(12));
    plot_->plotLayout()->addElement(0, 0, title_);
    plot_->addGraph();
    plot_->graph(0)->setPen(QPen(QColor(255, 0, 0), 1.5));
    plot_->axisRect()->setBackground(Qt::white);
}

void DetectorChart::styleAxis(QCPAxis* axis, const PlotAxis& axisModel, const QColor& majorGrid, const QColor& minorGrid) {
    axis->setLabel(QString::fromStdString(axisModel.title));
    axis->setLabelFont(chartFont(10));
    axis->setTickLength(0, 0);        // no tick marks: the grid carries the divisions
    axis->setSubTickLength(0, 0);
    axis->grid()->setPen(QPen(majorGrid, 0));
    axis->grid()->setSubGridPen(QPen(minorGrid, 0, Qt::DotLine));
    axis->grid()->setSubGridVisible(true);
    axis->grid()->setZeroLinePen(Qt::NoPen);
}

void DetectorChart::showModel(const DetectorPlotModel& model) {
    model_ = model;
    title_->setText(QString::fromStdString(model.title));

    // Input power: 5 dB per major division from the typed start to stop.
    styleAxis(plot_->xAxis, model.x, QColor(0, 0, 0), QColor(0, 220, 100));
    auto xTicker = QSharedPointer<QCPAxisTickerFixed>::create();
    xTicker->setTickStep(5.0);
    xTicker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    xTicker->setTickCount(model.x.majorDivisions.value_or(xMajor_.value_or(5)));
    if (model.x.majorDivisions) xMajor_ = model.x.majorDivisions;
    plot_->xAxis->setTicker(xTicker);
    if (model.x.min && model.x.max && *model.x.max > *model.x.min) plot_->xAxis->setRange(*model.x.min, *model.x.max);

    const bool log = model.y.logarithmic;
    QVector<double> xs(model.xs.begin(), model.xs.end());
    QVector<double> ys(model.ys.begin(), model.ys.end());
    // A log axis has no place for zero or below: such a point is a gap.
    if (log)
        for (double& y : ys)
            if (!(y > 0)) y = std::numeric_limits<double>::quiet_NaN();
    plot_->graph(0)->setData(xs, ys, true);

    if (log) {
        styleAxis(plot_->yAxis, model.y, QColor(0, 0, 0), QColor(0, 220, 100));
        plot_->yAxis->setScaleType(QCPAxis::stLogarithmic);
        auto yTicker = QSharedPointer<QCPAxisTickerLog>::create();
        yTicker->setLogBase(10);
        // Minor divisions per decade; the ticker counts the marks between.
        yTicker->setSubTickCount(std::max(0, model.y.minorDivisions.value_or(10) - 2));
        if (model.y.majorDivisions) yTicker->setTickCount(std::max(1, *model.y.majorDivisions));
        plot_->yAxis->setTicker(yTicker);
        plot_->yAxis->setNumberFormat(QStringLiteral("eb"));
        plot_->yAxis->setNumberPrecision(0);
        if (model.y.min && model.y.max && *model.y.max > *model.y.min)
            plot_->yAxis->setRange(*model.y.min, *model.y.max);
    } else {
        styleAxis(plot_->yAxis, model.y, QColor(0, 220, 100), QColor(0, 220, 100));
        plot_->yAxis->setScaleType(QCPAxis::stLinear);
        plot_->yAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
        plot_->yAxis->setNumberFormat(QStringLiteral("gb"));
        plot_->yAxis->setNumberPrecision(6);
        if (model.y.autoRange) {
            bool found = false;
            const QCPRange r = plot_->graph(0)->getValueRange(found);
            if (found) {
                const double pad = r.size() > 0 ? r.size() * 0.05 : std::max(std::fabs(r.lower) * 0.05, 1e-9);
                plot_->yAxis->setRange(r.lower - pad, r.upper + pad);
            }
        }
    }
    plot_->replot();
}

}  // namespace quobix::tools
