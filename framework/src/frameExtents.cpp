/*
 * Finds how many pixels the frame adds on each side of a window, even before the window is framed.
 * windowFrame trusts the toolkit's geometry when it gives plausible margins, and otherwise turns
 * to windowManagerFrame, which reads a window property over the toolkit's X11 connection. If the
 * property is not set, it sends the window manager a request and polls for the answer, blocking
 * the calling thread meanwhile.
 */
#include "frameExtents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tarsel {

namespace {

// how long a window manager is given to say what frame a window will get
const int frameAskMs = 200;
// the widest frame side taken as one
const int maxFrame = 200;

// xcb hands out replies allocated with malloc and leaves freeing them to the caller, so delete
// would be wrong here.
struct freeReply_t
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using reply_t = std::unique_ptr<T, freeReply_t>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    reply_t<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_NONE);
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), when set.
bool readExtents(xcb_connection_t *c, xcb_window_t w, xcb_atom_t extents, QMargins &margins)
{
    reply_t<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four 32-bit values make 16 bytes; a missing property has format 0 and fails here too.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
        return false;
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
    // a frame is a few pixels: anything else is not one
    if (std::any_of(v, v + 4, [](uint32_t x) { return x > 1000; }))
        return false;
    // QMargins takes left, top, right, bottom, so the middle values swap: 1, 2, 30, 4 becomes left
    // 1, top 30, right 2, bottom 4.
    margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    return true;
}

// Whether the window manager answers _NET_REQUEST_FRAME_EXTENTS (it says so
// in the root window's _NET_SUPPORTED).
bool answersRequests(xcb_connection_t *c, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    reply_t<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!r || r->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    return std::find(atoms, atoms + n, request) != atoms + n;
}

} // namespace

QMargins windowManagerFrame(QWidget *window, int waitMs)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c || !window)
        return {};
    // winId() creates the native window if there is none yet, so there is an id to ask about.
    const auto w = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    QMargins margins;
    // Margins are still zero here unless readExtents filled them, so one return serves all three
    // cases.
    if (extents == XCB_NONE || readExtents(c, w, extents, margins) || !answersRequests(c, root, request))
        return margins;
    xcb_client_message_event_t ask;
    std::memset(&ask, 0, sizeof ask);
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = w;
    ask.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ask));
    xcb_flush(c);
    QElapsedTimer waited;
    waited.start();
    // The property is read before the clock is checked, so even a wait of 0 gets one try.
    while (!readExtents(c, w, extents, margins)) {
        if (waited.elapsed() >= waitMs)
            return {};
        QThread::msleep(2);
    }
    return margins;
}

QMargins windowFrame(QWidget *window)
{
    const QRect f = window->frameGeometry(), g = window->geometry();
    if (f != g) {
        const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
        // A negative side or one above maxFrame marks a passing state, and the window manager is
        // asked instead.
        if (std::min({m.left(), m.top(), m.right(), m.bottom()}) >= 0
            && std::max({m.left(), m.top(), m.right(), m.bottom()}) <= maxFrame)
            return m;
    }
    return windowManagerFrame(window, frameAskMs);
}

} // namespace tarsel
