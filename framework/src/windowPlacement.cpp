#include "tarsel/windowPlacement.h"

#include "frameExtents.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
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
// the icon, three buttons and the room round the title on a title bar, in
// title bar heights
const int titleBarButtons = 6;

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

QRect windowPlacement_t::areaFor(const QRect &frame)
{
    const QScreen *best = nullptr;
    qint64 most = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 size = qint64(common.width()) * common.height();
        if (size > most) {
            most = size;
            best = screen;
        }
    }
    return best ? best->availableGeometry() : QRect();
}

// The area of the screen that holds `owner` (the main window's when there
// is none, the primary screen's when that is not shown either).
QRect windowPlacement_t::ownerArea(const QWidget *owner) const
{
    for (const QWidget *w : {owner, static_cast<const QWidget *>(m_main.data())})
        if (w && w->isVisible()) {
            const QRect area = areaFor(w->frameGeometry());
            if (!area.isEmpty())
                return area;
        }
    const QScreen *screen = QGuiApplication::primaryScreen();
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

// The corner of a frame of size `frame` near `at` and wholly in `avail`.
QPoint windowPlacement_t::inside(QPoint at, QSize frame, const QRect &avail)
{
    return QPoint(std::clamp(at.x(), avail.left(), avail.left() + avail.width() - std::min(frame.width(), avail.width())),
                  std::clamp(at.y(), avail.top(), avail.top() + avail.height() - std::min(frame.height(), avail.height())));
}

// A spot near `at` for a window of frame size `frame`, stepped down and
// right while another shown window of the program is there (its corner
// less than a step away; the others' frames taken as `m`, as theirs
// may not be known while they are framed); a step that would
// leave the screen starts again at its top, one step further right each
// time.
QPoint windowPlacement_t::freeSpot(const QWidget *window, QPoint at, const QMargins &m, QSize frame,
                                   const QRect &avail) const
{
    QList<QPoint> taken;
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && watches(other))
            taken << other->geometry().topLeft() - QPoint(m.left(), m.top());
    auto isTaken = [&taken](QPoint p) {
        return std::any_of(taken.begin(), taken.end(), [p](QPoint t) {
            return std::abs(t.x() - p.x()) < cascadeStep && std::abs(t.y() - p.y()) < cascadeStep;
        });
    };
    QPoint spot = inside(at, frame, avail);
    for (int i = 1; i < 64 && isTaken(spot); ++i) {
        QPoint next = spot + QPoint(cascadeStep, cascadeStep);
        if (inside(next, frame, avail) != next)
            next = avail.topLeft() + QPoint((i % 16) * cascadeStep, 0);
        spot = inside(next, frame, avail);
    }
    return spot;
}

void windowPlacement_t::place(QWidget *window, bool opening)
{
    if (!window || window->isMaximized() || window->isFullScreen())
        return;
    const QMargins m = windowFrame(window);
    // the client area as the window has it; once framed, the one it was
    // given (what the toolkit reports while the window manager frames a
    // window can be a passing state, or the window manager's own choice)
    QRect client = window->geometry();
    const bool known = !opening && m_chosen.contains(window);
    const chosen_t chosen = m_chosen.value(window);
    if (known)
        client = chosen.client;
    // centred on opening by a frame other than the one it got (the window
    // manager did not say in time what frame it gives): centred again by
    // its own, unless the program has put it elsewhere since
    const bool recentre = known && chosen.centred && chosen.frame != m;
    // a place of its own, when its frame is on a screen
    QRect avail = !recentre && (window->testAttribute(Qt::WA_Moved) || window == m_main)
                      ? areaFor(client.marginsAdded(m))
                      : QRect();
    const bool isNew = avail.isEmpty() && window != m_main;
    const bool centre = isNew && (opening || recentre);
    // else over the window it belongs to, or the main window
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : m_main.data();
    if (avail.isEmpty())
        avail = ownerArea(owner);
    if (avail.isEmpty())
        return;
    // a new window wide enough for its title (the window manager's title
    // bar shortens a longer one in its middle: "Open Port - [Hemisphere
    // VS1...0 - Rover]")
    if (opening && isNew)
        client.setWidth(widthForTitle(window, m, avail.width()));
    // too large for the screen: made to fit, within the window's own limits
    QSize frame = client.size().grownBy(m);
    if (frame.width() > avail.width() || frame.height() > avail.height()) {
        const QSize fits = frame.boundedTo(avail.size()).shrunkBy(m);
        client.setSize(fits.expandedTo(window->minimumSize()).boundedTo(window->maximumSize()));
        frame = client.size().grownBy(m);
    }
    QPoint corner = client.topLeft() - QPoint(m.left(), m.top());
    if (centre) {
        const bool hasOwner = owner && owner != window && owner->isVisible();
        const QRect around = hasOwner ? owner->frameGeometry() : avail;
        corner = around.topLeft() + QPoint((around.width() - frame.width()) / 2, (around.height() - frame.height()) / 2);
        // a dialog stays centred on its window; a window of its own steps
        // clear of the others
        if (window->windowType() != Qt::Dialog)
            corner = freeSpot(window, corner, m, frame, avail);
    }
    client.moveTopLeft(inside(corner, frame, avail) + QPoint(m.left(), m.top()));
    if (opening)
        m_chosen.insert(window, chosen_t{client, m, centre});
    // a window put here has its place: shown again it comes back there (a
    // dialog does not centre itself over the place chosen here)
    if (client != window->geometry() || !window->testAttribute(Qt::WA_Moved))
        window->setGeometry(client);
}

// The program changed `window` before it was framed. One centred on
// opening whose size alone changed (its layout took in what was added
// while it was unshown, as it opened) stays centred where it was, by its
// new size, moved in as far as its screen needs; any other change is the
// program's own place for it.
void windowPlacement_t::programChanged(QWidget *window, chosen_t &chosen)
{
    const QRect now = window->geometry();
    if (!chosen.centred || now.topLeft() != chosen.client.topLeft() || now.size() == chosen.client.size()) {
        chosen = chosen_t{now, chosen.frame, false};
        return;
    }
    const QMargins &m = chosen.frame;
    const QPoint grown((chosen.client.width() - now.width()) / 2, (chosen.client.height() - now.height()) / 2);
    QRect client(chosen.client.topLeft() + grown, now.size());
    const QRect avail = areaFor(chosen.client.marginsAdded(m));
    if (!avail.isEmpty())
        client.moveTopLeft(inside(client.topLeft() - QPoint(m.left(), m.top()), client.size().grownBy(m), avail)
                           + QPoint(m.left(), m.top()));
    chosen.client = client;
    window->setGeometry(client);
}

void windowPlacement_t::putAt(QWidget *window, const QRect &client)
{
    window->setGeometry(client);
    windowPlacement_t *p = placement();
    if (!p || !p->m_chosen.contains(window))
        return;
    chosen_t &chosen = p->m_chosen[window];
    const QSize size = client.size().expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    chosen = chosen_t{QRect(client.topLeft(), size), chosen.frame, false};
}

// The title bar holds the title between the window's icon and its buttons,
// each about as wide as the bar is high (the frame's top); the title is
// measured in the program's bold font, no smaller than a window manager's.
// The client's width for that (its own when that is wider already), no
// wider than the screen, within the window's own limits.
int windowPlacement_t::widthForTitle(const QWidget *window, const QMargins &frame, int available)
{
    QFont bold = window->font();
    bold.setBold(true);
    const int bar = std::max(frame.top(), QFontMetrics(bold).height());
    const int wanted = std::min(QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + titleBarButtons * bar,
                                available) - frame.left() - frame.right();
    if (window->width() >= wanted)
        return window->width();
    return std::clamp(wanted, window->minimumWidth(), window->maximumWidth());
}

// Whether the window manager has framed `w` (its frame is known).
bool windowPlacement_t::framed(const QWidget *w)
{
    return w->frameGeometry() != w->geometry();
}

bool windowPlacement_t::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose
        && type != QEvent::Hide)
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
        m_chosen.remove(w);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // the program put the window elsewhere before it was framed (the
        // window manager's moves come from the window system): it is kept
        // there
        if (!event->spontaneous() && m_chosen.contains(w)) {
            chosen_t &chosen = m_chosen[w];
            if (w->geometry() != chosen.client)
                programChanged(w, chosen);
        }
        break;
    default:
        // on the screen and framed at last: put right with its own frame
        if (m_unframed.contains(w) && w->isVisible() && framed(w)) {
            m_unframed.removeAll(w);
            QPointer<QWidget> shown(w);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown && shown->isVisible())
                    place(shown, false);
                m_chosen.remove(shown);
            });
        }
        break;
    }
    return false;
}

} // namespace tarsel
