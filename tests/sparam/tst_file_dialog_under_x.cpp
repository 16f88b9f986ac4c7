// The program's file dialog answered through the X server as a user answers
// it: the file's whole path typed into the name box, then Enter. Once it has
// closed nothing of it stays: no popup of its name box on screen, so the next
// click reaches the analyser's control, and no name left in the box at the
// next opening, where Open would load the old file from another folder.
#include "AnalyserFixture.h"
#include "ListedFileDialog.h"
#include "XServerInput.h"

#include "core/platform/qt/QtPlatform.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace quobix;
using quobix::test::child;

namespace {

// Every window of the program on screen that is a popup (a list, a menu).
QStringList popupsShown() {
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Popup) shown << w->metaObject()->className();
    return shown;
}

// Calls `answer` with the file dialog once it is open, active and lists its
// folder, then no more, and ends when that dialog closes. A dialog still open
// after a minute is closed, so that a failure never blocks. The watch also
// ends with the timer it returns.
std::unique_ptr<QTimer> whenDialogReady(std::function<void(QFileDialog*, QLineEdit*)> answer) {
    auto poll = std::make_unique<QTimer>();
    auto clock = std::make_shared<QElapsedTimer>();
    auto answered = std::make_shared<bool>(false);
    clock->start();
    QTimer* timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        QLineEdit* name = test::listedFileDialogNameBox();
        auto* dialog = name ? qobject_cast<QFileDialog*>(name->window()) : nullptr;
        if (clock->elapsed() > test::kWindowWaitMs) {
            if (modal) modal->close();
        } else if (!*answered && dialog && dialog->isActiveWindow() && name->hasFocus()) {
            *answered = true;
            // A later dialog is another watch's: this one ends with its own.
            QObject::connect(dialog, &QDialog::finished, timer, &QTimer::stop);
            answer(dialog, name);
        }
    });
    poll->start(50);
    return poll;
}

}  // namespace

class TstFileDialogUnderX : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    QTemporaryDir home_;
    platform::QtFileChooser chooser_;

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        // Whatever the dialog might write goes to a folder of the test's own.
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(".config").toLocal8Bit());
        for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, home_.filePath(".config"));
    }
    void init() {
        QVERIFY(openAnalyser(QSize(768, 537)));
        QVERIFY(test::waitForWindowActive(window));
        platform::setFileChooser(&chooser_);
        window->model().data().LastDirectory = QUOBIX_SOURCE_DIR "/library";
    }
    void cleanup() {
        platform::setFileChooser(nullptr);
        QVERIFY(closeAnalyser());
    }

    void aTypedPathLeavesNothingBehind() {
        const QString path = QStringLiteral(QUOBIX_SOURCE_DIR "/library/bqx214.s2p");
        // The path typed; Enter once the box shows all of it, as a user reads it first.
        bool typed = false, entered = false;
        QObject thisTest;  // ends the watch on the kept dialog's box with the test
        auto typing = whenDialogReady([&](QFileDialog*, QLineEdit* name) {
            typed = test::xdotoolInBackground({"type", "--delay", "20", path});
            QObject::connect(name, &QLineEdit::textChanged, &thisTest, [&](const QString& text) {
                if (text == path && !entered) entered = test::xdotoolInBackground({"key", "Return"});
            });
        });
        child<QAction>(window, "id_OpenDataFile1")->trigger();
        QVERIFY(typed && entered);
        QCOMPARE(QString::fromStdString(window->model().data().DataSets(1).FileName), QStringLiteral("bqx214.s2p"));

        // What the window system may still deliver to the dialog has come.
        QVERIFY(test::xServerEventsTaken());
        QCOMPARE(popupsShown(), QStringList());
        auto* listing = child<QRadioButton>(window, "optDisplay(1)");
        QVERIFY(!listing->isChecked());
        QVERIFY(test::xdotool(test::pointerTo(listing, QPoint(6, listing->height() / 2)) << "click" << "1"));
        QTRY_VERIFY_WITH_TIMEOUT(listing->isChecked(), test::kWindowWaitMs);

        // Opened again: the name box is empty, whatever was typed before.
        QString nameAtOpening = QStringLiteral("(never opened)");
        auto reading = whenDialogReady([&](QFileDialog* dialog, QLineEdit* name) {
            nameAtOpening = name->text();
            dialog->reject();
        });
        child<QAction>(window, "id_OpenDataFile1")->trigger();
        QCOMPARE(nameAtOpening, QString());
    }
};

QUOBIX_QTEST(TstFileDialogUnderX)
#include "tst_file_dialog_under_x.moc"
