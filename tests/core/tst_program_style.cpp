// The program's style: windows of one colour are drawn under one palette key,
// a header its style sheet repaints keeps its key, other colours keep keys of
// their own, what is drawn is what the platform's style draws, and a standard
// icon is made once.
#include "StyleKeyRecorder.h"

#include "core/ui/ProgramStyle.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>

using namespace quobix;
using quobix::test::StyleKeyRecorder;

namespace {

const QColor kBlue(220, 230, 240);
const QColor kCream(244, 244, 229);

// A window as the frame builds one: a client of its own colour holding
// buttons (one of them disabled), and a list whose header is grey by a style
// sheet, as the mixer-spur window's is.
std::unique_ptr<QWidget> colouredWindow(const QColor& colour) {
    auto w = std::make_unique<QWidget>();
    w->resize(320, 200);
    auto* client = new QWidget(w.get());
    client->setGeometry(w->rect());
    QPalette p = client->palette();
    p.setColor(QPalette::Window, colour);
    client->setPalette(p);
    client->setAutoFillBackground(true);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QStringLiteral("Key %1").arg(i), client);
        b->setGeometry(10 + 100 * i, 10, 60, 24);
        b->setEnabled(i != 2);
    }
    auto* list = new QTreeWidget(client);
    list->setObjectName(QStringLiteral("list"));
    list->setGeometry(10, 50, 300, 140);
    list->setHeaderLabels({QStringLiteral("RF Freq, low"), QStringLiteral("m")});
    list->header()->setStyleSheet(QStringLiteral("QHeaderView::section { background: rgb(200, 200, 200); }"));
    return w;
}

StyleKeyRecorder::Keys keysDrawing(StyleKeyRecorder& recorder, QWidget* w) {
    recorder.take();
    (void)w->grab();
    return recorder.take();
}

}  // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT
private slots:
    // Each window's widgets hold palette copies of their own; the second
    // window of a colour must not file its pictures under new keys.
    void windowsOfOneColourShareTheirKeys() {
        StyleKeyRecorder recorder;
        StyleKeyRecorder::Keys first;
        {
            const auto w = colouredWindow(kBlue);
            first = keysDrawing(recorder, w.get());
        }
        QVERIFY(!first.empty());
        const auto again = colouredWindow(kBlue);
        QCOMPARE(keysDrawing(recorder, again.get()), first);
        const auto cream = colouredWindow(kCream);
        const auto other = keysDrawing(recorder, cream.get());
        QVERIFY(std::any_of(other.begin(), other.end(), [&first](qint64 key) { return !first.count(key); }));
    }

    // A style sheet hands the style a fresh palette copy on every paint.
    void aStyledHeaderKeepsItsKeys() {
        StyleKeyRecorder recorder;
        const auto w = colouredWindow(kBlue);
        auto* list = w->findChild<QTreeWidget*>(QStringLiteral("list"));
        const auto first = keysDrawing(recorder, list);
        QVERIFY(!first.empty());
        QCOMPARE(keysDrawing(recorder, list), first);
    }

    // One colour after another: the second is not drawn in the first's.
    void drawsWhatThePlatformStyleDraws() {
        auto drawn = [](QStyle* style) {
            QApplication::setStyle(style);
            return std::pair{colouredWindow(kBlue)->grab().toImage(), colouredWindow(kCream)->grab().toImage()};
        };
        const auto platform = drawn(new QProxyStyle);
        const auto program = drawn(new ProgramStyle);
        QCOMPARE(program.first, platform.first);
        QCOMPARE(program.second, platform.second);
        installProgramStyle();
    }

    // Every sub-window asks for the style's icons; new copies made new keys.
    void aStandardIconIsMadeOnce() {
        QStyle* style = QApplication::style();
        const QIcon first = style->standardIcon(QStyle::SP_TitleBarMenuButton);
        QCOMPARE(style->standardIcon(QStyle::SP_TitleBarMenuButton).cacheKey(), first.cacheKey());
    }
};

QUOBIX_QTEST(ProgramStyleTest)
#include "tst_program_style.moc"
