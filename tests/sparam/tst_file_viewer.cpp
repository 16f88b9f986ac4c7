// The raw-file viewer: a short file is shown whole, exactly as read; a long
// one (several MB) shows its first lines and a last line saying how much more
// the file holds; a file that has gone leaves the viewer as it was.
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "sparam/FileViewer.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/frmSparam.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <string>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::MsgResult;

namespace {

const QString kLibrary = QStringLiteral(QUOBIX_SOURCE_DIR "/library");

// A two-port file of n frequency points, one line each after two header lines.
QByteArray touchstone(int points) {
    QByteArray text = "! generated for the viewer\r\n# MHZ S MA R 50\r\n";
    for (int i = 0; i < points; ++i)
        text += QByteArray::number(100 + i) + " 0.50 -10.0 2.00 150.0 0.05 60.0 0.40 -20.0\r\n";
    return text;
}

}  // namespace

class TstFileViewer : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    QTemporaryDir dir;

    QPlainTextEdit* viewer() const { return child<QPlainTextEdit>(window, "rtbFileViewer"); }

    QString write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // Opens path into data set 1 as a user does, then views it from the Text tree.
    void openAndView(const QString& path) {
        platform->files.answers.push_back(path.toStdString());
        child<QAction>(window, "id_OpenDataFile1")->trigger();
        child<QRadioButton>(window, "optDisplay(0)")->click();
        QTreeWidget* t = window->tree(5);
        QTreeWidgetItem* n = window->node(5, pkey::TDataSet1);
        QVERIFY(n && !n->isDisabled());
        t->scrollToItem(n);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(n).center());
        QVERIFY(!viewer()->isHidden());
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() { QVERIFY(openAnalyser()); }

    void cleanup() { QVERIFY(closeAnalyser()); }

    void shortFileShownWhole() {
        QFile f(kLibrary + "/tzr904.s2p");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString expected = QString::fromLatin1(f.readAll());
        expected.replace("\r\n", "\n");
        openAndView(f.fileName());
        QCOMPARE(viewer()->toPlainText(), expected);
        QVERIFY(!viewer()->toPlainText().contains("[Only the start"));
    }

    void longFileShowsItsStartAndWhatFollows() {
        const int points = 80000;  // about 4 MB
        const QByteArray bytes = touchstone(points);
        QVERIFY(bytes.size() > 3000000);
        openAndView(write("long.s2p", bytes));
        QVERIFY(child<QCheckBox>(window, "chkDataSets(1)")->isChecked());
        const QStringList shown = viewer()->toPlainText().split('\n');
        const FileViewLimits limits;
        const auto cut = static_cast<qsizetype>(limits.maxLines);
        QCOMPARE(shown.size(), cut + 1);  // the first lines, then the note
        const QStringList lines = QString::fromLatin1(bytes).split("\r\n");
        for (qsizetype i : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(1000), cut - 1})
            QCOMPARE(shown[i], lines[i]);
        qsizetype shownBytes = 0;
        for (qsizetype i = 0; i < cut; ++i) shownBytes += lines[i].size() + 2;
        const QString note = QStringLiteral("[Only the start of the file is shown: %1 more lines (%2 MB) follow.]")
                                 .arg(points + 2 - static_cast<int>(limits.maxLines))
                                 .arg(static_cast<double>(bytes.size() - shownBytes) / 1e6, 0, 'f', 1);
        QCOMPARE(shown[cut], note);
    }

    void headOfAFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("moreLines");
        QTest::addColumn<int>("moreBytes");
        QTest::newRow("whole, at the line limit") << QByteArray("a\nb\n") << 2 << 100 << QByteArray("a\nb\n") << 0 << 0;
        QTest::newRow("whole, no last line end") << QByteArray("a\nb") << 2 << 100 << QByteArray("a\nb") << 0 << 0;
        QTest::newRow("cut at the line limit")
            << QByteArray("a\r\nb\r\nc\r\nd") << 2 << 100 << QByteArray("a\r\nb\r\n") << 2 << 4;
        QTest::newRow("cut inside a line") << QByteArray("abcdef\ngh\n") << 5 << 4 << QByteArray("abcd") << 2 << 6;
        QTest::newRow("empty file") << QByteArray() << 2 << 100 << QByteArray() << 0 << 0;
    }

    void headOfAFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QFETCH(int, maxBytes);
        const QString path = write("head.txt", bytes);
        const auto head =
            ReadFileHead(path.toStdString(), {static_cast<std::size_t>(maxLines), static_cast<std::size_t>(maxBytes)});
        QVERIFY(head);
        QTEST(QByteArray::fromStdString(head->text), "head");
        QTEST(static_cast<int>(head->moreLines), "moreLines");
        QTEST(static_cast<int>(head->moreBytes), "moreBytes");
    }

    void aFileThatHasGoneKeepsTheViewer() {
        const QString path = write("gone.s2p", touchstone(3));
        openAndView(path);
        const QString before = viewer()->toPlainText();
        QVERIFY(QFile::remove(path));
        platform->messages.expect(MsgResult::OK, "Error SP12 - 53  File not found");
        window->ViewDataFile(1);
        QCOMPARE(viewer()->toPlainText(), before);
    }
};

QUOBIX_QTEST(TstFileViewer)
#include "tst_file_viewer.moc"
