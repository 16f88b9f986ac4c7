// The rectangular chart's layout: the notes above the plot area, the legend
// with as many entries a row as fit, and the axes' ticks kept apart.
#include "sparam/RectangularChartCanvas.h"
#include "sparam/WrappedText.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quobix::sparam {

namespace {

constexpr int kNoteInset = 4;  // the notes' distance from the chart's left edge

// Whether the tick labels of axis, as its ticker gives them for the current
// range and length, keep a few pixels apart.
bool tickLabelsApart(QCPAxis* axis) {
    QVector<double> ticks;
    QVector<QString> labels;
    const QString format = axis->numberFormat();
    axis->ticker()->generate(axis->range(), axis->parentPlot()->locale(),
                             format.isEmpty() ? QLatin1Char('g') : format.at(0), axis->numberPrecision(), ticks,
                             nullptr, &labels);
    const QFontMetrics fm(axis->tickLabelFont());
    const bool across = axis->orientation() == Qt::Horizontal;
    std::vector<std::pair<double, double>> spans;
    for (int i = 0; i < ticks.size() && i < labels.size(); ++i) {
        if (!axis->range().contains(ticks[i])) continue;
        const double centre = axis->coordToPixel(ticks[i]);
        const double half = (across ? fm.horizontalAdvance(labels[i]) : fm.height()) / 2.0;
        spans.emplace_back(centre - half, centre + half);
    }
    std::sort(spans.begin(), spans.end());
    constexpr double kGap = 6.0;
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second + kGap) return false;
    return true;
}

}  // namespace

void RectangularChartWidget::fitTexts() {
    // The notes, above the plot area, may take the chart's whole width, less
    // their padding and a little air.
    const int noteRoom = std::max(40, width() - 2 * kNoteInset - 10);
    std::vector<int> noteHeights;
    int top = 0;
    for (QCPItemText* row : noteRows_) {
        const auto whole = std::find_if(wrappedTexts_.begin(), wrappedTexts_.end(),
                                        [row](const auto& t) { return t.first == row; });
        row->setText(wrappedAtBlanks(whole->second, row->font(), noteRoom));
        const QFontMetrics fm(row->font());
        const QMargins pad = row->padding();
        noteHeights.push_back(fm.boundingRect(QRect(), Qt::TextDontClip, row->text()).height() + pad.top() +
                              pad.bottom());
        top += noteHeights.back();
    }
    // On the right, room for half the last frequency's label and a border.
    const QString last = QString::number(canvas_->xAxis->range().upper, 'g', canvas_->xAxis->numberPrecision());
    const int right = QFontMetrics(canvas_->xAxis->tickLabelFont()).horizontalAdvance(last) / 2 + 8;
    canvas_->axisRect()->setMinimumMargins(QMargins(0, top > 0 ? top + 4 : 0, right, 0));
    layOutLegendAndAxes();

    // The notes, one under the other, just above the plot area.
    const QRect plot = canvas_->axisRect()->rect();
    int y = plot.top() - top - 2;
    for (std::size_t i = 0; i < noteRows_.size(); ++i) {
        noteRows_[i]->position->setCoords(kNoteInset, y);
        y += noteHeights[i];
    }
    // Captions on the reference lines keep within the plot area.
    const int room = std::max(40, plot.width() - 10);
    for (const auto& [item, full] : wrappedTexts_)
        if (std::find(noteRows_.begin(), noteRows_.end(), item) == noteRows_.end())
            item->setText(wrappedAtBlanks(full, item->font(), room));
    placeLineCaptions();
    placePointLabels();
}

// The legend above the plot area, at its right end, with as many entries side
// by side as the plot area's width holds once the chart is laid out with
// them (each column as wide as its widest entry, every text whole). The
// legend's rows set the plot area's height, the height how many ticks the
// axes keep apart, their labels the margins and so the width: each number of
// entries a row, most first, is tried on a layout of its own.
void RectangularChartWidget::layOutLegendAndAxes() {
    QCPLegend* legend = canvas_->legend;
    const bool shown = legend->visible();
    int entries = 0;  // the grid's cells, less the empty ones of its last row
    for (int i = 0; i < legend->itemCount(); ++i) entries += legend->item(i) ? 1 : 0;
    for (int wrap = std::max(entries, 1);; --wrap) {
        QSize size(0, 0);  // no legend: a row of no height
        if (shown) {
            legend->setWrap(wrap);
            legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);  // rearranged to the new wrap
            size = legend->minimumOuterSizeHint();
        }
        legend->setMinimumSize(size);
        legend->setMaximumSize(size);
        legendRow_->element(0, 0)->setMaximumSize(QWIDGETSIZE_MAX, size.height());
        layOutAxes();
        if (wrap <= 1 || size.width() <= canvas_->axisRect()->width()) break;
    }
    const QMargins m = canvas_->axisRect()->margins();
    legendRow_->setMargins(QMargins(m.left(), 0, m.right(), 0));
    canvas_->updateLayout();
}

// Each axis from five ticks down to as many as keep their labels apart, until
// the layout their labels make keeps them so.
void RectangularChartWidget::layOutAxes() {
    const std::array<QCPAxis*, 3> axes = {canvas_->xAxis, canvas_->yAxis, canvas_->yAxis2};
    for (QCPAxis* axis : axes) axis->ticker()->setTickCount(5);
    for (bool thinned = true; thinned;) {
        canvas_->updateLayout();
        thinned = false;
        for (QCPAxis* axis : axes) {
            if (!axis->visible()) continue;
            int count = axis->ticker()->tickCount();
            while (count > 1 && !tickLabelsApart(axis)) {
                axis->ticker()->setTickCount(--count);
                thinned = true;
            }
        }
    }
}

}  // namespace quobix::sparam
