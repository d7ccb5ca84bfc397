#include "tarsel/windowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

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
// right while another shown window of the program is there (its corner
// less than a step away; places as move() takes them: the window manager's
// frame may still shift one a little once it is on the screen); a step that would
// leave the screen starts again at its top, one step further right each
// time.
QPoint windowPlacement_t::freeSpot(const QWidget *window, QPoint at, QSize frame) const
{
    const QRect avail = area();
    QList<QPoint> taken;
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && watches(other))
            taken << other->pos();
    auto isTaken = [&taken](QPoint p) {
        return std::any_of(taken.begin(), taken.end(), [p](QPoint t) {
            return std::abs(t.x() - p.x()) < cascadeStep && std::abs(t.y() - p.y()) < cascadeStep;
        });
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
    // a window moved here has its place: shown again it comes back there
    // (a dialog does not centre itself over the place chosen here)
    if (at != window->pos() || !window->testAttribute(Qt::WA_Moved))
        window->move(at);
}

// Whether the window manager has framed `w` (its frame is known).
bool windowPlacement_t::framed(const QWidget *w)
{
    return w->frameGeometry() != w->geometry();
}

bool windowPlacement_t::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Expose && type != QEvent::Hide)
        return false;
    QWidget *w = nullptr;
    if (watched->isWidgetType()) {
        w = static_cast<QWidget *>(watched);
    } else if (type == QEvent::Expose && !m_unframed.isEmpty()) {
        for (QWidget *u : std::as_const(m_unframed))
            if (u && u->windowHandle() == watched)
                w = u;
    }
    if (!w || !watches(w))
        return false;
    switch (type) {
    case QEvent::Show:
        if (w->isMinimized())
            break;
        place(w, true);
        m_unframed.removeAll(nullptr);
        if (!framed(w) && !m_unframed.contains(w))
            m_unframed << w;
        break;
    case QEvent::Hide:
        m_unframed.removeAll(w);
        break;
    default:
        // on the screen and framed at last: put right with its own frame
        if (m_unframed.contains(w) && w->isVisible() && framed(w)) {
            m_unframed.removeAll(w);
            QPointer<QWidget> shown(w);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown && shown->isVisible())
                    place(shown, false);
            });
        }
        break;
    }
    return false;
}

} // namespace tarsel
