#pragma once
// The standard-value calculator: a raw resistance, capacitance or inductance
// rounded to the nearest standard value of the series a tolerance selects,
// with its unit spelled out and its error against the raw value.
#include "shell/CalculatorWindow.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quobix::tools {

class frmStdValues : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmStdValues(QWidget* parent = nullptr);

    // Runs the calculation on the box, the tolerance and the component kind.
    void CalcStandardValue();

protected:
    void loadWindow() override;

private:
    void chooseComponent(int kind);  // 0 resistor, 1 capacitor, 2 inductor

    QLineEdit* txtNumber_ = nullptr;
    std::array<QRadioButton*, 5> optTol_{};
    std::array<QPushButton*, 3> buttons_{};
    QLabel* lblPrefValue_ = nullptr;
    QLabel* lblPrefUnits_ = nullptr;
    QLabel* lblDeltaNumeric_ = nullptr;
    QLabel* lblDeltaPercent_ = nullptr;
    std::string componentUnit_ = "Ohm";
};

// The colours of the component buttons.
QColor ComponentButtonGrey();
QColor ComponentButtonGreen();

}  // namespace quobix::tools
