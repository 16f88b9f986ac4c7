#pragma once
// frmVizezOzuz: the noise-figure cascade window. A chain of stages in the
// stage grid (one column per stage), six system inputs, fourteen system
// results, per-stage sensitivities with shaded cells, worked examples, and a
// stage count with an adjustable limit. The computation lives in calc/
// (RunCascade); this window reads the grids, calls it, writes the grids from
// the run and hands its verdicts to the frame.
//
// Files: frmVizezOzuz.cpp (controls, load, menus, commands),
// frmVizezOzuzCalc.cpp (CalcCascade), frmVizezOzuzStages.cpp (examples,
// ClearStages, SetStageColumns), CascadeGridSetup.cpp (the grids).
#include "shell/CalculatorWindow.h"
#include "system/calc/CascadeExamples.h"
#include "system/calc/CascadeRun.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quobix {
class CellGrid;
}

namespace quobix::system {

class CascadeSettings;

class frmVizezOzuz : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmVizezOzuz(QWidget* parent = nullptr);
    ~frmVizezOzuz() override;

    // The one public operation: check, compute, write, shade, set the lamp.
    void CalcCascade();

    // Stages of the chain; the stage columns can lag behind it (SetStageColumns).
    std::int16_t numStages() const { return NumStages_; }

    CellGrid* stageGrid() const { return grdVizezOzuz_; }
    CellGrid* inputGrid() const { return grdInput_; }
    CellGrid* analysisGrid() const { return grdAnalysis_; }
    bool ip3AtOutput() const { return IP3AtOutput_; }
    // The stage limit and shading level its small windows set.
    const CascadeSettings& settings() const { return *settings_; }

protected:
    void loadWindow() override;
    void calculate() override { CalcCascade(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void setUpStageGrid();
    void setUpInputGrid();
    void setUpAnalysisGrid();
    void placeTopStrip();
    void placeSystemGrids();

    // Number of stage columns that exist (the stage count can run ahead of it).
    int stagesPresent() const;

    CascadeCellTexts readCells(int stages) const;
    void markInvalidCell(const InputFailure& bad);
    void writeStageResults(const CascadeState& chain, const CascadeInputs& in, int stages);
    void writeSystemResults(const SystemResults& results);
    void writeSensitivity(const SensitivityResult& sensitivity, int n);
    void LoadExample(ExampleId id, const char* failureText);
    void ClearStages();
    void SetStageColumns(int n);
    void fitGridsToWindow();
    void ShowMaxStagesDialog();
    void placeStagePicture(int column, const char* name);
    void setRow5Label();

    void cmdSetStagesClick();
    void cmdClearClick();
    void setCalcOnEdit(bool on);
    void setIP3AtOutput(bool atOutput);
    void stageGridCurrentChanged(int row, int column);
    void inputGridCurrentChanged(int row, int column);

    CellGrid* grdVizezOzuz_ = nullptr;
    CellGrid* grdInput_ = nullptr;
    CellGrid* grdAnalysis_ = nullptr;
    QLabel* lblSysParam_ = nullptr;
    QLabel* lblSummary_ = nullptr;
    QLineEdit* txtNumberStages_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QAction* mnuOptCalcOnEdit_ = nullptr;
    QAction* mnuOptCalcOnCommand_ = nullptr;
    QAction* mnuOptInterceptPointOutput_ = nullptr;
    QAction* mnuOptInterceptPointInput_ = nullptr;
    CascadeSettings* settings_ = nullptr;

    std::int16_t NumStages_ = 6;
    bool IP3AtOutput_ = true;
    bool CalcOnEdit_ = true;
    int StageColumnsShown_ = 0;
    bool calculating_ = false;  // an edit closed by the calculation itself does not start another
    // What the last calculation left of the system figures: a step that fails
    // in the next one keeps its value.
    SystemFigures lastFigures_;
};

}  // namespace quobix::system
