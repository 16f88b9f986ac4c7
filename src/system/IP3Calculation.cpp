// frmIP3's calculation: check the shown inputs, solve for the chosen level,
// fill the graph's read-outs and show the verdicts.
#include "system/frmIP3.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/ui/BoxText.h"
#include "core/ui/InputCheck.h"
#include "system/calc/Intermod.h"

#include <QLineEdit>
#include <QRadioButton>

namespace quobix::system {

namespace {

// A level as the boxes show it (15 significant digits).
QString text(double v) { return qs(CStr(v)); }

}  // namespace

void frmIP3::CalcIntermods() {
    ErrorFlag_ = false;
    ErrorText_.clear();
    ErrorDetail.clear();
    CautionFlag_ = false;
    CautionText_.clear();
    emptyStatusPanel(1);
    emptyStatusPanel(3);
    emptyStatusPanel(2);

    readReferences();
    if (!checkShownInputs()) return;
    solveSelectedTarget();
    fillGraphReadOuts();
    // A read-out that holds no number skips its caution.
    attempt([&] {
        CautionText_ = IntermodCaution(rt::Required(boxNumber(txtGraphIP3_)), rt::Required(boxNumber(txtGraphPsig1_)),
                                       rt::Required(boxNumber(txtGraphIM1dBC_)));
        CautionFlag_ = !CautionText_.empty();
    });
    ShowStatus();
}

// Each statement may fail; a box that holds no number (type mismatch) is
// passed over silently, any other failure is the red verdict.
void frmIP3::attempt(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const RuntimeError& e) {
        // A type mismatch never clears an error found earlier in the run.
        if (e.number == rterr::TypeMismatch) return;
        ErrorFlag_ = true;
        ErrorText_ = "Error IP2-" + std::to_string(e.number) + "  " + e.description;
    }
}

// Which side (input or output) each level is given at.
void frmIP3::readReferences() {
    auto selected = [this](const char* group, bool& flag) {
        if (option(group, 0)->isChecked())
            flag = true;
        else if (option(group, 1)->isChecked())
            flag = false;
    };
    selected("optIP3ref", IP3RefInput_);
    selected("optSignalRef", SigRefInput_);
    selected("optIMRef", IMRefInput_);
}

// The gain, then every shown input box, in the window's order.
bool frmIP3::checkShownInputs() {
    auto check = [](QLineEdit* box) {
        return CheckInput(box->text(), box, false) && CheckRange(box->text(), -300, 300, true, "dBm", box);
    };
    if (!check(txtGain_)) return false;
    for (QLineEdit* box : {OIP3_.box, IIP3_.box, IM1in_.box, IM1out_.box, Psig1In_.box, Psig1Out_.box}) {
        if (box->isHidden() || !box->isEnabled() || !isInputBox(box)) continue;
        if (!check(box)) return false;
    }
    return true;
}

// The level the user chose to compute, from the other two and the gain.
void frmIP3::solveSelectedTarget() {
    QLineEdit* const sigBox = SigRefInput_ ? Psig1In_.box : Psig1Out_.box;
    QLineEdit* const imBox = IMRefInput_ ? IM1in_.box : IM1out_.box;
    QLineEdit* const ipBox = IP3RefInput_ ? IIP3_.box : OIP3_.box;
    auto solve = [&](IntermodTarget target, QLineEdit* resultBox) {
        attempt([&] {
            IntermodCase c{target, IP3RefInput_, SigRefInput_, IMRefInput_};
            c.G = rt::Required(boxNumber(txtGain_));
            if (target != IntermodTarget::PsigLevel) c.P = rt::Required(boxNumber(sigBox));
            if (target != IntermodTarget::IMLevel) c.IM = rt::Required(boxNumber(imBox));
            if (target != IntermodTarget::IP3) c.IP = rt::Required(boxNumber(ipBox));
            resultBox->setText(text(IntermodResult(c)));
        });
    };
    if (option("optCalculate", 0)->isChecked())
        solve(IntermodTarget::IP3, ipBox);
    else if (option("optCalculate", 1)->isChecked())
        solve(IntermodTarget::IMLevel, imBox);
    else if (option("optCalculate", 2)->isChecked())
        solve(IntermodTarget::PsigLevel, sigBox);
}

// Read-outs at the graph's reference: a box on that side is copied as typed,
// one on the other side is moved across the gain.
void frmIP3::fillGraphReadOuts() {
    const bool graphIn = option("optGraphRef", 0)->isChecked();
    const bool graphOut = option("optGraphRef", 1)->isChecked();
    auto readOut = [&](QLineEdit* inBox, QLineEdit* outBox, QLineEdit* target) {
        attempt([&] {
            if (!inBox->isHidden()) {
                if (graphIn)
                    target->setText(inBox->text());
                else if (graphOut)
                    target->setText(text(rt::Add(rt::Required(boxNumber(inBox)), rt::Required(boxNumber(txtGain_)))));
            } else if (!outBox->isHidden()) {
                if (graphOut)
                    target->setText(outBox->text());
                else if (graphIn)
                    target->setText(text(rt::Sub(rt::Required(boxNumber(outBox)), rt::Required(boxNumber(txtGain_)))));
            }
        });
    };
    readOut(IIP3_.box, OIP3_.box, txtGraphIP3_);
    readOut(IM1in_.box, IM1out_.box, txtGraphIM1dBm_);
    readOut(Psig1In_.box, Psig1Out_.box, txtGraphPsig1_);
    attempt([&] {
        txtGraphIM1dBC_->setText(
            text(rt::Sub(rt::Required(boxNumber(txtGraphIM1dBm_)), rt::Required(boxNumber(txtGraphPsig1_)))));
    });
}

void frmIP3::ShowStatus() {
    showVerdicts(IntermodVerdicts(CautionFlag_ ? CautionText_ : std::string(), ErrorFlag_ ? ErrorText_ : std::string(),
                                  ErrorDetail));
}

}  // namespace quobix::system
