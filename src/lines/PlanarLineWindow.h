#pragma once
// The planar line windows (microstrip, coplanar waveguide, stripline) share
// one layout, the strip checks and the Z0, Keff and ratio labels; the line
// frame runs their calculation. A window supplies its boxes, its line
// function, its label formats and its warnings.
#include "lines/LineCalcForm.h"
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
protected:
    explicit PlanarLineWindow(const PlanarIdentity& identity, QWidget* parent = nullptr);

    // The strip windows' checks: W, H, T (0 allowed), L, f and Er, then W/H
    // from 0.001 to 1000 with the focus on the width when it fails.
    bool checkInputs() override;
    void showLineResults(const LineLabels& labels, bool shown) override;
    bool failedRunShowsNoResult() const override { return true; }
    // The ratio shown in the ratio label (W/H or the shape factor).
    virtual double ratioValue() const = 0;

    QLineEdit* makeBox(const char* name, const QString& toolTip);
    // Places the inputs: frequency and length-unit rows, the window's geometry
    // rows, dielectric, Er and the Calculate button.
    void layoutInputs(const std::vector<std::pair<QString, QLineEdit*>>& geometryRows);

    QLineEdit* txtWidth_;
    QLineEdit* txtHeight_;
    QLineEdit* txtThickness_;
    QLabel* lblTitle_;
    QLabel* lblZ0_;
    QLabel* lblKeff_;
    QLabel* lblRatio_;
    SvgPicture* Image1_;  // the cross-section picture of the line
    QFrame* resultsPanel_;

private:
    void layoutResults(const PlanarIdentity& identity);
};

}  // namespace quobix::lines
