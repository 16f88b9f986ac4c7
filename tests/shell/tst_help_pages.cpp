// The help pages as a whole: every topic a window can open has its page,
// every link and picture on a page leads somewhere that exists, every page
// leads back to the contents, and the contents lead to every page.
#include "QtTestSupport.h"

#include "shell/HelpTopics.h"
#include "shell/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace quobix;
using namespace quobix::shell;

namespace {

QString pageText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The values of one attribute (href or src) on a page, in order.
QStringList attributeValues(const QString& html, const QString& attribute) {
    QStringList values;
    const QRegularExpression re(attribute + QStringLiteral("\\s*=\\s*\"([^\"]*)\""),
                                QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(html); it.hasNext();) values << it.next().captured(1);
    return values;
}

QSet<int> tableTopics() {
    QSet<int> topics;
    for (const auto& e : helpTopicTable()) topics.insert(e.topic);
    return topics;
}

// The topic a link names ("topic-12.html"), or 0 for any other link.
int linkedTopic(const QString& href) {
    static const QRegularExpression re(QStringLiteral("^topic-(\\d+)\\.html$"));
    const auto m = re.match(href);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QStringList helpPages() {
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("topic-*.html")}, QDir::Files);
}

// A key as a page marks it: <span class="key">F4</span> or a key cell.
const QRegularExpression& helpKeyMark() {
    static const QRegularExpression re(QStringLiteral("class=\"key\">([^<]+)<"));
    return re;
}

// The keys the contents page's Keys table lists in its key column.
QSet<QString> contentsTableKeys() {
    const QString contents = pageText(QStringLiteral(":/help/topic-1.html"));
    const qsizetype table = contents.indexOf(QStringLiteral("<h2>Keys</h2>"));
    if (table < 0) return {};
    const QString keysTable = contents.mid(table, contents.indexOf(QStringLiteral("</table>"), table) - table);
    QSet<QString> listed;
    for (auto it = helpKeyMark().globalMatch(keysTable); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (keysTable.mid(m.capturedStart() - 4, 4) == QStringLiteral("<td "))
            for (const QString& k : m.captured(1).split(QStringLiteral(", "))) listed.insert(k.trimmed());
    }
    return listed;
}

}  // namespace

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        QVERIFY2(!helpPages().isEmpty(), "no help pages among the resources");
    }

    void everyTopicOfTheTableHasItsPage() {
        for (int topic : tableTopics())
            QVERIFY2(QFile::exists(HelpWindow::topicPath(topic)), qPrintable(HelpWindow::topicPath(topic)));
    }

    void everyPageIsATopicOfTheTable() {
        const QSet<int> topics = tableTopics();
        for (const QString& page : helpPages()) QVERIFY2(topics.contains(linkedTopic(page)), qPrintable(page));
    }

    void everyLinkAndPictureLeadsToSomethingThatExists() {
        const QSet<int> topics = tableTopics();
        for (const QString& page : helpPages()) {
            const QString html = pageText(QStringLiteral(":/help/") + page);
            for (const QString& href : attributeValues(html, QStringLiteral("href"))) {
                const QString where = page + QStringLiteral(": ") + href;
                if (href.startsWith(QLatin1String("https://")) || href.startsWith(QLatin1String("http://"))) continue;
                if (const int topic = linkedTopic(href)) {
                    QVERIFY2(topics.contains(topic), qPrintable(where));
                    QVERIFY2(QFile::exists(HelpWindow::topicPath(topic)), qPrintable(where));
                } else {
                    QVERIFY2(QFile::exists(QStringLiteral(":/help/") + href), qPrintable(where));
                }
            }
            for (const QString& src : attributeValues(html, QStringLiteral("src"))) {
                const QString where = page + QStringLiteral(": ") + src;
                QVERIFY2(src.startsWith(QLatin1String("qrc:/")), qPrintable(where));
                QVERIFY2(QFile::exists(src.mid(3)), qPrintable(where));
            }
        }
    }

    void everyPageLeadsBackToTheContents() {
        for (const QString& page : helpPages()) {
            if (page == QLatin1String("topic-1.html")) continue;
            const QStringList links = attributeValues(pageText(QStringLiteral(":/help/") + page), QStringLiteral("href"));
            QVERIFY2(links.contains(QStringLiteral("topic-1.html")), qPrintable(page));
        }
    }

    void theContentsLeadToEveryPage() {
        const QStringList links = attributeValues(pageText(HelpWindow::topicPath(1)), QStringLiteral("href"));
        QSet<int> linked;
        for (const QString& href : links) linked.insert(linkedTopic(href));
        for (int topic : tableTopics())
            if (topic != 1) QVERIFY2(linked.contains(topic), qPrintable(QString::number(topic)));
    }

    // The contents page's Keys table names every key any page names.
    void theContentsKeysTableHasEveryKey() {
        auto keysOn = [&](const QString& html) {
            QSet<QString> keys;
            for (auto it = helpKeyMark().globalMatch(html); it.hasNext();)
                for (const QString& k : it.next().captured(1).split(QStringLiteral(", "))) keys.insert(k.trimmed());
            return keys;
        };
        const QSet<QString> listed = contentsTableKeys();
        QVERIFY(!listed.isEmpty());
        QStringList missing;
        for (const QString& file : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}))
            for (const QString& key : keysOn(pageText(QStringLiteral(":/help/") + file)))
                if (!listed.contains(key)) missing << file + ": " + key;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    // The keys the main window and its main menu answer themselves, which no
    // other page names, are in the table too.
    void theContentsKeysTableHasTheMainWindowsKeys() {
        const QSet<QString> listed = contentsTableKeys();
        for (const char* key : {"F1", "F8", "Shift+Ctrl+M"})
            QVERIFY2(listed.contains(QString::fromLatin1(key)), key);
    }
};

QUOBIX_QTEST(TestHelpPages)
#include "tst_help_pages.moc"
