#include "vorn_common_qt_gui/refreshGate.h"

#include "vorn_common_qt_gui/windowStack.h"

#include <QEvent>

namespace vorn_common_qt_gui {

refreshGate_t::refreshGate_t(QWidget *view, std::function<void()> refresh, coverage_t coverage)
    : QObject(view), m_view(view), m_refresh(std::move(refresh)), m_coverage(coverage)
{
    m_later.setSingleShot(true);
    // a coarse timer may fire up to 5 % early, inside the second
    m_later.setTimerType(Qt::PreciseTimer);
    connect(&m_later, &QTimer::timeout, this, &refreshGate_t::run);
    if (view)
        view->installEventFilter(this);
    watchWindow();
    // a window uncovered catches up as one shown again
    connect(windowStack_t::instance(), &windowStack_t::changed, this, [this] {
        if (m_stale)
            request();
    });
}

refreshGate_t::~refreshGate_t() = default;

bool refreshGate_t::canBeSeen() const
{
    if (!m_view || !m_view->isVisible())
        return false;
    const QWidget *window = m_view->window();
    return !window->isMinimized()
           && (m_coverage == seenWhenCovered || !windowStack_t::instance()->isCovered(window));
}

bool refreshGate_t::isPending() const
{
    return m_stale || m_later.isActive();
}

int refreshGate_t::refreshCount() const
{
    return m_count;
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
    ++m_count;
    m_refresh();
    m_running = false;
}

// The view's window can change (a page made a window of its own): the gate
// follows the one it has now, for its minimise and restore.
void refreshGate_t::watchWindow()
{
    QWidget *window = m_view ? m_view->window() : nullptr;
    if (window == m_window)
        return;
    if (m_window && m_window != m_view)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window && window != m_view)
        window->installEventFilter(this);
}

bool refreshGate_t::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watched == m_view)
            watchWindow();
        break;
    case QEvent::Show:
    case QEvent::WindowStateChange:
        // Catch up once the view can be seen again, after the event has
        // done its part (the view is on screen when the refresh runs), and
        // still not sooner than a second after the last refresh.
        if (m_stale)
            QMetaObject::invokeMethod(this, [this] {
                if (m_stale)
                    request();
            }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vorn_common_qt_gui
