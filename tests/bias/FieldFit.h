#pragma once
// What every bias window owes a number it writes: the number fits its label
// or grid cell (the fitting rule of core/ui/FittedText.h and the grid's
// column widths), so no result is ever cut off.
#include "core/NumberText.h"
#include "core/ui/CellGrid.h"
#include "core/ui/FittedText.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace quobix::test::bias {

inline bool isNumberText(const QString& text) { return quobix::ParseNumber(text.trimmed().toStdString()).has_value(); }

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
                if (!isNumberText(t)) continue;
                if (g->fontMetrics().horizontalAdvance(t) > g->columnWidth(c))
                    wide << QStringLiteral("%1(%2, %3): %4").arg(g->objectName()).arg(r).arg(c).arg(t);
            }
    }
    return wide;
}

// The texts typed into each box in turn for the fitting table.
inline const QStringList& extremeNumbers() {
    static const QStringList texts = {"1E300", "-1E300", "1E-300"};
    return texts;
}

}  // namespace quobix::test::bias
