#include "tools/calc/ComplexStack.h"

#include "core/FirstFailureEnds.h"
#include "core/MathFunctions.h"
#include "core/NumberText.h"

#include <cmath>

namespace quobix::tools {

namespace {

bool isZero(const Complex& z) { return z.Re == 0.0 && z.Im == 0.0; }
bool isFinite(const Complex& z) { return std::isfinite(z.Re) && std::isfinite(z.Im); }

constexpr const char* kKeyMathError = "Math error - check numeric inputs";

}  // namespace

bool isTwoOperand(ComplexKey key) {
    switch (key) {
    case ComplexKey::Add:
    case ComplexKey::Sub:
    case ComplexKey::Mult:
    case ComplexKey::Div:
    case ComplexKey::YtoX: return true;
    default: return false;
    }
}

bool readsZo(ComplexKey key) {
    switch (key) {
    case ComplexKey::NormalizeZ:
    case ComplexKey::UnNormalizeZn:
    case ComplexKey::NormalizeY:
    case ComplexKey::UnNormalizeYn:
    case ComplexKey::ZtoGamma:
    case ComplexKey::GammaToZ: return true;
    default: return false;
    }
}

ComplexStackModel::ComplexStackModel() { registers_[0] = {0.25, 0.5}; }

void ComplexStackModel::SaveUndo() { undo_ = registers_; }

void ComplexStackModel::PushStack() {
    SaveUndo();
    for (int i = kRegisterCount - 1; i >= 1; --i) registers_[i] = registers_[i - 1];
}

void ComplexStackModel::DropAfterOperation() {
    for (int i = 1; i < kRegisterCount - 1; ++i) registers_[i] = registers_[i + 1];
    registers_[kRegisterCount - 1] = {};
}

void ComplexStackModel::Drop() {
    SaveUndo();
    for (int i = 0; i < kRegisterCount - 1; ++i) registers_[i] = registers_[i + 1];
    registers_[kRegisterCount - 1] = {};
}

void ComplexStackModel::Swap() {
    SaveUndo();
    std::swap(registers_[0], registers_[1]);
}

void ComplexStackModel::ClearX() {
    SaveUndo();
    registers_[0] = {};
}

void ComplexStackModel::ClearAll() {
    SaveUndo();
    registers_.fill({});
    memories_.fill({});
}

void ComplexStackModel::Undo() { registers_ = undo_; }

void ComplexStackModel::store(int memory) {
    SaveUndo();
    memories_.at(static_cast<std::size_t>(memory)) = registers_[0];
}

void ComplexStackModel::recall(int memory) {
    const Complex v = memories_.at(static_cast<std::size_t>(memory));
    SaveUndo();
    PushStack();
    registers_[0] = v;
}

bool ComplexStackModel::setZo(double zo) {
    if (zo == 0.0 || !std::isfinite(zo)) return false;
    const double yo = 1.0 / zo;
    if (!std::isfinite(yo) || yo == 0.0) return false;
    ZoValue_ = {zo, 0.0};
    YoValue_ = {yo, 0.0};
    return true;
}

void ComplexStackModel::setNumDecimals(int n) { NumDecimals_ = n < 0 ? 0 : (n > 9 ? 9 : n); }

std::optional<KeyMessage> ComplexStackModel::refusal(ComplexKey key, double zo) const {
    const Complex x = registers_[0];
    switch (key) {
    case ComplexKey::Div:
        if (isZero(x)) return KeyMessage{"Division by 0 \u00B1 j 0 is undefined", "Data Error"};
        break;
    case ComplexKey::Inverse:
        if (isZero(x)) return KeyMessage{"Inverse of 0 \u00B1 j 0 is undefined.", "Math Error"};
        break;
    case ComplexKey::Ln:
    case ComplexKey::Log:
        if (isZero(x)) return KeyMessage{"Undefined for 0 \u00B1 j 0", "Data Error"};
        break;
    case ComplexKey::NormalizeZ:
        if (zo == 0.0) return KeyMessage{"Cannot normalize to Zo = 0", "Data Error"};
        break;
    case ComplexKey::UnNormalizeYn:
    case ComplexKey::ZtoGamma:
        if (zo == 0.0) return KeyMessage{"Not defined for Zo = 0", "Data Error"};
        break;
    case ComplexKey::GammaToZ:
        // Gamma = 1 is the open circuit: Z = Zo (1 + Gamma) / (1 - Gamma) has no
        // finite value there. Gamma = 0 is the matched load, Z = Zo.
        if (x.Re == 1.0 && x.Im == 0.0) return KeyMessage{"Not defined for x = 1 \u00B1 j 0", "Data Error"};
        break;
    default: break;
    }
    return std::nullopt;
}

Complex ComplexStackModel::compute(ComplexKey key) const {
    const Complex x = registers_[0];
    const Complex y = registers_[1];
    const Complex one{1.0, 0.0};
    const Complex zo = ZoValue_;
    switch (key) {
    case ComplexKey::Add: return CAdd(x, y);
    case ComplexKey::Sub: return CSub(y, x);
    case ComplexKey::Mult: return CMul(y, x);
    case ComplexKey::Div: return CDiv(y, x);
    case ComplexKey::YtoX: return CExp(CMul(x, CLn(y)));  // y^x = exp(x ln y)
    case ComplexKey::Square: return CMul(x, x);
    case ComplexKey::Inverse: return CDiv(one, x);
    case ComplexKey::Sqrt: return CSqrt(x);
    case ComplexKey::Sin: return CSin(x);
    case ComplexKey::Cos: return CCos(x);
    case ComplexKey::Tan: return CTan(x);
    case ComplexKey::Cot: return CCot(x);
    case ComplexKey::Asin: return CAsin(x);
    case ComplexKey::Acos: return CAcos(x);
    case ComplexKey::Atan: return CAtan(x);
    case ComplexKey::Acot: return CAcot(x);
    case ComplexKey::Sinh: return CSinh(x);
    case ComplexKey::Cosh: return CCosh(x);
    case ComplexKey::Tanh: return CTanh(x);
    case ComplexKey::Coth: return CCoth(x);
    case ComplexKey::Atanh: return CAtanh(x);
    case ComplexKey::Ln: return CLn(x);
    case ComplexKey::Log: return CDiv(CLn(x), CLn({10.0, 0.0}));  // log10 z = ln z / ln 10
    case ComplexKey::InverseLn: return CExp(x);
    case ComplexKey::Conjg: return CConj(x);
    case ComplexKey::RectToPolarDeg: {
        const PolarDeg p = CRectToPolarDeg(x);
        return {p.Mag, p.AngleDeg};
    }
    case ComplexKey::PolarToRectDeg: {
        PolarDeg p{x.Re, x.Im};  // a copy: the conversion normalises its argument
        return CPolarDegToRect(p);
    }
    case ComplexKey::NormalizeZ: return CDiv(x, zo);
    case ComplexKey::UnNormalizeZn: return CMul(x, zo);
    case ComplexKey::NormalizeY: return CMul(x, zo);      // y / Yo = y Zo
    case ComplexKey::UnNormalizeYn: return CDiv(x, zo);   // yn Yo = yn / Zo
    // Reflection coefficient of a load Z on a line of impedance Zo,
    // Gamma = (Z - Zo) / (Z + Zo), and its inverse Z = Zo (1 + Gamma) / (1 - Gamma)
    // (Pozar, Microwave Engineering, 4th ed., eq. 2.35 and 2.43).
    case ComplexKey::ZtoGamma: return CDiv(CSub(x, zo), CAdd(x, zo));
    case ComplexKey::GammaToZ: return CMul(zo, CDiv(CAdd(one, x), CSub(one, x)));
    case ComplexKey::Mag: return {CAbs(x), 0.0};
    case ComplexKey::Pi: return {Pi, 0.0};
    case ComplexKey::ConstE: return {kKeyE, 0.0};
    case ComplexKey::RclZo: return {ZoValue_.Re, 0.0};
    case ComplexKey::RclYo: return {YoValue_.Re, 0.0};
    }
    return x;
}

KeyOutcome ComplexStackModel::press(ComplexKey key, double zoText) {
    if (readsZo(key)) ZoValue_ = {zoText, 0.0};
    switch (key) {
    case ComplexKey::Pi:
    case ComplexKey::ConstE:
    case ComplexKey::RclZo:
    case ComplexKey::RclYo: {
        const Complex v = compute(key);
        if (key == ComplexKey::RclZo || key == ComplexKey::RclYo) SaveUndo();
        PushStack();
        registers_[0] = v;
        return {};
    }
    default: break;
    }
    if (auto message = refusal(key, zoText)) return {false, message};
    // One key, one box: the first failure of a complex procedure ends the key
    // with that procedure's own report (its sound and box), told once. A
    // result with a part it could not compute is not the value the key stands
    // for, so nothing is stored.
    Complex result;
    {
        const FirstFailureEnds oneBox;
        try {
            result = compute(key);
        } catch (const RuntimeError&) {
            if (!oneBox.withheld()) return {false, KeyMessage{kKeyMathError, "Oops"}};
            oneBox.tell();
            return {false, std::nullopt};
        }
    }
    if (!isFinite(result)) return {false, KeyMessage{kKeyMathError, "Oops"}};
    SaveUndo();
    registers_[0] = result;
    if (isTwoOperand(key)) DropAfterOperation();
    return {};
}

namespace {
std::string registerPattern(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}
}  // namespace

std::string RegisterText(double value, int decimals) { return Format(value, registerPattern(decimals)); }

std::string RegisterText(double value, int decimals, const std::function<bool(const std::string&)>& fits) {
    return FitNumber(value, registerPattern(decimals), fits);
}

}  // namespace quobix::tools
