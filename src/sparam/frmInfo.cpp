// The note window of the worked examples.
#include "sparam/frmInfo.h"

#include "core/ui/PlainText.h"
#include "core/ui/Twips.h"
#include "shell/DialogFrame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace quobix::sparam {

namespace {
QPointer<frmInfo>& theNote() {
    static QPointer<frmInfo> note;
    return note;
}

long long areaOf(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

const QSize kDesign(twips(5355), twips(2925));

// A design rectangle (twips) scaled to the window's size.
QRect scaled(int x, int y, int w, int h, double sx, double sy) {
    return QRect(static_cast<int>(twips(x) * sx), static_cast<int>(twips(y) * sy), static_cast<int>(twips(w) * sx),
                 static_cast<int>(twips(h) * sy));
}

// The heading right of the icon, also in a note narrower than the design.
QRect headingRect(double sx, double sy) {
    QRect r = scaled(570, 90, 3870, 390, sx, sy);
    r.setLeft(std::max(r.left(), twips(90 + 400) + 4));
    return r;
}
}  // namespace

frmInfo::frmInfo(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmInfo"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twips(5355), twips(2925));
    picFrmInfo_ = new QWidget(this);
    picFrmInfo_->setObjectName(QStringLiteral("picFrmInfo"));
    picFrmInfo_->setAutoFillBackground(true);
    auto* icon = new QLabel(picFrmInfo_);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(twips(400), twips(400)));
    icon->move(twips(90), twips(60));
    lblFrmHeaderText_ = PlainLabel(QStringLiteral("Example..."), picFrmInfo_);
    lblFrmHeaderText_->setObjectName(QStringLiteral("lblFrmHeaderText"));
    QFont f = lblFrmHeaderText_->font();
    f.setBold(true);
    lblFrmHeaderText_->setFont(f);
    lblFrmHeaderText_->setWordWrap(true);
    lblFrmInfoText_ = PlainLabel(QString(), picFrmInfo_);
    lblFrmInfoText_->setObjectName(QStringLiteral("lblFrmInfoText"));
    lblFrmInfoText_->setWordWrap(true);
    lblFrmInfoText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setFixedSize(twips(1215), twips(375));
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
    shell::closeOnEscape(this);
}

void frmInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The panel and labels scale with the window; the button keeps its size.
    const double sx = width() / static_cast<double>(kDesign.width());
    const double sy = height() / static_cast<double>(kDesign.height());
    picFrmInfo_->setGeometry(scaled(120, 120, 5085, 2355, sx, sy));
    lblFrmHeaderText_->setGeometry(headingRect(sx, sy));
    lblFrmInfoText_->setGeometry(scaled(180, 570, 4665, 1665, sx, sy));
    cmdClose_->setFixedSize(twips(1215), twips(375));
    cmdClose_->move((width() - cmdClose_->width()) / 2, static_cast<int>(twips(2520) * sy));
}

// The labels scale with the window (resizeEvent): for a width, the height at
// which both labels are as tall as their wrapped text, never below the design's.
int frmInfo::heightFor(int width) const {
    const double sx = width / static_cast<double>(kDesign.width());
    const double head = lblFrmHeaderText_->heightForWidth(headingRect(sx, 1.0).width()) / double(twips(390));
    const double text = lblFrmInfoText_->heightForWidth(static_cast<int>(twips(4665) * sx)) / double(twips(1665));
    return std::max(kDesign.height(), static_cast<int>(std::ceil(std::max(head, text) * kDesign.height())) + 1);
}

void frmInfo::fitToText(const QSize& screen) {
    // Wide enough for the heading on one line, where the screen allows.
    const int heading = lblFrmHeaderText_->fontMetrics().horizontalAdvance(lblFrmHeaderText_->text()) + 4;
    int width = std::clamp(static_cast<int>(std::ceil(heading * kDesign.width() / double(twips(3870)))),
                           kDesign.width(), std::max(kDesign.width(), screen.width()));
    while (heightFor(width) > screen.height() && width < screen.width())
        width = std::min(screen.width(), width + width / 10);
    resize(width, std::min(heightFor(width), screen.height()));
}

frmInfo* frmInfo::instance() { return theNote().data(); }

frmInfo::NoteSpot frmInfo::NotePlace(const QRect& screen, const QRect& mainWindow, const QRect& display,
                                     const std::vector<QRect>& keepClear, const QSize& note) {
    const int gap = twips(120);
    auto onScreen = [&](const QPoint& p) {
        return QPoint(std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - note.width())),
                      std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - note.height())));
    };
    // Free screen space beside the window, then above or below it.
    const QPoint level = onScreen(mainWindow.topLeft());
    const QPoint free[] = {
        {mainWindow.right() + 1 + gap, level.y()},
        {mainWindow.left() - gap - note.width(), level.y()},
        {level.x(), mainWindow.top() - gap - note.height()},
        {level.x(), mainWindow.bottom() + 1 + gap},
    };
    for (const QPoint& p : free)
        if (screen.contains(QRect(p, note))) return {p, Fit::Free};

    // Over the window. Where any place is clear of the rectangles (kept a gap
    // away), one is, slid up and left until it meets one of them or the
    // screen's edge: the candidates start at those edges.
    auto grown = [&](const QRect& r) { return r.isEmpty() ? QRect() : r.adjusted(-gap, -gap, gap, gap); };
    const QRect shown = grown(display);
    std::vector<QRect> clear;
    for (const QRect& r : keepClear)
        if (!r.isEmpty()) clear.push_back(grown(r));
    if (!shown.isEmpty()) clear.push_back(shown);
    std::vector<int> xs = {screen.left(), screen.right() + 1 - note.width()};
    std::vector<int> ys = {screen.top(), screen.bottom() + 1 - note.height()};
    for (const QRect& r : clear) {
        xs.insert(xs.end(), {r.right() + 1, r.left() - note.width()});
        ys.insert(ys.end(), {r.bottom() + 1, r.top() - note.height()});
    }
    auto covered = [&](const QRect& at) {
        long long sum = 0;
        for (const QRect& r : clear) sum += areaOf(at.intersected(r));
        return sum;
    };
    // Less of the display covered first, then less of the others; then less
    // over the window, higher, further left.
    auto key = [&](const QPoint& p) {
        const QRect at(p, note);
        return std::make_tuple(areaOf(at.intersected(shown)), covered(at), areaOf(at.intersected(mainWindow)), p.y(),
                               p.x());
    };
    QPoint best = onScreen(mainWindow.topLeft());
    auto bestKey = key(best);
    for (int x : xs)
        for (int y : ys) {
            const QPoint p = onScreen({x, y});
            const auto k = key(p);
            if (k < bestKey) {
                best = p;
                bestKey = k;
            }
        }
    return {best, std::get<0>(bestKey) == 0 && std::get<1>(bestKey) == 0 ? Fit::OverWindow : Fit::Covering};
}

frmInfo* frmInfo::ShowNote(const QString& heading, const QString& text, QWidget* analyser, QWidget* display,
                           const std::vector<QWidget*>& keepClear) {
    if (!theNote()) theNote() = new frmInfo;
    frmInfo* n = theNote().data();
    n->setWindowTitle(QStringLiteral("Zizudazidi Z-Udodidivud"));
    n->lblFrmHeaderText_->setText(heading);
    n->lblFrmInfoText_->setText(text);
    n->watch(false);
    n->beside_ = {analyser, display, {keepClear.begin(), keepClear.end()}};
    if (analyser) {
        n->placeBeside();
    } else {
        n->fitToText(n->screen()->availableGeometry().size() - n->frameBorders());
        n->move(twips(105), twips(105));
    }
    const QSize bordersUsed = n->frameBorders();
    n->show();
    n->raise();
    if (analyser) {
        // Placed again with the window system's own frame where it is known
        // now and differs from the one allowed for.
        if (n->frameGeometry().size() != n->size() && n->frameBorders() != bordersUsed) n->placeBeside();
        n->watch(true);
    }
    return n;
}

QSize frmInfo::frameBorders() const {
    // Leave room for the title bar and borders on the screen; before its
    // first showing the note's frame is not known: allow for them.
    return isVisible() && frameGeometry().size() != size() ? frameGeometry().size() - size() : QSize(16, 40);
}

void frmInfo::watch(bool on) {
    std::vector<QWidget*> watched = {beside_.analyser ? beside_.analyser->window() : nullptr, beside_.display};
    for (const QPointer<QWidget>& w : beside_.keepClear) watched.push_back(w);
    for (QWidget* w : watched) {
        if (!w) continue;
        if (on)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
}

void frmInfo::placeBeside() {
    const QWidget* analyser = beside_.analyser;
    if (!analyser) return;
    // The analyser's frames and display where they stand once its pending
    // layout is done (an example changes their texts just before).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize borders = frameBorders();
    const QScreen* screen = analyser->screen();
    const QSize room = screen->availableGeometry().size() - borders;
    fitToText(room);
    auto onScreen = [](const QWidget* w) {
        return w && w->isVisible() ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
    };
    std::vector<QRect> clear;
    for (const QPointer<QWidget>& w : beside_.keepClear) clear.push_back(onScreen(w));
    auto place = [&] {
        return NotePlace(screen->availableGeometry(), analyser->window()->frameGeometry(), onScreen(beside_.display),
                         clear, size() + borders);
    };
    // Free space first, then a clear place over the window, each at the
    // note's own width or narrower; else the whole note covers the least.
    const int whole = width();
    constexpr int kNarrowest = 200, kStep = 8;
    std::optional<NoteSpot> spot;
    for (Fit wanted : {Fit::Free, Fit::OverWindow})
        for (int w = whole; !spot && w >= std::min(whole, kNarrowest); w -= kStep) {
            resize(w, std::min(heightFor(w), room.height()));
            if (const NoteSpot s = place(); s.fit == wanted) spot = s;
        }
    if (!spot) {
        fitToText(room);
        spot = place();
    }
    move(spot->at);
}

bool frmInfo::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) && isVisible() &&
        !placing_) {
        // The analyser's window moved, resized or maximised (or its frames
        // laid out anew) takes its note along: placed once the window
        // system's events of the change are in.
        placing_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                placing_ = false;
                placeBeside();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quobix::sparam
