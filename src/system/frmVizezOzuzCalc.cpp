// The cascade window's calculation command: read the grids, check, run the
// calculation, write the results and the shading, hand over the verdicts.
#include "core/Globals.h"
#include "core/VectorUnit.h"
#include "core/platform/MessageBox.h"
#include "core/ui/CellGrid.h"
#include "system/CascadeCells.h"
#include "system/CascadeLook.h"
#include "system/CascadeSettings.h"
#include "system/frmVizezOzuz.h"

namespace quobix::system {

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {
QColor toColour(const Rgb& c) { return QColor(c.r, c.g, c.b); }
}  // namespace

void frmVizezOzuz::CalcCascade() {
    if (calculating_) return;
    calculating_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{calculating_};
    if (NumStages_ > settings_->maxStages)
        MsgBox("Number of stages exceeds maximum allowable. Reset max number of stages from Options menu.");

    CellGridModel* stages = grdVizezOzuz_->cells();
    CellGridModel* inputs = grdInput_->cells();
    const int n = stagesPresent();
    if (n > 0) stages->setBackground(kRowNoiseFigure, 2, kRowGainTempco, n + 1, Qt::white);
    inputs->setBackground(0, 1, 4, 1, Qt::white);
    inputs->setBackground(5, 1, kNoiseSourceColour);  // its mark goes too; the cell stays grey

    const auto checked = CheckCascadeInputs(readCells(n));
    if (const auto* bad = std::get_if<InputFailure>(&checked)) {
        markInvalidCell(*bad);
        return;
    }
    const CascadeInputs& in = std::get<CascadeInputs>(checked);

    for (int p = 1; p <= 3; ++p) emptyStatusPanel(p);
    const CascadeRun run = FormNumbers([&] {
        return RunCascade(in, {IP3AtOutput_, settings_->colourLevel}, lastFigures_);
    });
    lastFigures_ = run.chain;
    writeStageResults(run.chain, in, n);
    writeSystemResults(run.chain.results);
    writeSensitivity(run.sensitivity, n);
    if (run.chain.temperatureTint) inputs->setBackground(1, 1, toColour(*run.chain.temperatureTint));
    showVerdicts(run.verdicts);
}

CascadeCellTexts frmVizezOzuz::readCells(int n) const {
    const CellGridModel* stages = grdVizezOzuz_->cells();
    CascadeCellTexts texts;
    for (int row = 0; row < 6; ++row) texts.system[row] = grdInput_->cells()->text(row, 1).toStdString();
    texts.stages.resize(n);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 5; ++k) texts.stages[i][k] = stages->text(kRowNoiseFigure + k, i + 2).toStdString();
    return texts;
}

void frmVizezOzuz::markInvalidCell(const InputFailure& bad) {
    if (bad.playSound) PlaySoundFile("ding.wav");
    MsgBox(bad.message, MsgButtons::OK, MsgIcon::Exclamation, "Oops... Invalid input.");
    const bool system = bad.grid == CascadeGrid::Input;
    CellGrid* grid = system ? grdInput_ : grdVizezOzuz_;
    const int row = system ? bad.systemInput : stageInputRow(bad.field);
    const int column = system ? 1 : stageColumn(bad.stage);
    grid->cells()->setBackground(row, column, kInvalidColour);
    grid->setCurrentCell(row, column);
    grid->setFocus();
}

void frmVizezOzuz::writeStageResults(const CascadeState& chain, const CascadeInputs& in, int n) {
    CellGridModel* stages = grdVizezOzuz_->cells();
    for (int i = 1; i <= n; ++i) {
        stages->setNumber(kRowNFCorr, stageColumn(i), chain.stageNFCorr[i], kStagePattern);
        stages->setNumber(kRowGainCorr, stageColumn(i), chain.stageGainCorr[i], kStagePattern);
        stages->setNumber(kRowStagePin, stageColumn(i), chain.stagePin[i], kStagePattern);
        stages->setNumber(kRowStagePout, stageColumn(i), chain.stagePout[i], kStagePattern);
    }
    if (n > 0) stages->setNumber(kRowStagePin, stageColumn(1), in.system.inputPower, kStagePattern);
}

void frmVizezOzuz::writeSystemResults(const SystemResults& r) {
    CellGridModel* results = grdAnalysis_->cells();
    // A result whose step failed keeps what the cell showed before.
    for (const SystemResultPlace& place : kSystemResultPlaces)
        if (const auto& value = r.*place.field) results->setNumber(place.row, place.column, *value, place.pattern);
    results->setBackground(0, 1, 1, 1, kKeyResultColour);
    results->setBackground(0, 5, 1, 5, kKeyResultColour);
}

void frmVizezOzuz::writeSensitivity(const SensitivityResult& r, int n) {
    CellGridModel* stages = grdVizezOzuz_->cells();
    // An analysis that ended early leaves no cell of the chain before it
    // beside the results of this one: the cells it did not reach are empty.
    if (r.failure && n > 0) {
        for (int row = kRowSensNF; row <= kRowSensIP3; ++row)
            for (int i = 1; i <= n; ++i) stages->setText(row, stageColumn(i), QString());
        stages->setBackground(kRowSensNF, stageColumn(1), kRowSensIP3, stageColumn(n), Qt::white);
    }
    for (const SensitivityCell& c : r.cells) {
        stages->setNumber(sensitivityRow(c.kind), stageColumn(c.stage), c.value, kStagePattern);
        stages->setBackground(sensitivityRow(c.kind), stageColumn(c.stage), toColour(c.colour));
    }
    if (r.failure) MsgBox(SensitivityFailureText(*r.failure));
}

}  // namespace quobix::system
