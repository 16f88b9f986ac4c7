#include "core/ui/ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <functional>

namespace quobix {

namespace {

// Palettes that compare equal, with equal set roles, hash equal.
std::size_t colourHash(const QPalette& p) {
    std::size_t h = std::hash<quint64>{}(p.resolveMask());
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& b = p.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            h = (h * 1000003u) ^ (std::size_t(b.color().rgba()) << 8) ^ std::size_t(b.style());
        }
    }
    return h;
}

// Lends an option the stored palette for one drawing call. The options a
// style is handed are its callers' own objects, never constants; the palette
// the option came with is put back before the call returns.
class LentPalette {
public:
    LentPalette(const ProgramStyle& style, const QStyleOption* option) : option_(const_cast<QStyleOption*>(option)) {
        if (!option_) return;
        own_ = option_->palette;
        option_->palette = style.shared(own_);
    }
    ~LentPalette() {
        if (option_) option_->palette = own_;
    }
    LentPalette(const LentPalette&) = delete;
    LentPalette& operator=(const LentPalette&) = delete;

private:
    QStyleOption* option_;
    QPalette own_;
};

}  // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

QPalette ProgramStyle::shared(const QPalette& p) const {
    const std::size_t h = colourHash(p);
    const auto [first, last] = palettes_.equal_range(h);
    for (auto it = first; it != last; ++it) {
        const QPalette& stored = it->second;
        if (stored.isCopyOf(p) || (stored.resolveMask() == p.resolveMask() && stored == p)) {
            QPalette lent = stored;
            lent.setCurrentColorGroup(p.currentColorGroup());
            return lent;
        }
    }
    if (palettes_.size() < kMaxPalettes) palettes_.emplace(h, p);
    return p;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    const LentPalette lent(*this, option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const LentPalette lent(*this, option);
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && showsKeyboardFocus(option)) drawButtonFocus(option, painter);
}

bool ProgramStyle::showsKeyboardFocus(const QStyleOption* option) {
    return option && (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
}

void ProgramStyle::drawButtonFocus(const QStyleOption* option, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    QPen dots(option->palette.color(QPalette::ButtonText), 1);
    dots.setDashPattern({1.0, 1.0});  // every other pixel
    painter->setPen(dots);
    painter->drawRect(option->rect.adjusted(4, 4, -5, -5));
    painter->restore();
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    const LentPalette lent(*this, option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// An icon asked for with options may depend on them and is made each time.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (option) return QProxyStyle::standardIcon(icon, option, widget);
    const int key = int(icon) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
    auto it = icons_.find(key);
    if (it == icons_.end()) it = icons_.emplace(key, QProxyStyle::standardIcon(icon, option, widget)).first;
    return it->second;
}

void installProgramStyle() { QApplication::setStyle(new ProgramStyle); }

}  // namespace quobix
