#pragma once
// The device thermal calculator: the heat a device dissipates from its supply
// and RF powers, and the temperatures along its thermal path from any one of
// them. Enter in a temperature box runs the whole calculation.
#include "shell/CalculatorWindow.h"
#include "tools/calc/DeviceThermal.h"

class QLabel;
class QLineEdit;

namespace quobix::tools {

class BoxEvents;

class frmDeviceThermal : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmDeviceThermal(QWidget* parent = nullptr);
    ~frmDeviceThermal() override;

    // The power step; false when a box failed its check or the power overflowed.
    bool CalcPower();
    double PdissmW() const { return pdissMw_; }

protected:
    void loadWindow() override;

private:
    BoxEvents* events_ = nullptr;  // the boxes' handler, removed first on destruction
    bool boxEvent(QObject* watched, QEvent* event);
    void temperatureStep(TempBox box);

    QLineEdit *txtVs_, *txtIs_, *txtPin_, *txtPout_, *txtThetaJc_, *txtThetaCa_;
    QLineEdit *txtTa_, *txtTcase_, *txtTjn_;
    QLabel *lblPdc_, *lblPrf_, *lblPdiss_;
    double pdissMw_ = 0;
    bool warning_ = false;
    bool powerOverflowed_ = false;  // the last power step failed on its arithmetic
};

}  // namespace quobix::tools
