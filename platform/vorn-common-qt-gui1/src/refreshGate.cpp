#include "vorn_common_qt_gui/refreshGate.h"

#include "vorn_common_qt_gui/windowCoverage.h"

#include <QEvent>

namespace vorn_common_qt_gui {

refreshGate_t::refreshGate_t(QWidget *view, std::function<void()> refresh)
    : QObject(view), m_view(view), m_refresh(std::move(refresh))
{
    m_later.setSingleShot(true);
    // a coarse timer may fire up to 5 % early, inside the second
    m_later.setTimerType(Qt::PreciseTimer);
    connect(&m_later, &QTimer::timeout, this, &refreshGate_t::run);
    connect(&windowCoverage_t::instance(), &windowCoverage_t::changed, this, [this](quintptr window, bool covered) {
        if (!covered && m_handle && m_handle->handle() && m_handle->winId() == window)
            catchUpLater();
    });
    if (view)
        view->installEventFilter(this);
    watchWindow();
}

refreshGate_t::~refreshGate_t() = default;

bool refreshGate_t::canBeSeen() const
{
    // isVisible() is false on a stacked page not shown, and under a hidden
    // parent
    if (!m_view || !m_view->isVisible())
        return false;
    const QWidget *window = m_view->window();
    if (window->isMinimized())
        return false;
    const QWindow *handle = window->windowHandle();
    return handle && handle->isExposed() && !windowCoverage_t::instance().whollyCovered(handle);
}

bool refreshGate_t::isPending() const
{
    return m_stale || m_later.isActive();
}

void refreshGate_t::request()
{
    if (!canBeSeen()) {
        m_stale = true;
        return;
    }
    if (m_later.isActive())
        return;  // the refresh already waiting will show this too
    const qint64 since = m_last.isValid() ? m_last.elapsed() : minimumInterval;
    if (since >= minimumInterval) {
        run();
        return;
    }
    m_later.start(int(minimumInterval - since));
}

void refreshGate_t::run()
{
    m_later.stop();
    if (!canBeSeen()) {
        m_stale = true;
        return;
    }
    if (m_running)
        return;  // a refresh that asks for itself is already being served
    m_stale = false;
    m_running = true;
    m_last.start();
    m_refresh();
    m_running = false;
}

// The view's window can change (a page made a window of its own), and the
// window gets its native window when first shown: the gate follows the ones
// it has now, for their minimise, restore and exposure.
void refreshGate_t::watchWindow()
{
    QWidget *window = m_view ? m_view->window() : nullptr;
    if (window != m_window) {
        if (m_window && m_window != m_view)
            m_window->removeEventFilter(this);
        m_window = window;
        if (window && window != m_view)
            window->installEventFilter(this);
    }
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (handle != m_handle) {
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = handle;
        if (handle)
            handle->installEventFilter(this);
    }
    windowCoverage_t::instance().watch(handle);
}

// Catch up once the view can be seen again, after the event has done its
// part (the view is on screen when the refresh runs), and still not sooner
// than a second after the last refresh.
void refreshGate_t::catchUpLater()
{
    if (m_stale)
        QMetaObject::invokeMethod(this, [this] {
            if (m_stale)
                request();
        }, Qt::QueuedConnection);
}

bool refreshGate_t::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watched == m_view)
            watchWindow();
        break;
    case QEvent::Show:
    case QEvent::WinIdChange:
        watchWindow();
        catchUpLater();
        break;
    case QEvent::WindowStateChange:
    case QEvent::Expose:
        catchUpLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vorn_common_qt_gui
