// The complex-number calculator's key pad: each button presses a key of the
// register stack; the window shows the model's message and the registers.
#include "tools/frmComplexMath.h"

#include "core/platform/MessageBox.h"
#include "core/ui/BoxText.h"
#include "tools/ComplexMathLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quobix::tools {

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

void frmComplexMath::buildKeys(const PlacedControls& c) {
    connectModelKeys(c);
    connectMemoryKeys(c);
    connectStackKeys(c);
    connectCircuitKeys(c);
    styleKeys();
}

// Function, constant, reference and normalisation keys: the model decides.
void frmComplexMath::connectModelKeys(const PlacedControls& c) {
    for (const complexmath::KeyButton& k : complexmath::keypadKeys()) {
        const ComplexKey key = k.key;
        connect(c.get<QPushButton>(k.name), &QPushButton::clicked, this, [this, key] { pressKey(key); });
    }
    for (const complexmath::ModelKey& k : complexmath::referenceKeys()) {
        const ComplexKey key = k.key;
        connect(c.get<QPushButton>(k.name), &QPushButton::clicked, this, [this, key] { pressKey(key); });
    }
}

void frmComplexMath::connectMemoryKeys(const PlacedControls& c) {
    for (int m = 0; m < kMemoryCount; ++m) {
        const std::string l(1, complexmath::kMemoryLetters[m]);
        connect(c.get<QPushButton>("cmdSto" + l), &QPushButton::clicked, this, [this, m] {
            commitX();
            model_.store(m);
        });
        connect(c.get<QPushButton>("cmdRcl" + l), &QPushButton::clicked, this, [this, m] {
            commitX();
            model_.recall(m);
            RefreshRegisters();
        });
    }
}

void frmComplexMath::connectStackKeys(const PlacedControls& c) {
    const std::pair<const char*, void (ComplexStackModel::*)()> stackOps[] = {
        {"cmdEnter", &ComplexStackModel::PushStack},
        {"cmdDrop", &ComplexStackModel::Drop},
        {"cmdSwap", &ComplexStackModel::Swap},
        {"cmdUndo", &ComplexStackModel::Undo},
    };
    for (const auto& [name, op] : stackOps) {
        const auto o = op;
        connect(c.get<QPushButton>(name), &QPushButton::clicked, this, [this, o] { stackKey(o); });
    }
    connect(c.get<QPushButton>("cmdClear1"), &QPushButton::clicked, this, [this] { clearX(); });
    connect(c.get<QPushButton>("cmdClearAll"), &QPushButton::clicked, this, [this] { clearAll(); });
}

void frmComplexMath::connectCircuitKeys(const PlacedControls& c) {
    for (const complexmath::ReadOutKey& k : complexmath::readOutKeys()) {
        const ReadOutButton b = k.button;
        connect(c.get<QPushButton>(k.name), &QPushButton::clicked, this, [this, b] { readOut(b); });
    }
    connect(c.get<QPushButton>("cmdEquivCkd"), &QPushButton::clicked, this, [this] { selectCircuit(); });
    connect(c.get<QPushButton>("cmdZfromSeries"), &QPushButton::clicked, this, [this] { enterCircuit(EntryKind::Z); });
    connect(c.get<QPushButton>("cmdYfromParallel"), &QPushButton::clicked, this,
            [this] { enterCircuit(EntryKind::Y); });
}

// Small type on every key, and no key takes Enter: Enter pushes the stack
// wherever the focus is.
void frmComplexMath::styleKeys() {
    QFont small = font();
    small.setPointSizeF(8);
    for (QPushButton* b : client()->findChildren<QPushButton*>())
        if (b->objectName() != QLatin1String("cmdReturnMainMenu")) {
            b->setFont(small);
            fitButtonCaption(b);
        }
    for (QPushButton* b : client()->findChildren<QPushButton*>()) b->setAutoDefault(false);
}

void frmComplexMath::pressKey(ComplexKey key) {
    commitX();
    const KeyOutcome out = model_.press(key, readsZo(key) ? zoFromText() : 0.0);
    if (out.message) MsgBox(out.message->text, MsgButtons::OK, MsgIcon::Exclamation, out.message->title);
    if (out.done) RefreshRegisters();
}

void frmComplexMath::stackKey(void (ComplexStackModel::*op)()) {
    commitX();
    (model_.*op)();
    RefreshRegisters();
}

void frmComplexMath::clearX() {
    model_.ClearX();
    xTyped_ = {};
    Refreshing_ = true;
    txtRegisterRe_[0]->clear();
    txtRegisterIm_[0]->clear();
    Refreshing_ = false;
}

void frmComplexMath::clearAll() {
    model_.ClearAll();
    xTyped_ = {};
    Refreshing_ = true;
    for (int i = 0; i < kRegisterCount; ++i) {
        txtRegisterRe_[i]->clear();
        txtRegisterIm_[i]->clear();
    }
    Refreshing_ = false;
    txtResistor_->clear();
    txtReactive_->clear();
    picCircuit_->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(lblResistor_), static_cast<QWidget*>(txtResistor_), static_cast<QWidget*>(lblRunits_)})
        w->hide();
    setReactiveRowVisible(false);
}

}  // namespace quobix::tools
