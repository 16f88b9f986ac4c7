#pragma once
// The lumped balun calculator: a lattice of a low-pass pi and a high-pass T
// section that turns an unbalanced generator into a balanced port matched to
// the load's parallel resistance, with one shunt element resonating the
// load's reactance and the circuit's parasitic capacitance away.
#include "shell/CalculatorWindow.h"
#include "tools/calc/BalunDesign.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quobix::tools {

class frmBalun : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmBalun(QWidget* parent = nullptr);

    // Checks the five boxes, computes and shows every result and the time stamp.
    void CalcValues();

protected:
    void loadWindow() override;
    void calculate() override;  // F4, the button and the menu item

private:
    void loadExample(int example);
    void emptyResults();
    void showResults(const BalunResult& r);

    QLineEdit *txtRg_, *txtFreq_, *txtRload_, *txtXload_, *txtCparasitic_;
    QLabel *lblRparallel_, *lblLoadLC_, *lblResonantLC_, *lblDateTime_;
    QLabel* Label19_;  // the "Notes" heading over the user's note
    QLabel *lblL1_, *lblL2_, *lblC1_, *lblC2_, *lblC3_, *lblC4_;
    QWidget *imgLoadC_, *imgLoadL_, *imgResonantC_, *imgResonantL_;
    QPlainTextEdit* txtUserNote_ = nullptr;
    QPushButton* cmdCalculate_ = nullptr;
    bool exampleShown_ = false;
};

}  // namespace quobix::tools
