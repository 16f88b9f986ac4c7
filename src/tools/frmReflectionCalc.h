#pragma once
// The reflection calculator: eight descriptions of a mismatched real load
// (ρ, load R and G, SWR, return loss, mismatch loss, T as a ratio and in dB),
// each converting on Enter through ρ and refilling the others, and a power
// section relating incident, reflected and transmitted power through T.
#include "shell/CalculatorWindow.h"
#include "tools/calc/ReflectionCalc.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;

namespace quobix {
class MultiColumnCombo;
}

namespace quobix::tools {

class BoxEvents;

class frmReflectionCalc : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmReflectionCalc(QWidget* parent = nullptr);
    ~frmReflectionCalc() override;

    double SystemZs() const { return systemZs_; }
    double TRatio() const { return tRatio_; }
    const std::string& PowerUnit() const { return powerUnit_; }

protected:
    void loadWindow() override;

private:
    BoxEvents* events_ = nullptr;  // the boxes' handler, removed first on destruction
    bool boxEvent(QObject* watched, QEvent* event);
    void reflectionEnter(ReflBox box);
    void powerEnter(PowerBox box);
    void txtZ0LostFocus();
    void powerUnitSelChange();
    void showValue(QLineEdit* box, const ReflValue& value, const char* pattern);

    std::array<QLineEdit*, kReflBoxCount> reflBoxes_{};
    QLineEdit* txtPinc_ = nullptr;
    QLineEdit* txtPrefl_ = nullptr;
    QLineEdit* txtPtran_ = nullptr;
    QLineEdit* txtZ0_ = nullptr;
    QLabel* lblPrUnits_ = nullptr;
    QLabel* lblPtUnits_ = nullptr;
    MultiColumnCombo* cbofpPowerUnits_ = nullptr;

    double systemZs_ = 50;
    double rhoValue_ = 0;
    double tRatio_ = 0;
    std::string powerUnit_ = "dBm";
    int savedListIndex_ = 0;
    bool checkingZs_ = false;
};

}  // namespace quobix::tools
