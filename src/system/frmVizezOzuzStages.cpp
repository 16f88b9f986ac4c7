// The stage columns of the cascade window: examples, clearing and the layout
// for a stage count.
#include "core/platform/MessageBox.h"
#include "core/ui/CellGrid.h"
#include "core/ui/Twips.h"
#include "system/CascadeCells.h"
#include "system/CascadeLook.h"
#include "system/CascadeSettings.h"
#include "system/StagePictures.h"
#include "system/frmVizezOzuz.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <stdexcept>

namespace quobix::system {

using platform::MsgBox;

namespace {
// A picture that cannot be read stops the loader that placed it.
struct PictureMissing : std::runtime_error {
    PictureMissing() : std::runtime_error("stage picture missing") {}
};
}  // namespace

void frmVizezOzuz::placeStagePicture(int column, const char* name) {
    const QString path = StagePicturePath(QString::fromLatin1(name));
    if (!IsReadablePicture(path)) throw PictureMissing();
    grdVizezOzuz_->cells()->setPicture(1, column, path);
}

void frmVizezOzuz::LoadExample(ExampleId id, const char* failureText) {
    const CascadeExample& ex = Example(id);
    CellGridModel* m = grdVizezOzuz_->cells();
    try {
        NumStages_ = static_cast<std::int16_t>(ex.stages.size());
        txtNumberStages_->setText(QString::number(NumStages_));
        setWindowTitle(QString::fromUtf8(ex.title));
        SetStageColumns(NumStages_);
        // A count above the limit leaves the columns as they were: fill those.
        const int n = stagesPresent();
        for (int c = 2; c <= n + 1; ++c) m->setBackground(1, c, kPictureCellColour);
        for (int i = 0; i < n; ++i) placeStagePicture(i + 2, ex.stages[i].picture);
        for (int i = 0; i < n; ++i) m->setText(2, i + 2, QString::fromUtf8(ex.stages[i].name));
        const auto value = [&](int i, int k) {
            const ExampleStage& s = ex.stages[i];
            const double values[] = {s.nf, s.gain, s.ip3, s.nfTempco, s.gainTempco};
            return values[k];
        };
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < n; ++i) m->setNumber(kRowNoiseFigure + k, i + 2, value(i, k));
        for (int row = 0; row < 6; ++row) grdInput_->cells()->setNumber(row, 1, ex.system[row]);
        grdVizezOzuz_->setCurrentCell(ex.currentRow, 2);
        if (ex.setsOutputIP3) {
            mnuOptInterceptPointOutput_->setChecked(true);
            mnuOptInterceptPointInput_->setChecked(false);
            IP3AtOutput_ = true;
            setRow5Label();
        }
    } catch (const std::exception&) {
        MsgBox(failureText);
        return;
    }
    CalcCascade();
}

void frmVizezOzuz::ClearStages() {
    CellGridModel* m = grdVizezOzuz_->cells();
    try {
        setWindowTitle(QStringLiteral("VizezOzuz"));
        const int n = stagesPresent();
        for (int c = 2; c <= n + 1; ++c) {
            m->setText(2, c, QString());
            for (int row = kRowNoiseFigure; row <= kRowGainTempco; ++row) m->setNumber(row, c, 0);
            placeStagePicture(c, kClearedPicture);
        }
        for (int c = 2; c <= n + 1; ++c) {
            m->setNumber(kRowIP3, c, kClearedIP3);
            for (int row = kRowNFCorr; row <= kRowSensIP3; ++row) m->setNumber(row, c, 0);
            m->setBackground(kRowSensNF, c, kRowSensIP3, c, Qt::white);
        }
        for (int row = 0; row < 6; ++row) grdInput_->cells()->setNumber(row, 1, kClearedSystem[row]);
    } catch (const std::exception&) {
        MsgBox("Clear Stage Error");
        return;
    }
    CalcCascade();
}

void frmVizezOzuz::SetStageColumns(int n) {
    if (n > settings_->maxStages) {
        ShowMaxStagesDialog();
        return;
    }
    CellGrid* g = grdVizezOzuz_;
    CellGridModel* m = g->cells();
    // Stage columns come in at the grid's default width, the stage width
    // (set up with the grid): set one at a time, each width would move the
    // columns after it.
    m->setColumnCount(n + 2);
    for (int c = 2; c <= n + 1; ++c)
        if (g->columnWidth(c) != twips(kStageColumnWidth)) g->setColumnWidth(c, twips(kStageColumnWidth));

    fitGridsToWindow();

    m->setAlignment(0, 2, 0, n + 1, Qt::AlignCenter);
    m->setBold(0, 2, 0, n + 1, true);
    for (int c = 2; c <= n + 1; ++c) m->setText(0, c, StageHeading(c - 1));

    m->setBackground(8, 0, 8, n + 1, kWindowColour);
    g->removeFramesOnRow(8);
    g->addFrame(8, 0, 8, n + 1, kFrameColour, 2, true);

    if (n > StageColumnsShown_) {
        const int first = StageColumnsShown_ + 2;
        for (int c = first; c <= n + 1; ++c) {
            for (int row = kRowNoiseFigure; row <= kRowGainTempco; ++row) m->setText(row, c, QStringLiteral("0"));
            m->setAlignment(2, c, 2, c, Qt::AlignCenter);
            m->setAlignment(9, c, 14, c, Qt::AlignRight | Qt::AlignVCenter);
        }
        for (int c = first; c <= n + 1; ++c) {
            m->setBackground(1, c, kPictureCellColour);
            try {
                placeStagePicture(c, kClearedPicture);
            } catch (const std::exception&) {
                MsgBox("Set Number of Stages Error");
            }
        }
    }
    StageColumnsShown_ = n;
}

void frmVizezOzuz::fitGridsToWindow() {
    // The design centres the grids on a window 11175 twips wide, the stage
    // grid showing its label columns and up to eight stages. A window with
    // room for at least one more stage centres them on itself instead, and
    // the stage grid shows as many more stages as fit within the design's
    // margins. Where some stages do not show, the sideways scroll bar stands
    // where the captions of the system grids stood.
    CellGrid* g = grdVizezOzuz_;
    const int last = g->cells()->columnCount() - 1;
    const int designWidth = twips(11175);
    const int designed = g->columnsWidth(0, std::min(last, 9)) + twips(75);
    const int all = g->columnsWidth(0, last) + twips(75);
    int width = designed;
    int left = (designWidth - designed) / 2;
    int shift = 0;
    const int room = client()->width();
    if (room >= designWidth + twips(kStageColumnWidth)) {
        width = std::min(all, std::max(designed, room - 2 * std::max(left, 0)));
        left = (room - width) / 2;
        shift = (room - designWidth) / 2;
    }
    const bool allShow = width >= all;
    g->setGeometry(left, g->y(), width, StageGridHeight(g, !allShow));
    lblSysParam_->setVisible(allShow);
    lblSummary_->setVisible(allShow);
    grdInput_->move(twips(kInputGridLeft) + shift, grdInput_->y());
    grdAnalysis_->move(twips(kAnalysisGridLeft) + shift, grdAnalysis_->y());
    lblSysParam_->move(grdInput_->x(), lblSysParam_->y());
    lblSummary_->move(grdAnalysis_->x(), lblSummary_->y());
}

}  // namespace quobix::system
