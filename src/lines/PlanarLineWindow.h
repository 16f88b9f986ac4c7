#pragma once
// The planar line windows (microstrip, coplanar waveguide, stripline) share
// one calculation sequence and one layout. This class runs the sequence:
//   reset the status panels; check the boxes in the window's order (the first
//   failure stops); read and convert them; run the window's line function,
//   whose failing steps each sound and show the red failure text; derive
//   velocity, wavelength and electrical length; write the labels; then, when
//   nothing failed, the green "Normal" and the window's accuracy warnings.
// A window supplies its boxes, its checks, its line function, its label
// formats and its warnings.
#include "lines/LineCalcForm.h"
#include "lines/calc/LineResult.h"
#include "lines/calc/LineSequence.h"
#include "lines/calc/LineWarnings.h"

#include <QString>

#include <utility>
#include <vector>

class QFrame;

namespace quobix {
class SvgPicture;
}

namespace quobix::lines {

struct PlanarIdentity {
    const char* className;     // objectName of the window
    const char* caption;       // window title
    const char* title;         // lblTitle
    int helpTopic;
    const char* helpItemName;
    const char* helpItemText;
    const char* tutorialText;  // the hidden tutorial item
    const char* picture;       // resource of Image1
    const char* ratioLabel;    // lblWHratio or lblKe
    const char* ratioCaption;  // "W/H =" or "Shape factor ="
    const char* ratioCaptionName;  // objectName of that caption, or nullptr
};

class PlanarLineWindow : public LineCalcForm {
    Q_OBJECT
public:
    void CalcZ0() override;

    bool LineMathError() const { return lineMathError_; }
    double Keff() const { return keff_; }

protected:
    explicit PlanarLineWindow(const PlanarIdentity& identity, QWidget* parent = nullptr);

    // C2 and C3: the window's checks in its order; false stops the calculation.
    // By default the strip windows' checks: W, H, T (0 allowed), L, f and Er,
    // then W/H from 0.001 to 1000 with the focus on the width when it fails.
    virtual bool checkInputs();
    // C4 to C6: reads and converts the window's own boxes and runs the line
    // function (frequency and length are read already).
    virtual LineResult runLineFunction() = 0;
    // The ratio shown in the ratio label (W/H or the shape factor).
    virtual double ratioValue() const = 0;
    virtual LineFormats formats() const = 0;
    virtual std::vector<LineWarning> warnings() const { return {}; }
    // What the velocity is derived from: Keff, or Er for a TEM line.
    virtual double velocityPermittivity() const { return keff_; }
    // A line function refused its inputs with a message box of its own: the
    // window then shows that refusal as its error instead of a result.
    virtual void reportOutOfRange() {}
    virtual QString outOfRangeText() const { return {}; }

    // One check of a box: present, numeric, within the limits.
    bool checkBox(QLineEdit* box, double min, double max, bool zeroOK, const std::string& unit);
    // The number in a box (the boxes have passed their checks).
    static double number(const QLineEdit* box);
    QLineEdit* makeBox(const char* name, const QString& toolTip);
    // Places the inputs: frequency and length-unit rows, the window's geometry
    // rows, dielectric, Er and the Calculate button.
    void layoutInputs(const std::vector<std::pair<QString, QLineEdit*>>& geometryRows);

    double freqSI() const { return freqSI_; }
    double typedLength() const { return length_; }
    double erNumber() const;

    QLineEdit* txtWidth;
    QLineEdit* txtHeight;
    QLineEdit* txtThickness;
    QLabel* lblTitle;
    QLabel* lblZ0;
    QLabel* lblKeff;
    QLabel* lblPropVel;
    QLabel* lblWavelength;
    QLabel* lblFractLambda;
    QLabel* lblElectLength;
    QLabel* lblRatio;
    SvgPicture* Image1;
    QFrame* resultsPanel;

private:
    void layoutResults(const PlanarIdentity& identity);
    void showFailure(const QString& text);

    bool lineMathError_ = false;
    double keff_ = 0.0;  // kept from one calculation to the next
    double freqSI_ = 0.0;
    double length_ = 0.0;
};

}  // namespace quobix::lines
