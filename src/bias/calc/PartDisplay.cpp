#include "bias/calc/PartDisplay.h"

#include "core/Display.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/StdValues.h"
#include "core/Units.h"

namespace quobix::bias {

namespace {

struct Texts {
    ShownPart shown;
    bool standard = false;
    double mantissa = 0;  // the standard value's mantissa, when standard
};

bool exactOnly(double value, PartSign sign) { return sign == PartSign::NonPositiveExact && !(value > 0); }

Texts texts(double value, bool showStandardValues, int toleranceOption, const PartStyle& style) {
    Texts t;
    if (style.sign == PartSign::NegativeHidden && value < 0) return t;
    if (showStandardValues && !exactOnly(value, style.sign)) {
        t.standard = true;
        t.mantissa = StdEngValue(value, style.unit, toleranceOption, false);
        t.shown.value = CStr(t.mantissa);
        t.shown.units = StdEngUnits(value, style.unit, toleranceOption, false);
    } else if (style.engineering) {
        t.shown.number = EngValue(value, style.unit, false);
        t.shown.value = FormatValue(t.shown.number, style.exactPattern);
        t.shown.pattern = style.exactPattern;
        t.shown.units = EngUnits(value, style.unit, false);
    } else {
        t.shown.value = Format(value, style.exactPattern);
        t.shown.number = value;
        t.shown.pattern = style.exactPattern;
        t.shown.units = std::string(style.unit) + "s";
    }
    return t;
}

}  // namespace

ShownPart PartText(double value, bool showStandardValues, int toleranceOption, const PartStyle& style) {
    return texts(value, showStandardValues, toleranceOption, style).shown;
}

ShownResistor ShowResistor(float ohms, bool showStandardValues, int toleranceOption) {
    const Texts t = texts(ohms, showStandardValues, toleranceOption, kBjtResistor);
    ShownResistor s{t.shown, ohms};
    if (t.standard) s.ohms = rt::CSng(ConvertUnits(t.mantissa, s.units, true));
    return s;
}

double StandardReadBack(double value, const char* unit, int toleranceOption) {
    return ConvertUnits(StdEngValue(value, unit, toleranceOption, false),
                        StdEngUnits(value, unit, toleranceOption, false), true);
}

}  // namespace quobix::bias
