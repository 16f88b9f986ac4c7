// The complex-number calculator's window: building the controls from the
// layout table and the start-up state. The key pad is in ComplexMathKeys.cpp,
// the register display and editing in ComplexMathRegisters.cpp, the
// equivalent-circuit panel in ComplexMathCircuit.cpp.
#include "tools/frmComplexMath.h"

#include "core/NumberText.h"
#include "core/ui/Background.h"
#include "core/ui/BoxText.h"
#include "core/ui/ChoiceList.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/Twips.h"
#include "core/ui/UpDown.h"
#include "tools/ComplexMathLayout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace quobix::tools {

using complexmath::kClientHeight;
using complexmath::kClientWidth;

namespace {

const QColor kBack(220, 230, 240);

// A box the program writes and the user only reads.
void makeDisplayOnly(QLineEdit* b) {
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

frmComplexMath::frmComplexMath(QWidget* parent)
    : CalculatorWindow({.statusPanels = 1, .maximised = false, .exitText = "E&xit"}, parent) {
    setObjectName(QStringLiteral("frmComplexMath"));
    setWindowTitle(QStringLiteral("Complex Math Calculator"));
    setBackground(kBack);
    buildCircuitPicture();

    const PlacedControls c = place(complexmath::complexMathControls());
    QFont title = c.get<QLabel>("lblTitle")->font();
    title.setPointSize(12);
    c.get<QLabel>("lblTitle")->setFont(title);
    bindRegisters(c);
    bindSettings(c);
    bindCircuitPanel(c);
    buildDecimalsUpDown();
    buildKeys(c);
    connectEditing();
    buildUnitList();
    adjustMenus();

    resize(twips(kClientWidth), twips(kClientHeight));
}

QSize frmComplexMath::sizeHint() const { return {twips(kClientWidth), twips(kClientHeight)}; }

// The circuit picture sits below the settings, left of the panel's rows; it is
// built before the table so the panel's boxes lie above it.
void frmComplexMath::buildCircuitPicture() {
    picCircuit_ = new QLabel(client());
    picCircuit_->setObjectName(QStringLiteral("picCircuit"));
    picCircuit_->setGeometry(twips(120), twips(5060), twips(1900), twips(1500));
    picCircuit_->setAlignment(Qt::AlignCenter);
    fillBackground(picCircuit_, kBack);
    picCircuit_->hide();
}

// Register x is typed into; the registers above it only show the stack.
void frmComplexMath::bindRegisters(const PlacedControls& c) {
    for (int i = 0; i < kRegisterCount; ++i) {
        const std::string n = "(" + std::to_string(i) + ")";
        txtRegisterRe_[i] = c.get<QLineEdit>(("txtRegisterRe" + n).c_str());
        txtRegisterIm_[i] = c.get<QLineEdit>(("txtRegisterIm" + n).c_str());
        if (i > 0) {
            makeDisplayOnly(txtRegisterRe_[i]);
            makeDisplayOnly(txtRegisterIm_[i]);
        }
    }
}

void frmComplexMath::bindSettings(const PlacedControls& c) {
    txtZo_ = c.get<QLineEdit>("txtZo");
    txtYo_ = c.get<QLineEdit>("txtYo");
    txtFreq_ = c.get<QLineEdit>("txtFreq");
    txtDecimalPlaces_ = c.get<QLineEdit>("txtDecimalPlaces");
    makeDisplayOnly(txtYo_);
    makeDisplayOnly(txtDecimalPlaces_);
    // Not typed into, but a Tab stop: Up and Down step it as its up-down does.
    txtDecimalPlaces_->setFocusPolicy(Qt::StrongFocus);
    cbofpFreqUnits_ = c.get<MultiColumnCombo>("cbofpFreqUnits");
}

void frmComplexMath::bindCircuitPanel(const PlacedControls& c) {
    lblResistor_ = c.get<QLabel>("lblResistor");
    txtResistor_ = c.get<QLineEdit>("txtResistor");
    lblRunits_ = c.get<QLabel>("lblRunits");
    lblReactive_ = c.get<QLabel>("lblReactive");
    txtReactive_ = c.get<QLineEdit>("txtReactive");
    lblXunits_ = c.get<QLabel>("lblXunits");
    for (const char* n : {"lblConductive", "txtConductance", "lblGunits", "lblSusceptive", "txtSusceptance", "lblBunits"})
        hiddenRows_.push_back(c.get<QWidget>(n));
    txtResistor_->raise();
    for (const char* f : {"fraZ", "fraY"}) fillBackground(c.get<QWidget>(f), kBack);
}

// The decimals up-down beside the display-only box.
void frmComplexMath::buildDecimalsUpDown() {
    auto* upDown = new UpDown("UpDown1", txtDecimalPlaces_, 0, 9, client());
    upDown->setGeometry(twips(3640), twips(4585), twips(260), twips(300));
    connect(upDown, &UpDown::stepped, this, [this] {
        commitX();
        RefreshRegisters();
    });
}

// Editing of x: a change marks the box, a commit reads it, leaving it checks
// it. Focus changes of x and Zo reach eventFilter through the frame's
// application-wide filter.
void frmComplexMath::connectEditing() {
    for (int part = 0; part < 2; ++part)
        connect(xBox(part), &QLineEdit::textChanged, this, [this, part] { xTextChanged(part); });
    connect(txtZo_, &QLineEdit::textChanged, this, [this] { zoTextChanged(); });
}

// The frequency unit list of the equivalent circuits.
void frmComplexMath::buildUnitList() {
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
}

// Menus: no preferences; the window's help item (the frame names File > "E&xit").
void frmComplexMath::adjustMenus() {
    if (QAction* prefs = findChild<QAction*>(QStringLiteral("mnuCustomizePreferences"))) prefs->setVisible(false);
    addHelpItem(QStringLiteral("mnuHelpComplexMath"), QStringLiteral("Complex Math &Help"));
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

bool frmComplexMath::windowKey(int key, Qt::KeyboardModifiers) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (refuseEnter()) return true;
        stackKey(&ComplexStackModel::PushStack);
        return true;
    case Qt::Key_PageUp: stackKey(&ComplexStackModel::PushStack); return true;
    case Qt::Key_PageDown: stackKey(&ComplexStackModel::Drop); return true;
    default: return false;
    }
}

}  // namespace quobix::tools
