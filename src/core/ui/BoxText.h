#pragma once
// Text between the engineering core (std::string, UTF-8) and the widgets, and
// the one way a window reads the number typed in a box.
#include <QString>

#include <optional>
#include <string>

class QLineEdit;

namespace quobix {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// The number a box holds by the program's grammar for typed numbers
// (ParseNumber), or nothing when its text is not one. A caller that needs a
// value whatever the text says so itself: value_or(0) for a box its check has
// already passed, rt::Required for a step that fails on a non-number.
std::optional<double> boxNumber(const QLineEdit* box);

}  // namespace quobix
