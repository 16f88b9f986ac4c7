#pragma once
// Texts and small helpers that the S-parameter window's source files share.
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/ParameterKeyNames.h"

#include <QColor>
#include <QString>

namespace quobix::sparam {

// Where a tree node keeps its ParameterKey.
inline constexpr int KeyRole = Qt::UserRole;

inline const QString kNoFile = QStringLiteral("[no file loaded]");
inline const QString kLoadHint = QStringLiteral("[Load S-parameters from menu:  File Open]");
inline const QString kDataSetsCaption = QStringLiteral(" Select Data Sets ");

// The node key of data set k in the Text tree.
inline std::string dataFileKey(int k) { return pkey::kDataFiles.at(static_cast<std::size_t>(k - 1)); }

inline QColor toQColor(BgrColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace quobix::sparam
