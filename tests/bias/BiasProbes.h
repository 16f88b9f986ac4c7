#pragma once
// Box and label probes shared by the bias windows' test kits: one definition
// each, so that tests using both kits see one function of each name.
#include "QtTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace quobix::test::bias {

inline QLineEdit* box(QWidget* w, const char* name) { return child<QLineEdit>(w, name); }
// A label's text, or a result box's (some windows show results in read-only boxes).
inline QString label(QWidget* w, const char* name) {
    if (auto* l = child<QLabel>(w, name)) return l->text();
    if (auto* e = child<QLineEdit>(w, name)) return e->text();
    return QStringLiteral("<missing %1>").arg(name);
}
inline void fill(QWidget* w, const std::map<const char*, QString>& values) {
    for (const auto& [name, text] : values) box(w, name)->setText(text);
}
inline void calculate(QWidget* w) { click(child<QPushButton>(w, "cmdCalculate")); }

}  // namespace quobix::test::bias
