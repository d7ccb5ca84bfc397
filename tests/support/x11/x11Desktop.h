#pragma once

// What the X server and its window manager say about the program's windows:
// the order they lie in (the window manager's own stacking list, bottom
// first), where they are with their frames, which has the focus, and a
// screenshot of the whole screen. Read over a connection of its own, so it
// sees the server's state, not the toolkit's idea of it.

#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

struct xcb_connection_t;

namespace suite_x11 {

using window_t = quint32;

class desktop_t
{
public:
    desktop_t();
    ~desktop_t();
    desktop_t(const desktop_t &) = delete;
    desktop_t &operator=(const desktop_t &) = delete;

    bool connected() const;
    QRect screen() const;

    // The managed windows, bottom first (_NET_CLIENT_LIST_STACKING).
    QList<window_t> stacking() const;
    // Whether `upper` lies above `lower` in the stacking list (both in it).
    bool isAbove(window_t upper, window_t lower) const;
    window_t activeWindow() const;
    // The window's client area and the whole window with its frame, on the
    // screen; an empty rectangle for a window the server does not know.
    QRect clientRect(window_t w) const;
    QRect frameRect(window_t w) const;
    bool isViewable(window_t w) const;
    QStringList states(window_t w) const;     // _NET_WM_STATE, without the prefix
    QString title(window_t w) const;
    window_t transientFor(window_t w) const;

    // Returns once the window manager has handled everything the program
    // asked of the X server before the call (the program's requests are
    // sent and answered, then a request of this connection's own comes back
    // from the window manager); false when it did not within `ms`.
    bool windowManagerCaughtUp(int ms) const;
    // The stacking list, one line a window: id, frame, states, title.
    QString describe() const;
    // Asks the window manager to put the window's frame with its corner at
    // `frameCorner`, as the user dragging it would (_NET_MOVERESIZE_WINDOW
    // from a pager); the move is done once the window manager has handled it.
    void moveFrame(window_t w, QPoint frameCorner) const;
    // Moves the pointer to a point of the screen, as the user's mouse would.
    void movePointer(QPoint at) const;
    // The window's client area as the X server holds it (what is drawn in
    // it); a null image for a window that is not viewable.
    QImage grab(window_t w) const;
    // Writes the whole screen as a PNG; false (with the reason in `error`)
    // when it could not.
    bool screenshot(const QString &path, QString *error = nullptr) const;

private:
    quint32 atom(const char *name) const;
    QList<quint32> cardinals(window_t w, const char *property, quint32 type) const;

    xcb_connection_t *m_c = nullptr;
    window_t m_root = 0;
};

// Where a test's screenshots go: the build's screenshots folder.
QString screenshotPath(const QString &name);

// Processes the program's events until `done` or the time is up.
bool waitFor(const std::function<bool()> &done, int ms);

} // namespace suite_x11
