// frmIP3's Calculate: check the shown boxes of the given quantities, run the
// calculation, write the result and the graph's read-outs, show the verdicts.
#include "system/frmIP3.h"

#include "core/NumberText.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"
#include "core/ui/InputCheck.h"
#include "system/calc/IntermodRun.h"

#include <QLineEdit>
#include <QRadioButton>

namespace quobix::system {

namespace {

// A level as the boxes show it (general text, 15 significant digits).
QString text(double v) { return qs(CStr(v)); }

// The quantities in the order the window checks and fills them, and the
// reference group of each.
constexpr IntermodTarget kQuantities[] = {IntermodTarget::IP3, IntermodTarget::IMLevel, IntermodTarget::PsigLevel};
const char* referenceGroup(IntermodTarget quantity) {
    switch (quantity) {
    case IntermodTarget::IP3: return "optIP3ref";
    case IntermodTarget::IMLevel: return "optIMRef";
    case IntermodTarget::PsigLevel: return "optSignalRef";
    }
    return "optIP3ref";
}

}  // namespace

// Check the shown inputs, compute the target, fill the read-outs, set the lamp.
void frmIP3::CalcIntermods() {
    emptyStatusPanel(1);
    emptyStatusPanel(3);
    emptyStatusPanel(2);
    const IntermodTarget target = selectedTarget();
    if (!checkGivenLevels(target)) return;
    const IntermodRun run = RunIntermods(readInputs(target));
    // The full text stays in the box for the later steps to read; a box
    // narrower than it shows its beginning.
    setTextFromStart(shownBox(target), text(run.result));
    showReadOut(txtGraphIP3_, run.graphIP3, IntermodTarget::IP3);
    showReadOut(txtGraphIM1dBm_, run.graphIM, IntermodTarget::IMLevel);
    showReadOut(txtGraphPsig1_, run.graphPsig, IntermodTarget::PsigLevel);
    if (run.graphIMdBc) setTextFromStart(txtGraphIM1dBC_, text(*run.graphIMdBc));
    showVerdicts(run.verdicts);
}

IntermodTarget frmIP3::selectedTarget() const {
    for (IntermodTarget q : kQuantities)
        if (option("optCalculate", static_cast<int>(q))->isChecked()) return q;
    return IntermodTarget::IMLevel;  // the window always has one target selected
}

bool frmIP3::refersToInput(IntermodTarget quantity) const { return option(referenceGroup(quantity), 0)->isChecked(); }

// The box of a quantity at its chosen reference; its twin at the other side is hidden.
QLineEdit* frmIP3::shownBox(IntermodTarget quantity) const {
    const bool input = refersToInput(quantity);
    switch (quantity) {
    case IntermodTarget::IP3: return input ? IIP3_.box : OIP3_.box;
    case IntermodTarget::IMLevel: return input ? IM1in_.box : IM1out_.box;
    case IntermodTarget::PsigLevel: return input ? Psig1In_.box : Psig1Out_.box;
    }
    return OIP3_.box;
}

// The gain, then the shown box of each given quantity in the window's order;
// the target's box and the hidden twins are never checked.
bool frmIP3::checkGivenLevels(IntermodTarget target) {
    auto check = [](QLineEdit* box) {
        return CheckInput(box->text(), box, false) && CheckRange(box->text(), -300, 300, true, "dBm", box);
    };
    if (!check(txtGain_)) return false;
    for (IntermodTarget q : kQuantities)
        if (q != target && !check(shownBox(q))) return false;
    return true;
}

IntermodInputs frmIP3::readInputs(IntermodTarget target) const {
    auto level = [&](IntermodTarget q) { return q == target ? 0.0 : boxNumber(shownBox(q)).value_or(0.0); };
    IntermodInputs in;
    in.levels = {.target = target,
                 .ip3RefInput = refersToInput(IntermodTarget::IP3),
                 .sigRefInput = refersToInput(IntermodTarget::PsigLevel),
                 .imRefInput = refersToInput(IntermodTarget::IMLevel),
                 .P = level(IntermodTarget::PsigLevel),
                 .IM = level(IntermodTarget::IMLevel),
                 .IP = level(IntermodTarget::IP3),
                 .G = boxNumber(txtGain_).value_or(0.0)};
    in.graphRefInput = option("optGraphRef", 0)->isChecked();
    return in;
}

// A read-out at the box's own side copies the box's text as it stands.
void frmIP3::showReadOut(QLineEdit* readOut, const std::optional<IntermodReadOut>& value,
                         IntermodTarget quantity) const {
    if (value) setTextFromStart(readOut, value->copiesBox ? shownBox(quantity)->text() : text(value->value));
}

}  // namespace quobix::system
