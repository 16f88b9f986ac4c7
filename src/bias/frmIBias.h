#pragma once
// The current-biased RFIC window: bias resistor, coupling and bypass
// capacitors, the loss of the network, and the current, dissipation and
// junction-temperature table over the device-voltage spread and three case
// temperatures.
//
// CalculateBias: the checks in the window's order, the boxes read into
// IBiasInputs, RunIBias (calc/RficIBias.h), the parts, the loss and the table
// written from the run, its verdicts shown.
#include "bias/RficBiasWindow.h"
#include "bias/calc/RficIBias.h"

class QLabel;
class QLineEdit;

namespace quobix {
class CellBorders;
class CellGrid;
}  // namespace quobix

namespace quobix::bias {

class frmIBias : public RficBiasWindow {
    Q_OBJECT
public:
    explicit frmIBias(QWidget* parent = nullptr);

    void CalculateBias() override;

protected:
    void loadWindow() override;

private:
    void findControls(const PlacedControls& c);
    void makeAnalysisGrid();
    void emptyResults();
    void setUpAnalysisGrid();
    void removeOutlines();
    bool runChecks();
    IBiasInputs readInputs();
    void showParts(const IBiasRun& r);
    void showTable(const IBiasRun& r);
    void markTable(const IBiasRun& r);

    QLineEdit *txtVs_ = nullptr, *txtVdMax_ = nullptr, *txtVdTyp_ = nullptr, *txtVdMin_ = nullptr,
              *txtIdTyp25_ = nullptr, *txtdVdT_ = nullptr, *txtTheta_ = nullptr, *txtRFC_ = nullptr,
              *txtTempLow_ = nullptr, *txtTempHigh_ = nullptr;
    QLabel *lblTemp25_ = nullptr, *lblRbias_ = nullptr, *lblRbiasUnits_ = nullptr, *lblBiasLoss_ = nullptr,
           *lblPdRbias_ = nullptr;
    CellGrid* grdAnalysis_ = nullptr;
    CellBorders* borders_ = nullptr;
};

}  // namespace quobix::bias
