// Text from outside the program is shown as it stands: a data file named
// "<b>bold.s2p" reads "<b>bold.s2p" wherever the analyser names it (the
// data-set panel and its tool tip, the Text tree, the listing's data-set
// label), and its contents show unchanged in the viewer; never as a bold
// "bold.s2p".
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "shell/StatusInfoBar.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;

class TstOutsideText : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() { QVERIFY(openAnalyser()); }

    void cleanup() { QVERIFY(closeAnalyser()); }

    void aFileNameThatLooksLikeMarkup() {
        // A library file under a name that is also markup, with markup in a comment.
        QFile source(QUOBIX_SOURCE_DIR "/library/bqx214.s2p");
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString path = dir.filePath("<b>bold.s2p");
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write("! <i>remark</i> &amp;\r\n" + source.readAll());
        copy.close();
        platform->files.answers.push_back(path.toStdString());
        child<QAction>(window, "id_OpenDataFile1")->trigger();

        auto* name = child<QLabel>(window, "lblChkDataSets(1)");
        QCOMPARE(name->text(), QString("<b>bold.s2p"));
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QCOMPARE(QTextDocumentFragment::fromHtml(name->toolTip()).toPlainText(), QDir::cleanPath(path));
        QCOMPARE(window->node(5, pkey::TDataSet1)->text(0), QString("File #1:  <b>bold.s2p"));

        // The listing labels each column with the set's number and the first six characters of its name.
        child<QRadioButton>(window, "optDisplay(1)")->click();
        frmSparam::setTicked(window->node(0, pkey::A11), true);
        window->CalculateDisplay();
        auto* grid = child<QAbstractItemView>(window, "grdTabular");
        QVERIFY(grid && !grid->isHidden());
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QString(" 1: <b>bol"));

        // The file's contents in the viewer, as they stand.
        child<QRadioButton>(window, "optDisplay(0)")->click();
        window->ViewDataFile(1);
        QVERIFY(child<QPlainTextEdit>(window, "rtbFileViewer")->toPlainText().startsWith("! <i>remark</i> &amp;\n"));
    }

    void statusPanelsAndNotesShowTextAsItStands() {
        window->statusBar()->showVerdict(1, QStringLiteral("<b>typed</b>"), Lamp::Red);
        auto* panelText = child<QLabel>(window->statusBar()->panel(1), "text");
        QCOMPARE(panelText->textFormat(), Qt::PlainText);
        QCOMPARE(panelText->text(), QString("<b>typed</b>"));
        frmInfo* note = frmInfo::ShowNote(QStringLiteral("<i>heading</i>"), QStringLiteral("<b>text</b>"));
        for (const char* label : {"lblFrmHeaderText", "lblFrmInfoText"})
            QCOMPARE(child<QLabel>(note, label)->textFormat(), Qt::PlainText);
    }
};

QUOBIX_QTEST(TstOutsideText)
#include "tst_outside_text.moc"
