/*
 * Works out which of the application's own windows are wholly hidden behind its others; windows of
 * other programs are not considered. An event filter on the application keeps m_order, from bottom
 * to top, by moving a window up when it is shown or activated. Such changes, and moves, resizes or
 * hides, mark the result stale and queue one changed signal. isCovered computes afresh only when
 * the result is stale.
 */
#include "vorn_common_qt_gui/windowStack.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

namespace vorn_common_qt_gui {

namespace {

// The window `w` belongs to (its transient parent), or null.
QWidget *ownerOf(const QWidget *w)
{
    return w->parentWidget() ? w->parentWidget()->window() : nullptr;
}

bool belongsTo(const QWidget *w, const QWidget *owner)
{
    // Follows the whole chain, so a dialog of a dialog also belongs to the first window. A window
    // does not belong to itself.
    for (QWidget *o = ownerOf(w); o; o = ownerOf(o))
        if (o == owner)
            return true;
    return false;
}

} // namespace

windowStack_t *windowStack_t::instance()
{
    static QPointer<windowStack_t> stack;
    if (!stack)
        stack = new windowStack_t;
    return stack;
}

windowStack_t::windowStack_t() : QObject(qApp)
{
    if (qApp)
        qApp->installEventFilter(this);
}

// Ordinary windows and dialogs; menus, tool tips and the like come and go
// and are small.
bool windowStack_t::counts(const QWidget *w)
{
    if (!w || !w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    // A translucent window is left out because what lies under it may show through.
    return (type == Qt::Window || type == Qt::Dialog) && !w->testAttribute(Qt::WA_TranslucentBackground);
}

QList<QWidget *> windowStack_t::order() const
{
    QList<QWidget *> out;
    for (const auto &w : m_order)
        if (w)
            out << w;
    return out;
}

void windowStack_t::raise(QWidget *window)
{
    // Taken out first so that the window is not listed twice; entries of deleted windows go as
    // well.
    drop(window);
    m_order.append(window);
    // the windows that belong to it stay above it, in their order
    QList<QPointer<QWidget>> above;
    // With the order A, D, B and D a dialog of A, raising A gives D, B, A; then D is taken out and
    // put back on top: B, A, D.
    for (auto it = m_order.begin(); it != m_order.end();) {
        if (*it && *it != window && belongsTo(*it, window)) {
            above.append(*it);
            it = m_order.erase(it);
        } else {
            ++it;
        }
    }
    m_order.append(above);
    invalidate();
}

void windowStack_t::drop(QObject *window)
{
    m_order.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
}

void windowStack_t::invalidate()
{
    // Marked at once, so a question asked before the queued signal arrives already gets a fresh
    // answer.
    m_valid = false;
    if (m_notifyQueued)
        return;
    // one notice for the burst of events a move or a show brings
    m_notifyQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_notifyQueued = false;
        emit changed();
    }, Qt::QueuedConnection);
}

void windowStack_t::compute() const
{
    m_covered.clear();
    // Parts outside the screens do not count: a window hanging over the edge is covered once its
    // part on the screens is, and one wholly outside counts as covered.
    QRegion screens;
    for (QScreen *s : QGuiApplication::screens())
        screens += s->geometry();
    QRegion above;
    // Goes from the top window down while above gathers the frames passed, so two windows that
    // hide a third only together still cover it.
    for (int i = int(m_order.size()) - 1; i >= 0; --i) {
        const QWidget *w = m_order[i];
        // Hidden and minimized windows cover nothing and are not reported as covered.
        if (!w || !w->isVisible() || w->isMinimized())
            continue;
        const QRect frame = w->frameGeometry();
        if ((QRegion(frame).intersected(screens) - above).isEmpty())
            m_covered.insert(w);
        above += frame;
    }
    m_valid = true;
}

bool windowStack_t::isCovered(const QWidget *window) const
{
    if (!window)
        return false;
    if (!m_valid)
        compute();
    return m_covered.contains(window);
}

bool windowStack_t::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        // The filter sees the events of all the application's objects; counts turns away null from
        // the cast and anything that is not an ordinary window.
        if (auto *w = qobject_cast<QWidget *>(watched); counts(w))
            raise(w);
        break;
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (auto *w = qobject_cast<QWidget *>(watched); counts(w))
            invalidate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vorn_common_qt_gui
