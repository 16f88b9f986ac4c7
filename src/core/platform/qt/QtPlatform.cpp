#include "core/platform/qt/QtPlatform.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace quobix::platform {
namespace {

// Message texts break lines with carriage returns too ("\r\r" between a fault
// and "Check input data."); a label breaks only at line feeds.
QString boxText(const std::string& text) {
    QString t = QString::fromStdString(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A kept dialog closes as a new one would leave it: the completion list of
// its name box, a window of its own, no longer on screen, and no typed name
// left for the next opening, where Open would load it from any folder.
void forgetTyping(QFileDialog* dialog) {
    for (QCompleter* completer : dialog->findChildren<QCompleter*>())
        if (completer->popup()) completer->popup()->hide();
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) box->clear();
}

}  // namespace

MsgResult QtMessageBox::show(const MessageRequest& r) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(r.title));
    // Texts may quote file names and file contents: shown as they stand, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(boxText(r.text));
    switch (r.icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    using SB = QMessageBox::StandardButton;
    std::vector<std::pair<SB, MsgResult>> buttons;
    switch (r.buttons) {
    case MsgButtons::OK: buttons = {{SB::Ok, MsgResult::OK}}; break;
    case MsgButtons::OKCancel: buttons = {{SB::Ok, MsgResult::OK}, {SB::Cancel, MsgResult::Cancel}}; break;
    case MsgButtons::AbortRetryIgnore:
        buttons = {{SB::Abort, MsgResult::Abort}, {SB::Retry, MsgResult::Retry}, {SB::Ignore, MsgResult::Ignore}};
        break;
    case MsgButtons::YesNoCancel:
        buttons = {{SB::Yes, MsgResult::Yes}, {SB::No, MsgResult::No}, {SB::Cancel, MsgResult::Cancel}};
        break;
    case MsgButtons::YesNo: buttons = {{SB::Yes, MsgResult::Yes}, {SB::No, MsgResult::No}}; break;
    case MsgButtons::RetryCancel: buttons = {{SB::Retry, MsgResult::Retry}, {SB::Cancel, MsgResult::Cancel}}; break;
    }
    QMessageBox::StandardButtons set;
    for (auto& b : buttons) set |= b.first;
    box.setStandardButtons(set);
    SB defaultButton = buttons.front().first;
    for (auto& b : buttons)
        if (r.defaultButton == b.second) defaultButton = b.first;
    box.setDefaultButton(defaultButton);
    const int pressed = box.exec();
    for (auto& b : buttons)
        if (pressed == b.first) return b.second;
    // Closed with Esc or the title bar: the cancelling answer where there is one.
    for (auto& b : buttons)
        if (b.second == MsgResult::Cancel) return MsgResult::Cancel;
    return buttons.back().second;
}

void QtSound::play(const std::string& fileName) {
    // Effects are kept per file so a sound is not cut off by its own destruction.
    static std::map<std::string, std::unique_ptr<QSoundEffect>> effects;
    // The effects must go while the application still exists, not at exit.
    static const bool cleanup = [] {
        qAddPostRoutine([] { effects.clear(); });
        return true;
    }();
    (void)cleanup;
    const QString path = QStringLiteral(":/sounds/") + QString::fromStdString(fileName);
    if (!QFileInfo::exists(path)) return;
    auto& effect = effects[fileName];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    effect->play();
}

int QtDocumentOpener::open(const std::string& target) {
    const QString t = QString::fromStdString(target).trimmed();
    QUrl url(t, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https" || scheme == "mailto") {
        if (!url.isValid()) return 2;
        return QDesktopServices::openUrl(url) ? 42 : 31;
    }
    // A document: only a file that ships with the program, named relative to its
    // folder or by a file URL that points into it.
    const QDir folder(QString::fromStdString(programFolder()));
    const QString path = scheme == "file" ? QDir::cleanPath(url.toLocalFile())
                                          : QDir::cleanPath(folder.absoluteFilePath(t));
    if (!path.startsWith(folder.absolutePath() + '/') || !QFileInfo(path).isFile()) return 2;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? 42 : 31;
}

std::optional<std::string> QtFileChooser::chooseOpenFile(const FileChoiceRequest& r) {
    // Nothing is saved. A file dialog writes its history, last folder and
    // layout into the user's configuration (QtProject.conf) when it is
    // destroyed, so the program keeps one dialog for its whole run and never
    // destroys it. It is the toolkit's own dialog: the desktop's dialog keeps
    // a list of recent files of its own.
    static QFileDialog* const dialog = [] {
        auto* d = new QFileDialog;
        d->setOption(QFileDialog::DontUseNativeDialog);
        d->setFileMode(QFileDialog::ExistingFile);
        d->setAcceptMode(QFileDialog::AcceptOpen);
        return d;
    }();
    dialog->setWindowTitle(QString::fromStdString(r.title));
    dialog->setNameFilters(QString::fromStdString(r.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    dialog->setDirectory(r.initialDir.empty() ? QDir::currentPath() : QString::fromStdString(r.initialDir));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QString path = accepted ? dialog->selectedFiles().value(0) : QString();
    forgetTyping(dialog);
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

LocalDateTime QtClock::now() {
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

std::string programFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

void installQtPlatform() {
    static QtMessageBox box;
    static QtSound sound;
    static QtDocumentOpener opener;
    static QtFileChooser chooser;
    static QtClock clock;
    setMessageBoxService(&box);
    setSoundService(&sound);
    setDocumentOpener(&opener);
    setFileChooser(&chooser);
    setClock(&clock);
}

}  // namespace quobix::platform
