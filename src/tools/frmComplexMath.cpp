#include "tools/frmComplexMath.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/platform/MessageBox.h"
#include "core/ui/InputCheck.h"
#include "core/ui/ChoiceList.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "core/ui/BoxText.h"
#include "core/ui/UpDown.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>


namespace quobix::tools {

namespace {

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// Designed client size.
constexpr int kClientWidth = 11175;
constexpr int kClientHeight = 7305;

// Register rows: register 6 at the top, x at the bottom.
constexpr int kRowTop = 780;
constexpr int kRowStep = 330;


struct KeyDef {
    const char* name;
    const char* caption;
    ComplexKey key;
    const char* toolTip = "";
};

// The keypad, row by row (six keys a row).
const KeyDef kKeys[] = {
    {"cmdAdd", "+", ComplexKey::Add},           {"cmdSub", "-", ComplexKey::Sub},
    {"cmdMult", "x", ComplexKey::Mult},         {"cmdDiv", "\u00F7", ComplexKey::Div},
    {"cmdYtoX", "y ^ x", ComplexKey::YtoX},     {"cmdSquare", "x ^ 2", ComplexKey::Square},
    {"cmdInverse", "1 / x", ComplexKey::Inverse}, {"cmdSqrt", "SQR", ComplexKey::Sqrt},
    {"cmdLn", "LN [e]", ComplexKey::Ln},        {"cmdLog", "LOG [10]", ComplexKey::Log},
    {"cmdInverseLn", "e ^ x", ComplexKey::InverseLn}, {"cmdConjg", "Conjugate", ComplexKey::Conjg},
    {"cmdSin", "SIN", ComplexKey::Sin},         {"cmdCos", "COS", ComplexKey::Cos},
    {"cmdTan", "TAN", ComplexKey::Tan},         {"cmdCot", "COT", ComplexKey::Cot},
    {"cmdMag", "| x |", ComplexKey::Mag},       {"cmdAtanh", "ATANH", ComplexKey::Atanh},
    {"cmdAsin", "ASIN", ComplexKey::Asin},      {"cmdAcos", "ACOS", ComplexKey::Acos},
    {"cmdAtan", "ATAN", ComplexKey::Atan},      {"cmdAcot", "ACOT", ComplexKey::Acot},
    {"cmdRectToPolarDeg", "R to P (deg)", ComplexKey::RectToPolarDeg},
    {"cmdPolarToRectDeg", "P (deg) to R", ComplexKey::PolarToRectDeg},
    {"cmdSinh", "SINH", ComplexKey::Sinh},      {"cmdCosh", "COSH", ComplexKey::Cosh},
    {"cmdTanh", "TANH", ComplexKey::Tanh},      {"cmdCoth", "COTH", ComplexKey::Coth},
    {"cmdPi", "\u03C0", ComplexKey::Pi},        {"cmdConstE", "e", ComplexKey::ConstE},
};

constexpr int kKeyLeft = 5000;
constexpr int kKeyTop = 600;
constexpr int kKeyWidth = 970;
constexpr int kKeyHeight = 360;
constexpr int kKeyStepX = 1000;
constexpr int kKeyStepY = 400;

std::vector<Placement> controls() {
    std::vector<Placement> t = {
        {"lblTitle", Ctl::Label, 120, 60, 6000, 360, "Complex Math Calculator for RF Circuits", "", {}, Bold},
        {"lblMode", Ctl::Label, 120, 480, 1200, 270, "Rectangular:"},
        {"lblReal", Ctl::Label, 720, 480, 1800, 270, "Real", "", {}, AlignCenter},
        {"lblImag", Ctl::Label, 2980, 480, 1800, 270, "Imag", "", {}, AlignCenter},
    };
    for (int i = kRegisterCount - 1; i >= 0; --i) {
        const int top = kRowTop + (kRegisterCount - 1 - i) * kRowStep;
        const std::string n = std::to_string(i);
        t.push_back({"lblRegister(" + n + ")", Ctl::Label, 120, top + 15, 360, 270, std::to_string(i + 1) + ":"});
        if (i <= 1)
            t.push_back({"lblMarker(" + n + ")", Ctl::Label, 480, top + 15, 220, 270, i == 0 ? "x" : "y", "", {}, Bold});
        t.push_back({"txtRegisterRe(" + n + ")", Ctl::Edit, 720, top, 1800, 300, "", "", {}, AlignRight});
        t.push_back({"lblPlusJ(" + n + ")", Ctl::Label, 2540, top + 15, 420, 270, "+ J", "", {}, AlignCenter});
        t.push_back({"txtRegisterIm(" + n + ")", Ctl::Edit, 2980, top, 1800, 300, "", "", {}, AlignRight});
    }
    const std::vector<Placement> rest = {
        // Stack keys.
        {"cmdEnter", Ctl::Button, 720, 3180, 1320, 400, "Enter"},
        {"cmdDrop", Ctl::Button, 2100, 3180, 1300, 400, "&Drop "},
        {"cmdSwap", Ctl::Button, 3460, 3180, 1320, 400, "Swap x<>y"},
        {"cmdClear1", Ctl::Button, 720, 3640, 1320, 400, "Clear x"},
        {"cmdClearAll", Ctl::Button, 2100, 3640, 1300, 400, "Clear All"},
        {"cmdUndo", Ctl::Button, 3460, 3640, 1320, 400, "&Undo"},
        // Settings.
        {"", Ctl::Caption, 0, 4200, 680, 300, "Zo ="},
        {"txtZo", Ctl::Edit, 720, 4185, 1000, 300, "", "Reference impedance, ohms"},
        {"", Ctl::Label, 1760, 4200, 300, 300, "\u03A9"},
        {"", Ctl::Caption, 2100, 4200, 560, 300, "Yo ="},
        {"txtYo", Ctl::Edit, 2720, 4185, 1100, 300},
        {"", Ctl::Label, 3860, 4200, 300, 300, "S"},
        {"", Ctl::Caption, 0, 4600, 680, 300, "Freq ="},
        {"txtFreq", Ctl::Edit, 720, 4585, 1000, 300, "", "Frequency of the equivalent circuits"},
        {"cbofpFreqUnits", Ctl::Combo, 1760, 4585, 900, 300},
        {"", Ctl::Caption, 2760, 4600, 400, 300, "Fix"},
        {"txtDecimalPlaces", Ctl::Edit, 3200, 4585, 420, 300, "", "Decimals shown", {}, AlignRight},
        // Memory and reference keys.
        {"cmdRclZo", Ctl::Button, kKeyLeft, kKeyTop + 7 * kKeyStepY, 1470, kKeyHeight, "RCL Zo to x"},
        {"cmdRclYo", Ctl::Button, kKeyLeft + 1500, kKeyTop + 7 * kKeyStepY, 1470, kKeyHeight, "RCL Yo to x"},
        {"cmdZtoGamma", Ctl::Button, kKeyLeft + 3000, kKeyTop + 7 * kKeyStepY, 1470, kKeyHeight, "Z  --> \u0393"},
        {"cmdGammaToZ", Ctl::Button, kKeyLeft + 4500, kKeyTop + 7 * kKeyStepY, 1470, kKeyHeight, "\u0393  --> Z"},
        // Normalisation and read-out frames.
        {"fraZ", Ctl::Group, kKeyLeft, 3840, 2900, 1640, " For x as Z "},
        {"cmdNormalizeZ", Ctl::Button, 100, 270, 2700, 320, "Normalize Z", "[Register x] / Zo", {}, 0, "fraZ"},
        {"cmdUnNormalizeZn", Ctl::Button, 100, 610, 2700, 320, "Unnormalize Zn", "[Register x] * Zo", {}, 0, "fraZ"},
        {"cmdEquivSeriesZ", Ctl::Button, 100, 950, 2700, 320, "Equivalent Series Circuit",
         "Series equivalent circuit from Z in [Register x]", {}, 0, "fraZ"},
        {"cmdEquivParallelZ", Ctl::Button, 100, 1290, 2700, 320, "Equivalent Parallel Circuit",
         "Parallel equivalent circuit from Z in [Register x]", {}, 0, "fraZ"},
        {"fraY", Ctl::Group, kKeyLeft + 3000, 3840, 2900, 1640, " For x as Y "},
        {"cmdNormalizeY", Ctl::Button, 100, 270, 2700, 320, "Normalize Y", "[Register x] / Yo", {}, 0, "fraY"},
        {"cmdUnNormalizeYn", Ctl::Button, 100, 610, 2700, 320, "Unnormalize Yn", "[Register x] * Yo", {}, 0, "fraY"},
        {"cmdEquivParallelY", Ctl::Button, 100, 950, 2700, 320, "Equivalent Parallel Circuit",
         "Parallel equivalent circuit from Y in [Register x]", {}, 0, "fraY"},
        {"cmdEquivSeriesY", Ctl::Button, 100, 1290, 2700, 320, "Equivalent Series Circuit",
         "Series equivalent circuit from Y in [Register x]", {}, 0, "fraY"},
        // Circuit panel.
        {"cmdEquivCkd", Ctl::Button, kKeyLeft, 5600, 2900, 380, "Select Equivalent Circuit",
         "Click to cycle through circuit choices"},
        {"cmdZfromSeries", Ctl::Button, kKeyLeft + 3000, 5600, 2900, 380, "Enter Z from Circuit Values",
         "[Register x] = impedance of circuit"},
        {"cmdYfromParallel", Ctl::Button, kKeyLeft + 3000, 6020, 2900, 380, "Enter Y from Circuit Values",
         "[Register x] = admittance  of circuit"},
        {"lblResistor", Ctl::Label, 2100, 5220, 2900, 300, "R =", "", {}, Hidden},
        {"txtResistor", Ctl::Edit, 2600, 5205, 1300, 300, "", "", {}, Hidden},
        {"lblRunits", Ctl::Label, 3960, 5220, 800, 300, "Ohm", "", {}, Hidden},
        {"lblReactive", Ctl::Label, 2100, 5640, 500, 300, "L =", "", {}, Hidden},
        {"txtReactive", Ctl::Edit, 2600, 5625, 1300, 300, "", "", {}, Hidden},
        {"lblXunits", Ctl::Label, 3960, 5640, 800, 300, "nH", "", {}, Hidden},
        {"lblConductive", Ctl::Label, 2100, 6060, 500, 300, "G =", "", {}, Hidden},
        {"txtConductance", Ctl::Edit, 2600, 6045, 1300, 300, "", "", {}, Hidden},
        {"lblGunits", Ctl::Label, 3960, 6060, 800, 300, "S", "", {}, Hidden},
        {"lblSusceptive", Ctl::Label, 2100, 6420, 500, 300, "B =", "", {}, Hidden},
        {"txtSusceptance", Ctl::Edit, 2600, 6405, 1300, 300, "", "", {}, Hidden},
        {"lblBunits", Ctl::Label, 3960, 6420, 800, 300, "S", "", {}, Hidden},
    };
    t.insert(t.end(), rest.begin(), rest.end());
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const int col = static_cast<int>(i % 6);
        const int row = static_cast<int>(i / 6);
        t.push_back({kKeys[i].name, Ctl::Button, kKeyLeft + col * kKeyStepX, kKeyTop + row * kKeyStepY, kKeyWidth,
                     kKeyHeight, kKeys[i].caption, kKeys[i].toolTip});
    }
    const char* letters = "ABCDEF";
    for (int m = 0; m < kMemoryCount; ++m) {
        const std::string l(1, letters[m]);
        t.push_back({"cmdSto" + l, Ctl::Button, kKeyLeft + m * kKeyStepX, kKeyTop + 5 * kKeyStepY, kKeyWidth,
                     kKeyHeight, "STO " + l});
        t.push_back({"cmdRcl" + l, Ctl::Button, kKeyLeft + m * kKeyStepX, kKeyTop + 6 * kKeyStepY, kKeyWidth,
                     kKeyHeight, "RCL " + l});
    }
    return t;
}

void setBack(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

frmComplexMath::frmComplexMath(QWidget* parent)
    : CalculatorWindow({.statusPanels = 1, .maximised = false}, parent) {
    setObjectName(QStringLiteral("frmComplexMath"));
    setWindowTitle(QStringLiteral("Complex Math Calculator"));
    const QColor back(220, 230, 240);
    setBackground(back);

    // The circuit picture sits below the settings, left of the panel's rows.
    picCircuit_ = new QLabel(client());
    picCircuit_->setObjectName(QStringLiteral("picCircuit"));
    picCircuit_->setGeometry(twips(120), twips(5060), twips(1900), twips(1500));
    picCircuit_->setAlignment(Qt::AlignCenter);
    setBack(picCircuit_, back);
    picCircuit_->hide();

    const PlacedControls c = place(controls());
    QFont title = c.get<QLabel>("lblTitle")->font();
    title.setPointSize(12);
    c.get<QLabel>("lblTitle")->setFont(title);
    for (int i = 0; i < kRegisterCount; ++i) {
        const std::string n = "(" + std::to_string(i) + ")";
        txtRegisterRe_[i] = c.get<QLineEdit>(("txtRegisterRe" + n).c_str());
        txtRegisterIm_[i] = c.get<QLineEdit>(("txtRegisterIm" + n).c_str());
        if (i > 0) {
            for (QLineEdit* b : {txtRegisterRe_[i], txtRegisterIm_[i]}) {
                b->setReadOnly(true);
                b->setFocusPolicy(Qt::NoFocus);
            }
        }
    }
    txtZo_ = c.get<QLineEdit>("txtZo");
    txtYo_ = c.get<QLineEdit>("txtYo");
    txtFreq_ = c.get<QLineEdit>("txtFreq");
    txtDecimalPlaces_ = c.get<QLineEdit>("txtDecimalPlaces");
    for (QLineEdit* b : {txtYo_, txtDecimalPlaces_}) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    cbofpFreqUnits_ = c.get<MultiColumnCombo>("cbofpFreqUnits");
    lblResistor_ = c.get<QLabel>("lblResistor");
    txtResistor_ = c.get<QLineEdit>("txtResistor");
    lblRunits_ = c.get<QLabel>("lblRunits");
    lblReactive_ = c.get<QLabel>("lblReactive");
    txtReactive_ = c.get<QLineEdit>("txtReactive");
    lblXunits_ = c.get<QLabel>("lblXunits");
    for (const char* n : {"lblConductive", "txtConductance", "lblGunits", "lblSusceptive", "txtSusceptance", "lblBunits"})
        hiddenRows_.push_back(c.get<QWidget>(n));
    txtResistor_->raise();
    for (const char* f : {"fraZ", "fraY"}) setBack(c.get<QWidget>(f), back);

    // The decimals up-down beside the display-only box.
    auto* upDown = new UpDown("UpDown1", txtDecimalPlaces_, 0, 9, client());
    upDown->setGeometry(twips(3640), twips(4585), twips(260), twips(300));
    connect(upDown, &UpDown::stepped, this, [this] { RefreshRegisters(); });

    buildKeys(c);

    // Editing of x: every change is read, leaving the box checks it.
    for (int part = 0; part < 2; ++part) {
        QLineEdit* b = part == 0 ? txtRegisterRe_[0] : txtRegisterIm_[0];
        connect(b, &QLineEdit::textChanged, this, [this, part] { xTextChanged(part); });
    }
    connect(txtZo_, &QLineEdit::textChanged, this, [this] { zoTextChanged(); });
    // Focus changes of x and Zo reach eventFilter through the frame's
    // application-wide filter.

    // The frequency unit list.
    MultiColumnCombo* list = cbofpFreqUnits_;
    list->setFont(QFont(QStringLiteral("Arial"), 8));
    list->setColumnCount(1);
    list->setColumnCaption(0, QStringLiteral(" Freq"));
    list->setColumnWidthUnits(0, 8);
    list->setCaptionsVisible(false);
    for (const char* unit : {"GHz", "MHz", "kHz", "Hz"}) list->addRow(QString::fromLatin1(unit));
    auto storeUnit = [this] {
        const int r = cbofpFreqUnits_->selectedRow();
        if (r >= 0 && r <= 3) FreqUnit_ = cbofpFreqUnits_->rowText(r, 0).toStdString();
    };
    wireChoiceList(list, this, SavedListIndex_, storeUnit, storeUnit, [this] { txtFreq_->setFocus(); });

    // Menus: no preferences; File > "E&xit"; the window's help item.
    if (QAction* prefs = findChild<QAction*>(QStringLiteral("mnuCustomizePreferences"))) prefs->setVisible(false);
    if (QAction* exit = findChild<QAction*>(QStringLiteral("menFileExitProgram"))) exit->setText(QStringLiteral("E&xit"));
    addHelpItem(QStringLiteral("mnuHelpComplexMath"), QStringLiteral("Complex Math &Help"));

    resize(twips(kClientWidth), twips(kClientHeight));
}

QSize frmComplexMath::sizeHint() const { return {twips(kClientWidth), twips(kClientHeight)}; }

void frmComplexMath::buildKeys(const PlacedControls& c) {
    for (const KeyDef& k : kKeys) {
        const ComplexKey key = k.key;
        connect(c.get<QPushButton>(k.name), &QPushButton::clicked, this, [this, key] { pressKey(key); });
    }
    const std::pair<const char*, ComplexKey> more[] = {
        {"cmdRclZo", ComplexKey::RclZo},           {"cmdRclYo", ComplexKey::RclYo},
        {"cmdZtoGamma", ComplexKey::ZtoGamma},     {"cmdGammaToZ", ComplexKey::GammaToZ},
        {"cmdNormalizeZ", ComplexKey::NormalizeZ}, {"cmdUnNormalizeZn", ComplexKey::UnNormalizeZn},
        {"cmdNormalizeY", ComplexKey::NormalizeY}, {"cmdUnNormalizeYn", ComplexKey::UnNormalizeYn},
    };
    for (const auto& [name, key] : more) {
        const ComplexKey k = key;
        connect(c.get<QPushButton>(name), &QPushButton::clicked, this, [this, k] { pressKey(k); });
    }
    const char* letters = "ABCDEF";
    for (int m = 0; m < kMemoryCount; ++m) {
        const std::string l(1, letters[m]);
        connect(c.get<QPushButton>("cmdSto" + l), &QPushButton::clicked, this, [this, m] {
            model_.store(m);
        });
        connect(c.get<QPushButton>("cmdRcl" + l), &QPushButton::clicked, this, [this, m] {
            model_.recall(m);
            RefreshRegisters();
        });
    }
    connect(c.get<QPushButton>("cmdEnter"), &QPushButton::clicked, this, [this] { stackKey(&ComplexStackModel::PushStack); });
    connect(c.get<QPushButton>("cmdDrop"), &QPushButton::clicked, this, [this] { stackKey(&ComplexStackModel::Drop); });
    connect(c.get<QPushButton>("cmdSwap"), &QPushButton::clicked, this, [this] { stackKey(&ComplexStackModel::Swap); });
    connect(c.get<QPushButton>("cmdUndo"), &QPushButton::clicked, this, [this] { stackKey(&ComplexStackModel::Undo); });
    connect(c.get<QPushButton>("cmdClear1"), &QPushButton::clicked, this, [this] { clearX(); });
    connect(c.get<QPushButton>("cmdClearAll"), &QPushButton::clicked, this, [this] { clearAll(); });

    const std::pair<const char*, ReadOutButton> readOuts[] = {
        {"cmdEquivSeriesZ", ReadOutButton::SeriesZ},
        {"cmdEquivParallelZ", ReadOutButton::ParallelZ},
        {"cmdEquivParallelY", ReadOutButton::ParallelY},
        {"cmdEquivSeriesY", ReadOutButton::SeriesY},
    };
    for (const auto& [name, button] : readOuts) {
        const ReadOutButton b = button;
        connect(c.get<QPushButton>(name), &QPushButton::clicked, this, [this, b] { readOut(b); });
    }
    connect(c.get<QPushButton>("cmdEquivCkd"), &QPushButton::clicked, this, [this] { selectCircuit(); });
    connect(c.get<QPushButton>("cmdZfromSeries"), &QPushButton::clicked, this, [this] { enterCircuit(EntryKind::Z); });
    connect(c.get<QPushButton>("cmdYfromParallel"), &QPushButton::clicked, this, [this] { enterCircuit(EntryKind::Y); });
    QFont small = font();
    small.setPointSizeF(8);
    for (QPushButton* b : client()->findChildren<QPushButton*>())
        if (b->objectName() != QLatin1String("cmdReturnMainMenu")) {
            b->setFont(small);
            fitButtonCaption(b);
        }
    // Buttons take no focus from Enter: Enter pushes the stack wherever the focus is.
    for (QPushButton* b : client()->findChildren<QPushButton*>()) b->setAutoDefault(false);
}

void frmComplexMath::loadWindow() {
    emptyStatusPanel(1);
    txtDecimalPlaces_->setText(QStringLiteral("3"));
    model_.setNumDecimals(3);
    Refreshing_ = false;
    txtZo_->setText(QStringLiteral("50.0"));
    model_.setZo(50.0);
    txtYo_->setText(qs(RegisterText(model_.YoValue().Re, model_.NumDecimals())));
    txtFreq_->setText(QStringLiteral("1000"));
    model_.setX({0.25, 0.5});
    model_.SelectedCircuit = 0;
    RefreshRegisters();
    findChild<QLabel*>(QStringLiteral("lblImag"))->setText(QStringLiteral("Imaginary"));
    cbofpFreqUnits_->setSelectedRow(1);
    FreqUnit_ = "MHz";
}

void frmComplexMath::RefreshRegisters() {
    model_.setNumDecimals(txtDecimalPlaces_->text().toInt());
    Refreshing_ = true;
    for (int i = 0; i < kRegisterCount; ++i) {
        txtRegisterRe_[i]->setText(qs(RegisterText(model_.reg(i).Re, model_.NumDecimals())));
        txtRegisterIm_[i]->setText(qs(RegisterText(model_.reg(i).Im, model_.NumDecimals())));
    }
    Refreshing_ = false;
}

void frmComplexMath::stackKey(void (ComplexStackModel::*op)()) {
    (model_.*op)();
    RefreshRegisters();
}

void frmComplexMath::clearX() {
    model_.ClearX();
    Refreshing_ = true;
    txtRegisterRe_[0]->clear();
    txtRegisterIm_[0]->clear();
    Refreshing_ = false;
}

void frmComplexMath::clearAll() {
    model_.ClearAll();
    Refreshing_ = true;
    for (int i = 0; i < kRegisterCount; ++i) {
        txtRegisterRe_[i]->clear();
        txtRegisterIm_[i]->clear();
    }
    Refreshing_ = false;
    txtResistor_->clear();
    txtReactive_->clear();
    picCircuit_->hide();
    for (QWidget* w : {static_cast<QWidget*>(lblResistor_), static_cast<QWidget*>(txtResistor_),
                       static_cast<QWidget*>(lblRunits_)})
        w->hide();
    setReactiveRowVisible(false);
}

double frmComplexMath::zoFromText() const { return boxNumber(txtZo_).value_or(0.0); }

void frmComplexMath::pressKey(ComplexKey key) {
    const KeyOutcome out = model_.press(key, readsZo(key) ? zoFromText() : 0.0);
    if (out.message) MsgBox(out.message->text, MsgButtons::OK, MsgIcon::Exclamation, out.message->title);
    if (out.done) RefreshRegisters();
}

void frmComplexMath::xTextChanged(int part) {
    if (Refreshing_) return;
    QLineEdit* b = part == 0 ? txtRegisterRe_[0] : txtRegisterIm_[0];
    const auto v = boxNumber(b);
    if (!v) return;  // not (yet) a number: x keeps its last value
    if (part == 0)
        model_.setXRe(*v);
    else
        model_.setXIm(*v);
}

void frmComplexMath::checkXBox(int part) {
    QLineEdit* b = part == 0 ? txtRegisterRe_[0] : txtRegisterIm_[0];
    if (b->text().trimmed().isEmpty()) b->setText(QStringLiteral("0"));
    if (!boxNumber(b))
        queueMessage(part == 0 ? "Entry for Real(x) must be numeric" : "Entry for Imag(x) must be numeric");
}

void frmComplexMath::zoTextChanged() {
    const auto v = boxNumber(txtZo_);
    if (!v || *v == 0.0) return;
    if (model_.setZo(*v)) txtYo_->setText(qs(Format(model_.YoValue().Re, "0.00000")));
}

void frmComplexMath::checkZo() {
    if (zoFromText() == 0.0) queueMessage("Zo cannot be zero");
}

// A box's check decides when the focus leaves it; its message shows after the
// focus has settled, one at a time, so the box a message raises cannot start
// another check while it is up.
void frmComplexMath::queueMessage(const std::string& text) {
    QTimer::singleShot(0, this, [this, text] {
        if (checking_) return;
        checking_ = true;
        MsgBox(text);
        checking_ = false;
    });
}

bool frmComplexMath::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == txtRegisterRe_[0] || box == txtRegisterIm_[0] || box == txtZo_)) {
        if (event->type() == QEvent::FocusIn) {
            // A click places the cursor after the focus arrives: select after it.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                QPointer<QLineEdit> g(box);
                QTimer::singleShot(0, this, [g] {
                    if (g) g->selectAll();
                });
            } else {
                box->selectAll();
            }
        } else if (event->type() == QEvent::FocusOut && !checking_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                if (box == txtZo_)
                    checkZo();
                else
                    checkXBox(box == txtRegisterRe_[0] ? 0 : 1);
            }
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

bool frmComplexMath::windowKey(int key, Qt::KeyboardModifiers) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp: stackKey(&ComplexStackModel::PushStack); return true;
    case Qt::Key_PageDown: stackKey(&ComplexStackModel::Drop); return true;
    default: return false;
    }
}

// ---- Circuit panel ----

void frmComplexMath::setCircuitPicture(int code) {
    const std::string res = CircuitPicture(code);
    if (res.empty()) {
        picCircuit_->clear();
        return;
    }
    const QPixmap pm = svgPixmap(qs(res), QSize(twips(1800), twips(1400)));
    if (!pm.isNull()) picCircuit_->setPixmap(pm);  // an unreadable picture leaves the last one
}

void frmComplexMath::setReactiveRowVisible(bool visible) {
    lblReactive_->setVisible(visible);
    txtReactive_->setVisible(visible);
    lblXunits_->setVisible(visible);
}

bool frmComplexMath::checkFrequency() {
    if (!CheckInput(txtFreq_->text(), txtFreq_, false)) return false;
    return CheckRange(txtFreq_->text(), 1e-6, 1e6, false, qs(FreqUnit_), txtFreq_);
}

void frmComplexMath::readOut(ReadOutButton button) {
    if (!checkFrequency()) return;
    const Complex x = model_.x();
    if (ReadOutNeedsNonZero(button) && x.Re == 0.0 && x.Im == 0.0) {
        showUndefined(ReadOutCircuit(button, x, model_.FreqSI).message);
        return;
    }
    model_.FreqSI = static_cast<float>(ConvertUnits(*boxNumber(txtFreq_), FreqUnit_, true));
    const CircuitReadOut r = ReadOutCircuit(button, x, model_.FreqSI);
    if (r.nothing) return;
    setCircuitPicture(r.code);
    model_.SelectedCircuit = r.code;
    txtResistor_->setText(qs(r.resistorText));
    lblRunits_->setText(qs(r.resistorUnits));
    txtResistor_->show();
    lblResistor_->show();
    lblResistor_->setText(QStringLiteral("R ="));
    lblRunits_->show();
    if (r.code == kCircuitR) {
        setReactiveRowVisible(false);
    } else {
        txtReactive_->setText(qs(r.reactiveText));
        lblXunits_->setText(qs(r.reactiveUnits));
        lblReactive_->setText(qs(r.reactiveCaption));
        setReactiveRowVisible(true);
    }
    picCircuit_->show();
}

void frmComplexMath::showUndefined(const std::string& message) {
    picCircuit_->clear();
    model_.SelectedCircuit = kCircuitNone;
    txtResistor_->hide();
    lblResistor_->show();
    lblResistor_->setText(qs(message));
    lblRunits_->hide();
    setReactiveRowVisible(false);
}

void frmComplexMath::selectCircuit() {
    picCircuit_->show();
    for (QWidget* w : hiddenRows_) w->hide();
    model_.SelectedCircuit = NextCircuit(model_.SelectedCircuit);
    const int code = model_.SelectedCircuit;
    setCircuitPicture(code);
    lblRunits_->setText(QStringLiteral("Ohm"));
    lblResistor_->setText(QStringLiteral("R ="));
    txtResistor_->show();
    lblResistor_->show();
    lblRunits_->show();
    if (code == kCircuitR) {
        setReactiveRowVisible(false);
        return;
    }
    const bool inductor = code == kCircuitSeriesRL || code == kCircuitParallelRL;
    lblXunits_->setText(inductor ? QStringLiteral("nH") : QStringLiteral("pF"));
    lblReactive_->setText(inductor ? QStringLiteral("L =") : QStringLiteral("C ="));
    setReactiveRowVisible(true);
}

void frmComplexMath::enterCircuit(EntryKind kind) {
    // No circuit is chosen while no picture is shown, and also while the panel
    // is hidden (after Clear All): its boxes could not take the focus of a check.
    const QPixmap pm = picCircuit_->pixmap();
    if (pm.isNull() || !picCircuit_->isVisible()) {
        MsgBox("Click 'Select equivalent circuit' button to choose desired circuit", MsgButtons::OK,
               MsgIcon::Exclamation, "No circuit selected");
        return;
    }
    const int circuit = model_.SelectedCircuit;
    const QString rText = txtResistor_->text();
    if (!CheckInput(rText, txtResistor_, false)) return;
    if (!CheckRange(rText, -1e12, 1e12, EntryResistorZeroAllowed(kind, circuit), lblRunits_->text(), txtResistor_))
        return;
    if (!checkFrequency()) return;
    model_.FreqSI = static_cast<float>(ConvertUnits(*boxNumber(txtFreq_), FreqUnit_, true));
    double element = 0.0;
    if (circuit != kCircuitR) {
        const QString xText = txtReactive_->text();
        if (!CheckInput(xText, txtReactive_, false)) return;
        if (!CheckRange(xText, 0, 1e24, EntryElementZeroAllowed(circuit), lblXunits_->text(), txtReactive_)) return;
        element = ConvertUnits(*ParseNumber(xText.toStdString()), lblXunits_->text().toStdString(), true);
    }
    const double R = ConvertUnits(*ParseNumber(rText.toStdString()),
                                  EntryResistorUnit(lblRunits_->text().toStdString()), true);
    model_.setX(EntryValue(kind, circuit, R, element, model_.FreqSI));
    RefreshRegisters();
}

}  // namespace quobix::tools
