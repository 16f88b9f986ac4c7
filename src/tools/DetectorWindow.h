#pragma once
// The frame both detector windows share: inputs, Calculate (CalcVout), the
// result labels and list, and the two views (calculator and plot). The
// small-signal window is this frame as it is; the large-signal window adds
// the matching resistor txtRm and the result lblRg.
#include "shell/CalculatorWindow.h"
#include "tools/calc/DetectorPlot.h"
#include "tools/calc/DetectorSweep.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace quobix::tools {

class DetectorChart;

struct DetectorIdentity {
    DetectorKind kind;
    const char* className;    // frmSmallSigDet / frmLargeSigDet
    const char* caption;      // window title and lblTitle
    const char* helpItem;     // objectName of the help item
    const char* helpText;
    const char* picture;      // resource of the circuit drawing
};

class DetectorWindow : public shell::CalculatorWindow {
    Q_OBJECT
public:
    DetectorWindow(const DetectorIdentity& identity, QWidget* parent = nullptr);
    ~DetectorWindow() override;

    // The Calculate command: checks, sweep, labels, list and lamps.
    void CalcVout();
    // The calculator view's controls shown / hidden (the view switch).
    void ShowCalcControls();
    void HideCalcControls();

    bool resultsValid() const { return resultsValid_; }
    const DetectorSweep& sweep() const { return sweep_; }
    DetectorChart* chart() const { return chartVout_; }

protected:
    void loadWindow() override;
    void calculate() override;

private:
    // Building, in the order the constructor runs them.
    void bindControls();
    void sizeButtonsAndTitle();
    void buildResultList();
    void buildChartView();
    void connectButtons();
    void buildCalculateMenu();

    // Input boxes in the order of the checks.
    bool checkInputs();
    DetectorInputs readInputs() const;
    void showResults();
    void plotCommand(bool voltage);
    void togglePlot();
    void setToggleCaption(const char* caption);
    void closePlot();
    void placeChart(bool voltage);
    DetectorPlotModel drawPlot(bool voltage);

    DetectorIdentity id_;
    PlacedControls c_;
    std::vector<QWidget*> calcControls_;  // switched by Show/HideCalcControls
    QLineEdit *txtTempC_, *txtIo_, *txtIso_, *txtRs_, *txtEg_, *txtIdeality_, *txtZ0_, *txtRm_ = nullptr, *txtRl_,
        *txtPinStart_, *txtPinStop_, *txtPinStep_;
    QLabel *lblIsat_, *lblRg_ = nullptr, *lblLambda_, *lblVout0_, *lblRv_;
    QTreeWidget* fpListVout_;
    QPushButton *cmdVo_, *cmdPlotVout_, *cmdPlotGamma_, *cmdPlotToggle_, *cmdReturnFromPlot_;
    DetectorChart* chartVout_;

    DetectorSweep sweep_;
    bool resultsValid_ = false;
    bool suppressSet_ = false;
    bool savedSuppress_ = false;
};

}  // namespace quobix::tools
