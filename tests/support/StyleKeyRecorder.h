#pragma once
// While it lives, the program's style runs over a recorder of the palette
// keys the platform's style is handed for button faces and header sections:
// the keys under which it files those pictures in Qt's pixmap cache. A test
// paints twice and compares the keys; the program's own style comes back when
// the recorder goes.
#include "core/ui/ProgramStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <set>
#include <utility>

namespace quobix::test {

class StyleKeyRecorder {
public:
    using Keys = std::set<qint64>;

    StyleKeyRecorder() : recorder_(new Recorder) { QApplication::setStyle(new ProgramStyle(recorder_)); }
    ~StyleKeyRecorder() { installProgramStyle(); }
    StyleKeyRecorder(const StyleKeyRecorder&) = delete;
    StyleKeyRecorder& operator=(const StyleKeyRecorder&) = delete;

    // The keys recorded since the last take.
    Keys take() { return recorder_ ? std::exchange(recorder_->keys, {}) : Keys{}; }

private:
    struct Recorder : QProxyStyle {
        mutable Keys keys;
        void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
            if (e == PE_PanelButtonCommand && o) keys.insert(o->palette.cacheKey());
            QProxyStyle::drawPrimitive(e, o, p, w);
        }
        void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
            if (e == CE_HeaderSection && o) keys.insert(o->palette.cacheKey());
            QProxyStyle::drawControl(e, o, p, w);
        }
    };
    QPointer<Recorder> recorder_;
};

}  // namespace quobix::test
