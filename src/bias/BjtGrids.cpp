#include "bias/BjtGrids.h"

#include "core/ui/CellBorders.h"
#include "core/ui/CellGrid.h"
#include "core/ui/Twips.h"

#include <QHeaderView>

#include <algorithm>

namespace quobix::bias {

namespace {

void plain(CellGrid* g, int rowHeight) {
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFocusFrameSolid(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setFrameShape(QFrame::Box);
    g->setFrameShadow(QFrame::Plain);
}

// The designed width, or the text's width where the font needs more.
int fittedColumnWidth(const QWidget* g, int designedTwips, std::initializer_list<const char*> texts) {
    int w = twips(designedTwips);
    for (const char* t : texts) w = std::max(w, g->fontMetrics().horizontalAdvance(QString::fromUtf8(t)) + 10);
    return w;
}

}  // namespace

CellGrid* MakeBjtIcGrid(QWidget* parent) {
    auto* g = new CellGrid(new CellGridModel(4, 4), parent);
    g->setObjectName(QStringLiteral("grdIc"));
    plain(g, (twips(1175) - 2) / 4);
    // The current columns hold a current far beyond the ordinary in
    // scientific form with three significant digits ("8.10E+138").
    g->setColumnWidth(0, twips(1000));
    for (int c = 1; c < 4; ++c) g->setColumnWidth(c, fittedColumnWidth(g, 1150, {"8.88E+188"}));
    CellGridModel* m = g->cells();
    m->setAlignment(0, 0, 3, 3, Qt::AlignCenter);
    m->setAlignment(0, 0, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    m->setText(0, 0, QStringLiteral("hFE = "));
    g->resize(g->columnsWidth(0, 3) + 2, g->rowsHeight() + 2);
    return g;
}

CellGrid* MakeBjtStabilityGrid(QWidget* parent) {
    auto* g = new CellGrid(new CellGridModel(5, 3), parent);
    g->setObjectName(QStringLiteral("grdStability"));
    plain(g, (twips(1435) - 2) / 5);
    g->setColumnWidth(0, fittedColumnWidth(g, 1000, {"Icbo"}));
    g->setColumnWidth(1, fittedColumnWidth(g, 1350, {"Stability Factor", "Delta Ic, Total ="}));
    g->setColumnWidth(2, fittedColumnWidth(g, 1980, {"Delta Ic (mA); typ hFE, Tc"}));
    CellGridModel* m = g->cells();
    m->setAlignment(0, 0, 4, 2, Qt::AlignCenter);
    m->setText(0, 1, QStringLiteral("Stability Factor"));
    m->setText(0, 2, QStringLiteral("Delta Ic (mA); typ hFE, Tc"));
    m->setText(1, 0, QStringLiteral("Icbo"));
    m->setText(2, 0, QStringLiteral("Vbe"));
    m->setText(3, 0, QStringLiteral("hFE"));
    m->setText(4, 1, QStringLiteral("Delta Ic, Total ="));
    m->setBackground(4, 1, QColor(190, 190, 190));
    // White lines on the top and right of the grey total, over the cell lines.
    auto* borders = new CellBorders(g);
    borders->side(4, 1, CellBorders::Top, Qt::white);
    borders->side(4, 1, CellBorders::Right, Qt::white);
    // The designed width is the columns plus 100 twips.
    g->resize(g->columnsWidth(0, 2) + twips(100), g->rowsHeight() + 2);
    return g;
}

}  // namespace quobix::bias
