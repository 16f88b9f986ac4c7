#pragma once
// The voltage-biased RFIC window: coupling capacitors, RF choke and bypass
// capacitor for a loss budget at F1, with losses and gain in two bands.
#include "bias/RficBiasWindow.h"

class QLabel;
class QLineEdit;

namespace quobix::bias {

class frmVBias : public RficBiasWindow {
    Q_OBJECT
public:
    explicit frmVBias(QWidget* parent = nullptr);

    void CalculateBias() override;

protected:
    void loadWindow() override;
    void freqUnitsShown() override;

private:
    QLineEdit *txtFreqHigh = nullptr, *txtStageGain = nullptr;
    QLabel *lblF1FreqUnits = nullptr, *lblF2FreqUnits = nullptr;
    QLabel* lblRFC = nullptr;
    QLabel *lblF1CapLoss, *lblF2CapLoss, *lblF1rfcLoss, *lblF2rfcLoss, *lblF1TotalLoss, *lblF2TotalLoss;
    QLabel *lblF1OverallGain, *lblF2OverallGain, *lblF3dB, *lbl3dBUnits;

    double FreqLowValue = 0, FreqLowSI = 0, FreqHighValue = 0, FreqHighSI = 0, Z0Value = 0, StageGainValue = 0;
};

}  // namespace quobix::bias
