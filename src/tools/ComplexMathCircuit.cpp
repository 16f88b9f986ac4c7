// The complex-number calculator's equivalent-circuit panel: register x read
// out as a resistor with an inductor or capacitor at the window's frequency,
// and a chosen circuit's values entered into x. The circuits themselves are
// tools/calc/ComplexCircuit.
#include "tools/frmComplexMath.h"

#include "core/FirstFailureEnds.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/platform/MessageBox.h"
#include "core/ui/BoxText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace quobix::tools {

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// One key, one box: the first failure of a procedure the key runs ends the
// key with that procedure's own report, told once; the registers stay as they
// were, and the caller says what its panel then shows.
bool frmComplexMath::oneKeyOneBox(const std::function<void()>& work) {
    const FirstFailureEnds oneBox;
    try {
        work();
        return true;
    } catch (const RuntimeError&) {
        oneBox.tell();
        return false;
    }
}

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
    commitX();
    if (!checkFrequency()) return;
    const Complex x = model_.x();
    if (ReadOutNeedsNonZero(button) && x.Re == 0.0 && x.Im == 0.0) {
        showUndefined(ReadOutCircuit(button, x, model_.FreqSI).message);
        return;
    }
    model_.FreqSI = static_cast<float>(ConvertUnits(*boxNumber(txtFreq_), FreqUnit_, true));
    CircuitReadOut r;
    if (!oneKeyOneBox([&] { r = ReadOutCircuit(button, x, model_.FreqSI); })) {
        // Told in its box: no value, and no unit of an earlier read-out, stays.
        for (QLineEdit* value : {txtResistor_, txtReactive_}) value->clear();
        for (QLabel* unit : {lblRunits_, lblXunits_}) unit->clear();
        return;
    }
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
    commitX();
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
    const double R =
        ConvertUnits(*ParseNumber(rText.toStdString()), EntryResistorUnit(lblRunits_->text().toStdString()), true);
    Complex entered;
    if (!oneKeyOneBox([&] { entered = EntryValue(kind, circuit, R, element, model_.FreqSI); })) return;
    model_.setX(entered);
    RefreshRegisters();
}

}  // namespace quobix::tools
