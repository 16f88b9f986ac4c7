#pragma once
// LineCalcForm: the frame every transmission-line window shares, on top of
// the calculator frame. It owns the frequency, length and angle unit lists,
// the dielectric list with its custom-Er entry and txtEr, the Calculate Z0
// command (button, menu, F4), the synthesis key F3, the Select Parameters
// menu, the derived-quantity labels, and the whole calculation sequence:
//
//   CalcZ0: empty both status panels; checkInputs() (the first failing box
//   stops); read frequency and length; runLineFunction(); velocity,
//   wavelength, length in wavelengths and electrical length; the labels
//   (showLineResults() writes the window's own); then the verdicts: the
//   failure's red text (once), a refusal, or "Normal" and warnings(). A
//   window whose failed runs show no result has every result label emptied
//   after a failure, and a conversion's own box ends its run.
//
// A line window supplies only its boxes (placed on client()), checkInputs(),
// runLineFunction(), formats(), showLineResults(), warnings(), and, where it
// has one, its synthesis through synthesizeGeometry() with analyseQuietly().
// A unit change only sets the code the next calculation uses.
//
//   synthesize (F3): empty both status panels; synthesizeGeometry() writes
//   the geometry for the wanted Z0 and judges it by the Z0 tables; then the
//   geometry just written is analysed as CalcZ0 would analyse it, and the
//   worse of the two verdicts is shown (its texts, lamps and sounds, once):
//   a good Z0 of the tables never hides a geometry the analysis calls poor.
//
// The dielectric table and its columns are data (DielectricList): the planar
// windows pass the three-column planar table, other line windows their own
// two-column table. loadGeometryDefaults() writes the window's own defaults
// during the load step.
#include "core/Verdict.h"
#include "lines/calc/DielectricTable.h"
#include "lines/calc/LineResult.h"
#include "lines/calc/LineSequence.h"
#include "shell/CalculatorWindow.h"
#include "core/ui/BoxText.h"

#include <QString>

#include <cstdint>
#include <optional>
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

struct DielectricList {
    std::vector<DielectricEntry> table;
    std::vector<DielectricColumn> columns;  // 3 with a supplier column, else 2
};

// The planar table with its columns "Dielectric Material", "Er", "Supplier".
DielectricList PlanarDielectricList();

class LineCalcForm : public shell::CalculatorWindow {
    Q_OBJECT
public:
    LineCalcForm(const shell::FrameOptions& options, DielectricList dielectrics, QWidget* parent = nullptr);

    // The unit codes the calculation passes to ConvertUnits and the checks.
    const std::string& FreqUnits() const { return freqUnits_; }
    const std::string& LengthUnits() const { return lengthUnits_; }
    const std::string& AngleUnits() const { return angleUnits_; }
    std::int16_t SavedListIndex() const { return savedListIndex_; }
    bool DielectricFromMenu() const { return dielectricFromMenu_; }

    // The calculation: button, menu item and F4.
    void CalcZ0();

    // The effective permittivity of the last calculation (the line functions
    // start from it; 0 before the first).
    double Keff() const { return keff_; }

protected:
    // The window's checks in its order; false stops the calculation.
    virtual bool checkInputs() = 0;
    // Reads and converts the window's own boxes and runs its line function
    // (frequency and length are read already; the frequency is freqSI()).
    virtual LineResult runLineFunction() = 0;
    // The patterns of the Z0 and Keff texts.
    virtual LineFormats formats() const = 0;
    // Writes the window's own result labels (Z0, Keff, ratios); shown is false
    // when the inputs were refused and every result is to be emptied.
    virtual void showLineResults(const LineLabels& labels, bool shown) = 0;
    // The accuracy warnings of a normal result, in rule order.
    virtual Verdicts warnings() const { return {}; }
    // The status panel of the window's failures and refusals.
    virtual int failurePanel() const { return 2; }
    // Whether a run that fails shows none of its results (the window's own
    // labels are emptied as after a refusal) and is told in one box or sound.
    virtual bool failedRunShowsNoResult() const { return false; }
    // What the velocity is derived from: Keff, or Er for a TEM line.
    virtual double velocityPermittivity() const { return keff_; }
    // A line function that refused its inputs (LineResult::OutOfRange) shows
    // its own box here; refusalText() then stands as the window's error.
    virtual void reportOutOfRange() {}
    virtual std::string refusalText() const { return {}; }
    // What a window's synthesis did: wrote is true when its inverse formula
    // gave a geometry that is now in the boxes; verdicts is its own verdict
    // on the wanted Z0 (or its failure), empty when its checks refused.
    struct Synthesis {
        bool wrote = false;
        Verdicts verdicts;
    };
    virtual bool hasSynthesis() const { return false; }
    // The window's synthesis: checks, inverse formula, results written.
    virtual Synthesis synthesizeGeometry() { return {}; }
    // The line function CalcZ0 would run on the boxes as they stand, with no
    // message box and nothing written: nothing when its checks would refuse
    // the boxes; else its result, what the velocity is derived from and the
    // warnings of a normal result.
    struct QuietAnalysis {
        LineResult result;
        double velocityPermittivity = 1.0;
        Verdicts warnings;
    };
    virtual std::optional<QuietAnalysis> analyseQuietly() const { return std::nullopt; }
    // F3 (any modifier), button and menu: the synthesis command (geometry from
    // Z0). Returns false for a window without one.
    bool synthesize();
    // The verdicts CalcZ0 would show for the boxes as they stand (nothing
    // when it would refuse them); no box, no sound, nothing written.
    std::optional<Verdicts> analysisVerdicts() const;

    bool windowKey(int key, Qt::KeyboardModifiers modifiers) override;

    // The frequency box in hertz. A frequency the conversion cannot hold is
    // told in the conversion's own box, once, and comes back as 0 with told
    // set: the failure that follows from it (no wavelength) then only lights
    // the lamp (silenceFailures), so one command gives one signal.
    struct Frequency {
        double hertz = 0.0;
        bool told = false;
    };
    Frequency frequencyToldOnce() const;
    // Takes the sound off every red verdict: the failure was told already.
    static void silenceFailures(Verdicts& verdicts);

    // One check of a box: present, numeric, within the limits.
    bool checkBox(QLineEdit* box, double min, double max, bool zeroOK, const std::string& unit);
    double erNumber() const { return boxNumber(txtEr_).value_or(0.0); }
    double freqSI() const { return freqSI_; }
    // Writes the derived-quantity labels (and the wavelength unit).
    void showDerived(const LineLabels& labels, bool shown);

    // Part of the load step between the lists being built and txtEr being
    // disabled (pictures, frames of the window's own).
    virtual void loadAfterLists() {}
    // The window's geometry defaults, written after txtFreq and txtLength.
    virtual void loadGeometryDefaults() {}

    void loadWindow() override;
    void calculate() override { CalcZ0(); }

    MultiColumnCombo* cbofpFreqUnits_;
    MultiColumnCombo* cbofpLengthUnits_;
    MultiColumnCombo* cbofpAngleUnits_;
    MultiColumnCombo* cbofpDielectric_;
    QLineEdit* txtEr_;
    QLineEdit* txtFreq_;
    QLineEdit* txtLength_;
    QPushButton* cmdCalculate_;
    QLabel* lblWavelengthUnits_;
    QLabel* lblPropVel_;
    QLabel* lblWavelength_;
    QLabel* lblFractLambda_;
    QLabel* lblElectLength_;
    QAction* mnuCalculateZo_;

private:
    struct UnitRow {
        const char* shown;
        const char* code;
    };
    // CalcZ0 after the checks: conversions, line function, labels, verdicts.
    void analyse();
    void buildDielectricList();
    void buildMenus();
    void takeRowEr();
    void startCustomEntry();
    void dielectricSelChange();
    void dielectricCloseUp();
    void dielectricKeyPress(int keyAscii);
    void openFromMenu(MultiColumnCombo* list);

    DielectricList dielectrics_;
    std::string freqUnits_ = "GHz";
    std::string lengthUnits_ = "mil";
    std::string angleUnits_ = "deg";
    std::int16_t savedListIndex_ = 0;
    bool dielectricFromMenu_ = false;
    double keff_ = 0.0;  // kept from one calculation to the next
    double freqSI_ = 0.0;
    double length_ = 0.0;
};

}  // namespace quobix::lines
