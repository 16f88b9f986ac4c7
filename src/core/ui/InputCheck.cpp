/*
 * Each check hands its text to a Validation function that returns a message on failure or nothing
 * on success; report turns nothing into true and a message into ShowInputError and false. The
 * invalid mark lives in the box palette's Base colour, and IsMarkedInvalid tests for exactly
 * kInvalidColour, so the mark and its test agree only through that one constant.
 */
#include "core/ui/InputCheck.h"

#include "core/Globals.h"
#include "core/Validation.h"
#include "core/platform/MessageBox.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace quobix {
namespace {

const QColor kInvalidColour(255, 255, 0);

std::optional<std::string> toStd(const std::optional<QString>& s) {
    if (!s) return std::nullopt;
    return s->toStdString();
}

// ctrl2 passes through so a ratio failure marks both boxes.
bool report(const std::optional<std::string>& failure, QLineEdit* ctrl, QLineEdit* ctrl2 = nullptr) {
    if (!failure) return true;
    ShowInputError(ctrl, QString::fromStdString(*failure), ctrl2);
    return false;
}

void setBase(QLineEdit* box, const QColor& colour) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, colour);
    box->setPalette(pal);
    box->setAutoFillBackground(true);
}

void markAndSelect(QLineEdit* box) {
    if (!box) return;
    MarkInvalidInput(box);
    box->setFocus();          // does nothing on a box that cannot take the focus
    // A length far past any input's end selects the whole text.
    box->setSelection(0, 32000);
}

}  // namespace

bool CheckInput(const QString& text, QLineEdit* ctrl, bool isOptional) {
    const std::string t = text.toStdString();
    // Blank text is decided by InputFailure with isOptional; any other text must be numeric.
    if (IsBlankText(t)) return report(InputFailure(t, isOptional), ctrl);
    return CheckNumeric(text, ctrl);
}

bool CheckNumeric(const QString& text, QLineEdit* ctrl) {
    return report(NumericFailure(text.toStdString()), ctrl);
}

// The unit name is accepted but not used.
bool CheckRange(const QString& value, double min, double max, bool zeroOK, const QString&, QLineEdit* ctrl) {
    return report(RangeFailure(value.toStdString(), min, max, zeroOK), ctrl);
}

bool CheckRange(double value, double min, double max, bool zeroOK, const QString&, QLineEdit* ctrl) {
    return report(RangeFailure(value, min, max, zeroOK), ctrl);
}

bool CheckRatio(const QString& numerator, QLineEdit* ctrl1, const QString& denominator, QLineEdit* ctrl2,
                double min, double max, bool unityOK, const std::optional<QString>& name1,
                const std::optional<QString>& name2) {
    return report(RatioFailure(numerator.toStdString(), denominator.toStdString(), min, max, unityOK,
                               toStd(name1), toStd(name2)),
                  ctrl1, ctrl2);
}

void ShowInputError(QLineEdit* ctrl, const QString& message, QLineEdit* ctrl2) {
    // ctrl is marked first and ctrl2 second, so the focus ends in ctrl2 when one is given.
    markAndSelect(ctrl);
    markAndSelect(ctrl2);
    PlaySoundFile("ding.wav");
    platform::MsgBox(message.toStdString(), platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                     kInvalidInputTitle);
}

void MarkInvalidInput(QLineEdit* box) { setBase(box, kInvalidColour); }
void ClearInvalidInput(QLineEdit* box) {
    // A read-only box keeps the colour its window gave it.
    if (!box->isReadOnly()) setBase(box, Qt::white);
}
bool IsMarkedInvalid(const QLineEdit* box) {
    return box && box->palette().color(QPalette::Base) == kInvalidColour;
}

}  // namespace quobix
