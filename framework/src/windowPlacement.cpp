#include "tarsel/windowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tarsel {

namespace {

QPointer<windowPlacement_t> &placement()
{
    static QPointer<windowPlacement_t> p;
    return p;
}

// a window manager's title bar is about this high: a new window steps by it
const int cascadeStep = 28;

} // namespace

void windowPlacement_t::install(QWidget *mainWindow)
{
    if (!placement()) {
        placement() = new windowPlacement_t;
        placement()->setParent(qApp);
        qApp->installEventFilter(placement());
    }
    placement()->m_main = mainWindow;
}

windowPlacement_t *windowPlacement_t::instance() { return placement(); }

QRect windowPlacement_t::area() const
{
    const QScreen *screen = m_main && m_main->screen() ? m_main->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Ordinary windows, dialogs and tool windows; menus, tool tips and the
// like place themselves next to what opened them.
bool windowPlacement_t::watches(const QWidget *w) const
{
    if (!w || !w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// The frame the window manager puts round `w`: its own once it has been on
// the screen, else the main window's (the same window manager's).
QMargins windowPlacement_t::frameOf(const QWidget *w) const
{
    auto margins = [](const QWidget *x) {
        const QRect f = x->frameGeometry(), g = x->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    const QMargins own = margins(w);
    if (!own.isNull() || !m_main || m_main == w || !m_main->isVisible())
        return own;
    return margins(m_main);
}

// The corner of a frame of size `frame` near `at` and wholly in the area.
QPoint windowPlacement_t::inside(QPoint at, QSize frame) const
{
    const QRect avail = area();
    return QPoint(std::clamp(at.x(), avail.left(), avail.left() + avail.width() - std::min(frame.width(), avail.width())),
                  std::clamp(at.y(), avail.top(), avail.top() + avail.height() - std::min(frame.height(), avail.height())));
}

// A spot near `at` for a window of frame size `frame`, stepped down and
// right while another shown window of the program has its frame's corner
// there (or within a few pixels of it); a step that would leave the screen
// starts again at its top, one step further right each time.
QPoint windowPlacement_t::freeSpot(const QWidget *window, QPoint at, QSize frame) const
{
    const QRect avail = area();
    QList<QPoint> taken;
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && watches(other))
            taken << other->frameGeometry().topLeft();
    auto isTaken = [&taken](QPoint p) {
        return std::any_of(taken.begin(), taken.end(), [p](QPoint t) { return (t - p).manhattanLength() < 8; });
    };
    QPoint spot = inside(at, frame);
    for (int i = 1; i < 64 && isTaken(spot); ++i) {
        QPoint next = spot + QPoint(cascadeStep, cascadeStep);
        if (inside(next, frame) != next)
            next = avail.topLeft() + QPoint((i % 16) * cascadeStep, 0);
        spot = inside(next, frame);
    }
    return spot;
}

void windowPlacement_t::place(QWidget *window, bool opening) const
{
    const QRect avail = area();
    if (!window || avail.isEmpty() || window->isMaximized() || window->isFullScreen())
        return;
    const QMargins m = frameOf(window);
    QSize frame = window->size().grownBy(m);
    // too large for the screen: made to fit, within the window's own limits
    if (frame.width() > avail.width() || frame.height() > avail.height()) {
        const QSize fits = frame.boundedTo(avail.size()).shrunkBy(m);
        window->resize(fits.expandedTo(window->minimumSize()).boundedTo(window->maximumSize()));
        frame = window->size().grownBy(m);
    }
    QPoint at = window->pos();   // the frame's corner, as move() takes it
    if (opening && window != m_main && !window->testAttribute(Qt::WA_Moved)) {
        // over the window it belongs to, or the main window
        const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : m_main.data();
        if (owner && owner->isVisible()) {
            const QRect o = owner->frameGeometry();
            at = o.topLeft() + QPoint((o.width() - frame.width()) / 2, (o.height() - frame.height()) / 2);
        } else {
            at = avail.topLeft() + QPoint((avail.width() - frame.width()) / 2, (avail.height() - frame.height()) / 2);
        }
        at = freeSpot(window, at, frame);
    }
    at = inside(at, frame);
    if (at != window->pos()) {
        const bool moved = window->testAttribute(Qt::WA_Moved);
        window->move(at);
        // a place chosen here is no place of the window's own
        window->setAttribute(Qt::WA_Moved, moved);
    }
}

bool windowPlacement_t::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        // first on the screen since it opened: the window manager has framed
        // it, and its own frame is known
        auto *handle = qobject_cast<QWindow *>(watched);
        if (handle && handle->isExposed() && m_awaiting.removeAll(handle) > 0)
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->windowHandle() == handle && w->isVisible())
                    QTimer::singleShot(0, w, [this, w] { place(w, false); });
        return false;
    }
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!watches(w) || w->isMinimized())
        return false;
    place(w, true);
    m_awaiting.removeAll(nullptr);
    if (QWindow *handle = w->windowHandle(); handle && !handle->isExposed() && !m_awaiting.contains(handle))
        m_awaiting << handle;
    return false;
}

} // namespace tarsel
