#pragma once
// The window every bipolar bias network shares: operating point, transistor
// parameters, the calculation (checks, SI conversion, design, display, spread
// analysis), the two result grids and the three status panels. A network's
// window gives its identity (names, resistor and unit labels, drawing) and its
// own divider boxes as a placement table:
//
//   frmBJTBias4::frmBJTBias4(QWidget* parent)
//       : BjtBiasWindow(kIdentity, kOwnControls, parent) {}
//
// The resistor rows (value and unit label per resistor, then the supply
// current) are laid out beside the drawing from the identity. The own
// controls are placed in the design-rules frame, below its three rows:
// "txtVRB2Mult" and "txtIRB2Mult" with their read-outs "lblVRB2" and
// "lblIRB2"; the window checks them after the highest case temperature.
#include "bias/calc/BjtBiasModel.h"
#include "core/Verdict.h"
#include "shell/CalculatorWindow.h"

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quobix {
class CellGrid;
}

namespace quobix::bias {

struct BjtRun;

struct BjtWindowIdentity {
    const char* objectName;  // "frmBJTBias1"
    int network;             // 1 to 5
    const char* title;       // lblTitle
    const char* helpItem;    // objectName of the help menu item
    const char* helpText;
    const char* picture;     // circuit drawing resource
    std::vector<const char*> resistorLabels;  // value labels in display order
    std::vector<const char*> unitLabels;      // their unit labels, same order
    std::vector<const char*> unitsEmptiedAtLoad;
    int rulesRows;           // rows of the design-rules frame (3 + divider rows)
};

// The row of the divider networks (voltage and emitter feedback): the current
// through RB2 as a multiple of Ic, typed, and in mA.
const std::vector<Placement>& dividerCurrentControls();

class BjtBiasWindow : public shell::CalculatorWindow {
    Q_OBJECT
public:
    BjtBiasWindow(const BjtWindowIdentity& id, const std::vector<Placement>& ownControls, QWidget* parent = nullptr);
    ~BjtBiasWindow() override;

    // The whole calculation: checks, design, display, analysis, status.
    void CalculateBias();

    CellGrid* grdIc() const { return grdIc_; }
    CellGrid* grdStability() const { return grdStability_; }

protected:
    void loadWindow() override;
    void calculate() override { CalculateBias(); }

private:
    struct Check {
        QLineEdit* box;
        double min, max;
        bool zeroOK;
        QLineEdit* minFrom = nullptr;  // bound read from another box's text
        QLineEdit* maxFrom = nullptr;
        double maxOffset = 0;
    };
    void buildCommonControls();
    void setUpGrids();
    void buildMenus();
    std::vector<Check> checks() const;
    bool runChecks(std::string& checkStageError);
    BjtTypedInputs readInputs() const;
    void writeHeadings();
    void showResults(const BjtRun& run);
    void clearAnalysis();

    BjtWindowIdentity id_;
    std::unique_ptr<BjtTopology> network_;
    QLineEdit *txtVcc_ = nullptr, *txtIc_ = nullptr, *txtVce_ = nullptr;
    QLineEdit* txtHFE_[3] = {};
    QLineEdit* txtTcase_[3] = {};
    QLineEdit *txtICBO_ = nullptr, *txtTheta_ = nullptr, *txtVBE_ = nullptr;
    QLineEdit *txtVbeTempCo_ = nullptr, *txtHfeTempCo_ = nullptr, *txtIcboFactor_ = nullptr;
    QLineEdit *txtVRB2Mult_ = nullptr, *txtIRB2Mult_ = nullptr;
    QLabel *lblIcc_ = nullptr, *lblTjMax_ = nullptr, *lblIcMaxMin_ = nullptr;
    QLabel *lblVRB2_ = nullptr, *lblIRB2_ = nullptr;
    std::vector<QLabel*> resistorLabels_, unitLabels_;
    QPushButton* cmdCalculate_ = nullptr;
    CellGrid* grdIc_ = nullptr;
    CellGrid* grdStability_ = nullptr;
};

}  // namespace quobix::bias
