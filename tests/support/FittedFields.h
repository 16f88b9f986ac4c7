#pragma once
// What every window owes a text it writes: the text fits its label or grid
// cell (the fitting rule of core/ui/FittedText.h and the grid's column
// widths), so no result is ever cut off.
#include "core/NumberText.h"
#include "core/ui/CellGrid.h"
#include "core/ui/CellGridModel.h"
#include "core/ui/FittedText.h"

#include <QLabel>
#include <QRegularExpression>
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
