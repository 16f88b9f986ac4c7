#pragma once
// A keyboard or mouse rule that holds in every window: an event filter on the
// application, installed once however often it is asked for (the program, the
// screenshot tool and every test program ask at start).
#include <QApplication>
#include <QPointer>

namespace quobix {

// Installs Rule (a QObject event filter made with the application as its
// parent); true only the first time, so the caller can prepare what already
// exists once.
template <class Rule>
bool installProgramRule() {
    static QPointer<Rule> rule;
    if (rule || !qApp) return false;
    rule = new Rule(qApp);
    qApp->installEventFilter(rule);
    return true;
}

}  // namespace quobix
