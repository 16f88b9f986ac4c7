#include "system/frmAmplifierEfficiency.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Validation.h"
#include "core/ui/InputCheck.h"
#include "core/ui/ChoiceList.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/TabOrder.h"
#include "shell/Dialogs.h"
#include "system/calc/Efficiency.h"
#include "core/NumberText.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace quobix::system {

namespace {

const QColor kBackground(229, 236, 239);

struct TimeUnitRow {
    const char* text;
    const char* code;
};
const TimeUnitRow kTimeUnits[] = {{"second (s)", "s"},
                                  {"millisecond (ms)", "ms"},
                                  {"microsecond (us)", "us"},
                                  {"nanosecond (ns)", "ns"},
                                  {"picosecond (ps)", "ps"}};

// Left, middle and right columns: caption, box or result, unit. The middle
// and right columns are wide enough for a power or an efficiency beyond the
// ordinary in scientific form ("-1.00E+300"); the right column also for an
// efficiency of that kind ("-5.80E+303%").
#define ROW_L(name, kind, caption, unit, unitText, tip, y, ...) \
    {"", Ctl::Caption, 60, y, 1680, 285, caption}, {name, kind, 1800, y, 1000, 285, "", tip, __VA_ARGS__}, \
        {unit, Ctl::Label, 2860, y, 700, 285, unitText}
#define ROW_M(name, kind, caption, unit, unitText, tip, y) \
    {"", Ctl::Caption, 4100, y, 900, 285, caption}, {name, kind, 5040, y, 1300, 285, "", tip}, \
        {unit, Ctl::Label, 6400, y, 700, 285, unitText}
#define ROW_R(name, kind, caption, unit, unitText, tip, y) \
    {"", Ctl::Caption, 7500, y, 1150, 285, caption, "", {}, RichText}, {name, kind, 8700, y, 1400, 285, "", tip}, \
        {unit, Ctl::Label, 10160, y, 800, 285, unitText}

const std::vector<Placement> kControls = {
    {"lblTitle", Ctl::Label, 120, 60, 7600, 480, "Amplifier Efficiency Calculator"},
    {"fraCalcMode", Ctl::Group, 120, 700, 3700, 1250, "Calculation Mode:"},
    {"optCalcMode(0)", Ctl::Option, 150, 280, 3400, 285, "Enter Po and Pi, calc Gain", "", {}, 0, "fraCalcMode"},
    {"optCalcMode(1)", Ctl::Option, 150, 580, 3400, 285, "Enter Po and Gain, calc Pi", "", {}, 0, "fraCalcMode"},
    {"optCalcMode(2)", Ctl::Option, 150, 880, 3400, 285, "Enter Pi and Gain, calc Po", "", {}, 0, "fraCalcMode"},
    ROW_L("txtPout", Ctl::Edit, "Pout =", "lblPoutUnits", "[dBm]", "Enter output power (peak or CW)", 2150,
          {"txtPin", "txtGain"}),
    ROW_L("txtPin", Ctl::Edit, "Pin =", "lblPinUnits", "[dBm]", "Enter input power (peak or CW)", 2550,
          {"txtPout", "txtGain"}),
    ROW_L("txtGain", Ctl::Edit, "Gain =", "lblGainUnits", "dB", "Enter amplifier gain", 2950, {"txtPout", "txtPin"}),
    {"lblTimeUnits", Ctl::Label, 120, 3380, 2600, 285, "Time units for pulse:"},
    {"cbofpTimeUnits", Ctl::Combo, 1800, 3680, 1900, 315},
    ROW_L("txtPulseWidth", Ctl::Edit, "Pulse width \u03C4 =", "lblPulseWidthUnits", "[uS]",
          "For pulse operation, enter pulse width; for CW, make equal to period", 4100, {"txtPulsePeriod"}),
    ROW_L("txtPulsePeriod", Ctl::Edit, "Period T =", "lblPeriodUnits", "[uS]",
          "For pulse operation, enter pulse period; for CW, make equal to width", 4500, {"txtPulseWidth"}),
    ROW_L("lblDutyCycle", Ctl::Result, "Duty cycle =", "lblDutyUnits", "%", "", 4900, {}),
    {"imgPulse", Ctl::Picture, 120, 5300, 3700, 1050, ":/pictures/efficiency-pulse.svg"},

    ROW_M("txtV1", Ctl::Edit, "V1 =", "lblV1", "V", "Enter voltage for primary supply", 700),
    ROW_M("txtI1", Ctl::Edit, "I1 =", "lblI1Units", "[mA]", "Enter current for primary supply", 1100),
    ROW_M("lblPv1", Ctl::Result, "Pv1 =", "lblV1Units", "[mW]", "", 1500),
    ROW_M("txtV2", Ctl::Edit, "V2 =", "lblV2", "V", "Enter voltage for 2nd supply (optional)", 2000),
    ROW_M("txtI2", Ctl::Edit, "I2 =", "lblI2Units", "[mA]", "Enter current for 2nd supply (optional)", 2400),
    ROW_M("lblPv2", Ctl::Result, "Pv2 =", "lblV2Units", "[mW]", "", 2800),
    ROW_M("lblPdc", Ctl::Result, "Pdc =", "lblPdcUnits", "[mW]", "", 3300),
    {"cmdCalculate", Ctl::Button, 4100, 3850, 2000, 480, "Calculate  [F4]", "Calculate power and efficiencies"},
    {"imgAmplifier", Ctl::Picture, 4100, 4550, 3200, 1750, ":/pictures/efficiency-amplifier.svg"},

    ROW_R("txtTheta", Ctl::Edit, "&theta;<sub>jc</sub> =", "lblThetaUnits", "\u00B0C/W",
          "Enter device thermal resistance", 700),
    ROW_R("txtTcase", Ctl::Edit, "Tcase =", "lblTcaseUnits", "\u00B0C", "Enter case temperature of device", 1100),
    ROW_R("lblPdiss", Ctl::Result, "Pdiss =", "lblDissUnits", "[mW]", "", 1600),
    ROW_R("lblSimpleEfficiency", Ctl::Result, "&eta; =", "lblEffUnits", "", "", 2000),
    ROW_R("lblPAE", Ctl::Result, "PAE =", "lblPAEUnits", "", "", 2400),
    ROW_R("txtTjn", Ctl::Edit, "Tj =", "lblTjUnits", "\u00B0C", "", 2800),
    {"imgThermal", Ctl::Picture, 7500, 3300, 3400, 1250, ":/pictures/efficiency-thermal.svg"},
    {"imgBalance", Ctl::Picture, 7500, 4650, 3400, 1650, ":/pictures/efficiency-balance.svg"},
};

#undef ROW_L
#undef ROW_M
#undef ROW_R


}  // namespace

frmAmplifierEfficiency::frmAmplifierEfficiency(QWidget* parent)
    : CalculatorWindow({.statusPanels = 3}, parent) {
    setObjectName(QStringLiteral("frmAmplifierEfficiency"));
    setWindowTitle(QStringLiteral("Amplifier Efficiency"));
    setBackground(kBackground);
    const PlacedControls c = place(kControls);
    c.get<QLabel>("lblTitle")->setFont(QFont(QStringLiteral("Arial"), 18));
    // Three columns side by side with no frame between them: Tab goes down
    // each column in turn (mode and powers, pulse; supplies; thermal) rather
    // than across their rows.
    nameTabOrder(this, {"optCalcMode(0)", "optCalcMode(1)", "optCalcMode(2)", "txtPout", "txtPin", "txtGain",
                        "cbofpTimeUnits", "txtPulseWidth", "txtPulsePeriod", "txtV1", "txtI1", "txtV2", "txtI2",
                        "txtTheta", "txtTcase"});
    txtPout_ = c.get<QLineEdit>("txtPout");
    txtPin_ = c.get<QLineEdit>("txtPin");
    txtGain_ = c.get<QLineEdit>("txtGain");
    txtPulseWidth_ = c.get<QLineEdit>("txtPulseWidth");
    txtPulsePeriod_ = c.get<QLineEdit>("txtPulsePeriod");
    txtV1_ = c.get<QLineEdit>("txtV1");
    txtI1_ = c.get<QLineEdit>("txtI1");
    txtV2_ = c.get<QLineEdit>("txtV2");
    txtI2_ = c.get<QLineEdit>("txtI2");
    txtTheta_ = c.get<QLineEdit>("txtTheta");
    txtTcase_ = c.get<QLineEdit>("txtTcase");
    txtTjn_ = c.get<QLineEdit>("txtTjn");
    lblDutyCycle_ = c.get<QLabel>("lblDutyCycle");
    lblPv1_ = c.get<QLabel>("lblPv1");
    lblPv2_ = c.get<QLabel>("lblPv2");
    lblPdc_ = c.get<QLabel>("lblPdc");
    lblPdiss_ = c.get<QLabel>("lblPdiss");
    lblSimpleEfficiency_ = c.get<QLabel>("lblSimpleEfficiency");
    lblPAE_ = c.get<QLabel>("lblPAE");
    lblPulseWidthUnits_ = c.get<QLabel>("lblPulseWidthUnits");
    lblPeriodUnits_ = c.get<QLabel>("lblPeriodUnits");
    cbofpTimeUnits_ = c.get<MultiColumnCombo>("cbofpTimeUnits");

    // The time-unit drop-down: names the unit of the two pulse boxes only.
    MultiColumnCombo* list = cbofpTimeUnits_;
    wireChoiceList(
        list, this, SavedListIndex_, [this] { timeUnitSelChange(); },
        [this, list] {
            const int row = list->selectedRow();
            if (row >= 0 && row < 5) TimeUnits_ = kTimeUnits[row].code;
        },
        [c] { c.get<QPushButton>("cmdCalculate")->setFocus(); });

    connect(c.get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this, [this] { CalcEfficiency(); });
    // F4 itself is the frame's key; the shortcut only labels the item.
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* item = calc->addAction(QStringLiteral("&Calculate Efficiency"));
    item->setObjectName(QStringLiteral("mnuCalculateEfficiency"));
    item->setShortcut(QKeySequence(Qt::Key_F4));
    item->setShortcutContext(Qt::WidgetShortcut);
    connect(item, &QAction::triggered, this, [this] { CalcEfficiency(); });
    QMenu* select = addMenu(QStringLiteral("mnuSelect"), QStringLiteral("&Select Parameters"));
    QAction* units = select->addAction(QStringLiteral("&Time Units"));
    units->setObjectName(QStringLiteral("mnuSelectTimeUnits"));
    connect(units, &QAction::triggered, this, [list] {
        list->setFocus();
        list->setListOpen(true);
    });
    addHelpItem(QStringLiteral("menHelpAmplifierEfficiency"), QStringLiteral("Amplifier Efficiency  &Help"));
    // Pages planned for this window, hidden and without effect.
    QMenu* apps = addMenu(QStringLiteral("mnuApplications"), QStringLiteral("&Applications and Examples"));
    for (const char* t : {"&What does this do?", "&Quick Tour", "&Application Examples"}) apps->addAction(QString::fromUtf8(t));
    apps->menuAction()->setVisible(false);
    QMenu* tutorial = addMenu(QStringLiteral("mnuTutorial"), QStringLiteral("&Tutorial"));
    for (const char* t : {"Efficiency &Tutorial", "&Definitions of Terms"}) tutorial->addAction(QString::fromUtf8(t));
    tutorial->menuAction()->setVisible(false);
}

QRadioButton* frmAmplifierEfficiency::mode(int index) const {
    return client()->findChild<QRadioButton*>(QStringLiteral("optCalcMode(%1)").arg(index));
}

void frmAmplifierEfficiency::loadWindow() {
    MultiColumnCombo* list = cbofpTimeUnits_;
    list->setFont(QFont(QStringLiteral("Arial"), 8));
    list->setColumnCount(1);
    list->setCaptionsVisible(false);
    list->setColumnWidthUnits(0, 18);
    for (const TimeUnitRow& r : kTimeUnits) list->addRow(QString::fromLatin1(r.text));
    for (const char* name : {"lblV1Units", "lblV2Units", "lblPdcUnits", "lblDissUnits"})
        client()->findChild<QLabel*>(QLatin1String(name))->setText(QStringLiteral("mW"));
    for (const char* name : {"lblI1Units", "lblI2Units"})
        client()->findChild<QLabel*>(QLatin1String(name))->setText(QStringLiteral("mA"));
    for (const char* name : {"lblPinUnits", "lblPoutUnits"})
        client()->findChild<QLabel*>(QLatin1String(name))->setText(QStringLiteral("dBm"));
    // A result: read-only, so it can be selected and copied, with the grey
    // face of a box that takes no input.
    txtTjn_->setReadOnly(true);
    QPalette tj = txtTjn_->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        tj.setColor(g, QPalette::Base, tj.color(QPalette::Disabled, QPalette::Base));
    txtTjn_->setPalette(tj);
    list->setSelectedRow(2);
    // The row chosen here reports like a user's choice; set the unit in any case.
    TimeUnits_ = "us";
    lblPeriodUnits_->setText(QString::fromStdString(TimeUnits_));
    lblPulseWidthUnits_->setText(QString::fromStdString(TimeUnits_));
    txtPulsePeriod_->setText(QString::fromStdString(CStr(1)));
    txtPulseWidth_->setText(QString::fromStdString(CStr(1)));
    txtPin_->setText(QString::fromStdString(CStr(4)));
    txtTheta_->setText(QString::fromStdString(CStr(175)));
    txtTcase_->setText(QString::fromStdString(CStr(85)));
    txtV1_->setText(QString::fromStdString(CStr(3)));
    txtI1_->setText(QString::fromStdString(CStr(152)));
    txtV2_->setText(QString::fromStdString(CStr(0)));
    txtI2_->setText(QString::fromStdString(CStr(0)));
    txtPout_->setText(QString::fromStdString(CStr(22.4)));
    mode(0)->setChecked(true);
}

void frmAmplifierEfficiency::timeUnitSelChange() {
    const int row = cbofpTimeUnits_->selectedRow();
    if (row >= 0 && row < 5) TimeUnits_ = kTimeUnits[row].code;
    lblPeriodUnits_->setText(QString::fromStdString(TimeUnits_));
    lblPulseWidthUnits_->setText(QString::fromStdString(TimeUnits_));
}

bool frmAmplifierEfficiency::checkInputs(int calcMode) {
    struct Check {
        QLineEdit* box;
        bool optional;
        double min, max;
        bool zeroOK;
    };
    auto pass = [](const Check& c) {
        if (!CheckInput(c.box->text(), c.box, c.optional)) return false;
        // A blank optional supply counts as 0 and has no range to check.
        if (c.optional && IsBlankText(c.box->text().toStdString())) return true;
        return CheckRange(c.box->text(), c.min, c.max, c.zeroOK, "", c.box);
    };
    const double big = 1e300;
    if (!pass({txtPulsePeriod_, false, 0, big, false})) return false;
    if (!pass({txtPulseWidth_, false, 0, boxNumber(txtPulsePeriod_).value_or(0.0), false})) return false;
    if (!pass({txtV1_, false, -big, big, false})) return false;
    if (!pass({txtI1_, false, -big, big, false})) return false;
    if (!pass({txtV2_, true, -big, big, true})) return false;
    if (!pass({txtI2_, true, -big, big, true})) return false;
    if (!pass({txtTheta_, false, 0, big, true})) return false;
    if (!pass({txtTcase_, false, -273, big, true})) return false;
    QLineEdit* const rf[3][2] = {{txtPout_, txtPin_}, {txtPout_, txtGain_}, {txtPin_, txtGain_}};
    if (calcMode >= 0)
        for (QLineEdit* box : rf[calcMode])
            if (!pass({box, false, -big, big, true})) return false;
    return true;
}

// Every result is written from the calculation that follows, or stays empty
// when it failed: no figure of an earlier calculation, nor of a step before
// the failure, stands under the red lamp. The RF box the mode computes is one
// of those results.
void frmAmplifierEfficiency::emptyResults(int calcMode) {
    for (QLabel* l : {lblDutyCycle_, lblPv1_, lblPv2_, lblPdc_, lblPdiss_, lblSimpleEfficiency_, lblPAE_}) l->clear();
    QLineEdit* open[] = {txtGain_, txtPin_, txtPout_};
    open[calcMode]->clear();
    txtTjn_->clear();
}

void frmAmplifierEfficiency::CalcEfficiency() {
    for (int i = 1; i <= 3; ++i) emptyStatusPanel(i);
    int calcMode = -1;
    for (int i = 0; i < 3 && calcMode < 0; ++i)
        if (mode(i)->isChecked()) calcMode = i;
    if (!checkInputs(calcMode)) return;
    if (calcMode < 0) return;

    EfficiencyInputs in;
    in.mode = static_cast<EfficiencyMode>(calcMode);
    in.width = boxNumber(txtPulseWidth_).value_or(0.0);
    in.period = boxNumber(txtPulsePeriod_).value_or(0.0);
    in.v1 = boxNumber(txtV1_).value_or(0.0);
    in.i1 = boxNumber(txtI1_).value_or(0.0);
    in.v2 = boxNumber(txtV2_).value_or(0.0);  // blank: 0
    in.i2 = boxNumber(txtI2_).value_or(0.0);
    in.theta = boxNumber(txtTheta_).value_or(0.0);
    in.tcase = boxNumber(txtTcase_).value_or(0.0);
    in.pout = boxNumber(txtPout_).value_or(0.0);
    in.pin = boxNumber(txtPin_).value_or(0.0);
    in.gain = boxNumber(txtGain_).value_or(0.0);
    in.tjMaxTrip = TjMaxTrip;
    in.tjMaxTripText = shell::TjMaxTripText().toStdString();
    const EfficiencyResult r = system::CalcEfficiency(in);
    emptyResults(calcMode);

    // Each result fitted to its label: the general form or the pattern while
    // it fits, scientific form beyond.
    auto show = [](QLabel* label, const std::optional<double>& v, const char* pattern) {
        if (!v) return;
        const std::string general = CStr(*v);
        label->setText(!pattern && fitsWidget(label, general) ? QString::fromStdString(general)
                                                              : fittedNumber(label, *v, pattern ? pattern : "0.00"));
    };
    if (r.dutyPercent) lblDutyCycle_->setText(fittedNumber(lblDutyCycle_, *r.dutyPercent, "0.000"));
    if (r.openBoxText) {
        QLineEdit* open[] = {txtGain_, txtPin_, txtPout_};
        open[calcMode]->setText(QString::fromStdString(*r.openBoxText));
    }
    show(lblPv1_, r.pv1, nullptr);
    show(lblPv2_, r.pv2, nullptr);
    show(lblPdc_, r.pdc, nullptr);
    show(lblPdiss_, r.pdiss, "0.00");
    show(lblSimpleEfficiency_, r.efficiency, "0.0%");
    show(lblPAE_, r.pae, "0.0%");
    // The junction temperature box holds about ten characters.
    if (r.tj) txtTjn_->setText(QString::fromStdString(FitNumber(*r.tj, "0.", std::size_t{10})));
    showVerdicts(r.verdicts);
}

}  // namespace quobix::system
