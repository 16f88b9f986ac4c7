#pragma once
// frmAmplifierEfficiency: amplifier power and efficiency. From the RF output
// and input levels (or one of them and the gain), up to two supplies, the
// pulse timing and the thermal resistance, Calculate fills in the open RF
// quantity and shows the duty cycle, supply and DC power, dissipation,
// efficiency, power-added efficiency and junction temperature. The
// computation is calc/Efficiency.h.
#include "shell/CalculatorWindow.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace quobix {
class MultiColumnCombo;
}

namespace quobix::system {

class frmAmplifierEfficiency : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmAmplifierEfficiency(QWidget* parent = nullptr);

    void CalcEfficiency();
    const std::string& timeUnits() const { return TimeUnits_; }

protected:
    void loadWindow() override;
    void calculate() override { CalcEfficiency(); }

private:
    void timeUnitSelChange();
    bool checkInputs(int mode);
    void emptyResults(int calcMode);
    QRadioButton* mode(int index) const;

    QLineEdit *txtPout_, *txtPin_, *txtGain_, *txtPulseWidth_, *txtPulsePeriod_;
    QLineEdit *txtV1_, *txtI1_, *txtV2_, *txtI2_, *txtTheta_, *txtTcase_, *txtTjn_;
    QLabel *lblDutyCycle_, *lblPv1_, *lblPv2_, *lblPdc_, *lblPdiss_, *lblSimpleEfficiency_, *lblPAE_;
    QLabel *lblPulseWidthUnits_, *lblPeriodUnits_;
    MultiColumnCombo* cbofpTimeUnits_;

    std::string TimeUnits_ = "us";
    std::int16_t SavedListIndex_ = 0;
};

}  // namespace quobix::system
