#pragma once
// The FET self-bias window: source resistor and optional drain resistor of a
// depletion-mode FET for a target drain current and drain-source voltage,
// with the typical device's current, dissipation and junction temperature at
// three case temperatures and a worst-case drain-voltage check.
//
// CalculateBias: the checks in the window's order, the boxes read into
// FetBiasInputs, RunFetBias (calc/FetBias.h), the results written from the
// run, its verdicts shown.
#include "bias/calc/FetBias.h"
#include "shell/CalculatorWindow.h"

#include <array>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quobix {
class CellBorders;
class CellGrid;
}  // namespace quobix

namespace quobix::bias {

class PartPicture;

class frmFETbias : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmFETbias(QWidget* parent = nullptr);

    // Panels of sbrInfo, left to right.
    static constexpr int StatusPanel = 1;
    static constexpr int ErrorPanel = 2;
    static constexpr int WarningPanel = 3;

    void CalculateBias();
    void SetRdIncluded(bool included);
    void ToggleVpSpec(bool& isCurrent);

protected:
    void loadWindow() override;
    void calculate() override { CalculateBias(); }

private:
    void findControls(const PlacedControls& c);
    void placeDrainLead();
    void buildMenus();
    void makeGrid();
    void setUpGrid();
    bool runChecks(std::string& inputError);
    FetBiasInputs readInputs(std::string& inputError);
    void emptyResults();
    void showResults(const FetBiasRun& r);
    void showGrid(const FetBiasRun& r);

    std::array<QLineEdit*, 3> txtVp_{}, txtIdss_{}, txtTcase_{};
    QLineEdit *txtIdTarget_ = nullptr, *txtVdsTarget_ = nullptr, *txtVdd_ = nullptr, *txtVpSpec_ = nullptr,
              *txtVpTempco_ = nullptr, *txtIdssTempco_ = nullptr, *txtTheta_ = nullptr, *txtVgs_ = nullptr;
    QLabel *lblRs_ = nullptr, *lblRsUnits_ = nullptr, *lblRd_ = nullptr, *lblRdUnits_ = nullptr, *lblRdEqual_ = nullptr,
           *lblRdEqualSub_ = nullptr, *lblIdCalc_ = nullptr, *lblVdsCalc_ = nullptr, *lblVdsAct1_ = nullptr,
           *lblVdsTgt_ = nullptr;
    std::array<QLabel*, 3> lblVpCalc_{};
    QPushButton* cmdVpSpecToggle_ = nullptr;
    PartPicture *imgRd_ = nullptr, *imgShort_ = nullptr;
    QWidget* imgBracket_ = nullptr;
    QAction* mnuParametersRd_ = nullptr;
    CellGrid* grdId_ = nullptr;
    CellBorders* borders_ = nullptr;

    bool VpSpecIsCurrent_ = false;
    bool RdIncluded_ = true;
    // The inputs as last read: a box that cannot be read keeps its value.
    FetBiasInputs lastRead_;
};

}  // namespace quobix::bias
