#pragma once
// The input checks every calculator window runs before it computes. A check
// that fails marks its box (yellow background, focus, whole text selected),
// plays "ding.wav", shows its message in an exclamation box titled
// "Oops... Invalid input." and returns false; the caller then stops. Invalid
// input is never an error: nothing is thrown and no error state is set.
//
//   if (!CheckInput(txtFreq->text(), txtFreq, false)) return;
//   if (!CheckRange(txtFreq->text(), 1e-3, 1e6, false, "GHz", txtFreq)) return;
//
// The decisions live in core/Validation.h.
#include <QString>

#include <optional>

class QLineEdit;

namespace quobix {

// Present (unless isOptional) and numeric.
bool CheckInput(const QString& text, QLineEdit* ctrl, bool isOptional);
// Numeric: exactly the texts the calculators' conversion (ParseNumber) accepts.
bool CheckNumeric(const QString& text, QLineEdit* ctrl);
// Within [min, max], and not zero unless zeroOK. unitName is the callers' note
// of the value's unit and takes no part in the check.
bool CheckRange(const QString& value, double min, double max, bool zeroOK, const QString& unitName,
                QLineEdit* ctrl);
bool CheckRange(double value, double min, double max, bool zeroOK, const QString& unitName, QLineEdit* ctrl);
// numerator / denominator within [min, max] and, unless unityOK, not 1; a
// failure marks both boxes, the focus ending in ctrl2.
bool CheckRatio(const QString& numerator, QLineEdit* ctrl1, const QString& denominator, QLineEdit* ctrl2,
                double min, double max, bool unityOK, const std::optional<QString>& name1 = std::nullopt,
                const std::optional<QString>& name2 = std::nullopt);

// Marks ctrl (then ctrl2, when given), plays the sound and shows message. A
// box that cannot take the focus (hidden, disabled) is still marked and the
// message still shown.
void ShowInputError(QLineEdit* ctrl, const QString& message, QLineEdit* ctrl2 = nullptr);

// The invalid-input look every window shares: yellow background, or white
// again. A read-only box (a result) is never whitened: it keeps the face its
// window gave it when the boxes around it are cleared or text is written in it.
void MarkInvalidInput(QLineEdit* box);
void ClearInvalidInput(QLineEdit* box);
bool IsMarkedInvalid(const QLineEdit* box);

}  // namespace quobix
