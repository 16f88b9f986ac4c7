#include "tools/frmStdValues.h"

#include "core/NumberText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "tools/calc/StdValueCalc.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace quobix::tools {

namespace {

const std::vector<Placement> kControls = {
    {"lblTitle", Ctl::Label, 240, 120, 6000, 480, "Standard Value Calculator", "", {}, Bold},
    {"", Ctl::Label, 240, 780, 6000, 260, "1.  Enter raw value in any numeric format, e.g,:"},
    {"", Ctl::Label, 720, 1060, 2400, 260, "0.00612      .00612"},
    {"", Ctl::Label, 720, 1320, 2400, 260, "6.1234e-3    612E-5"},
    {"", Ctl::Label, 3360, 1060, 2400, 260, "41543    41543.21"},
    {"", Ctl::Label, 3360, 1320, 2400, 260, "4.2e4    415E2"},
    {"", Ctl::Caption, 240, 1800, 1500, 300, "Raw value ="},
    {"txtNumber", Ctl::Edit, 1860, 1800, 1900, 300, "", "Enter raw value"},
    {"", Ctl::Label, 240, 2400, 6000, 260, "2.  Select component tolerance:"},
    {"fraTolerance", Ctl::Group, 480, 2700, 6000, 620, "Tolerance"},
    // One letter each: 10 % answers its 0, as 1 % keeps the 1.
    {"optTol(0)", Ctl::Option, 150, 270, 1100, 280, "0.1%", "", {}, 0, "fraTolerance"},
    {"optTol(1)", Ctl::Option, 1300, 270, 1100, 280, "&1%", "", {}, 0, "fraTolerance"},
    {"optTol(2)", Ctl::Option, 2450, 270, 1100, 280, "&5 %", "", {}, 0, "fraTolerance"},
    {"optTol(3)", Ctl::Option, 3600, 270, 1100, 280, "1&0 %", "", {}, 0, "fraTolerance"},
    {"optTol(4)", Ctl::Option, 4750, 270, 1100, 280, "&20 %", "", {}, 0, "fraTolerance"},
    {"", Ctl::Label, 240, 3600, 4200, 260, "3.  Click type of component to calculate:"},
    {"cmdResistor", Ctl::Button, 4560, 3420, 1100, 620, "", "Resistor"},
    {"cmdCapacitor", Ctl::Button, 5760, 3420, 1100, 620, "", "Capacitor"},
    {"cmdInductor", Ctl::Button, 6960, 3420, 1100, 620, "", "Inductor"},
    {"", Ctl::Caption, 240, 4500, 3000, 300, "Calculated Standard Value ="},
    {"lblPrefValue", Ctl::Result, 3360, 4500, 1500, 300, "", "", {}, Bold},
    {"lblPrefUnits", Ctl::Label, 4980, 4500, 3600, 300, "[units]"},
    {"", Ctl::Caption, 240, 4950, 3000, 300, "Absolute Error ="},
    {"lblDeltaNumeric", Ctl::Result, 3360, 4950, 1500, 300},
    {"", Ctl::Label, 4980, 4950, 3600, 300, "(raw number - standard value)"},
    {"", Ctl::Caption, 240, 5400, 3000, 300, "Percent Error ="},
    {"lblDeltaPercent", Ctl::Result, 3360, 5400, 1500, 300},
    {"", Ctl::Label, 4980, 5400, 600, 300, "%"},
};

constexpr std::array<const char*, 3> kUnits{"Ohm", "F", "H"};
constexpr std::array<const char*, 3> kPictures{":/pictures/component-resistor.svg", ":/pictures/component-capacitor.svg",
                                               ":/pictures/component-inductor.svg"};

void paint(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

QColor ComponentButtonGrey() { return QColor(190, 190, 190); }
QColor ComponentButtonGreen() { return QColor(167, 232, 185); }

frmStdValues::frmStdValues(QWidget* parent) : CalculatorWindow({}, parent) {
    setObjectName(QStringLiteral("frmStdValues"));
    setWindowTitle(QStringLiteral("Standard Component Values"));
    const QColor back(244, 244, 229);
    setBackground(back);
    const PlacedControls c = place(kControls);
    QFont title = c.get<QLabel>("lblTitle")->font();
    title.setPointSize(14);
    c.get<QLabel>("lblTitle")->setFont(title);
    txtNumber_ = c.get<QLineEdit>("txtNumber");
    for (std::size_t i = 0; i < optTol_.size(); ++i)
        optTol_[i] = c.get<QRadioButton>(("optTol(" + std::to_string(i) + ")").c_str());
    buttons_ = {c.get<QPushButton>("cmdResistor"), c.get<QPushButton>("cmdCapacitor"), c.get<QPushButton>("cmdInductor")};
    lblPrefValue_ = c.get<QLabel>("lblPrefValue");
    lblPrefUnits_ = c.get<QLabel>("lblPrefUnits");
    lblDeltaNumeric_ = c.get<QLabel>("lblDeltaNumeric");
    lblDeltaPercent_ = c.get<QLabel>("lblDeltaPercent");
    for (QWidget* w : {static_cast<QWidget*>(c.get<QWidget>("fraTolerance"))}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        w->setPalette(p);
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setIcon(svgIcon(QString::fromLatin1(kPictures[i])));
        buttons_[i]->setIconSize(QSize(twips(900), twips(480)));
        const int kind = static_cast<int>(i);
        connect(buttons_[i], &QPushButton::clicked, this, [this, kind] { chooseComponent(kind); });
    }

    QMenu* calc = addMenu(QStringLiteral("mnuCalculateComponent"), QStringLiteral("&Calculate Component Type"));
    const std::array<std::pair<const char*, const char*>, 3> items{
        {{"mnuSelectResistor", "&Resistor"}, {"mnuSelectCapacitor", "&Capacitor"}, {"mnuSelectInductor", "&Inductor"}}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction* a = calc->addAction(QString::fromLatin1(items[i].second));
        a->setObjectName(QString::fromLatin1(items[i].first));
        const int kind = static_cast<int>(i);
        connect(a, &QAction::triggered, this, [this, kind] { chooseComponent(kind); });
    }
    addHelpItem(QStringLiteral("menHelpStandardValues"), QStringLiteral("Standard Values &Help"));
}

void frmStdValues::loadWindow() {
    for (QPushButton* b : buttons_) paint(b, ComponentButtonGrey());
    lblPrefUnits_->clear();
    componentUnit_ = "Ohm";
    txtNumber_->setText(QStringLiteral("612E-5"));
    optTol_[2]->setChecked(true);
}

void frmStdValues::chooseComponent(int kind) {
    componentUnit_ = kUnits[static_cast<std::size_t>(kind)];
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        paint(buttons_[i], static_cast<int>(i) == kind ? ComponentButtonGreen() : ComponentButtonGrey());
    CalcStandardValue();
}

void frmStdValues::CalcStandardValue() {
    emptyStatusPanel(1);
    emptyStatusPanel(2);
    const QString text = txtNumber_->text();
    if (!CheckInput(text, txtNumber_, false)) return;
    if (!CheckRange(text, 1e-24, 1e24, true, QString(), txtNumber_)) return;
    int code = 5;
    for (std::size_t i = 0; i < optTol_.size(); ++i)
        if (optTol_[i]->isChecked()) code = kStdTolerances[i].code;
    const double raw = ParseNumber(text.toStdString()).value_or(0);
    const StdValueResult r = tools::CalcStandardValue(raw, code, componentUnit_);
    if (!r.failed) {
        lblPrefValue_->setText(QString::fromStdString(CStr(r.mantissa)));
        lblPrefUnits_->setText(QString::fromStdString(r.unitText));
        lblDeltaNumeric_->setText(QString::fromStdString(Format(r.absError, "Scientific")));
        lblDeltaPercent_->setText(QString::fromStdString(Format(r.percentError, "Percent")));
    }
    showVerdicts(r.verdicts);
    if (!r.failed) txtNumber_->setFocus();
}

}  // namespace quobix::tools
