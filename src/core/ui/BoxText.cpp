#include "core/ui/BoxText.h"

#include "core/NumberText.h"

#include <QLineEdit>

namespace quobix {

std::optional<double> boxNumber(const QLineEdit* box) { return ParseNumber(box->text().toStdString()); }

}  // namespace quobix
