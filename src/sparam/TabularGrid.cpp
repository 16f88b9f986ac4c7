/*
 * Sets up the read-only listing grid and sizes its columns. The public constructor creates a
 * TabularModel and hands it to the private constructor, which gives it to CellGrid as its model
 * and keeps it as model_. That constructor turns off selection and editing, freezes one column and
 * two rows, and connects the model's reset to relayout, so each new listing gets fresh column
 * widths.
 */
#include "sparam/TabularGrid.h"

#include <QHeaderView>

#include <algorithm>

namespace quobix::sparam {

TabularGrid::TabularGrid(QWidget* parent) : TabularGrid(parent, new TabularModel) {}

TabularGrid::TabularGrid(QWidget* parent, TabularModel* model) : CellGrid(model, parent), model_(model) {
    // A listing to read, not to edit: no selection, no editor, no focus frame.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusFrameSolid(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    setFrozenColumns(1);
    setFrozenRows(2);
    // show resets the model through setTotalRows, so each new listing reaches relayout here.
    connect(model_, &QAbstractItemModel::modelReset, this, &TabularGrid::relayout);
    relayout();
}

void TabularGrid::relayout() {
    // Widths from the texts a column can show, measured once per column.
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics fmBold(bold);
    const ListingLayout& l = model_->layout();
    for (int c = 0; c < model_->columnCount(); ++c) {
        int w = fmBold.horizontalAdvance(QStringLiteral("Freq"));
        w = std::max(w, fm.horizontalAdvance(QStringLiteral("00000.000")));
        // Column c from 1 on lists layout value c-1; column 0 and any column past the value list
        // keep the base width.
        if (c >= 1 && static_cast<std::size_t>(c - 1) < l.values.size()) {
            const ListingValueColumn& v = l.values[static_cast<std::size_t>(c - 1)];
            const ListingColumn& kind = ListingColumnOf(v.key);
            w = std::max(w, fm.horizontalAdvance(QString::fromUtf8(kind.caption)));
            w = std::max(w, fm.horizontalAdvance(QString::fromStdString(l.labels[static_cast<std::size_t>(v.dataSet)])));
            // For a pattern "0.000" the widest text is "-0000." plus the part after its point and
            // " *", giving "-0000.000 *".
            const QString widest = v.key == ListingKey::DiffPort ? QStringLiteral("0000.000  -180")
                                                                 : QStringLiteral("-0000.") + QString(QLatin1String(kind.pattern)).section('.', 1) + QStringLiteral(" *");
            w = std::max(w, fm.horizontalAdvance(widest));
            w = std::max(w, fm.horizontalAdvance(QStringLiteral("Undefined")));
        }
        setColumnWidth(c, w + 14);  // the fixed parts follow the grid's widths
    }
}

}  // namespace quobix::sparam
