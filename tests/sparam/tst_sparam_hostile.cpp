// The S-parameter window with its real displays under a long seeded run of
// what a user can do in any order: worked examples, loads of good and broken
// files into any data set, display types, ticks, frequencies typed anything,
// Calculate, the mouse over the charts, zoom undo. Nothing may end the
// program; every box is answered. SEED and STEPS in the environment run
// other and longer sequences (the default sequence once ended the program
// through the listing after a failed load).
#include "QtTestSupport.h"
#include "core/Globals.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;

namespace {

const QString kLibraryDir = QStringLiteral(QUOBIX_SOURCE_DIR "/library");

// Files a user may open besides the good ones: broken, odd and extreme.
const std::pair<const char*, const char*> kOddFiles[] = {
    {"empty.s2p", ""},
    {"words.s2p", "# GHZ S MA R 50\nthis is not data\n"},
    {"short.s2p", "# GHZ S MA R 50\n1 0.5 10\n"},
    {"one.s1p", "# MHZ S RI R 50\n1000 0.5 0.1\n7000 0.4 0.2\n"},
    {"single.s2p", "# GHZ S MA R 50\n2 0.5 -30 4 100 0.05 40 0.5 -30\n"},
    {"huge.s2p", "# GHZ S MA R 50\n1 1e30 0 1e30 0 1e30 0 1e30 0\n2 1e30 0 1e30 0 1e30 0 1e30 0\n"},
    {"zero.s2p", "# GHZ S RI R 50\n1 0 0 0 0 0 0 0 0\n2 0 0 0 0 0 0 0 0\n3 0 0 0 0 0 0 0 0\n"},
    {"repeat.s2p", "# GHZ S MA R 50\n1 0.5 0 2 0 0.1 0 0.5 0\n1 0.5 0 2 0 0.1 0 0.5 0\n1 0.5 0 2 0 0.1 0 0.5 0\n"},
    {"noise.s2p", "# GHZ S MA R 50\n1 0.5 -30 4 100 0.05 40 0.5 -30\n2 0.5 -60 3 80 0.06 30 0.4 -50\n"
                  "1 0.5 0.3 40 0.2\n2 0.7 0.35 60 0.25\n"},
    {"unity.s2p", "# GHZ S MA R 50\n1 1 0 1 0 1 0 1 0\n2 1 0 1 0 1 0 1 0\n"},
};

const char* const kTyped[] = {"", "abc", "1e400", "-100", "0", "1e-300", "100000", "1000,5", "1500", "2400",
                              "6000",  "1",   "0.001", "20", "1e15", "   ", "5e3"};

}  // namespace

class TstSparamHostile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void anyOrderOfActionsKeepsTheWindowAlive() {
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::vector<std::string> files;
        for (const QString& name : QDir(kLibraryDir).entryList({"*.s1p", "*.s2p"})) {
            QVERIFY(QFile::copy(kLibraryDir + "/" + name, dir.filePath(name)));
            files.push_back(name.toStdString());
        }
        for (const auto& [name, text] : kOddFiles) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
            files.emplace_back(name);
        }
        frmSparam::setLibraryFolder(dir.path().toStdString());

        // The main window's menus, as the window looks for them.
        QWidget mainStandIn;
        mainStandIn.setObjectName(QStringLiteral("frmQuobixmain"));
        for (const char* m : {"mnuCustomize", "mnuFile", "mnuHelp"})
            (new QMenu(&mainStandIn))->setObjectName(QString::fromLatin1(m));

        auto* window = new frmSparam;
        window->resize(768, 537);
        window->show();
        QVERIFY(test::waitForWindowExposed(window));

        std::mt19937 random(qEnvironmentVariableIsSet("SEED") ? qEnvironmentVariableIntValue("SEED") : 4);
        const int steps = qEnvironmentVariableIsSet("STEPS") ? qEnvironmentVariableIntValue("STEPS") : 1500;
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const char* boxes[] = {"txtStart", "txtStop", "txtStep"};
        for (int step = 0; step < steps; ++step) {
            switch (pick(10)) {
            case 0: window->RunExample(1 + pick(6)); break;
            case 1: {
                const std::string& file = files[static_cast<std::size_t>(pick(static_cast<int>(files.size())))];
                window->loadLibraryFile(file, 1 + pick(3));
                break;
            }
            case 2: child<QRadioButton>(window, QStringLiteral("optDisplay(%1)").arg(pick(6)))->click(); break;
            case 3: {
                // A leaf of the tree on show, clicked as the user clicks it.
                for (int t = 0; t < 6; ++t) {
                    QTreeWidget* tree = window->tree(t);
                    if (!tree->isVisible()) continue;
                    std::vector<QTreeWidgetItem*> leaves;
                    for (QTreeWidgetItemIterator it(tree); *it; ++it)
                        if (frmSparam::GetIndentation(*it) == 3) leaves.push_back(*it);
                    if (leaves.empty()) break;
                    QTreeWidgetItem* n = leaves[static_cast<std::size_t>(pick(static_cast<int>(leaves.size())))];
                    tree->scrollToItem(n);
                    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(n).center());
                    break;
                }
                break;
            }
            case 4: {
                auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(boxes[pick(3)]));
                const char* typed = kTyped[pick(static_cast<int>(std::size(kTyped)))];
                if (box && box->isEnabled()) box->setText(QString::fromLatin1(typed));
                break;
            }
            case 5: child<QRadioButton>(window, QStringLiteral("optFreq(%1)").arg(1 + pick(2)))->click(); break;
            case 6: window->chkDataSets_Click(1 + pick(3)); break;
            case 7: {
                // The mouse across whatever display is shown.
                for (int k = 0; k < DisplayKindCount; ++k) {
                    QWidget* area = window->displayArea(static_cast<DisplayKind>(k));
                    if (!area || !area->isVisible()) continue;
                    for (int i = 0; i < 5; ++i)
                        QTest::mouseMove(area, QPoint(pick(std::max(1, area->width())),
                                                      pick(std::max(1, area->height()))));
                }
                break;
            }
            case 8: QTest::keyClick(window, Qt::Key_Escape); break;
            default: QTest::keyClick(window, Qt::Key_F4); break;
            }
            QCoreApplication::processEvents();
        }
        QVERIFY(window->isVisible());
        delete window;
        if (auto* note = frmInfo::instance()) delete note;
        ResetProgramState(".");
    }
};

QUOBIX_QTEST(TstSparamHostile)
#include "tst_sparam_hostile.moc"
