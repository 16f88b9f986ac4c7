#pragma once
// The program's style: the platform's own, drawing equal things under equal
// picture-cache keys, and a push button's focus plainly.
//
// The style keeps what it draws (button faces, header sections, arrows) in
// Qt's pixmap cache under text keys that hold the palette's cache key, and an
// icon's pictures under keys that hold the icon's. Qt 6.4 keeps such a text
// key for good, even once its picture has left the cache. A widget under a
// window of its own colour holds a palette copy of its own, with a key of its
// own; a style sheet hands the style a fresh copy on every paint; every
// sub-window asks for new copies of the style's standard icons. So each window
// opened, and each repaint of a styled header, added keys that were never used
// again, and the program grew for as long as it ran.
//
// Here every palette is drawn through one stored palette of the same colours
// and set roles, and a standard icon asked for without options is made once.
// The keys then stay as few as the colour schemes and icons in use. What is
// drawn does not change: only which copy of the same colours the style reads.
//
// One mark is the program's own: a push button with the keyboard's focus
// carries a dotted frame inside its edge. The platform style shows a button's
// focus by the outline it also gives the default button, so a dialog's
// default button looked the same with the focus and without.
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>

#include <cstddef>
#include <unordered_map>

namespace quobix {

class ProgramStyle : public QProxyStyle {
public:
    // Over base, or over the platform's default style when base is null.
    explicit ProgramStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The stored palette with p's colours and set roles, in p's colour group.
    // Once kMaxPalettes schemes are stored, a new one is drawn as it comes: a
    // program that made colours without end would gain nothing from storing them.
    QPalette shared(const QPalette& p) const;

    static constexpr std::size_t kMaxPalettes = 256;

private:
    static bool showsKeyboardFocus(const QStyleOption* option);
    static void drawButtonFocus(const QStyleOption* option, QPainter* painter);

    mutable std::unordered_multimap<std::size_t, QPalette> palettes_;  // by a hash of the colours
    mutable std::unordered_map<int, QIcon> icons_;                     // by icon and text direction
};

// Makes ProgramStyle, over the platform's default style, the program's style.
void installProgramStyle();

}  // namespace quobix
