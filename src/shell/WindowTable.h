#pragma once
// The one table from list-bar item keys ("Passive-Microstrip") to the windows
// they open. Each subsystem adds its windows through its registration function
// (see app/RegisterAllWindows.h); the list bar shows only the items found here. Windows
// that no item opens but a list-bar branch touches are listed by class name
// ("frmBrowser1", "frmSPCS2", "frmCredits").
//
// A factory returns a new top-level QWidget; the main window makes it a child
// and owns it. Each call must build a fresh window in its design state.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

namespace quobix::shell {

using WindowFactory = std::function<QWidget*()>;

class WindowTable {
public:
    static WindowTable& instance();

    void add(const QString& key, WindowFactory factory);  // replaces an earlier entry
    bool contains(const QString& key) const;
    // A new window for the key, or nullptr when the key is not in the table.
    QWidget* create(const QString& key) const;
    QStringList keys() const;
    void clear();

private:
    std::map<QString, WindowFactory> factories_;
};

}  // namespace quobix::shell
