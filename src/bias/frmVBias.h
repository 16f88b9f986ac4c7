#pragma once
// The voltage-biased RFIC window: coupling capacitors, RF choke and bypass
// capacitor for a loss budget at F1, with losses and gain in two bands.
//
// CalculateBias: the checks in the window's order, the boxes read into
// VBiasInputs, RunVBias (calc/RficVBias.h), the parts and both bands written
// from the run, its verdicts shown.
#include "bias/RficBiasWindow.h"
#include "bias/calc/RficVBias.h"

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
    struct Band {
        QLabel *capLoss, *chokeLoss, *totalLoss, *gain;
    };
    void findControls(const PlacedControls& c);
    bool runChecks(bool secondBand);
    VBiasInputs readInputs(bool secondBand);
    void emptyResults();
    void showRun(const VBiasRun& r, bool secondBand);
    void showParts(const VBiasRun& r);
    void showBand(const VBiasRun& r, const VBiasBand& band, const Band& labels);

    QLineEdit *txtFreqHigh_ = nullptr, *txtStageGain_ = nullptr;
    QLabel *lblF1FreqUnits_ = nullptr, *lblF2FreqUnits_ = nullptr;
    QLabel* lblRFC_ = nullptr;
    Band band1_{}, band2_{};
    QLabel *lblF3dB_ = nullptr, *lbl3dBUnits_ = nullptr;
};

}  // namespace quobix::bias
