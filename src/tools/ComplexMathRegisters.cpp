// The complex-number calculator's registers on screen: the fourteen boxes
// written from the model, register x and Zo read as they are typed and
// checked when the focus leaves them.
#include "tools/frmComplexMath.h"

#include "core/NumberText.h"
#include "core/platform/MessageBox.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace quobix::tools {

using platform::MsgBox;

void frmComplexMath::RefreshRegisters() {
    model_.setNumDecimals(txtDecimalPlaces_->text().toInt());
    Refreshing_ = true;
    // A part whose fixed text is wider than its box shows in scientific
    // form, from its first character; the register keeps the full value.
    const auto show = [this](QLineEdit* box, double value) {
        const auto fits = [box](const std::string& t) { return fitsWidget(box, t); };
        setTextFromStart(box, qs(RegisterText(value, model_.NumDecimals(), fits)));
    };
    for (int i = 0; i < kRegisterCount; ++i) {
        show(txtRegisterRe_[i], model_.reg(i).Re);
        show(txtRegisterIm_[i], model_.reg(i).Im);
    }
    Refreshing_ = false;
    xTyped_ = {};  // the boxes show the registers again
}

// Register x's real (part 0) or imaginary (part 1) box.
QLineEdit* frmComplexMath::xBox(int part) const { return part == 0 ? txtRegisterRe_[0] : txtRegisterIm_[0]; }

double frmComplexMath::zoFromText() const { return boxNumber(txtZo_).value_or(0.0); }

// A keystroke only marks the box as typed into: the text is read whole when it
// is committed, so a partly typed "1,234.5" never leaves 1 in x.
void frmComplexMath::xTextChanged(int part) {
    if (!Refreshing_) xTyped_[static_cast<std::size_t>(part)] = true;
}

void frmComplexMath::commitX() {
    commitXPart(0);
    commitXPart(1);
}

// A typed text that reads as a number replaces that part of x; any other text
// leaves x as it was before the typing began.
void frmComplexMath::commitXPart(int part) {
    if (!xTyped_[static_cast<std::size_t>(part)]) return;
    xTyped_[static_cast<std::size_t>(part)] = false;
    const auto v = boxNumber(xBox(part));
    if (!v) return;
    if (part == 0)
        model_.setXRe(*v);
    else
        model_.setXIm(*v);
}

namespace {
const char* xRefusal(int part) {
    return part == 0 ? "Entry for Real(x) must be numeric" : "Entry for Imag(x) must be numeric";
}
}  // namespace

void frmComplexMath::checkXBox(int part) {
    QLineEdit* b = xBox(part);
    if (b->text().trimmed().isEmpty()) b->setText(QStringLiteral("0"));
    commitXPart(part);
    if (!boxNumber(b)) queueMessage(xRefusal(part));
}

// Enter in an x box whose text is not a number says so, as leaving the box
// does, instead of pushing a value the user did not type.
bool frmComplexMath::refuseEnter() {
    for (int part : {0, 1}) {
        QLineEdit* b = xBox(part);
        if (!b->hasFocus() || b->text().trimmed().isEmpty() || boxNumber(b)) continue;
        commitX();
        checking_ = true;  // the box taking the focus is no leaving of the x box
        MsgBox(xRefusal(part));
        checking_ = false;
        return true;
    }
    return false;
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
// another check while it is up. Leaving the window takes the focus from its
// box too: a window gone from the screen has nothing left to check.
void frmComplexMath::queueMessage(const std::string& text) {
    QTimer::singleShot(0, this, [this, text] {
        if (checking_ || !isVisible()) return;
        checking_ = true;
        MsgBox(text);
        checking_ = false;
    });
}

bool frmComplexMath::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == xBox(0) || box == xBox(1) || box == txtZo_)) {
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
            // A popup or the menu bar taking the focus gives it back to the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                reason != Qt::MenuBarFocusReason) {
                if (box == txtZo_)
                    checkZo();
                else
                    checkXBox(box == xBox(0) ? 0 : 1);
            }
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

}  // namespace quobix::tools
