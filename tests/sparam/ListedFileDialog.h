#pragma once
// The program's file dialog as a user meets it: open, and its folder listed.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>

namespace quobix::test {

// The name box of the open file dialog once the dialog lists its folder, as
// a user reads the folder before typing; nullptr before then.
inline QLineEdit* listedFileDialogNameBox() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    auto* files = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
    return name && files && files->model()->rowCount(files->rootIndex()) > 0 ? name : nullptr;
}

}  // namespace quobix::test
