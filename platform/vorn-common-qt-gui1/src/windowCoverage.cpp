/*
 * Follows the X server's visibility events to tell which watched windows are wholly covered. watch
 * asks the server for those events and enters the window in m_covered; the native event filter
 * turns events into onVisibility calls, which emit changed when the state flips; whollyCovered
 * looks the state up. Built without VORN_GUI_XCB, watch enters nothing and whollyCovered answers
 * false.
 */
#include "vorn_common_qt_gui/windowCoverage.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <cstdlib>

#if defined(VORN_GUI_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace vorn_common_qt_gui {

// Reads the server's events as the toolkit receives them, before it handles
// them, and lets every one go on.
class windowCoverage_t::filter_t : public QAbstractNativeEventFilter
{
public:
    explicit filter_t(windowCoverage_t *owner) : m_owner(owner) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
#if defined(VORN_GUI_XCB)
        // The type is checked before the cast below, since it tells what message points to. With
        // no window watched there is nothing to look for.
        if (type != QByteArrayLiteral("xcb_generic_event_t") || m_owner->m_covered.isEmpty())
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks an event sent by another client, so it is masked off: 0x8f and
        // 0x0f are both a visibility event.
        switch (event->response_type & 0x7f) {
        case XCB_VISIBILITY_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_visibility_notify_event_t *>(event);
            // A partly covered window counts as not covered.
            m_owner->onVisibility(e->window, e->state == XCB_VISIBILITY_FULLY_OBSCURED);
            break;
        }
        case XCB_EXPOSE:
            // part of the window is to be drawn: it can be seen
            m_owner->onVisibility(reinterpret_cast<const xcb_expose_event_t *>(event)->window, false);
            break;
        case XCB_UNMAP_NOTIFY:
            // the server tells the visibility again when it maps the window
            m_owner->onVisibility(reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window, false);
            break;
        case XCB_DESTROY_NOTIFY:
            // Removed without a changed signal. If the entry stayed and the id were used again,
            // watch would take the new window for one already watched.
            m_owner->m_covered.remove(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
            break;
        default:
            break;
        }
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    windowCoverage_t *m_owner;
};

windowCoverage_t &windowCoverage_t::instance()
{
    // lives as long as the application object, whose event filter it is
    static QPointer<windowCoverage_t> coverage;
    // The pointer clears when the application deletes the object, and a later call makes a new
    // one.
    if (!coverage)
        coverage = new windowCoverage_t;
    return *coverage;
}

windowCoverage_t::windowCoverage_t() : QObject(QCoreApplication::instance()), m_filter(new filter_t(this))
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(m_filter);
}

windowCoverage_t::~windowCoverage_t()
{
    // The filter must be out of the application's list before it is deleted. The instance is
    // already null when the application's own destruction brings this object down.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(m_filter);
    delete m_filter;
}

void windowCoverage_t::watch(QWindow *window)
{
#if defined(VORN_GUI_XCB)
    // winId would create a native window where there is none yet, so the handle is tested first.
    // Such a window is not remembered: watch must be called again once it has a handle.
    if (!window || !window->handle())
        return;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const quintptr id = window->winId();
    if (m_covered.contains(id))
        return;
    // the events the toolkit asked for, and these too
    const auto cookie = xcb_get_window_attributes(c, xcb_window_t(id));
    xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(c, cookie, nullptr);
    if (!reply)
        return;
    // The server replaces this client's whole mask for the window, so the present mask is read and
    // extended; setting the new bit alone would cut off the toolkit's own events.
    const quint32 mask = reply->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    // xcb leaves freeing the reply to the caller.
    std::free(reply);
    xcb_change_window_attributes(c, xcb_window_t(id), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    // Taken as visible until an event says otherwise.
    m_covered.insert(id, false);
#else
    Q_UNUSED(window);
#endif
}

bool windowCoverage_t::whollyCovered(const QWindow *window) const
{
    if (!window || !window->handle() || m_covered.isEmpty())
        return false;
    return m_covered.value(window->winId(), false);
}

void windowCoverage_t::onVisibility(quintptr window, bool covered)
{
    auto it = m_covered.find(window);
    // Windows that are not watched are ignored, and an unchanged state, such as an expose of a
    // visible window, sends no signal.
    if (it == m_covered.end() || it.value() == covered)
        return;
    it.value() = covered;
    emit changed(window, covered);
}

} // namespace vorn_common_qt_gui
