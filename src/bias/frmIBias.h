#pragma once
// The current-biased RFIC window: bias resistor, coupling and bypass
// capacitors, the loss of the network, and the current, dissipation and
// junction-temperature table over the device-voltage spread and three case
// temperatures.
#include "bias/RficBiasWindow.h"

#include <string>

class QLabel;
class QLineEdit;

namespace quobix {
class CellGrid;
}

namespace quobix::bias {

class CellOutlines;

class frmIBias : public RficBiasWindow {
    Q_OBJECT
public:
    explicit frmIBias(QWidget* parent = nullptr);

    void CalculateBias() override;

    CellGrid* analysisGrid() const { return grdAnalysis; }
    CellOutlines* outlines() const { return outlines_; }

protected:
    void loadWindow() override;

private:
    void setUpAnalysisGrid();
    void removeOutlines();

    QLineEdit *txtVs = nullptr, *txtVdMax = nullptr, *txtVdTyp = nullptr, *txtVdMin = nullptr, *txtIdTyp25 = nullptr,
              *txtdVdT = nullptr, *txtTheta = nullptr, *txtRFC = nullptr, *txtTempLow = nullptr, *txtTempHigh = nullptr;
    QLabel *lblTemp25 = nullptr, *lblRbias = nullptr, *lblRbiasUnits = nullptr, *lblBiasLoss = nullptr,
           *lblPdRbias = nullptr;
    CellGrid* grdAnalysis = nullptr;
    CellOutlines* outlines_ = nullptr;

    double FreqLowValue = 0, FreqLowSI = 0, Z0Value = 0;
    std::string RfcUnits = "nH";
    bool WarningFlag = false, CautionFlag = false;
    bool TjFlag25 = false, TjFlagLow = false, TjFlagHigh = false;
};

}  // namespace quobix::bias
