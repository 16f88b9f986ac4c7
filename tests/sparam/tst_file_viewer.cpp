// The raw-file viewer: a short file is shown whole, exactly as read; a long
// one (several MB) shows its first lines and a last line saying how much more
// the file holds, in the load limit's units; a file that has gone leaves the
// viewer as it was; a load that fails leaves no earlier file's text.
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "sparam/FileViewer.h"
#include "sparam/calc/TouchstoneReader.h"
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

// Each test function gets a fresh analyser from init and closes it in cleanup, while every file
// written lands in dir, a temporary folder kept for the whole run, so a name like good.s2p is
// simply overwritten by a later test.
class TstFileViewer : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    QTemporaryDir dir;

    QPlainTextEdit* viewer() const { return child<QPlainTextEdit>(window, "rtbFileViewer"); }

    // Writes the bytes unchanged, so CRLF endings stay exactly as given, and returns the full path
    // for the file chooser's answer.
    QString write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // Opens path into data set 1 as a user does, then views it from the Text tree.
    void openAndView(const QString& path) {
        // The answer must be queued before the action fires, since the fake file chooser hands it
        // to the next open dialog.
        platform->files.answers.push_back(path.toStdString());
        child<QAction>(window, "id_OpenDataFile1")->trigger();
        child<QRadioButton>(window, "optDisplay(0)")->click();
        QTreeWidget* t = window->tree(5);
        QTreeWidgetItem* n = window->node(5, pkey::TDataSet1);
        QVERIFY(n && !n->isDisabled());
        // Scrolling first makes the item's visual rect a shown row, so a click at its centre lands
        // on the data set node.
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
        // Line ends are turned into \n because the viewer's plain text separates lines with \n, so
        // the file's CRLF would never match.
        QString expected = QString::fromLatin1(f.readAll());
        expected.replace("\r\n", "\n");
        openAndView(f.fileName());
        QCOMPARE(viewer()->toPlainText(), expected);
        QVERIFY(!viewer()->toPlainText().contains("[Only the start"));
    }

    void longFileShowsItsStartAndWhatFollows() {
        const int points = 80000;  // about 4 MB
        // Each data line is 48 to 50 bytes (a 3 to 5 digit frequency plus 45 fixed bytes), so
        // 80000 points give about 4 million bytes.
        const QByteArray bytes = touchstone(points);
        QVERIFY(bytes.size() > 3000000);
        openAndView(write("long.s2p", bytes));
        QVERIFY(child<QCheckBox>(window, "chkDataSets(1)")->isChecked());
        const QStringList shown = viewer()->toPlainText().split('\n');
        const FileViewLimits limits;
        const auto cut = static_cast<qsizetype>(limits.maxLines);
        // Splitting on \n gives the first maxLines lines plus one note line, which implies no line
        // end after the note.
        QCOMPARE(shown.size(), cut + 1);  // the first lines, then the note
        // The file's own lines, split on CRLF, line up index for index with the shown ones: 0 and
        // 1 are the headers, 2 the first point.
        const QStringList lines = QString::fromLatin1(bytes).split("\r\n");
        for (qsizetype i : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(1000), cut - 1})
            QCOMPARE(shown[i], lines[i]);
        qsizetype shownBytes = 0;
        // Each shown line counts its text plus the 2 bytes of CRLF; the note then gives the total
        // lines (points + 2 headers) minus maxLines, and the bytes left divided by 1048576, to one
        // decimal.
        for (qsizetype i = 0; i < cut; ++i) shownBytes += lines[i].size() + 2;
        const QString note = QStringLiteral("[Only the start of the file is shown: %1 more lines (%2 MB) follow.]")
                                 .arg(points + 2 - static_cast<int>(limits.maxLines))
                                 .arg(static_cast<double>(bytes.size() - shownBytes) / 1048576, 0, 'f', 1);
        QCOMPARE(shown[cut], note);
    }

    // One unit for the note and the load limit: 1 MB = 1024 kB = 1048576 bytes.
    void noteOfWhatFollows_data() {
        QTest::addColumn<qulonglong>("lines");
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("note");
        const QString start = QStringLiteral("[Only the start of the file is shown: ");
        // 12 bytes stay in bytes and take the singular, while 1536 / 1024 = 1.5 kB.
        QTest::newRow("one line") << 1ULL << 12ULL << start + "1 more line (12 bytes) follows.]";
        QTest::newRow("kB") << 2ULL << 1536ULL << start + "2 more lines (1.5 kB) follow.]";
        QTest::newRow("the load limit") << 995001ULL << qulonglong(MaxSnpFileBytes)
                                        << start + "995001 more lines (200.0 MB) follow.]";
        // 209500000 / 1048576 = 199.79, shown as 199.8 MB, not the 209.5 a decimal megabyte would
        // give.
        QTest::newRow("209.5 million bytes") << 7ULL << 209500000ULL << start + "7 more lines (199.8 MB) follow.]";
    }
    void noteOfWhatFollows() {
        QFETCH(qulonglong, lines);
        QFETCH(qulonglong, bytes);
        // Only the two counts are set, as MoreLinesNote builds its text from them alone.
        FileHead head;
        head.moreLines = lines;
        head.moreBytes = bytes;
        QTEST(QString::fromStdString(MoreLinesNote(head)), "note");
    }

    // The viewer showed data set 1's file; a load into set 1 that fails
    // leaves its node "Data Set #1" and no text of the earlier file.
    void aFailedLoadLeavesNoEarlierText() {
        openAndView(write("good.s2p", touchstone(3)));
        QVERIFY(viewer()->toPlainText().contains("100 0.50 -10.0"));
        // The XX format field and a line without numbers make the load fail, and the OK answer to
        // "File load error" is registered before the action triggers it.
        platform->files.answers.push_back(write("bad.s2p", "# GHZ S XX R 50\nthis is not data\n").toStdString());
        platform->messages.expect(MsgResult::OK, "File load error");
        child<QAction>(window, "id_OpenDataFile1")->trigger();
        QCOMPARE(window->node(5, pkey::TDataSet1)->text(0), QString("Data Set #1"));
        QVERIFY(viewer()->toPlainText().isEmpty());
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
        // The head keeps two whole lines (6 bytes), and the rest "c\r\nd" counts as 2 lines of 4
        // bytes, since the last one needs no line end.
        QTest::newRow("cut at the line limit")
            << QByteArray("a\r\nb\r\nc\r\nd") << 2 << 100 << QByteArray("a\r\nb\r\n") << 2 << 4;
        // The 4-byte limit cuts inside the first line: its rest "ef\n" still counts as a line,
        // together with "gh\n", which gives 2 lines and 10 - 4 = 6 bytes.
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
        // Any readable file, the empty one included, yields a head.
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
        // With the file removed, viewing it again must raise this message and leave the text shown
        // before untouched.
        platform->messages.expect(MsgResult::OK, "Error SP12 - 53  File not found");
        window->ViewDataFile(1);
        QCOMPARE(viewer()->toPlainText(), before);
    }
};

QUOBIX_QTEST(TstFileViewer)
#include "tst_file_viewer.moc"
