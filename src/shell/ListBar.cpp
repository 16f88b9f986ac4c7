#include "shell/ListBar.h"

#include "core/ui/FittedText.h"
#include "core/ui/Placement.h"
#include "core/ui/SvgPicture.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quobix::shell {

namespace {

// The 32 x 32 picture of a key, drawn from our own icon; empty when missing.
QPixmap itemPicture(const QString& key) { return svgPixmap(QStringLiteral(":/icons/%1.svg").arg(key), {32, 32}); }

}  // namespace

ListBarItem::ListBarItem(const QString& key, const QString& text, QWidget* parent) : QWidget(parent) {
    setObjectName(key);
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 4, 2, 4);
    column->setSpacing(2);
    picture_ = new QLabel(this);
    picture_->setFixedSize(32, 32);
    column->addWidget(picture_, 0, Qt::AlignHCenter);
    text_ = new QLabel(text, this);
    text_->setWordWrap(true);
    // The caption takes the bar's width, never its longest word's: a word too
    // long is set smaller (resizeEvent) rather than widening the bar's content
    // past what the bar shows.
    text_->setMinimumWidth(1);
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette p = text_->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    text_->setPalette(p);
    column->addWidget(text_);
}

QString ListBarItem::text() const { return text_->text(); }

void ListBarItem::setPictureKey(const QString& key) {
    pictureKey_ = key;
    picture_->setPixmap(itemPicture(key));
}

void ListBarItem::resizeEvent(QResizeEvent* event) {
    // The bar is narrow, narrower still beside its scroll bar: the caption
    // wraps at blanks, and a word too long for the width is set smaller.
    const QFont fitted = fontFittingWords(font(), text_->text(), text_->contentsRect().width());
    if (fitted != text_->font()) {
        text_->setFont(fitted);
        text_->updateGeometry();
    }
    QWidget::resizeEvent(event);
}

void ListBarItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(key());
    QWidget::mouseReleaseEvent(event);
}

void ListBarItem::enterEvent(QEnterEvent* event) {
    picture_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QWidget::enterEvent(event);
}

void ListBarItem::leaveEvent(QEvent* event) {
    picture_->setFrameStyle(QFrame::NoFrame);
    QWidget::leaveEvent(event);
}

ListBarGroup::ListBarGroup(const QString& key, const QString& caption, QWidget* parent)
    : QWidget(parent), key_(key) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new QPushButton(caption, this);
    header_->setObjectName(QStringLiteral("group:") + key);
    QFont f = header_->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    header_->setFont(f);
    header_->installEventFilter(this);
    header_->setFocusPolicy(Qt::NoFocus);  // the bar takes the focus for its headers and items
    column->addWidget(header_);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setAutoFillBackground(false);
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    content_->installEventFilter(this);
    itemColumn_ = new QVBoxLayout(content_);
    itemColumn_->setContentsMargins(0, 4, 0, 4);
    itemColumn_->addStretch(1);
    scroll->setWidget(content_);
    column->addWidget(scroll, 1);
    page_ = scroll;  // the part that opens and closes with the group
}

QString ListBarGroup::caption() const { return header_->text(); }
void ListBarGroup::setCaption(const QString& caption) {
    header_->setText(caption);
    fitButtonCaption(header_);
}

void ListBarGroup::setKey(const QString& key) {
    key_ = key;
    header_->setObjectName(QStringLiteral("group:") + key);
}

ListBarItem* ListBarGroup::insertItem(int position, const QString& key, const QString& text) {
    auto* item = new ListBarItem(key, text, content_);
    const int at = std::clamp(position - 1, 0, static_cast<int>(items_.size()));
    items_.insert(items_.begin() + at, item);
    itemColumn_->insertWidget(at, item);
    connect(item, &ListBarItem::clicked, this, &ListBarGroup::itemClicked);
    return item;
}

void ListBarGroup::setBackgroundPicture(const QPixmap& picture) {
    background_ = picture;
    page_->update();
}

bool ListBarGroup::eventFilter(QObject* watched, QEvent* event) {
    // Compares pointers only: the filter also sees events while the group is torn down.
    if (event->type() == QEvent::Resize && watched == header_) fitButtonCaption(header_);
    if (event->type() == QEvent::Paint && watched == content_ && !background_.isNull()) {
        QPainter p(content_);
        p.drawPixmap(content_->rect(), background_);
    }
    return QWidget::eventFilter(watched, event);
}

ListBar::ListBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SSListBar1"));
    setAutoFillBackground(true);
    // A Tab stop only: a click on an item opens a window and leaves the focus to it.
    setFocusPolicy(Qt::TabFocus);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    addGroup(1, QString(), QString());
}

ListBarGroup* ListBar::group(int index) const {
    if (index < 1 || index > groupCount()) return nullptr;
    return groups_[static_cast<size_t>(index - 1)];
}

ListBarGroup* ListBar::addGroup(int index, const QString& key, const QString& caption) {
    auto* g = new ListBarGroup(key, caption, this);
    const int at = std::clamp(index - 1, 0, groupCount());
    groups_.insert(groups_.begin() + at, g);
    column_->insertWidget(at, g, 0);
    connect(g->header(), &QPushButton::clicked, this, [this, g] {
        // The keyboard goes on from a clicked header, as it would from a button that took the focus.
        setMark(g->header());
        setFocus(Qt::MouseFocusReason);
        headerClicked(g);
    });
    connect(g, &ListBarGroup::itemClicked, this, &ListBar::itemClicked);
    showCurrent();
    return g;
}

ListBarItem* ListBar::item(const QString& key) const {
    for (auto* g : groups_)
        for (auto* i : g->items())
            if (i->key() == key) return i;
    return nullptr;
}

void ListBar::setCurrentGroup(int index) {
    if (index < 1 || index > groupCount()) return;
    const bool changed = index != current_;
    current_ = index;
    showCurrent();
    if (changed) emit groupChanged();
}

void ListBar::headerClicked(ListBarGroup* group) {
    for (int i = 1; i <= groupCount(); ++i)
        if (groups_[size_t(i - 1)] == group) {
            current_ = i;
            showCurrent();
            emit groupChanged();  // also when the open group's header is clicked again
            return;
        }
}

void ListBar::showCurrent() {
    for (int i = 1; i <= groupCount(); ++i) {
        auto* g = groups_[size_t(i - 1)];
        const bool open = i == current_;
        g->page()->setVisible(open);
        column_->setStretchFactor(g, open ? 1 : 0);
    }
    if (auto* item = qobject_cast<ListBarItem*>(marked_.data()); item && !item->isVisibleTo(this)) setMark(nullptr);
}

void ListBar::setBackColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

}  // namespace quobix::shell
