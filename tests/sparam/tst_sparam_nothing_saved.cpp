// Nothing is saved: a Touchstone file opened through the program's own file
// dialog (the real one, answered as a user answers it: the file's name typed,
// then Enter) leaves no file in the user's configuration folder, neither
// while the program runs nor after the dialog has been used.
#include "AnalyserFixture.h"
#include "ListedFileDialog.h"

#include "core/platform/qt/QtPlatform.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace quobix;
using quobix::test::child;

class TstSparamNothingSaved : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    QTemporaryDir home_;
    QString configDir_;

    // Every file under the configuration folder.
    QStringList filesWritten() const {
        QStringList files;
        QDirIterator it(configDir_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        return files;
    }

    // Answers the file dialog when it opens and lists its folder: the file's
    // name typed into its name box, then Enter. A dialog still open after a
    // few seconds is closed, so a failure never blocks. The answer ends with
    // the timer it returns.
    std::unique_ptr<QTimer> answerDialogWith(const QString& fileName) {
        auto poll = std::make_unique<QTimer>();
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        connect(poll.get(), &QTimer::timeout, this, [clock, fileName] {
            QWidget* modal = QApplication::activeModalWidget();
            QLineEdit* name = test::listedFileDialogNameBox();
            if (clock->elapsed() > 5000) {
                if (modal) modal->close();
            } else if (name && name->text() != fileName) {
                // Typed (again, where the dialog put the name of the file it
                // had chosen before back into the box).
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, fileName);
            } else if (name) {
                QTest::keyClick(name, Qt::Key_Return);
            }
        });
        poll->start(50);
        return poll;
    }

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        QVERIFY(home_.isValid());
        configDir_ = home_.filePath(QStringLiteral(".config"));
        QVERIFY(QDir().mkpath(configDir_));
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", configDir_.toLocal8Bit());
        // The toolkit may have read the configuration folder's place before
        // the test could move it: name it outright.
        for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, configDir_);
    }
    void init() { QVERIFY(openAnalyser()); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void loadThroughTheDialogWritesNoFile() {
        platform::QtFileChooser chooser;
        platform::setFileChooser(&chooser);
        // The dialog opens in the folder of the last file, here the library.
        window->model().data().LastDirectory = QUOBIX_SOURCE_DIR "/library";
        for (const char* file : {"bqx214.s2p", "tzr904.s2p"}) {  // the dialog a second time, too
            const auto answer = answerDialogWith(QString::fromLatin1(file));
            child<QAction>(window, "id_OpenDataFile1")->trigger();
            QCOMPARE(filesWritten(), QStringList());
            QCOMPARE(QString::fromStdString(window->model().data().DataSets(1).FileName), QString::fromLatin1(file));
            QVERIFY(child<QCheckBox>(window, "chkDataSets(1)")->isChecked());
        }
        platform::setFileChooser(nullptr);
    }
};

QUOBIX_QTEST(TstSparamNothingSaved)
#include "tst_sparam_nothing_saved.moc"
