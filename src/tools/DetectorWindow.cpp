#include "tools/DetectorWindow.h"

#include "core/Display.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/platform/MessageBox.h"
#include "core/ui/Background.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "shell/StatusInfoBar.h"
#include "tools/DetectorChart.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace quobix::tools {

namespace {

const char* const kVoutCaption = "Plot &Vout vs. Pin";
const char* const kGammaCaption = "Plot &Gamma vs. Pin";
const char* const kOhm = "\u03a9";

// The calculator view, in twips. The view buttons stand where the design
// puts them; the large-signal window adds Rm beside Z0 and Rg under the
// results.
std::vector<Placement> detectorLayout(const DetectorIdentity& id) {
    const bool large = id.kind == DetectorKind::Large;
    std::vector<Placement> t = {
        {"lblTitle", Ctl::Label, 120, 60, 5400, 400, id.caption, "", {}, Bold},
        {"Label16", Ctl::Label, 240, 480, 5400, 285, "1.  Enter diode parameters and circuit values :"},
        {"fraDiodeParam", Ctl::Group, 240, 780, 5100, 1560, "Diode Parameters:"},
        {"Label25", Ctl::Caption, 60, 330, 600, 300, "T =", "", {}, 0, "fraDiodeParam"},
        {"txtTempC", Ctl::Edit, 700, 330, 900, 300, "", "Operating temperature of diode", {}, 0, "fraDiodeParam"},
        {"Label38", Ctl::Label, 1640, 330, 120, 300, "\u00b0", "", {}, 0, "fraDiodeParam"},
        {"Label33", Ctl::Label, 1760, 330, 300, 300, "C", "", {}, 0, "fraDiodeParam"},
        {"Label26", Ctl::Caption, 60, 720, 600, 300, "Io =", "", {}, 0, "fraDiodeParam"},
        {"txtIo", Ctl::Edit, 700, 720, 900, 300, "", "Externally applied bias current", {}, 0, "fraDiodeParam"},
        {"lblIoUnits", Ctl::Label, 1640, 720, 600, 300, "[uA]", "", {}, 0, "fraDiodeParam"},
        {"Label27", Ctl::Caption, 60, 1110, 600, 300, "Iso =", "", {}, 0, "fraDiodeParam"},
        {"txtIso", Ctl::Edit, 700, 1110, 900, 300, "", "Diode saturation current at 25 deg C", {}, 0, "fraDiodeParam"},
        {"lblIsoUnits", Ctl::Label, 1640, 1110, 600, 300, "[uA]", "", {}, 0, "fraDiodeParam"},
        {"Label28", Ctl::Caption, 2440, 330, 700, 300, "Rs =", "", {}, 0, "fraDiodeParam"},
        {"txtRs", Ctl::Edit, 3180, 330, 900, 300, "", "Diode series resistance", {}, 0, "fraDiodeParam"},
        {"Label36", Ctl::Label, 4120, 330, 400, 300, kOhm, "", {}, 0, "fraDiodeParam"},
        {"Label29", Ctl::Caption, 2440, 720, 700, 300, "EG =", "", {}, 0, "fraDiodeParam"},
        {"txtEg", Ctl::Edit, 3180, 720, 900, 300, "", "Energy gap of diode", {}, 0, "fraDiodeParam"},
        {"Label37", Ctl::Label, 4120, 720, 400, 300, "eV", "", {}, 0, "fraDiodeParam"},
        {"Label32", Ctl::Caption, 2440, 1110, 700, 300, "n =", "", {}, 0, "fraDiodeParam"},
        {"txtIdeality", Ctl::Edit, 3180, 1110, 900, 300, "", "Ideality factor of diode", {}, 0, "fraDiodeParam"},
        {"Label14", Ctl::Caption, 240, 2460, 560, 300, "Z0 = "},
        {"txtZ0", Ctl::Edit, 840, 2460, 900, 300, "", "Source impedance"},
        {"Label24", Ctl::Label, 1780, 2460, 300, 300, kOhm},
        {"Label7", Ctl::Caption, large ? 240 : 2620, large ? 2850 : 2460, 560, 300, "Rl ="},
        {"txtRl", Ctl::Edit, large ? 840 : 3220, large ? 2850 : 2460, 1100, 300, "", "External load resistance"},
        {"Label11", Ctl::Label, large ? 1980 : 4360, large ? 2850 : 2460, 300, 300, kOhm},
        {"Label23", Ctl::Label, 240, 3240, 3000, 285, "2.  Enter Pin range:"},
        // The Pin row stands in from the window's edge like the rows above it.
        {"Label21", Ctl::Caption, 120, 3600, 1000, 300, "Pin Start ="},
        {"txtPinStart", Ctl::Edit, 1180, 3600, 600, 300, "", "Lower bound on input power for analysis"},
        {"Label22", Ctl::Caption, 1820, 3600, 950, 300, "Pin Stop ="},
        {"txtPinStop", Ctl::Edit, 2830, 3600, 600, 300, "", "Upper bound on input power for analysis"},
        {"Label5", Ctl::Caption, 3470, 3600, 950, 300, "Pin Step ="},
        {"txtPinStep", Ctl::Edit, 4480, 3600, 600, 300, "", "Increment over which input power is stepped"},
        {"Label3", Ctl::Label, 5140, 3600, 500, 300, "dBm"},
        {"Label15", Ctl::Label, 120, 4095, 300, 300, "3."},
        {"cmdVo", Ctl::Button, large ? 510 : 495, large ? 4020 : 4065, 1230, 360, "Calculate  [F4]"},
        {"Label18", Ctl::Caption, 120, 4620, 700, 300, "Is ="},
        {"lblIsat", Ctl::Result, 860, 4620, 1300, 300},
        {"lblIsUnits", Ctl::Label, 2200, 4620, 450, 300, "[uA]"},
        {"Label20", Ctl::Caption, 2700, 4620, 700, 300, "\u039b ="},
        {"lblLambda", Ctl::Result, 3440, 4620, 1300, 300},
        {"Label19", Ctl::Caption, 120, 5010, 700, 300, "Vo(0) ="},
        {"lblVout0", Ctl::Result, 860, 5010, 1300, 300},
        {"Label2", Ctl::Label, 2200, 5010, 450, 300, "V"},
        {"Label4", Ctl::Caption, 2700, 5010, 700, 300, "Rv ="},
        {"lblRv", Ctl::Result, 3440, 5010, 1300, 300},
        {"Label8", Ctl::Label, 4780, 5010, 300, 300, kOhm},
        {"Image1", Ctl::Picture, 5800, 600, 5250, 2800, id.picture},
        {"Label9", Ctl::Label, 5835, 940, 900, 285, "Pin -->"},
        {"Label12", Ctl::Label, 9420, 1860, 300, 285, "C"},
        {"Label39", Ctl::Label, 10560, 940, 450, 285, "Vo"},
        {"fpListVout", Ctl::Tree, 5800, 3600, 5250, 2600, "", "", {}, Hidden},
        {"Label17", Ctl::Label, 120, 6510, 400, 300, "4."},
        {"cmdPlotVout", Ctl::Button, 585, 6480, 1965, 360, kVoutCaption},
        {"cmdPlotGamma", Ctl::Button, 3090, 6480, 1965, 360, kGammaCaption},
        {"cmdPlotToggle", Ctl::Button, large ? 6855 : 6885, 120, 1500, 360, "", "", {}, Hidden},
        {"cmdReturnFromPlot", Ctl::Button, large ? 8610 : 8640, large ? 135 : 120, 1095, 360, "Clo&se Plot", "", {},
         Hidden},
    };
    if (large) {
        t.push_back({"Label6", Ctl::Caption, 2620, 2460, 560, 300, "Rm ="});
        t.push_back({"txtRm", Ctl::Edit, 3220, 2460, 1100, 300, "", "Value of matching/DC return resistor"});
        t.push_back({"Label10", Ctl::Label, 4360, 2460, 300, 300, kOhm});
        t.push_back({"Label1", Ctl::Caption, 120, 5400, 700, 300, "Rg ="});
        t.push_back({"lblRg", Ctl::Result, 860, 5400, 1300, 300});
        t.push_back({"Label34", Ctl::Label, 2200, 5400, 300, 300, kOhm});
    } else {
        t.push_back({"Label13", Ctl::Label, 7010, 1860, 300, 285, "L"});
    }
    return t;
}

// Controls the view switch leaves alone: the title, the picture captions
// (the chart covers them) and the four view buttons (switched on their own).
bool keptInBothViews(const QString& name) {
    static const QStringList kept = {"lblTitle", "Label12", "Label13", "cmdPlotVout", "cmdPlotGamma", "cmdPlotToggle",
                                     "cmdReturnFromPlot"};
    return kept.contains(name);
}


}  // namespace

DetectorWindow::DetectorWindow(const DetectorIdentity& identity, QWidget* parent)
    : CalculatorWindow({.statusPanels = 3}, parent), id_(identity) {
    setObjectName(QString::fromLatin1(id_.className));
    setWindowTitle(QString::fromUtf8(id_.caption));
    c_ = place(detectorLayout(id_));
    bindControls();
    sizeButtonsAndTitle();
    buildResultList();
    buildChartView();
    connectButtons();
    buildCalculateMenu();
}

// The placed controls the window reads and writes.
void DetectorWindow::bindControls() {
    const auto box = [this](const char* n) { return c_.get<QLineEdit>(n); };
    txtTempC_ = box("txtTempC");
    txtIo_ = box("txtIo");
    txtIso_ = box("txtIso");
    txtRs_ = box("txtRs");
    txtEg_ = box("txtEg");
    txtIdeality_ = box("txtIdeality");
    txtZ0_ = box("txtZ0");
    txtRl_ = box("txtRl");
    txtPinStart_ = box("txtPinStart");
    txtPinStop_ = box("txtPinStop");
    txtPinStep_ = box("txtPinStep");
    if (c_.contains("txtRm")) txtRm_ = box("txtRm");
    lblIsat_ = c_.get<QLabel>("lblIsat");
    lblLambda_ = c_.get<QLabel>("lblLambda");
    lblVout0_ = c_.get<QLabel>("lblVout0");
    lblRv_ = c_.get<QLabel>("lblRv");
    if (c_.contains("lblRg")) lblRg_ = c_.get<QLabel>("lblRg");
    fpListVout_ = c_.get<QTreeWidget>("fpListVout");
    cmdVo_ = c_.get<QPushButton>("cmdVo");
    cmdPlotVout_ = c_.get<QPushButton>("cmdPlotVout");
    cmdPlotGamma_ = c_.get<QPushButton>("cmdPlotGamma");
    cmdPlotToggle_ = c_.get<QPushButton>("cmdPlotToggle");
    cmdReturnFromPlot_ = c_.get<QPushButton>("cmdReturnFromPlot");
}

// Buttons as wide as their captions need, and the title in large type.
void DetectorWindow::sizeButtonsAndTitle() {
    // Buttons as wide as their captions need in the program's font.
    for (QPushButton* b : {cmdVo_, cmdPlotVout_, cmdPlotGamma_, cmdPlotToggle_, cmdReturnFromPlot_})
        if (b->sizeHint().width() > b->width()) b->resize(b->sizeHint().width(), b->height());

    QFont titleFont = c_.get<QLabel>("lblTitle")->font();
    titleFont.setPointSize(14);
    c_.get<QLabel>("lblTitle")->setFont(titleFont);
}

// The result list: three columns of equal width.
void DetectorWindow::buildResultList() {
    fpListVout_->setColumnCount(3);
    fpListVout_->setHeaderLabels({QStringLiteral("Input Power (dBm)"), QStringLiteral("Output Voltage (V)"),
                                  QStringLiteral("Sensitivity (mV/uW)")});
    fpListVout_->setRootIsDecorated(false);
    fpListVout_->setUniformRowHeights(true);
    fpListVout_->setSelectionMode(QAbstractItemView::SingleSelection);
    fpListVout_->header()->setSectionResizeMode(QHeaderView::Stretch);
    fpListVout_->header()->setDefaultAlignment(Qt::AlignCenter);
    // The three headings fit the list's fixed width in a slightly smaller font.
    QFont headerFont = fpListVout_->header()->font();
    headerFont.setPointSizeF(headerFont.pointSizeF() * 0.85);
    fpListVout_->header()->setFont(headerFont);
    QPalette lp = fpListVout_->palette();
    lp.setColor(QPalette::Base, id_.kind == DetectorKind::Large ? QColor(216, 255, 210) : QColor(245, 240, 255));
    lp.setColor(QPalette::Button, QColor(200, 200, 200));
    fpListVout_->setPalette(lp);
}

// The chart and the controls the view switch hides while it shows.
void DetectorWindow::buildChartView() {
    chartVout_ = new DetectorChart(client());
    chartVout_->hide();

    // The view switch covers every placed control but those kept in both
    // views; the frame's return button goes with them.
    for (QWidget* w : client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == chartVout_ || w->objectName().isEmpty() || keptInBothViews(w->objectName())) continue;
        if (w->objectName() == QLatin1String("cmdReturnMainMenu") || c_.contains(w->objectName().toUtf8().constData()))
            calcControls_.push_back(w);
    }
}

void DetectorWindow::connectButtons() {
    connect(cmdVo_, &QPushButton::clicked, this, [this] { calculate(); });
    connect(cmdPlotVout_, &QPushButton::clicked, this, [this] { plotCommand(true); });
    connect(cmdPlotGamma_, &QPushButton::clicked, this, [this] { plotCommand(false); });
    connect(cmdPlotToggle_, &QPushButton::clicked, this, [this] { togglePlot(); });
    connect(cmdReturnFromPlot_, &QPushButton::clicked, this, [this] { closePlot(); });
}

// The Calculate menu and the window's help item.
void DetectorWindow::buildCalculateMenu() {
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* vout = calc->addAction(QStringLiteral("Calculate &Output parameters"));
    vout->setObjectName(QStringLiteral("mnuCalculateVout"));
    // F4 itself is the frame's key; the shortcut only labels the item.
    vout->setShortcut(QKeySequence(Qt::Key_F4));
    vout->setShortcutContext(Qt::WidgetShortcut);
    connect(vout, &QAction::triggered, this, [this] { calculate(); });
    QAction* plotV = calc->addAction(QStringLiteral("Plot &Vout vs. Pin"));
    plotV->setObjectName(QStringLiteral("mnuCalculatePlotVout"));
    connect(plotV, &QAction::triggered, this, [this] { plotCommand(true); });
    QAction* plotG = calc->addAction(QStringLiteral("Plot &Sensitivity vs. Pin"));
    plotG->setObjectName(QStringLiteral("mnuCalculatePlotGamma"));
    connect(plotG, &QAction::triggered, this, [this] { plotCommand(false); });
    addHelpItem(QString::fromLatin1(id_.helpItem), QString::fromLatin1(id_.helpText));
}

DetectorWindow::~DetectorWindow() {
    // Math errors elsewhere show their boxes again once no detector is open.
    if (suppressSet_) SuppressMathErrors = savedSuppress_;
}

void DetectorWindow::loadWindow() {
    setBackground(QColor(255, 240, 240));
    fillBackground(c_.get<QGroupBox>("fraDiodeParam"),
                   id_.kind == DetectorKind::Large ? QColor(245, 245, 245) : QColor(245, 240, 255));

    // The root finders report through the math-error state; while a detector
    // window is open its failures reach the status bar, not a box.
    if (!suppressSet_) {
        savedSuppress_ = SuppressMathErrors;
        suppressSet_ = true;
    }
    SuppressMathErrors = true;
    MathErrorFlag = false;
    resultsValid_ = false;

    for (const char* n : {"lblIoUnits", "lblIsoUnits", "lblIsUnits"}) c_.get<QLabel>(n)->setText(QStringLiteral("uA"));

    const bool large = id_.kind == DetectorKind::Large;
    const auto put = [](QLineEdit* b, double v) { b->setText(qs(CStr(v))); };
    put(txtTempC_, 25);
    put(txtIo_, large ? 500 : 0);
    put(txtIso_, large ? 0.03 : 0.06);
    put(txtRs_, large ? 9 : 6);
    put(txtEg_, large ? 0.69 : 0.35);
    put(txtIdeality_, large ? 1.08 : 1.15);
    put(txtPinStart_, large ? -20 : -50);
    put(txtPinStop_, large ? 30 : 0);
    put(txtPinStep_, large ? 5 : 2);
    put(txtZ0_, 50);
    if (txtRm_) put(txtRm_, 68);
    put(txtRl_, large ? 5000 : 100000);
}

void DetectorWindow::calculate() {
    // From the plot view the calculator view comes back first, so a failed
    // check marks a box the user can see.
    if (!cmdReturnFromPlot_->isHidden()) closePlot();
    CalcVout();
}

bool DetectorWindow::checkInputs() {
    struct Row {
        QLineEdit* box;
        double min, max;
        bool zeroOK;
    };
    const Row rows[] = {
        {txtTempC_, -55, 300, true},   {txtIo_, 0, 1e300, true},          {txtIso_, 1e-300, 1e300, false},
        {txtRs_, 0, 1e300, true},      {txtEg_, 0, 1e300, true},          {txtIdeality_, 0.8, 1e300, false},
        {txtZ0_, 1e-300, 1e300, false}, {txtRm_, 1e-300, 1e300, false}, {txtRl_, 100, 1e300, false},
    };
    for (const Row& r : rows) {
        if (!r.box) continue;
        if (!CheckInput(r.box->text(), r.box, false)) return false;
        if (!CheckRange(r.box->text(), r.min, r.max, r.zeroOK, QString(), r.box)) return false;
    }
    // The power boxes bound each other; a stop that is no number is reported
    // on its own box before it serves as the start's limit.
    if (!CheckInput(txtPinStart_->text(), txtPinStart_, false)) return false;
    if (!CheckInput(txtPinStop_->text(), txtPinStop_, false)) return false;
    const double start = *boxNumber(txtPinStart_), stop = *boxNumber(txtPinStop_);
    if (!CheckRange(txtPinStart_->text(), -100, stop, true, QString(), txtPinStart_)) return false;
    if (!CheckRange(txtPinStop_->text(), start, 40, true, QString(), txtPinStop_)) return false;
    if (!CheckInput(txtPinStep_->text(), txtPinStep_, false)) return false;
    return CheckRange(txtPinStep_->text(), 0.001, stop - start, false, QString(), txtPinStep_);
}

DetectorInputs DetectorWindow::readInputs() const {
    DetectorInputs in;
    in.kind = id_.kind;
    in.tempC = *boxNumber(txtTempC_);
    in.ioMicroA = *boxNumber(txtIo_);
    in.isoMicroA = *boxNumber(txtIso_);
    in.rs = *boxNumber(txtRs_);
    in.eg = *boxNumber(txtEg_);
    in.ideality = *boxNumber(txtIdeality_);
    in.z0 = *boxNumber(txtZ0_);
    if (txtRm_) in.rm = *boxNumber(txtRm_);
    in.rl = *boxNumber(txtRl_);
    in.pinStart = *boxNumber(txtPinStart_);
    in.pinStop = *boxNumber(txtPinStop_);
    in.pinStep = *boxNumber(txtPinStep_);
    return in;
}

void DetectorWindow::CalcVout() {
    resultsValid_ = false;
    if (!checkInputs()) return;
    showVerdicts(DetectorBusy());
    DetectorSweep s = tools::CalcVout(readInputs());
    if (s.unexpected) {
        // Labels, list and the last sweep stay as they were.
        showVerdicts(s.verdicts);
        return;
    }
    sweep_ = std::move(s);
    showResults();
    resultsValid_ = sweep_.resultsValid;
    showVerdicts(sweep_.verdicts);
}

namespace {

// A result in its pattern, in scientific form where the pattern's text would
// not fit the label; a value that is not a number is reported and left empty.
QString fittedResult(const QLabel* label, double value, const char* pattern) {
    return std::isfinite(value) ? fittedNumber(label, value, pattern) : qs(FormatValue(value, pattern));
}

}  // namespace

void DetectorWindow::showResults() {
    const DetectorState& st = sweep_.state;
    lblIsat_->setText(fittedResult(lblIsat_, ConvertUnits(st.Isat, "uA", false), "0.0000"));
    if (lblRg_) lblRg_->setText(fittedResult(lblRg_, st.Rg, "0.00"));
    lblLambda_->setText(fittedResult(lblLambda_, st.QoverKT, "0.000"));
    lblVout0_->setText(sweep_.vo0 ? qs(Format(*sweep_.vo0, "Scientific")) : QString());
    lblRv_->setText(fittedResult(lblRv_, sweep_.rv, "0.000"));

    const ListSize size = DetectorListSize(sweep_.numPoints);
    fpListVout_->resize(twips(size.width), twips(size.height));
    // Each Calculate lists its own sweep only.
    fpListVout_->clear();
    const std::string voutPattern = id_.kind == DetectorKind::Large ? "0.000" : "0.000000";
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<int>(sweep_.points.size()));
    for (const DetectorPoint& p : sweep_.points) {
        auto* item = new QTreeWidgetItem(QStringList{
            qs(FormatValue(p.pinDbm, "0.0")), p.vout ? qs(FormatValue(*p.vout, voutPattern)) : QString(),
            p.sensitivity ? qs(FormatValue(*p.sensitivity, "0.000")) : QString()});
        for (int col = 0; col < 3; ++col) item->setTextAlignment(col, Qt::AlignCenter);
        rows.push_back(item);
    }
    fpListVout_->addTopLevelItems(rows);
    fpListVout_->setVisible(true);
    fpListVout_->setFocus();
}

void DetectorWindow::ShowCalcControls() {
    for (QWidget* w : calcControls_) w->setVisible(w != fpListVout_ || fpListVout_->topLevelItemCount() > 0);
    cmdPlotVout_->setVisible(true);
    cmdPlotGamma_->setVisible(true);
    cmdReturnFromPlot_->setVisible(false);
}

void DetectorWindow::HideCalcControls() {
    for (QWidget* w : calcControls_) w->setVisible(false);
}

void DetectorWindow::placeChart(bool voltage) {
    // Where the plot routine puts it, kept above the web-link banner (330
    // twips above the client's bottom) in a small window.
    const int left = twips(voltage ? 1100 : 1550), top = twips(voltage ? 811 : 1200);
    const int width = twips(voltage ? 9300 : 8000);
    const int room = client()->height() - twips(330) - top - 2;
    const int height = std::max(twips(1500), std::min(twips(voltage ? 6840 : 6000), room));
    chartVout_->setGeometry(left, top, width, height);
}

void DetectorWindow::plotCommand(bool voltage) {
    if (!resultsValid_) {
        platform::MsgBox("No data to plot. Run 'Calculate  [F4]' first.", platform::MsgButtons::OK,
                         platform::MsgIcon::None, platform::kProgramTitle);
        return;
    }
    showVerdicts(DetectorBusy());
    HideCalcControls();
    cmdPlotToggle_->setVisible(true);
    setToggleCaption(voltage ? kGammaCaption : kVoutCaption);
    cmdPlotVout_->setVisible(false);
    cmdPlotGamma_->setVisible(false);
    cmdReturnFromPlot_->setVisible(true);
    cmdReturnFromPlot_->setFocus();
    const DetectorPlotModel m = drawPlot(voltage);
    chartVout_->raise();
    showVerdicts(DetectorVerdicts(m.flags));
}

// The output voltage or the sensitivity of the last sweep on the chart.
DetectorPlotModel DetectorWindow::drawPlot(bool voltage) {
    const std::optional<double> start = boxNumber(txtPinStart_), stop = boxNumber(txtPinStop_);
    const DetectorPlotModel m = voltage ? PlotVout(id_.kind, start, stop, sweep_.points)
                                        : PlotSensitivity(start, stop, sweep_.points);
    placeChart(voltage);
    chartVout_->showModel(m);
    chartVout_->setVisible(true);
    return m;
}

void DetectorWindow::setToggleCaption(const char* caption) {
    cmdPlotToggle_->setText(QString::fromLatin1(caption));
    // Wide enough for its caption, its right edge where the design has it.
    const int right = cmdPlotToggle_->geometry().right();
    const int width = std::max(twips(1500), cmdPlotToggle_->sizeHint().width());
    cmdPlotToggle_->setGeometry(right + 1 - width, cmdPlotToggle_->y(), width, cmdPlotToggle_->height());
}

void DetectorWindow::togglePlot() {
    const bool toVoltage = cmdPlotToggle_->text() == QLatin1String(kVoutCaption);
    showVerdicts(DetectorBusy());
    setToggleCaption(toVoltage ? kGammaCaption : kVoutCaption);
    const DetectorPlotModel m = drawPlot(toVoltage);
    cmdReturnFromPlot_->setFocus();
    showVerdicts(DetectorVerdicts(m.flags));
}

void DetectorWindow::closePlot() {
    MathErrorFlag = false;
    for (int panel : {kStatusPanel, kErrorPanel, kWarningPanel}) emptyStatusPanel(panel);
    ShowCalcControls();
    cmdPlotToggle_->setVisible(false);
    cmdReturnFromPlot_->setVisible(false);
    cmdPlotVout_->setVisible(true);
    cmdPlotGamma_->setVisible(true);
    chartVout_->setVisible(false);
}

}  // namespace quobix::tools
