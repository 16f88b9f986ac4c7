#pragma once
// The coaxial and wire line windows (round coax, square coax, slab line,
// trough line, parallel wires, wire over ground): one window class on the
// line frame, driven by per-window data (CoaxWireIdentity) and the line's
// computation model (CoaxWireModel).
//
// F4 (CalcZ0) runs the frame's sequence with this window's checks, line
// function and labels; Z0 goes into the box txtZ0, which is also the input
// of F3. F3 (the frame's synthesis: CalcD2 in the coax, slab and trough
// windows, CalcS in the wire windows) computes the missing dimension from the
// wanted Z0.
//
// Both commands keep their verdict in status panel 1: the formula failure
// ("C01" for Z0, "D01" for the inverse) is a red lamp there with the warning
// sound. A result whose step failed at the extremes of the accepted inputs
// (a wavelength that overflows at 1E-300 Hz) is shown empty, and the lamp is
// then the red kWavelengthFailure, which points at the frequency and length
// rather than at the geometry. After F3 the frame also weighs the analysis
// of the geometry written (analyseQuietly), as F4 would judge it.
#include "lines/LineCalcForm.h"
#include "lines/calc/CoaxWireModel.h"
#include "lines/calc/TemLineQuantities.h"

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quobix {
class SvgPicture;
}

namespace quobix::lines {

struct CoaxWireIdentity {
    CoaxWireLine line;
    const char* className;      // objectName of the window
    const char* caption;        // window title
    const char* title;          // lblTitle
    const char* helpItemName;
    const char* helpItemText;
    const char* picture;        // resource of Image1
    const char* outerBox;       // txtOuterDiam, txtOuterDimen or txtSpacing
    const char* outerCaption;   // "D1 =", "S =", "H ="
    const char* innerCaption;   // "D2 =", "D ="
    const char* outerDefault;
    const char* innerDefault;
    const char* outerTip;
    const char* innerTip;
    const char* lengthTip;
    const char* z0Tip;
    const char* geometryButton;  // caption of cmdCalculateD2
    const char* geometryTip;
    const char* geometryMenu;    // caption of mnuCalculateD2
    const char* ratioCaption;    // "D1/D2 =", "S/D =", "H/D ="
};

// The identity of each of the six windows.
const CoaxWireIdentity& IdentityOf(CoaxWireLine line);

class CoaxWireWindow : public LineCalcForm {
    Q_OBJECT
public:
    explicit CoaxWireWindow(CoaxWireLine line, QWidget* parent = nullptr);

protected:
    bool checkInputs() override;
    LineResult runLineFunction() override;
    LineFormats formats() const override;
    void showLineResults(const LineLabels& labels, bool shown) override;
    Verdicts warnings() const override;
    double velocityPermittivity() const override { return erNumber(); }
    int failurePanel() const override { return 1; }
    bool hasSynthesis() const override { return true; }
    Synthesis synthesizeGeometry() override;
    std::optional<QuietAnalysis> analyseQuietly() const override;
    void loadGeometryDefaults() override;

private:
    // A box of the analysis's checks with its limits, in check order.
    struct BoxLimits {
        QLineEdit* box;
        double min, max;
        std::string unit;
    };
    std::vector<BoxLimits> analysisLimits() const;
    // The ratio the analysis checks: D2/D1, or S/D (2H/D) for the wire lines.
    struct RatioTerms {
        QString numerator;
        QLineEdit* numeratorBox;
        QString denominator;
        QLineEdit* denominatorBox;
    };
    RatioTerms analysisRatio() const;
    GeometryZ0 analyseBoxes() const;
    LineResult lineResultOf(const GeometryZ0& g) const;
    Verdicts warningsOf(const GeometryZ0& g) const;
    void layout();
    bool checkSynthesisInputs();
    void showTem(const TemTexts& texts) const;
    // Text of a box, or of twice its value for the image spacing 2H.
    QString ratioNumerator() const;

    const CoaxWireIdentity& identity_;
    const CoaxWireModel& model_;

    QLineEdit* outerBox_;        // txtOuterDiam / txtOuterDimen / txtSpacing
    QLineEdit* txtInnerDiam_;
    QLineEdit* txtZ0_;
    QPushButton* cmdCalculateD2_;
    QAction* mnuCalculateD2_;
    QLabel* lblTitle_;
    QLabel* lblD1D2Ratio_;
    SvgPicture* Image1_;  // the cross-section picture of the line

    // The last CalcZ0, for its labels and verdicts.
    GeometryZ0 analysis_;
};

}  // namespace quobix::lines
