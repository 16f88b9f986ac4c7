// The topic table is the one place a window's help topics are written: every
// help item and help tool it names opens its topic in the window it names.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "shell/HelpTopics.h"
#include "shell/ListBarContent.h"
#include "shell/WindowTable.h"

#include <QAction>
#include <QPointer>

using namespace quobix;
using namespace quobix::shell;

class TstHelpItems : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useEveryWindow();
    }

    void everyItemOfTheTableOpensItsTopic() {
        QStringList tried;
        QStringList opened;
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key) || opened.contains(entry.window)) continue;
            opened << entry.window;
            test::TestPlatform platform;
            platform.messages.allowAny();
            QPointer<QWidget> window = WindowTable::instance().create(entry.key);
            QVERIFY2(window, qPrintable(entry.key));
            window->show();
            QVERIFY(test::waitForWindowExposed(window));
            for (const HelpTopicEntry& e : helpTopicTable()) {
                if (entry.window != QLatin1String(e.window) || !*e.item) continue;
                auto* item = window->findChild<QAction*>(QLatin1String(e.item));
                QVERIFY2(item, e.item);
                platform.help.topics.clear();
                item->trigger();
                QVERIFY2(platform.help.topics == std::vector<int>{e.topic}, e.item);
                tried << QString::fromLatin1(e.item);
            }
            delete window;
        }
        // Every item the table names, but those of the main window, which no
        // list-bar item opens (its own tests try them).
        QStringList named;
        for (const HelpTopicEntry& e : helpTopicTable())
            if (*e.item && QLatin1String(e.window) != QLatin1String("frmQuobixmain")) named << QString::fromLatin1(e.item);
        named.sort();
        tried.sort();
        QCOMPARE(tried, named);
    }
};

QUOBIX_QTEST(TstHelpItems)
#include "tst_help_items.moc"
