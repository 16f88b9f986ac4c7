// Every window of the list bar whole at the main window's start size: no
// visible control is cut off by the bounds of what holds it (unless it lies in
// a scroll area that can scroll to it), and neither the banner nor the status
// bar lies over a visible control.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "core/Globals.h"
#include "core/ui/CellGrid.h"
#include "core/ui/CellGridModel.h"
#include "shell/CalculatorWindow.h"
#include "shell/ListBar.h"
#include "shell/ListBarContent.h"
#include "shell/StatusInfoBar.h"
#include "shell/WebBanner.h"
#include "shell/WindowTable.h"
#include "shell/frmQuobixmain.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>

#include <memory>

using namespace quobix;
using namespace quobix::shell;

namespace {

// The main window's size when the program starts.
constexpr int kStartWidth = 768, kStartHeight = 537, kStartChildHeight = 490;

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A control of the window: named by the window, not one of Qt's own parts.
bool isControl(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
           !qobject_cast<const QMenuBar*>(w);
}

// How far a scroll bar can still move down (or right) and up (or left).
struct Room {
    int after = 0, before = 0;
};
Room roomOf(const QScrollBar* bar) { return {bar->maximum() - bar->value(), bar->value() - bar->minimum()}; }

// Where w lies beyond its parent in a way nobody can reach: outside the parent
// itself, or outside a scroll area's viewport further than the area scrolls.
QString cutProblem(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    const QRect g = w->geometry();
    const QRect inside = parent->rect();
    const auto* area =
        parent->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    if (!area || area->viewport() != parent) {
        // A picture behind the whole page may run past its edges.
        if (inside.contains(g) || g.contains(inside)) return {};
        return QStringLiteral("%1 (%2,%3 %4x%5) cut by %6 (%7x%8)")
            .arg(nameOf(w))
            .arg(g.x())
            .arg(g.y())
            .arg(g.width())
            .arg(g.height())
            .arg(nameOf(parent))
            .arg(inside.width())
            .arg(inside.height());
    }
    const Room across = roomOf(area->horizontalScrollBar());
    const Room down = roomOf(area->verticalScrollBar());
    const int right = std::max(0, g.right() - inside.right()), left = std::max(0, -g.left());
    const int bottom = std::max(0, g.bottom() - inside.bottom()), top = std::max(0, -g.top());
    if (right <= across.after && left <= across.before && bottom <= down.after && top <= down.before) return {};
    return QStringLiteral("%1 beyond the reach of %2 (%3 below, %4 right)")
        .arg(nameOf(w), nameOf(area))
        .arg(bottom - down.after)
        .arg(right - across.after);
}

// The problems of one shown window: holder is what the main window shows
// (the window's child frame), window the calculator or page inside it.
QStringList layoutProblems(QWidget* holder, QWidget* window) {
    QStringList problems;
    std::vector<QWidget*> covers;
    if (auto* frame = qobject_cast<CalculatorWindow*>(window)) {
        if (frame->banner()->isVisible()) covers.push_back(frame->banner());
        if (frame->statusBar()->isVisible()) covers.push_back(frame->statusBar());
    }
    auto inCover = [&](const QWidget* w) {
        for (QWidget* c : covers)
            if (c == w || c->isAncestorOf(w)) return true;
        return false;
    };
    QList<QWidget*> all = holder->findChildren<QWidget*>();
    all.prepend(holder);
    for (QWidget* w : all) {
        if (!w->isVisible() || w->isWindow() || (w != holder && !isControl(w)) || inCover(w)) continue;
        if (QString cut = cutProblem(w); !cut.isEmpty()) problems << cut;
        if (auto* label = qobject_cast<QLabel*>(w);
            label && !label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width() + 1)
            problems << QStringLiteral("%1 text %2 wider than %3")
                            .arg(nameOf(w))
                            .arg(label->sizeHint().width())
                            .arg(label->width());
        // A frame's title with its indent on either side.
        if (auto* group = qobject_cast<QGroupBox*>(w);
            group && QFontMetrics(group->font()).horizontalAdvance(group->title().trimmed()) + 16 > group->width())
            problems << QStringLiteral("%1 title cut").arg(nameOf(w));
        const QRegion shown = w->visibleRegion();
        if (shown.isEmpty()) continue;
        const QRect onScreen(w->mapToGlobal(shown.boundingRect().topLeft()), shown.boundingRect().size());
        for (QWidget* c : covers) {
            const QRect cover(c->mapToGlobal(QPoint(0, 0)), c->size());
            if (cover.intersects(onScreen) && !c->isAncestorOf(w) && !w->isAncestorOf(c))
                problems << QStringLiteral("%1 covers %2").arg(nameOf(c), nameOf(w));
        }
    }
    return problems;
}

}  // namespace

class TstWindowLayout : public QObject {
    Q_OBJECT

    // Opens a list-bar item in the main window as a click does; the window's
    // banner is shown, as it is a second after opening.
    // The main window, shown at the given outer size.
    static std::unique_ptr<frmQuobixmain> showMainWindow(int width, int height) {
        auto main = std::make_unique<frmQuobixmain>(StartOptions{.showSplash = false});
        main->resize(width, height);
        main->show();
        return main;
    }

    static QWidget* openItem(frmQuobixmain& main, const QString& key) {
        main.ListBarItemClick(key);
        QCoreApplication::processEvents();
        QWidget* window = main.loadedWindow(key);
        if (auto* frame = qobject_cast<CalculatorWindow*>(window)) frame->setBannerVisible(true);
        QCoreApplication::processEvents();
        return window;
    }

    static QWidget* holderOf(QWidget* window) {
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        return sub ? static_cast<QWidget*>(sub) : window;
    }

private slots:
    void initTestCase() {
        test::useEveryWindow();
    }
    void init() { ResetProgramState("."); }
    void cleanup() { ResetProgramState("."); }

    // The complex calculator opens in the normal state at its own size; in a
    // main window too small for it, it takes the room there is and scrolls.
    void complexCalculatorFitsTheStartSize() {
        test::TestPlatform platform;
        const std::unique_ptr<frmQuobixmain> shown = showMainWindow(kStartWidth, kStartHeight);
        frmQuobixmain& main = *shown;
        QVERIFY(test::waitForWindowExposed(&main));
        // Under an X display the start size leaves a child area about 490
        // pixels high (menu bar and frame are taller than offscreen).
        auto* area = test::child<QMdiArea>(&main, QStringLiteral("mdiArea"));
        main.resize(kStartWidth, kStartHeight - (area->viewport()->height() - kStartChildHeight));
        QCoreApplication::processEvents();
        QCOMPARE(area->viewport()->height(), kStartChildHeight);
        QWidget* window = openItem(main, QStringLiteral("Circuit-Complex Math Calculator"));
        QVERIFY(window);
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QVERIFY(sub && !sub->isMaximized());
        const QRect room = sub->parentWidget()->rect();
        QVERIFY2(room.contains(sub->geometry()), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                .arg(sub->width())
                                                                .arg(sub->height())
                                                                .arg(room.width())
                                                                .arg(room.height())));
        // As wide as it is designed (the area has the room across), only lower.
        QCOMPARE(window->width(), window->sizeHint().width());
        QVERIFY(window->height() < window->sizeHint().height());
        auto* frame = qobject_cast<CalculatorWindow*>(window);
        QVERIFY(frame->statusBar()->isVisible() && frame->banner()->height() > 10);
        const QStringList problems = layoutProblems(sub, window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        // Every key in the keypad's one type size, none set smaller to fit; the
        // Main Menu button stands in from the window's right edge.
        QStringList smaller;
        const qreal keyType = test::child<QPushButton>(window, QStringLiteral("cmdAdd"))->font().pointSizeF();
        for (QPushButton* key : frame->client()->findChildren<QPushButton*>())
            if (key->objectName() != QLatin1String("cmdReturnMainMenu") && key->font().pointSizeF() != keyType)
                smaller << key->text();
        QVERIFY2(smaller.isEmpty(), qPrintable(smaller.join(QStringLiteral(", "))));
        auto* mainMenu = test::child<QPushButton>(window, QStringLiteral("cmdReturnMainMenu"));
        QVERIFY(frame->client()->width() - mainMenu->geometry().right() > 8);

        // In a larger main window it has its own size again.
        main.resize(1280, 1024);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), window->sizeHint());
    }

    // Each word of a list-bar caption fits the bar's width (a caption wraps
    // at blanks only).
    void listBarCaptionsFitTheBar() {
        test::TestPlatform platform;
        const std::unique_ptr<frmQuobixmain> shown = showMainWindow(kStartWidth, kStartHeight);
        frmQuobixmain& main = *shown;
        QVERIFY(test::waitForWindowExposed(&main));
        QStringList cut;
        for (int group = 1; group <= 7; ++group) {
            main.SSListBar1()->setCurrentGroup(group);
            QCoreApplication::processEvents();
            for (QLabel* label : main.SSListBar1()->findChildren<QLabel*>()) {
                if (!label->isVisible() || !label->wordWrap()) continue;
                // The room is what the bar shows of the caption, not only its own width.
                const QRegion shown = label->visibleRegion();
                if (shown.isEmpty()) continue;  // scrolled out of sight
                const int room = shown.boundingRect().width();
                const QFontMetrics metrics(label->font());
                for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (metrics.horizontalAdvance(word) > room) cut << word;
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    // A window whose controls fit, but not with the margin beyond the last
    // one, shows no scroll bar: the bias windows at the start size (and at
    // scale 1.5) were a few pixels short of their margin.
    void aLayoutThatFitsTakesNoScrollBar() {
        test::TestPlatform platform;
        platform.messages.allowAny();
        const std::unique_ptr<frmQuobixmain> shown = showMainWindow(1280, 1024);
        frmQuobixmain& main = *shown;
        QVERIFY(test::waitForWindowExposed(&main));
        QStringList scrolled;
        for (const char* key : {"Active-FETbias", "Active-Bias1", "Active-Bias2", "Active-Bias3", "Active-Bias4",
                                "Active-Bias5", "Active-Current Biased", "Active-Voltage Biased"}) {
            QPointer<QWidget> window = openItem(main, key);
            QVERIFY2(window, key);
            auto* scroll = test::child<QScrollArea>(window, QStringLiteral("clientScroll"));
            QWidget* client = scroll->widget();
            int right = 0;
            for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden() && w->objectName() != QLatin1String("cmdReturnMainMenu"))
                    right = std::max(right, w->geometry().right() + 1);
            // Two pixels to spare beside the last control.
            main.resize(main.width() + right + 2 - scroll->maximumViewportSize().width(), main.height());
            QCoreApplication::processEvents();
            if (scroll->horizontalScrollBar()->isVisible()) scrolled << key;
            main.returnToMainMenu(window);
            main.resize(1280, 1024);
            QCoreApplication::processEvents();
        }
        QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(QLatin1String(", "))));
    }

    // The FET bias window: the captions under the Vp read-outs keep clear of
    // them, the analysis grid's row captions fit their column and share one
    // alignment, and the grid is as large as its cells.
    void fetBiasReadOutsAndGridClear() {
        test::TestPlatform platform;
        platform.messages.allowAny();
        const std::unique_ptr<frmQuobixmain> shown = showMainWindow(kStartWidth, kStartHeight);
        frmQuobixmain& main = *shown;
        QVERIFY(test::waitForWindowExposed(&main));
        QWidget* window = openItem(main, QStringLiteral("Active-FETbias"));
        QVERIFY(window);
        auto* frame = test::child<QGroupBox>(window, QStringLiteral("fraParam"));
        auto* grid = test::child<CellGrid>(window, QStringLiteral("grdId"));
        QVERIFY(frame && grid);
        for (int i = 0; i < 3; ++i) {
            auto* readOut = test::child<QLabel>(frame, QStringLiteral("lblVpCalc(%1)").arg(i));
            for (QLabel* other : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(other == readOut || !other->isVisible() || !other->geometry().intersects(readOut->geometry()),
                         qPrintable(other->text() + QStringLiteral(" over ") + readOut->objectName()));
        }
        const QFontMetrics metrics(grid->font());
        const QModelIndex tc = grid->model()->index(0, 0);
        int rows = 0;
        for (int row = 0; row < 4; ++row) {
            const QModelIndex caption = grid->model()->index(row, 0);
            // The cell keeps three pixels clear on either side of its text.
            QVERIFY2(metrics.horizontalAdvance(caption.data().toString()) + 6 <= grid->columnWidth(0),
                     qPrintable(caption.data().toString()));
            QCOMPARE(caption.data(Qt::TextAlignmentRole).toInt(), tc.data(Qt::TextAlignmentRole).toInt());
            rows += grid->rowHeight(row);
        }
        int columns = 0;
        for (int col = 0; col < 4; ++col) columns += grid->columnWidth(col);
        QCOMPARE(grid->viewport()->size(), QSize(columns, rows));
    }

    // The device-thermal window's texts stand in from its left edge, as far
    // as its captions do, not against it.
    void deviceThermalTextsStandIn() {
        test::TestPlatform platform;
        platform.messages.allowAny();
        const std::unique_ptr<frmQuobixmain> shown = showMainWindow(kStartWidth, kStartHeight);
        frmQuobixmain& main = *shown;
        QVERIFY(test::waitForWindowExposed(&main));
        auto* window = qobject_cast<CalculatorWindow*>(openItem(main, QStringLiteral("Reliability-Device Thermal Calc")));
        QVERIFY(window);
        QStringList near;
        for (QLabel* label : window->client()->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
            const int start = label->alignment() & Qt::AlignRight ? label->width() - textWidth
                              : label->alignment() & Qt::AlignHCenter ? (label->width() - textWidth) / 2
                                                                      : 0;
            if (label->mapTo(window->client(), QPoint(start, 0)).x() < 8) near << label->text();
        }
        QVERIFY2(near.isEmpty(), qPrintable(near.join(QStringLiteral(", "))));
    }

    // The main backdrop's text keeps clear of its pale watermark: within the
    // watermark's bounds no pixel is much darker than the watermark alone makes
    // it (the text is dark, the watermark pale).
    void mainBackdropTextClearOfWatermark() {
        QSvgRenderer backdrop(QStringLiteral(":/icons/backdrop.svg"));
        QVERIFY(backdrop.isValid());
        const QRectF mark = backdrop.boundsOnElement(QStringLiteral("watermark"));
        QVERIFY(mark.width() > 100);
        auto draw = [&](const QString& element) {
            QImage shot(backdrop.defaultSize(), QImage::Format_RGB32);
            shot.fill(Qt::white);
            QPainter painter(&shot);
            if (element.isEmpty())
                backdrop.render(&painter);
            else
                backdrop.render(&painter, element, mark);
            return shot;
        };
        const QImage whole = draw({}), watermark = draw(QStringLiteral("watermark"));
        QStringList dark;
        const QRect area = mark.toAlignedRect() & whole.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (watermark.pixelColor(x, y).red() - whole.pixelColor(x, y).red() > 100)
                    dark << QStringLiteral("%1,%2").arg(x).arg(y);
        QVERIFY2(dark.isEmpty(), qPrintable(dark.mid(0, 5).join(QLatin1Char(' '))));
    }

    void everyWindowWholeAtTheStartSize() {
        test::TestPlatform platform;
        platform.messages.allowAny();
        const std::unique_ptr<frmQuobixmain> shown = showMainWindow(kStartWidth, kStartHeight);
        frmQuobixmain& main = *shown;
        QVERIFY(test::waitForWindowExposed(&main));
        QStringList problems;
        int windows = 0;
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            QPointer<QWidget> window = openItem(main, entry.key);
            QVERIFY2(window, qPrintable(entry.key));
            ++windows;
            for (const QString& p : layoutProblems(holderOf(window), window)) problems << entry.key + ": " + p;
            main.returnToMainMenu(window);
            QCoreApplication::processEvents();
        }
        QVERIFY(windows > 20);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QUOBIX_QTEST(TstWindowLayout)
#include "tst_window_layout.moc"
