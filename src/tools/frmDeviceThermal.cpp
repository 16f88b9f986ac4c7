#include "tools/frmDeviceThermal.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/TabOrder.h"
#include "shell/Dialogs.h"
#include "tools/BoxEvents.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"

#include <QLabel>
#include <QLineEdit>

namespace quobix::tools {

namespace {

constexpr const char* kDeg = "\xC2\xB0";

constexpr int kTempBox = 8960, kTempBoxW = 1300, kTempUnit = 10320;

const std::vector<Placement> kControls = {
    {"lblTitle", Ctl::Label, 240, 120, 6000, 480, "Device Thermal Calculator", "", {}, Bold},
    {"", Ctl::Label, 240, 720, 7000, 250, "1.  Input supply voltage and current."},
    {"", Ctl::Label, 240, 970, 7000, 250, "2.  Input RF input and output power."},
    {"", Ctl::Label, 240, 1220, 7000, 250, "3.  Input thermal resistance for device (and PCB, optional)."},
    {"", Ctl::Label, 240, 1470, 7000, 250, "4.  Input either of the three temperatures."},
    {"", Ctl::Label, 240, 1720, 8400, 250,
     "5.  Press Enter (with cursor in temperature input field) to calculate remaining parameters."},
    {"imgDevice", Ctl::Picture, 9000, 600, 1500, 1200, ":/pictures/thermal-device.svg"},
    // Supply and RF power. The column is wide enough for a power beyond the
    // ordinary in scientific form ("-1.00E+308" in bold).
    {"", Ctl::Caption, 240, 2300, 900, 300, "Vin ="},
    {"txtVs", Ctl::Edit, 1200, 2300, 1300, 300, "", "Enter supply voltage"},
    {"", Ctl::Caption, 2600, 2300, 600, 300, "V", "", {}, AlignLeft},
    {"", Ctl::Caption, 240, 2720, 900, 300, "Iin ="},
    {"txtIs", Ctl::Edit, 1200, 2720, 1300, 300, "", "Enter supply current"},
    {"", Ctl::Caption, 2600, 2720, 600, 300, "mA", "", {}, AlignLeft},
    {"", Ctl::Caption, 240, 3140, 900, 300, "Pin ="},
    {"txtPin", Ctl::Edit, 1200, 3140, 1300, 300, "", "Enter RF input power"},
    {"", Ctl::Caption, 2600, 3140, 600, 300, "dBm", "", {}, AlignLeft},
    {"", Ctl::Caption, 240, 3560, 900, 300, "Pout ="},
    {"txtPout", Ctl::Edit, 1200, 3560, 1300, 300, "", "Enter RF output power"},
    {"", Ctl::Caption, 2600, 3560, 600, 300, "dBm", "", {}, AlignLeft},
    // Power results.
    {"", Ctl::Caption, 240, 4300, 900, 300, "Pdc ="},
    {"lblPdc", Ctl::Result, 1200, 4300, 1300, 300},
    {"lblPdcUnits", Ctl::Label, 2600, 4300, 600, 300, "[mW]"},
    {"", Ctl::Caption, 240, 4720, 900, 300, "Prf ="},
    {"lblPrf", Ctl::Result, 1200, 4720, 1300, 300},
    {"lblPrfUnits", Ctl::Label, 2600, 4720, 600, 300, "[mW]"},
    // The sum sign stands in from the window's edge like the captions above it.
    {"lblSum", Ctl::Label, 240, 5120, 240, 360, "\xCE\xA3", "", {}, Bold},
    {"", Ctl::Caption, 300, 5140, 840, 300, "Pdiss ="},
    {"lblPdiss", Ctl::Result, 1200, 5140, 1300, 300, "", "", {}, Bold},
    {"lblPdissUnits", Ctl::Label, 2600, 5140, 600, 300, "[mW]"},
    {"", Ctl::Label, 3200, 5140, 3000, 300, "(Total power dissipated as heat)"},
    // The thermal path and its boxes, wide enough for a value typed in
    // scientific form at the top of the range ("1.00E+300").
    {"imgThermalPath", Ctl::Picture, 4300, 2150, 3700, 2900, ":/pictures/thermal-path.svg"},
    {"", Ctl::Caption, 8000, 2250, 900, 300, "Tj ="},
    {"txtTjn", Ctl::Edit, kTempBox, 2250, kTempBoxW, 300, "", "Enter device junction temperaure"},
    {"", Ctl::Caption, kTempUnit, 2250, 500, 300, "\xC2\xB0" "C", "", {}, AlignLeft},
    {"", Ctl::Caption, 8000, 2850, 900, 300, "\xCE\xB8jc ="},
    {"txtThetaJc", Ctl::Edit, kTempBox, 2850, kTempBoxW, 300, "", "Enter device thermal resistance"},
    {"", Ctl::Caption, kTempUnit, 2850, 700, 300, "\xC2\xB0" "C/W", "", {}, AlignLeft},
    {"", Ctl::Caption, 8000, 3450, 900, 300, "Tcase ="},
    {"txtTcase", Ctl::Edit, kTempBox, 3450, kTempBoxW, 300, "", "Enter device \"case\" temperature"},
    {"", Ctl::Caption, kTempUnit, 3450, 500, 300, "\xC2\xB0" "C", "", {}, AlignLeft},
    {"", Ctl::Caption, 8000, 4050, 900, 300, "\xCE\xB8" "ca ="},
    {"txtThetaCa", Ctl::Edit, kTempBox, 4050, kTempBoxW, 300, "", "(optional) Enter PCB thermal resistance"},
    {"", Ctl::Caption, kTempUnit, 4050, 700, 300, "\xC2\xB0" "C/W", "", {}, AlignLeft},
    {"", Ctl::Caption, 8000, 4650, 900, 300, "Ta ="},
    {"txtTa", Ctl::Edit, kTempBox, 4650, kTempBoxW, 300, "", "Enter system heatsink temperature"},
    {"", Ctl::Caption, kTempUnit, 4650, 500, 300, "\xC2\xB0" "C", "", {}, AlignLeft},
};

struct BoxCheck {
    QLineEdit* box;
    bool optional;
    double min;
};

}  // namespace

frmDeviceThermal::frmDeviceThermal(QWidget* parent) : CalculatorWindow({.statusPanels = 3}, parent) {
    setObjectName(QStringLiteral("frmDeviceThermal"));
    setWindowTitle(QStringLiteral("Device Thermal Calculator"));
    setBackground(QColor(244, 244, 229));
    const PlacedControls c = place(kControls);
    QFont title = c.get<QLabel>("lblTitle")->font();
    title.setPointSize(14);
    c.get<QLabel>("lblTitle")->setFont(title);
    txtVs_ = c.get<QLineEdit>("txtVs");
    txtIs_ = c.get<QLineEdit>("txtIs");
    txtPin_ = c.get<QLineEdit>("txtPin");
    txtPout_ = c.get<QLineEdit>("txtPout");
    txtThetaJc_ = c.get<QLineEdit>("txtThetaJc");
    txtThetaCa_ = c.get<QLineEdit>("txtThetaCa");
    txtTa_ = c.get<QLineEdit>("txtTa");
    txtTcase_ = c.get<QLineEdit>("txtTcase");
    txtTjn_ = c.get<QLineEdit>("txtTjn");
    lblPdc_ = c.get<QLabel>("lblPdc");
    lblPrf_ = c.get<QLabel>("lblPrf");
    lblPdiss_ = c.get<QLabel>("lblPdiss");
    // The powers on the left and the temperatures on the right stand apart:
    // Tab goes down the one column, then the other, rather than across them.
    nameTabOrder(this,
                 {"txtVs", "txtIs", "txtPin", "txtPout", "txtTjn", "txtThetaJc", "txtTcase", "txtThetaCa", "txtTa"});

    auto* events = events_ = new BoxEvents(this, [this](QObject* box, QEvent* e) { return boxEvent(box, e); });
    for (QLineEdit* b : {txtTa_, txtTcase_, txtTjn_}) events->watch(b);
    addHelpItem(QStringLiteral("menHelpDeviceThermal"), QStringLiteral("Device Thermal &Help"));
}

void frmDeviceThermal::loadWindow() {
    for (const char* u : {"lblPdcUnits", "lblPrfUnits", "lblPdissUnits"})
        findChild<QLabel*>(QString::fromLatin1(u))->setText(QStringLiteral("mW"));
    txtVs_->setText(QString::fromStdString(CStr(3)));
    txtIs_->setText(QString::fromStdString(CStr(42)));
    txtPin_->setText(QString::fromStdString(CStr(2.1)));
    txtPout_->setText(QString::fromStdString(CStr(14.2)));
    txtThetaJc_->setText(QString::fromStdString(CStr(220)));
    txtThetaCa_->setText(QString::fromStdString(CStr(22)));
    pdissMw_ = 0;
    warning_ = false;
}

bool frmDeviceThermal::boxEvent(QObject* watched, QEvent* event) {
    if (!BoxEvents::isEnter(event)) return false;
    if (watched == txtTa_) temperatureStep(TempBox::Ta);
    else if (watched == txtTcase_) temperatureStep(TempBox::Tcase);
    else if (watched == txtTjn_) temperatureStep(TempBox::Tjn);
    else return false;
    return true;
}

bool frmDeviceThermal::CalcPower() {
    powerOverflowed_ = false;
    for (int i = 1; i <= 3; ++i) emptyStatusPanel(i);
    const BoxCheck checks[] = {
        {txtVs_, false, -1e300}, {txtIs_, false, 0}, {txtPin_, false, -1e300},
        {txtPout_, false, -1e300}, {txtThetaJc_, true, 0}, {txtThetaCa_, true, 0},
    };
    for (const BoxCheck& k : checks) {
        const QString text = k.box->text();
        if (!CheckInput(text, k.box, k.optional)) return false;
        if (k.optional && text.trimmed().isEmpty()) {
            k.box->setText(QStringLiteral("0"));
            continue;
        }
        if (!CheckRange(text, k.min, 1e300, true, QString(), k.box)) return false;
    }
    const ThermalPower p = tools::CalcPower({boxNumber(txtVs_).value_or(0.0), boxNumber(txtIs_).value_or(0.0), boxNumber(txtPin_).value_or(0.0), boxNumber(txtPout_).value_or(0.0)});
    powerOverflowed_ = p.failed;
    if (p.failed) {
        // Powers beyond the double range: an orderly red state, and no power
        // of an earlier run left standing beside it.
        for (QLabel* l : {lblPdc_, lblPrf_, lblPdiss_}) l->clear();
        pdissMw_ = 0;
        warning_ = false;
        showVerdicts(ThermalVerdicts(false, false, true, ""));
        return false;
    }
    lblPdc_->setText(QString::fromStdString(CStr(p.pdcMw)));
    lblPrf_->setText(fittedNumber(lblPrf_, p.prfMw, "0.0"));
    lblPdiss_->setText(fittedNumber(lblPdiss_, p.pdissMw, "0.0"));
    pdissMw_ = p.pdissMw;
    warning_ = p.warning;
    return true;
}

void frmDeviceThermal::temperatureStep(TempBox which) {
    QLineEdit* box = which == TempBox::Ta ? txtTa_ : which == TempBox::Tcase ? txtTcase_ : txtTjn_;
    // A power step stopped at a box leaves the temperatures alone: its message
    // has been shown and its box holds the focus. One that overflowed has no
    // dissipation, so the temperatures computed from an earlier one go.
    if (!CalcPower()) {
        if (powerOverflowed_)
            for (QLineEdit* t : {txtTa_, txtTcase_, txtTjn_})
                if (t != box) t->clear();
        return;
    }
    const QString text = box->text();
    if (!CheckInput(text, box, false)) return;
    if (!CheckRange(text, -273, 1e300, true, QString(), box)) return;
    TemperatureInputs in;
    in.box = which;
    in.typed = boxNumber(box).value_or(0.0);
    in.thetaJc = boxNumber(txtThetaJc_).value_or(0.0);
    in.thetaCa = boxNumber(txtThetaCa_).value_or(0.0);
    in.pdissMw = pdissMw_;
    in.powerWarning = warning_;
    in.tjMaxTrip = TjMaxTrip;
    in.limitText = shell::TjMaxTripText().toStdString();
    const TemperatureResult r = CalcTemperatures(in);
    // Each temperature box is an input too: it keeps the whole number, so
    // that Enter in it gives back the same temperatures, and a text wider
    // than the box shows its leading digits.
    auto show = [](QLineEdit* b, const std::optional<double>& t) {
        if (t) setTextFromStart(b, QString::fromStdString(Format(*t, "0.")));
    };
    show(txtTa_, r.ta);
    show(txtTcase_, r.tcase);
    show(txtTjn_, r.tj);
    showVerdicts(r.verdicts);
}

// The boxes lose their focus and hide while the window's parts are
// destroyed: their handler must not reach a window that is going.
frmDeviceThermal::~frmDeviceThermal() { delete events_; }

}  // namespace quobix::tools
