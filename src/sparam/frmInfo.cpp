// The note window of the worked examples.
#include "sparam/frmInfo.h"

#include "core/ui/PlainText.h"
#include "core/ui/Twips.h"
#include "shell/DialogFrame.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace quobix::sparam {

namespace {
QPointer<frmInfo>& theNote() {
    static QPointer<frmInfo> note;
    return note;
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
    const double sx = width() / static_cast<double>(twips(5355));
    const double sy = height() / static_cast<double>(twips(2925));
    auto s = [&](int x, int y, int w, int h) {
        return QRect(static_cast<int>(twips(x) * sx), static_cast<int>(twips(y) * sy), static_cast<int>(twips(w) * sx),
                     static_cast<int>(twips(h) * sy));
    };
    picFrmInfo_->setGeometry(s(120, 120, 5085, 2355));
    lblFrmHeaderText_->setGeometry(s(570, 90, 3870, 390));
    lblFrmInfoText_->setGeometry(s(180, 570, 4665, 1665));
    cmdClose_->setFixedSize(twips(1215), twips(375));
    cmdClose_->move((width() - cmdClose_->width()) / 2, static_cast<int>(twips(2520) * sy));
}

void frmInfo::fitToText(const QSize& screen) {
    const QSize design(twips(5355), twips(2925));
    // The labels scale with the window (resizeEvent): for a width, the height
    // at which both labels are as tall as their wrapped text.
    auto heightFor = [&](int width) {
        const double sx = width / static_cast<double>(design.width());
        const double head = lblFrmHeaderText_->heightForWidth(static_cast<int>(twips(3870) * sx)) / double(twips(390));
        const double text = lblFrmInfoText_->heightForWidth(static_cast<int>(twips(4665) * sx)) / double(twips(1665));
        return std::max(design.height(), static_cast<int>(std::ceil(std::max(head, text) * design.height())) + 1);
    };
    // Wide enough for the heading on one line, where the screen allows.
    const int heading = lblFrmHeaderText_->fontMetrics().horizontalAdvance(lblFrmHeaderText_->text()) + 4;
    int width = std::clamp(static_cast<int>(std::ceil(heading * design.width() / double(twips(3870)))),
                           design.width(), std::max(design.width(), screen.width()));
    while (heightFor(width) > screen.height() && width < screen.width())
        width = std::min(screen.width(), width + width / 10);
    resize(width, std::min(heightFor(width), screen.height()));
}

frmInfo* frmInfo::instance() { return theNote().data(); }

QPoint frmInfo::NotePlace(const QRect& screen, const QRect& mainWindow, const QRect& display, const QSize& note) {
    const int gap = twips(120);
    const int top = std::max(screen.top(), std::min(mainWindow.top(), screen.bottom() + 1 - note.height()));
    if (mainWindow.right() + gap + note.width() <= screen.right()) return {mainWindow.right() + 1 + gap, top};
    if (mainWindow.left() - gap - note.width() >= screen.left()) return {mainWindow.left() - gap - note.width(), top};
    // No room beside the window: over the trees and controls left of the
    // display, or over the frames above it, kept on the screen; the display
    // that the note explains stays in view.
    const QPoint candidates[] = {
        {display.left() - gap - note.width(), display.top()},
        {display.right() + 1 - note.width(), display.top() - gap - note.height()},
        {display.left() - gap - note.width(), display.bottom() + 1 - note.height()},
        {display.right() + 1 - note.width(), display.bottom() + 1 + gap},
        {display.right() + 1 + gap, display.top()},
    };
    auto onScreen = [&](const QPoint& p) {
        return QPoint(std::clamp(p.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - note.width())),
                      std::clamp(p.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - note.height())));
    };
    // Where every place covers some of the display, the one that covers least.
    QPoint best = onScreen(candidates[0]);
    long long least = -1;
    for (const QPoint& c : candidates) {
        const QPoint p = onScreen(c);
        const QRect covered = QRect(p, note).intersected(display);
        const long long area = covered.isEmpty() ? 0 : static_cast<long long>(covered.width()) * covered.height();
        if (area == 0) return p;
        if (least < 0 || area < least) {
            least = area;
            best = p;
        }
    }
    return best;
}

frmInfo* frmInfo::ShowNote(const QString& heading, const QString& text, const QWidget* analyser,
                           const QWidget* display) {
    if (!theNote()) theNote() = new frmInfo;
    frmInfo* n = theNote().data();
    n->setWindowTitle(QStringLiteral("Zizudazidi Z-Udodidivud"));
    n->lblFrmHeaderText_->setText(heading);
    n->lblFrmInfoText_->setText(text);
    // Leave room for the title bar and borders on the screen.
    n->fitToText((analyser ? analyser->screen() : n->screen())->availableGeometry().size() - QSize(16, 40));
    if (analyser && display) {
        // Before its first showing the note's frame is not known: allow for a title bar and borders.
        const QSize frame = n->isVisible() ? n->frameGeometry().size() : n->size() + QSize(16, 40);
        const QScreen* screen = analyser->screen();
        const QRect shown(display->mapToGlobal(QPoint(0, 0)), display->size());
        n->move(NotePlace(screen->availableGeometry(), analyser->window()->frameGeometry(), shown, frame));
    } else {
        n->move(twips(105), twips(105));
    }
    n->show();
    n->raise();
    return n;
}

}  // namespace quobix::sparam
