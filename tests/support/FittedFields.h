#pragma once
// What every window owes a text it writes: the text fits its label or grid
// cell (the fitting rule of core/ui/FittedText.h and the grid's column
// widths), so no result is ever cut off.
#include "core/NumberText.h"
#include "core/ui/CellGrid.h"
#include "core/ui/CellGridModel.h"
#include "core/ui/FittedText.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStringList>
#include <QWidget>

namespace quobix::test {

inline bool isNumberText(const QString& text) { return quobix::ParseNumber(text.trimmed().toStdString()).has_value(); }

// Whether the label's text fits its text area: each line, or for a label that
// wraps at blanks, each word.
inline bool labelTextFits(const QLabel* l) {
    const QString text = l->text();
    const QStringList parts = l->wordWrap() ? text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                                            : text.split(QLatin1Char('\n'));
    for (const QString& p : parts)
        if (!quobix::fitsWidget(l, p.toStdString())) return false;
    return true;
}

// The width a box paints its text in: inside its frame and text margins,
// less the two pixels it keeps clear on either side.
inline int boxTextRoom(const QLineEdit* box) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->contentsRect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
    return r.width() - 4;
}

// A cell's text fits its column.
inline bool cellTextFits(const quobix::CellGrid* g, int column, const QString& text) {
    return g->fontMetrics().horizontalAdvance(text) <= g->columnWidth(column);
}

// The numbers in labels and grid cells that are wider than their field, as
// "name: text" (empty when everything fits).
inline QStringList numbersWiderThanTheirField(QWidget* window) {
    QStringList wide;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->isHidden() || !isNumberText(l->text())) continue;
        if (!quobix::fitsWidget(l, l->text().toStdString())) wide << l->objectName() + ": " + l->text();
    }
    for (quobix::CellGrid* g : window->findChildren<quobix::CellGrid*>()) {
        const quobix::CellGridModel* m = g->cells();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString t = m->text(r, c);
                if (isNumberText(t) && !cellTextFits(g, c, t))
                    wide << QStringLiteral("%1(%2, %3): %4").arg(g->objectName()).arg(r).arg(c).arg(t);
            }
    }
    return wide;
}

// The texts typed into each box in turn for the fitting tables.
inline const QStringList& extremeNumbers() {
    static const QStringList texts = {"1E300", "-1E300", "1E-300"};
    return texts;
}

}  // namespace quobix::test
