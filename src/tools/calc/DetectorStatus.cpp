#include "tools/calc/DetectorStatus.h"

namespace quobix::tools {

Verdicts DetectorBusy() {
    return {Verdict{kStatusPanel, Lamp::Blu, "Calculating ...  ", {}}, Verdict::empty(kWarningPanel),
            Verdict::empty(kErrorPanel)};
}

Verdicts DetectorVerdicts(const DetectorFlags& flags) {
    Verdicts v;
    if (flags.clean()) {
        v.push_back(Verdict::normal(kStatusPanel));
        return v;
    }
    v.push_back(Verdict::empty(kStatusPanel));
    if (flags.warning) v.push_back(Verdict::warn(kWarningPanel, Lamp::Org, flags.warningText));
    if (flags.error || flags.mathError) {
        std::string text = flags.errorText;
        if (flags.mathError) text += (text.empty() ? "" : "   ") + flags.errorDetail;
        v.push_back(Verdict{kErrorPanel, Lamp::Red, text, kLaser});
    }
    return v;
}

Verdicts DetectorUnexpected() {
    return {Verdict::empty(kStatusPanel), Verdict::warn(kWarningPanel, Lamp::Red, "Unexpected math error (016) ")};
}

std::string DetectorErrorText(const char* code, int number, const std::string& description) {
    return std::string("Error ") + code + "-" + std::to_string(number) + "  " + description;
}

}  // namespace quobix::tools
