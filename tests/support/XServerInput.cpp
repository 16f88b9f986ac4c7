#include "XServerInput.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace quobix::test {

namespace {

// The xdotool runs started in the background that may still be sending.
QList<QPointer<QProcess>>& backgroundRuns() {
    static QList<QPointer<QProcess>> runs;
    return runs;
}

bool backgroundRunsEnded() {
    for (const QPointer<QProcess>& run : backgroundRuns())
        if (run && run->state() != QProcess::NotRunning) return false;
    return true;
}

// Sees a property of one window change: the mark xServerEventsTaken sets.
class MarkSeen : public QAbstractNativeEventFilter {
public:
    MarkSeen(xcb_window_t window, xcb_atom_t property) : window_(window), property_(property) {}
    bool seen = false;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == window_ && change->atom == property_) seen = true;
        return false;
    }

private:
    xcb_window_t window_;
    xcb_atom_t property_;
};

}  // namespace

bool xdotoolInBackground(const QStringList& arguments) {
    auto* run = new QProcess(QCoreApplication::instance());
    run->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(run, &QProcess::finished, run, &QObject::deleteLater);
    run->start(QStringLiteral("xdotool"), arguments);
    if (!run->waitForStarted()) {
        delete run;
        return false;
    }
    backgroundRuns().append(run);
    return true;
}

bool xServerEventsTaken(int timeout) {
    const QDeadlineTimer deadline(timeout);
    if (!QTest::qWaitFor(backgroundRunsEnded, int(deadline.remainingTime()))) {
        qWarning("xdotool still sending after %d ms", timeout);
        return false;
    }
    backgroundRuns().clear();

    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return false;
    xcb_connection_t* connection = x11->connection();
    QWindow marked;  // never shown: nobody sees it, the program gets its events
    marked.create();
    const auto window = static_cast<xcb_window_t>(marked.winId());
    static const char name[] = "QUOBIX_EVENTS_TAKEN";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> property(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr), &std::free);
    if (!property) return false;

    MarkSeen mark(window, property->atom);
    QCoreApplication::instance()->installNativeEventFilter(&mark);
    const quint32 value = 1;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property->atom, XCB_ATOM_CARDINAL, 32, 1, &value);
    xcb_flush(connection);
    const bool seen = QTest::qWaitFor([&] { return mark.seen; }, int(deadline.remainingTime()));
    QCoreApplication::instance()->removeNativeEventFilter(&mark);
    if (!seen) qWarning("the mark set on the X server did not come back within %d ms", timeout);
    // The events read before the mark may still wait in Qt's own queue, and
    // what they set going in posted events: both are delivered now.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return seen;
}

}  // namespace quobix::test
