#pragma once
// LineCalcForm: the frame every transmission-line window shares, on top of
// the calculator frame. It owns the frequency, length and angle unit lists,
// the dielectric list with its custom-Er entry and txtEr, the Calculate Z0
// command (button, menu, F4) and the Select Parameters menu. It converts and
// calculates nothing: a unit change only sets the code the next calculation
// uses, and the window's CalcZ0 reads txtEr.
//
// The dielectric table and its columns are data (DielectricListSpec): the
// planar windows pass the three-column planar table, other line windows their
// own two-column table. A window places the controls on client() and adds its
// boxes, results and CalcZ0; loadGeometryDefaults() writes its own defaults
// during the load step.
#include "lines/calc/DielectricTable.h"
#include "shell/CalculatorWindow.h"

#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quobix {
class MultiColumnCombo;
}

namespace quobix::lines {

struct DielectricColumn {
    QString caption;
    int widthUnits;
};

struct DielectricListSpec {
    std::vector<DielectricEntry> table;
    std::vector<DielectricColumn> columns;  // 3 with a supplier column, else 2
};

// The planar table with its columns "Dielectric Material", "Er", "Supplier".
DielectricListSpec PlanarDielectricList();

class LineCalcForm : public shell::CalculatorWindow {
    Q_OBJECT
public:
    LineCalcForm(const shell::FrameOptions& options, DielectricListSpec dielectrics, QWidget* parent = nullptr);

    // The unit codes the calculation passes to ConvertUnits and the checks.
    const std::string& FreqUnits() const { return freqUnits_; }
    const std::string& LengthUnits() const { return lengthUnits_; }
    const std::string& AngleUnits() const { return angleUnits_; }
    std::int16_t SavedListIndex() const { return savedListIndex_; }
    bool DielectricFromMenu() const { return dielectricFromMenu_; }

    // The window's calculation: button, menu item and F4.
    virtual void CalcZ0() {}

protected:
    // Part of the load step between the lists being built and txtEr being
    // disabled (pictures, frames of the window's own).
    virtual void loadAfterLists() {}
    // The window's geometry defaults, written after txtFreq and txtLength.
    virtual void loadGeometryDefaults() {}

    void loadWindow() override;
    void calculate() override { CalcZ0(); }

    MultiColumnCombo* cbofpFreqUnits;
    MultiColumnCombo* cbofpLengthUnits;
    MultiColumnCombo* cbofpAngleUnits;
    MultiColumnCombo* cbofpDielectric;
    QLineEdit* txtEr;
    QLineEdit* txtFreq;
    QLineEdit* txtLength;
    QPushButton* cmdCalculate;
    QLabel* lblWavelengthUnits;
    QAction* mnuCalculateZo;

private:
    struct UnitRow {
        const char* shown;
        const char* code;
    };
    void buildUnitList(MultiColumnCombo* list, const std::vector<UnitRow>& rows, std::string& code);
    void buildDielectricList();
    void buildMenus();
    void takeRowEr();
    void startCustomEntry();
    void dielectricSelChange();
    void dielectricCloseUp();
    void dielectricKeyPress(int& keyAscii);
    void openFromMenu(MultiColumnCombo* list);

    DielectricListSpec dielectrics_;
    std::string freqUnits_ = "GHz";
    std::string lengthUnits_ = "mil";
    std::string angleUnits_ = "deg";
    std::int16_t savedListIndex_ = 0;
    bool dielectricFromMenu_ = false;
};

}  // namespace quobix::lines
