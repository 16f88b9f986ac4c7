#include "bias/ShownInLabels.h"

#include "core/FirstFailureEnds.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"

#include <QLabel>

namespace quobix::bias {

void showPart(const ShownPart& part, QLabel* value, QLabel* units) {
    value->setText(part.pattern ? fittedNumber(value, part.number, part.pattern) : qs(part.value));
    units->setText(qs(part.units));
}

QString fittedOrEmpty(const QLabel* label, const std::optional<double>& value, const char* pattern) {
    return value ? fittedNumber(label, *value, pattern) : QString();
}

Verdicts RunOneAction(const std::function<Verdicts()>& action, const Verdicts& failureVerdicts) {
    try {
        const FirstFailureEnds oneBox;
        return action();
    } catch (const RuntimeError&) {
        return failureVerdicts;
    }
}

}  // namespace quobix::bias
