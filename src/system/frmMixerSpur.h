#pragma once
// frmMixerSpur: the mixer spurious-response finder. Calculate lists every
// harmonic pair (m, n) whose product m RF + n LO can fall into the IF band,
// with the RF range that produces it; the search is calc/SpurSearch.h.
// Frequencies carry no unit: all six are typed in one unit of the user's.
#include "shell/CalculatorWindow.h"
#include "system/calc/SpurSearch.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace quobix {
class UpDown;
}

namespace quobix::system {

class frmMixerSpur : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmMixerSpur(QWidget* parent = nullptr);

    // Check the inputs, search, size and fill the list, set the lamps.
    void FindSpurs();
    const SpurState& state() const { return state_; }

    // The list's size for a number of spurs, in twips (width, height).
    static QSize listSizeTwips(int spurCount);

protected:
    void loadWindow() override;
    void calculate() override { cmdCalculateClick(); }

private:
    void cmdCalculateClick();
    void optSchemeClick(int index);
    void decimalsStepped();
    void FillSpurList();
    void emptyResults();
    void ShowStatus();
    QRadioButton* scheme(int index) const;
    bool checkInputs();

    QLineEdit *txtRFmin_, *txtRFmax_, *txtLOmin_, *txtLOmax_, *txtIFmin_, *txtIFmax_;
    QLineEdit *txtRFharmonicM_, *txtLOharmonicN_, *txtDecimalPlaces_;
    QLabel *lblRFmin_, *lblLOmin_, *lblLOmax_, *lblNumber_, *lblNumberOfSpurs_, *lblDisplayDecimal_;
    QTreeWidget* fpListIF_;
    UpDown* UpDown2_;
    QWidget* fraMixerScheme_;

    SpurState state_;
    bool ErrorFlag_ = false;
    bool WarningFlag_ = false;
    bool CautionFlag_ = false;
    std::string ErrorText_;
};

}  // namespace quobix::system
