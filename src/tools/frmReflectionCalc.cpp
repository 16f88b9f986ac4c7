#include "tools/frmReflectionCalc.h"

#include "core/Display.h"
#include "core/NumberText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/ChoiceList.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/TabOrder.h"
#include "tools/BoxEvents.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace quobix::tools {

namespace {

// Column of the captions, the boxes and their units.
constexpr int kCapL = 4500, kCapW = 3000, kBoxL = 7600, kBoxW = 1300, kUnitL = 9000;
constexpr int kRow0 = 2040, kRowStep = 420;
constexpr int row(int i) { return kRow0 + i * kRowStep; }

const std::vector<Placement> kControls = {
    {"lblTitle", Ctl::Label, 240, 120, 6000, 480, "Reflection Calculator", "", {}, Bold},
    {"lblStep1", Ctl::Label, 240, 720, 11000, 260, "1.  Input source impedance, Zs"},
    {"lblStep2", Ctl::Label, 240, 990, 10400, 460,
     "2.  Input any parameter in the right column. Press Enter (with cursor in the entry field) to calculate "
     "remaning reflection parameters."},
    {"lblStep3", Ctl::Label, 240, 1470, 10400, 260,
     "3.  Input any of the three power levels. Press Enter to calculate the other two powers. "},
    {"imgLoadCircuit", Ctl::Picture, 240, 1800, 3900, 2100, ":/pictures/reflection-load.svg"},
    {"lblVs", Ctl::Caption, 300, 2700, 400, 260, "Vs", "", {}, AlignLeft},
    {"lblLoad", Ctl::Caption, 3390, 2750, 700, 260, "Load", "", {}, AlignLeft},
    // Zs under the picture.
    {"", Ctl::Caption, 240, 4100, 700, 300, "Zs ="},
    {"txtZ0", Ctl::Edit, 1000, 4100, 1100, 300, "", "System source Impedance"},
    {"", Ctl::Caption, 2150, 4100, 300, 300, "\xCE\xA9", "", {}, AlignLeft},
    {"lblZoZs", Ctl::Caption, 2550, 4100, 1400, 300, "Zo = Zs", "", {}, AlignLeft},
    // Reflection column.
    {"lblGamma", Ctl::Caption, kCapL, row(0), kCapW, 300, "|\xCE\x93  | ="},
    {"txtGamma", Ctl::Edit, kBoxL, row(0), kBoxW, 300, "", "Magnitude of Reflection Coefficient"},
    {"", Ctl::Caption, kCapL, row(1), kCapW, 300, "Zl ="},
    {"txtZload", Ctl::Edit, kBoxL, row(1), kBoxW, 300, "", "Real part of Load Impedance"},
    {"", Ctl::Caption, kUnitL, row(1), 900, 300, "\xCE\xA9", "", {}, AlignLeft},
    {"", Ctl::Caption, kCapL, row(2), kCapW, 300, "Yl ="},
    {"txtYload", Ctl::Edit, kBoxL, row(2), kBoxW, 300, "", "Real part of Load Admittance"},
    {"", Ctl::Caption, kUnitL, row(2), 900, 300, "mho", "", {}, AlignLeft},
    {"", Ctl::Caption, kCapL, row(3), kCapW, 300, "SWR ="},
    {"txtSWR", Ctl::Edit, kBoxL, row(3), kBoxW, 300, "", "Voltage or Current Standing Wave Ratio"},
    {"", Ctl::Caption, kUnitL, row(3), 900, 300, ": 1", "", {}, AlignLeft},
    {"", Ctl::Caption, kCapL, row(4), kCapW, 300, "Return Loss, RL ="},
    {"txtRl", Ctl::Edit, kBoxL, row(4), kBoxW, 300, "", "Return Loss as + dB"},
    {"", Ctl::Caption, kUnitL, row(4), 900, 300, "dB", "", {}, AlignLeft},
    {"", Ctl::Caption, kCapL, row(5), kCapW, 300, "Mismatch Loss, Lmm ="},
    {"txtLmm", Ctl::Edit, kBoxL, row(5), kBoxW, 300, "", "Mismatch Loss as + dB"},
    {"", Ctl::Caption, kUnitL, row(5), 900, 300, "dB", "", {}, AlignLeft},
    {"", Ctl::Caption, kCapL, row(6), kCapW, 300, "Transmission Coefficient, T ="},
    {"txtTmag", Ctl::Edit, kBoxL, row(6), kBoxW, 300, "", "Power Transmission Coefficient Ratio"},
    {"", Ctl::Caption, kUnitL, row(6), 900, 300, "(ratio)", "", {}, AlignLeft},
    {"", Ctl::Caption, kCapL, row(7), kCapW, 300, "Transmission Coefficient, T ="},
    {"txtTdB", Ctl::Edit, kBoxL, row(7), kBoxW, 300, "", "Power Transmission Coefficient in dB"},
    {"", Ctl::Caption, kUnitL, row(7), 900, 300, "dB", "", {}, AlignLeft},
    // Power section.
    {"", Ctl::Caption, 240, 5000, 700, 300, "Pi ="},
    {"txtPinc", Ctl::Edit, 1000, 5000, 1300, 300, "", "Power incident to load"},
    {"cbofpPowerUnits", Ctl::Combo, 2400, 5000, 1200, 300},
    {"", Ctl::Caption, 240, 5420, 700, 300, "Pr ="},
    {"txtPrefl", Ctl::Edit, 1000, 5420, 1300, 300, "", "Power reflected from load"},
    {"lblPrUnits", Ctl::Label, 2400, 5420, 1200, 300},
    {"", Ctl::Caption, 240, 5840, 700, 300, "Pt ="},
    {"txtPtran", Ctl::Edit, 1000, 5840, 1300, 300, "", "Power transmitted to load"},
    {"lblPtUnits", Ctl::Label, 2400, 5840, 1200, 300},
};

// The boxes in ReflBox order, with the pattern each is refilled in.
constexpr std::array<const char*, kReflBoxCount> kBoxNames{"txtGamma", "txtZload", "txtYload", "txtSWR",
                                                          "txtRl",    "txtLmm",   "txtTmag",  "txtTdB"};
constexpr std::array<const char*, kReflBoxCount> kPatterns{"0.000", "0.000", "0.00000", "0.00",
                                                          "0.000", "0.000", "0.000",   "0.000"};

}  // namespace

frmReflectionCalc::frmReflectionCalc(QWidget* parent) : CalculatorWindow({}, parent) {
    setObjectName(QStringLiteral("frmReflectionCalc"));
    setWindowTitle(QStringLiteral("Reflection Calculator"));
    setBackground(QColor(244, 244, 229));  // &HE5F4F4
    const PlacedControls c = place(kControls);
    // The boxes' own Tab order, the power units beside the incident power.
    nameTabOrder(this, {"txtGamma", "txtZload", "txtYload", "txtSWR", "txtRl", "txtLmm", "txtTmag", "txtTdB", "txtPinc",
                        "cbofpPowerUnits", "txtZ0", "txtPrefl", "txtPtran"});
    QFont title = c.get<QLabel>("lblTitle")->font();
    title.setPointSize(14);
    c.get<QLabel>("lblTitle")->setFont(title);
    c.get<QLabel>("lblStep2")->setWordWrap(true);
    for (int i = 0; i < kReflBoxCount; ++i) reflBoxes_[static_cast<std::size_t>(i)] = c.get<QLineEdit>(kBoxNames[static_cast<std::size_t>(i)]);
    txtPinc_ = c.get<QLineEdit>("txtPinc");
    txtPrefl_ = c.get<QLineEdit>("txtPrefl");
    txtPtran_ = c.get<QLineEdit>("txtPtran");
    txtZ0_ = c.get<QLineEdit>("txtZ0");
    lblPrUnits_ = c.get<QLabel>("lblPrUnits");
    lblPtUnits_ = c.get<QLabel>("lblPtUnits");
    cbofpPowerUnits_ = c.get<MultiColumnCombo>("cbofpPowerUnits");

    // Enter in a box calculates; other keys type as usual.
    auto* events = events_ = new BoxEvents(this, [this](QObject* box, QEvent* e) { return boxEvent(box, e); });
    for (QLineEdit* b : reflBoxes_) events->watch(b);
    for (QLineEdit* b : {txtPinc_, txtPrefl_, txtPtran_, txtZ0_}) events->watch(b);

    // The power-unit list: one column " Power"; the rows are design data.
    MultiColumnCombo* list = cbofpPowerUnits_;
    list->setFont(QFont(QStringLiteral("Arial"), 8));
    list->setColumnCount(1);
    list->setColumnCaption(0, QStringLiteral(" Power"));
    list->setColumnWidthUnits(0, 13);
    for (const char* unit : kPowerUnits) list->addRow(QString::fromLatin1(unit));
    wireChoiceList(
        list, this, savedListIndex_, [this] { powerUnitSelChange(); }, [this] { powerUnitSelChange(); },
        [this] { reflBoxes_[0]->setFocus(); });

    // Menus.
    for (const char* hidden : {"Page set&up", "Print pre&view", "&Print"}) {
        QAction* a = menuFile()->addAction(QString::fromUtf8(hidden));
        a->setVisible(false);
    }
    QMenu* select = addMenu(QStringLiteral("mnuSelect"), QStringLiteral("&Select Parameters"));
    QAction* units = select->addAction(QStringLiteral("&Power Units"));
    units->setObjectName(QStringLiteral("mnuSelectPowerUnits"));
    connect(units, &QAction::triggered, this, [this] {
        cbofpPowerUnits_->setFocus();
        cbofpPowerUnits_->setListOpen(true);
    });
    addHelpItem(QStringLiteral("menHelpReflectionCalc"), QStringLiteral("Reflection Calculator &Help"));
    for (const char* hidden : {"&Applications and Examples", "&Tutorial", "&Definitions of Terms", "&Keyboard Shortcuts"}) {
        QAction* a = new QAction(QString::fromUtf8(hidden), this);
        a->setVisible(false);
        menuHelp()->insertAction(menuHelp()->actions().value(0), a);
    }
}

void frmReflectionCalc::loadWindow() {
    cbofpPowerUnits_->setSelectedRow(0);
    powerUnitSelChange();
    txtPinc_->setText(QString::fromStdString(CStr(0)));
    reflBoxes_[0]->setText(QString::fromStdString(CStr(0.5)));
    txtZ0_->setText(QString::fromStdString(CStr(50)));
    systemZs_ = boxNumber(txtZ0_).value_or(50);
    // ρ and T start from the ρ shown, so the power section agrees with it
    // before the first Enter.
    rhoValue_ = boxNumber(reflBoxes_[0]).value_or(0);
    tRatio_ = TransmissionCoeffMagFromRho(rhoValue_).number();
}

bool frmReflectionCalc::boxEvent(QObject* watched, QEvent* event) {
    if (watched == txtZ0_ && event->type() == QEvent::FocusOut) {
        // Checked after the focus has settled: the check's own message box
        // takes the focus away again, and must not start a second check.
        QTimer::singleShot(0, this, [this] { txtZ0LostFocus(); });
    }
    if (BoxEvents::isEnter(event)) {
        for (int i = 0; i < kReflBoxCount; ++i) {
            if (watched == reflBoxes_[static_cast<std::size_t>(i)]) {
                reflectionEnter(static_cast<ReflBox>(i));
                return true;
            }
        }
        if (watched == txtPinc_) return powerEnter(PowerBox::Pinc), true;
        if (watched == txtPrefl_) return powerEnter(PowerBox::Prefl), true;
        if (watched == txtPtran_) return powerEnter(PowerBox::Ptran), true;
    }
    return false;
}

void frmReflectionCalc::showValue(QLineEdit* box, const ReflValue& value, const char* pattern) {
    if (value.isNumber())
        // Every box is an input too: it keeps the whole text of its pattern,
        // so that Enter in it gives back the same results, and a text wider
        // than the box shows its leading digits.
        setTextFromStart(box, qs(FormatValue(value.number(), pattern)));
    else
        box->setText(QString::fromStdString(value.text()));  // a text as it stands; empty after a failure
}

void frmReflectionCalc::reflectionEnter(ReflBox which) {
    emptyStatusPanel(2);
    QLineEdit* box = reflBoxes_[static_cast<std::size_t>(which)];
    const QString text = box->text();
    const ReflLimits lim = ReflectionLimits(which);
    if (!CheckInput(text, box, false)) return;
    if (!CheckRange(text, lim.min, lim.max, lim.zeroOK, QString(), box)) return;
    const ReflectionOutcome o =
        ReflectionEnter(which, text.toStdString(), txtZ0_->text().toStdString(), systemZs_, rhoValue_, tRatio_);
    rhoValue_ = o.rho;
    tRatio_ = o.tRatio;
    for (int i = 0; i < kReflBoxCount; ++i) {
        const auto& v = o.shown[static_cast<std::size_t>(i)];
        if (v) showValue(reflBoxes_[static_cast<std::size_t>(i)], *v, kPatterns[static_cast<std::size_t>(i)]);
    }
    showVerdicts(o.verdicts);
}

void frmReflectionCalc::powerEnter(PowerBox which) {
    emptyStatusPanel(2);
    QLineEdit* box = which == PowerBox::Pinc ? txtPinc_ : which == PowerBox::Prefl ? txtPrefl_ : txtPtran_;
    const QString text = box->text();
    const ReflLimits lim = PowerLimits(which, powerUnit_);
    if (!CheckInput(text, box, false)) return;
    if (!CheckRange(text, lim.min, lim.max, lim.zeroOK, QString(), box)) return;
    const PowerOutcome o = PowerEnter(which, text.toStdString(), powerUnit_, tRatio_);
    if (o.pinc) showValue(txtPinc_, *o.pinc, "0.000");
    if (o.prefl) showValue(txtPrefl_, *o.prefl, "0.000");
    if (o.ptran) showValue(txtPtran_, *o.ptran, "0.000");
    showVerdicts(o.verdicts);
}

void frmReflectionCalc::txtZ0LostFocus() {
    // Not while a check is showing its message, not once the focus came back,
    // and not for a window on its way out.
    if (checkingZs_ || txtZ0_->hasFocus() || !isVisible()) return;
    checkingZs_ = true;
    const QString text = txtZ0_->text();
    if (CheckInput(text, txtZ0_, false) && CheckRange(text, 0, 1e300, false, QString(), txtZ0_))
        systemZs_ = ParseNumber(text.toStdString()).value_or(systemZs_);
    checkingZs_ = false;
}

void frmReflectionCalc::powerUnitSelChange() {
    const int r = cbofpPowerUnits_->selectedRow();
    if (r >= 0 && r < static_cast<int>(kPowerUnits.size())) powerUnit_ = kPowerUnits[static_cast<std::size_t>(r)];
    lblPrUnits_->setText(cbofpPowerUnits_->shownText());
    lblPtUnits_->setText(cbofpPowerUnits_->shownText());
}

// The boxes lose their focus and hide while the window's parts are
// destroyed: their handler must not reach a window that is going.
frmReflectionCalc::~frmReflectionCalc() { delete events_; }

}  // namespace quobix::tools
