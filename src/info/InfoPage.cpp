#include "info/InfoPage.h"

#include "core/Globals.h"
#include "core/Links.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Twips.h"
#include "info/calc/PageLinks.h"
#include "shell/ShellHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace quobix::info {
namespace {

QString& cursorResource() {
    static QString r;
    return r;
}

const char* kLinkControlProperty = "linkControl";
const char* kKeyboardReady = "keyboardReady";

bool opensLink(const QKeyEvent* k) {
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
}

// A link with the keyboard focus stands on a pale highlight, so the user sees
// where Enter goes; a frame would narrow the label's room for its text.
void showLinkFocus(QWidget* link, bool focused) {
    auto* l = qobject_cast<QLabel*>(link);
    if (!l) return;
    static const char* kOwnFill = "linkOwnFill";
    static const char* kOwnBack = "linkOwnBack";
    if (focused) {
        if (!l->property(kOwnFill).isValid()) {
            l->setProperty(kOwnFill, l->autoFillBackground());
            l->setProperty(kOwnBack, l->palette().color(QPalette::Window));
        }
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(204, 228, 247));
        l->setPalette(p);
        l->setAutoFillBackground(true);
    } else if (l->property(kOwnFill).isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, l->property(kOwnBack).value<QColor>());
        l->setPalette(p);
        l->setAutoFillBackground(l->property(kOwnFill).toBool());
        l->setProperty(kOwnFill, QVariant());
        l->setProperty(kOwnBack, QVariant());
    }
}

QRect twipsRect(int l, int t, int w, int h) { return QRect(twips(l), twips(t), twips(w), twips(h)); }

}  // namespace

bool openTableLink(const std::string& address) {
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || !isAllowedLinkScheme(address)) {
        WebLinkResult = 0;
        return false;
    }
    const bool ok = OpenDocument(address);
    WebLinkResult = ok ? -1 : 0;
    return ok;
}

QCursor InfoPage::linkCursor() {
    const QString res = cursorResource().isEmpty() ? QStringLiteral(":/icons/link-cursor.svg") : cursorResource();
    const QPixmap pm = svgPixmap(res, QSize(32, 32));
    if (pm.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(pm, 9, 1);  // the hot spot at the fingertip
}

void InfoPage::setLinkCursorResource(const QString& resource) { cursorResource() = resource; }

InfoPage::InfoPage(const PageDesign& design, QWidget* parent) : QWidget(parent), design_(design) {
    setObjectName(QString::fromUtf8(design.className));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(design.background));
    setPalette(pal);
    resize(twips(11520), twips(8050));

    if (design.returnButton) {
        cmdReturnMainMenu_ = new QPushButton(QStringLiteral("Menu [F8]"), this);
        cmdReturnMainMenu_->setObjectName(QStringLiteral("cmdReturnMainMenu"));
        const QRect r = twipsRect(design.returnRect.x(), design.returnRect.y(), design.returnRect.width(),
                                  design.returnRect.height());
        // Widened for its caption where the font needs it, keeping its right
        // edge clear of the arrows.
        const int width = std::max(r.width(), cmdReturnMainMenu_->sizeHint().width());
        cmdReturnMainMenu_->setGeometry(r.right() + 1 - width, r.y(), width, std::max(r.height(), 22));
        connect(cmdReturnMainMenu_, &QPushButton::clicked, this, &InfoPage::ReturnToMainMenu);
    }
    if (design.ownMenus) buildMenus();
    if (design.chain) buildArrows();
    // Key preview: the page sees every key before the control with the focus.
    qApp->installEventFilter(this);
}

InfoPage::~InfoPage() = default;

void InfoPage::buildMenus() {
    // Inside the main window these menus show in its menu bar while the page
    // is in front; the page's own bar stays hidden.
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    menuBar_->setVisible(false);
    auto* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menFile"));
    auto* ret = file->addAction(QStringLiteral("&Return to Main Menu"));
    ret->setObjectName(QStringLiteral("menFileReturn"));
    connect(ret, &QAction::triggered, this, &InfoPage::chainReturn);
    file->addSeparator()->setObjectName(QStringLiteral("dummy2"));
    auto* exitItem = file->addAction(QStringLiteral("E&xit Quobix"));
    exitItem->setObjectName(QStringLiteral("menFileExitProgram"));
    connect(exitItem, &QAction::triggered, this, [] { shell::ExitProgram(); });
    auto* options = menuBar_->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuCustomize"));
    auto* reset = options->addAction(QStringLiteral("&Reset window size"));
    reset->setObjectName(QStringLiteral("mnuOptionsWindow"));
    connect(reset, &QAction::triggered, this, [] {
        if (auto* host = shell::ShellHost::current()) host->resetMainWindow();
    });
}

QLabel* InfoPage::pictureLabel(const char* name, const QString& resource, const QRect& t) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromUtf8(name));
    const QRect r = twipsRect(t.x(), t.y(), t.width(), t.height());
    l->setGeometry(r);
    l->setPixmap(svgPixmap(resource, r.size()));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void InfoPage::buildArrows() {
    const int last = static_cast<int>(design_.chain->size()) - 1;
    const QSize arrow(270, 390);
    if (design_.chainIndex > 0) {
        auto* prev = pictureLabel(design_.previousName, QStringLiteral(":/pictures/arrow-previous.svg"),
                                  QRect(design_.previousAt, arrow));
        prev->setProperty("chainArrow", int(Direction::Previous));
        prev->installEventFilter(this);
        prev->setCursor(Qt::PointingHandCursor);
        prev->setFocusPolicy(Qt::StrongFocus);  // a Tab stop; Enter or Space turns the page
    }
    if (design_.chainIndex < last || design_.hiddenNextOnLast) {
        auto* next = pictureLabel(design_.nextName, QStringLiteral(":/pictures/arrow-next.svg"),
                                  QRect(design_.nextAt, arrow));
        if (design_.chainIndex < last) {
            next->setProperty("chainArrow", int(Direction::Next));
            next->installEventFilter(this);
            next->setCursor(Qt::PointingHandCursor);
            next->setFocusPolicy(Qt::StrongFocus);
        } else {
            next->hide();  // carried but never shown, and without an action
        }
    }
}

PlacedControls InfoPage::place(const std::vector<Placement>& table, const std::vector<Look>& looks) {
    PlacedControls c = placeControls(this, table);
    for (const auto& look : looks) {
        auto* l = c.get<QLabel>(look.name);
        QFont f = l->font();
        f.setPointSizeF(look.pointSize);
        f.setItalic(look.bits & Italic);
        f.setUnderline(look.bits & Underline);
        if (look.bits & BoldFont) f.setBold(true);
        l->setFont(f);
        if (look.colour) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, QColor(look.colour));
            l->setPalette(p);
        }
        if (look.bits & Wrap) {
            l->setWordWrap(true);
            l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        }
    }
    // The designed boxes fit their texts in the designer's font; with another
    // font a text may need more room. A box grows rather than cut its text:
    // wrapped texts downwards, single lines sideways (centred ones both ways).
    for (const auto& row : table) {
        if (row.kind != Ctl::Label || row.name.empty()) continue;
        auto* l = c.get<QLabel>(row.name);
        QRect g = l->geometry();
        if (l->wordWrap()) {
            g.setHeight(std::max(g.height(), l->heightForWidth(g.width())));
        } else {
            const QSize hint = l->sizeHint();
            if (hint.width() > g.width()) {
                const int grow = hint.width() - g.width();
                if (l->alignment() & Qt::AlignHCenter) g.moveLeft(g.left() - grow / 2);
                g.setWidth(hint.width());
            }
            g.setHeight(std::max(g.height(), hint.height()));
        }
        l->setGeometry(g);
    }
    return c;
}

void InfoPage::makeLink(QWidget* control, bool underline) {
    if (auto* l = qobject_cast<QLabel*>(control); l && l->pixmap().isNull()) {
        QFont f = l->font();
        f.setUnderline(underline);
        l->setFont(f);
        // Blue unless the page gave the label a colour of its own.
        QPalette p = l->palette();
        if (p.color(QPalette::WindowText) == palette().color(QPalette::WindowText)) {
            p.setColor(QPalette::WindowText, QColor(kLinkBlue));
            l->setPalette(p);
        }
    }
    control->setProperty(kLinkControlProperty, control->objectName());
    control->setCursor(linkCursor());
    // A link is a Tab stop; Enter or Space opens it.
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(this);
    links_.push_back(control);
}

void InfoPage::linkClicked(const QString& control) {
    const std::string address = linkAddress(design_.className, control.toStdString());
    if (!address.empty()) openTableLink(address);
}

bool InfoPage::pageKey(QKeyEvent* event) {
    if (design_.f8Returns && event->key() == Qt::Key_F8) {
        ReturnToMainMenu();
        return true;
    }
    return false;
}

bool InfoPage::chainKey(const QKeyEvent* event) {
    if (!design_.chain || (event->modifiers() & ~Qt::KeypadModifier)) return false;
    if (event->key() == Qt::Key_PageUp)
        goTo(Direction::Previous);
    else if (event->key() == Qt::Key_PageDown)
        goTo(Direction::Next);
    else
        return false;
    return true;
}

bool InfoPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !(w == this || isAncestorOf(w)) || !isVisible()) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (pageKey(k) || chainKey(k)) return true;
        if (const QVariant link = w->property(kLinkControlProperty); link.isValid() && opensLink(k)) {
            linkClicked(link.toString());
            return true;
        }
        if (const QVariant arrow = w->property("chainArrow"); arrow.isValid() && opensLink(k)) {
            arrowPressed(static_cast<Direction>(arrow.toInt()));
            return true;
        }
        return false;
    }
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        (watched->property(kLinkControlProperty).isValid() || watched->property("chainArrow").isValid()))
        showLinkFocus(static_cast<QWidget*>(watched), event->type() == QEvent::FocusIn);
    // Shown the first time: Tab walks the links in reading order, the first
    // holding the focus; the page given the focus hands it on the same way.
    if (watched == this && event->type() == QEvent::Show && !property(kKeyboardReady).toBool()) {
        setProperty(kKeyboardReady, true);
        const std::vector<QWidget*> stops = readingOrder(this);
        chainTabOrder(stops);
        focusFirstInput(this, stops);
    }
    if (watched == this && event->type() == QEvent::FocusIn && property(kKeyboardReady).toBool())
        focusFirstInput(this, readingOrder(this));
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        // The application-wide key filter sees every widget's events: only this
        // page's own arrows and links count here.
        if (!w || !isAncestorOf(w) || me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint()))
            return false;
        if (const QVariant arrow = w->property("chainArrow"); arrow.isValid()) {
            arrowPressed(static_cast<Direction>(arrow.toInt()));
            return true;
        }
        if (const QVariant link = w->property(kLinkControlProperty); link.isValid()) {
            linkClicked(link.toString());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InfoPage::ReturnToMainMenu() {
    if (auto* host = shell::ShellHost::current()) {
        host->returnToMainMenu(this);
        return;
    }
    close();
}

void InfoPage::chainReturn() {
    auto* host = shell::ShellHost::current();
    if (host && design_.chain)
        for (const auto& key : otherPages(*design_.chain, design_.chainIndex))
            host->unloadPage(QString::fromStdString(key));
    ReturnToMainMenu();
}

QWidget* InfoPage::goTo(Direction direction) {
    auto* host = shell::ShellHost::current();
    if (!host || !design_.chain) return nullptr;
    const auto step = chainStep(*design_.chain, design_.chainIndex, direction);
    if (!step) return nullptr;
    const QString shown = QString::fromStdString(step->show);
    host->showPage(shown);
    for (const auto& key : step->hide) host->hidePage(QString::fromStdString(key));
    return host->pageWindow(shown);
}

void InfoPage::arrowPressed(Direction direction) {
    QWidget* shown = goTo(direction);
    if (!shown) return;
    // The same arrow on the page shown; on the chain's end, where it has
    // none, the arrow back.
    QWidget* same = nullptr;
    QWidget* other = nullptr;
    for (QWidget* w : shown->findChildren<QWidget*>()) {
        const QVariant arrow = w->property("chainArrow");
        if (!arrow.isValid() || !w->isVisibleTo(shown)) continue;
        (static_cast<Direction>(arrow.toInt()) == direction ? same : other) = w;
    }
    if (QWidget* stay = same ? same : other) stay->setFocus(Qt::TabFocusReason);
}

void InfoPage::closeEvent(QCloseEvent* event) {
    if (design_.showsListBarOnUnload)
        if (auto* host = shell::ShellHost::current()) host->setListBarVisible(true);
    QWidget::closeEvent(event);
}

}  // namespace quobix::info
