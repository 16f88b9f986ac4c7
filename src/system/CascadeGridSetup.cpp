// Layout of the cascade window's three grids: shapes, sizes, labels, units,
// alignments, frames and colours.
#include "core/ui/Twips.h"
#include "system/CascadeLook.h"
#include "core/ui/CellGrid.h"
#include "system/frmVizezOzuz.h"

#include <QHeaderView>

#include <algorithm>
#include <initializer_list>

namespace quobix::system {
namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// A row of text as high as the grid's type needs: a text line and a little air.
int textRowHeight(const QWidget* g) { return std::max(twips(kDefaultRowHeight), g->fontMetrics().height() + 3); }

void plainGrid(CellGrid* g) {
    g->verticalHeader()->setDefaultSectionSize(textRowHeight(g));
    g->setOutsideColour(kWindowColour);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A system grid: no border of its own, never scrolls, as wide as its columns
// and as high as its rows (the frame around its cells is drawn inside them).
// The window places it below the stage grid.
void systemGrid(CellGrid* g, std::initializer_list<int> widths, int left) {
    plainGrid(g);
    g->setFrameShape(QFrame::NoFrame);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int column = 0;
    for (int w : widths) g->setColumnWidth(column++, twips(w));
    g->setGeometry(twips(left), 0, g->columnsWidth(0, column - 1), g->rowsHeight() + 1);
}

// Labels and units row by row from row 0, each row's label before its unit.
template <std::size_t N>
void labelsAndUnits(CellGridModel* m, const char* const (&rows)[N][2], int labelColumn, int unitColumn) {
    for (std::size_t row = 0; row < N; ++row) {
        m->setText(static_cast<int>(row), labelColumn, QString::fromUtf8(rows[row][0]));
        m->setText(static_cast<int>(row), unitColumn, QString::fromUtf8(rows[row][1]));
    }
}

}  // namespace

QString StageHeading(int stage) { return QStringLiteral("Stage  %1").arg(stage); }

int StageGridHeight(const QTableView* g, bool scrolls) {
    int rows = 0;
    for (int r = 0; r < g->model()->rowCount(); ++r) rows += g->rowHeight(r);
    return rows + 2 * g->frameWidth() + (scrolls ? twips(530) - twips(270) : 0);
}

void frmVizezOzuz::setUpStageGrid() {
    CellGrid* g = grdVizezOzuz_;
    CellGridModel* m = g->cells();
    plainGrid(g);
    g->move(g->x(), twips(500));
    g->setFrameShape(QFrame::Box);
    g->setFrameShadow(QFrame::Plain);
    g->setLineWidth(1);
    g->setFocusFrameSolid(true);
    // Only the stage data are typed in; the results below are read by selecting them.
    g->setLastTabRow(7);
    // Every column but the label and unit columns is a stage column.
    g->horizontalHeader()->setDefaultSectionSize(twips(kStageColumnWidth));

    m->setColumnCount(NumStages_ + 2);
    g->setColumnWidth(0, twips(1500));
    g->setColumnWidth(1, twips(850));
    g->setRowHeight(1, twips(kPictureRowHeight));
    g->setRowHeight(8, twips(30));
    // Room for a stage name of three lines: the longest names wrap twice in a
    // stage column.
    g->setRowHeight(2, std::max(twips(432), 3 * g->fontMetrics().height() + 4));
    const int last = m->columnCount() - 1;

    m->setAlignment(0, 0, 17, 0, kLeft);
    m->setAlignment(0, 1, 17, 1, kCentre);
    m->setAlignment(1, 0, 1, 1, Qt::AlignHCenter | Qt::AlignBottom);
    m->setBold(1, 0, 1, 1, true);
    const char* labels[][2] = {
        {"Stage Data", "Units"}, {"  Stage Name:", ""}, {"  Noise Figure", "dB"}, {"  Gain", "dB"},
        {"  Output IP3", "dBm"}, {"  dNF/dTemp", "dB/°C"}, {"  dG/dTemp", "dB/°C"}, {"", ""},
        {"Stage Analysis:", ""}, {"  NF (Temp corr)", "dB"}, {"  Gain (Temp corr)", "dB"},
        {"  Input Power", "dBm"}, {"  Output Power", "dBm"}, {"  d NF/d NF", "dB/dB"},
        {"  d NF/d Gain", "dB/dB"}, {"  d IP3/d IP3", "dBm/dBm"}};
    for (int row = 1; row <= 16; ++row) {
        m->setText(row, 0, QString::fromUtf8(labels[row - 1][0]));
        m->setText(row, 1, QString::fromUtf8(labels[row - 1][1]));
    }
    setRow5Label();
    m->setBold(9, 0, 9, 0, true);
    m->setAlignment(9, 0, 9, 0, kCentre);
    m->setFixed(2, 2);

    m->setAlignment(2, 2, 2, last, kCentre);
    m->setAlignment(0, 2, 0, last, kCentre);
    m->setBold(0, 2, 0, last, true);
    for (int c = 2; c <= last; ++c) m->setText(0, c, StageHeading(c - 1));
    m->setAlignment(9, 2, 14, last, kRight);

    g->setFrozenColumns(2);
    const int width = g->columnsWidth(0, last) + twips(75);
    g->resize(width, StageGridHeight(g, false));
    g->move((twips(11175) - width) / 2, twips(500));
    g->setCurrentCell(2, 2);
}

void frmVizezOzuz::setUpInputGrid() {
    CellGrid* g = grdInput_;
    CellGridModel* m = g->cells();
    systemGrid(g, {1800, 800, 600}, kInputGridLeft);
    g->setFocusFrameSolid(true);
    m->setFixed(0, 1);
    g->addFrame(0, 0, 5, 2, kFrameColour, 2);
    m->setAlignment(0, 0, 5, 0, kLeft);
    m->setAlignment(0, 1, 5, 2, kCentre);
    const char* const rows[][2] = {{"  Input Power", "dBm"},          {"  Analysis Temperature", "°C"},
                                   {"  Noise BW", "MHz"},             {"  Ref Temperature", "°C"},
                                   {"  S/N (for sensitivity)", "dB"}, {"  Noise Source (Ref)", "°K"}};
    labelsAndUnits(m, rows, 0, 2);
    g->setCurrentCell(0, 1);
}

void frmVizezOzuz::setUpAnalysisGrid() {
    CellGrid* g = grdAnalysis_;
    CellGridModel* m = g->cells();
    systemGrid(g, {1200, 1000, 680, 250, 1400, 800, 600}, kAnalysisGridLeft);
    g->addFrame(0, 0, 6, 2, kFrameColour, 1);
    g->addFrame(0, 4, 6, 6, kFrameColour, 1);
    m->setNoLines(0, 3, 6, 3);
    m->setBackground(0, 3, 6, 3, kWindowColour);
    m->setAlignment(0, 0, 6, 1, kRight);
    m->setAlignment(0, 4, 6, 5, kRight);
    m->setAlignment(0, 2, 6, 2, kCentre);
    m->setAlignment(0, 6, 6, 6, kCentre);
    const char* const left[][2] = {{"Gain = ", "dB"},        {"Noise Figure = ", "dB"}, {"Noise Temp = ", "°K"},
                             {"SNR = ", "dB"},         {"MDS = ", "dBm"},         {"Sensitivity = ", "dBm"},
                             {"Noise Floor = ", "dBm/Hz"}};
    const char* const right[][2] = {{"Input IP3 = ", "dBm"},       {"Output IP3 = ", "dBm"},
                              {"Input IM level = ", "dBm"},  {"Input IM level = ", "dBC"},
                              {"Output IM level = ", "dBm"}, {"Output IM level = ", "dBC"},
                              {"SFDR = ", "dB"}};
    labelsAndUnits(m, left, 0, 2);
    labelsAndUnits(m, right, 4, 6);
    g->setFocusFrameSolid(false);
    // Nothing reads the results: they are not typed over, and Tab passes the
    // grid as one stop.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

}  // namespace quobix::system
