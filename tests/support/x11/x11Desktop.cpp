#include "x11Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace suite_x11 {

namespace {

template <typename R>
struct reply_t
{
    R *r;
    explicit reply_t(R *reply) : r(reply) {}
    ~reply_t() { std::free(r); }
    reply_t(const reply_t &) = delete;
    reply_t &operator=(const reply_t &) = delete;
    R *operator->() const { return r; }
    explicit operator bool() const { return r != nullptr; }
};

} // namespace

desktop_t::desktop_t()
{
    int screenNumber = 0;
    m_c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_c)) {
        xcb_disconnect(m_c);
        m_c = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
}

desktop_t::~desktop_t()
{
    if (m_c)
        xcb_disconnect(m_c);
}

bool desktop_t::connected() const { return m_c != nullptr; }

QRect desktop_t::screen() const
{
    if (!m_c)
        return {};
    reply_t<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, m_root), nullptr));
    return g ? QRect(0, 0, g->width, g->height) : QRect();
}

quint32 desktop_t::atom(const char *name) const
{
    reply_t<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr));
    return a ? quint32(a->atom) : quint32(XCB_ATOM_NONE);
}

QList<quint32> desktop_t::cardinals(window_t w, const char *property, quint32 type) const
{
    QList<quint32> out;
    if (!m_c)
        return out;
    reply_t<xcb_get_property_reply_t> p(
        xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, atom(property), type, 0, 4096), nullptr));
    if (!p || p->format != 32)
        return out;
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(p.r));
    const int n = xcb_get_property_value_length(p.r) / 4;
    for (int i = 0; i < n; ++i)
        out << values[i];
    return out;
}

QList<window_t> desktop_t::stacking() const
{
    return cardinals(m_root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

bool desktop_t::isAbove(window_t upper, window_t lower) const
{
    const QList<window_t> order = stacking();
    const auto u = order.indexOf(upper), l = order.indexOf(lower);
    return u >= 0 && l >= 0 && u > l;
}

window_t desktop_t::activeWindow() const
{
    const QList<quint32> v = cardinals(m_root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return v.isEmpty() ? 0 : v.first();
}

QRect desktop_t::clientRect(window_t w) const
{
    if (!m_c)
        return {};
    reply_t<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr));
    if (!g)
        return {};
    reply_t<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, w, m_root, 0, 0), nullptr));
    if (!t)
        return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

QRect desktop_t::frameRect(window_t w) const
{
    const QRect client = clientRect(w);
    const QList<quint32> e = cardinals(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);   // left right top bottom
    if (client.isEmpty() || e.size() != 4)
        return client;
    return client.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
}

bool desktop_t::isViewable(window_t w) const
{
    if (!m_c)
        return false;
    reply_t<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

QStringList desktop_t::states(window_t w) const
{
    QStringList out;
    for (quint32 a : cardinals(w, "_NET_WM_STATE", XCB_ATOM_ATOM)) {
        reply_t<xcb_get_atom_name_reply_t> n(xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, a), nullptr));
        if (n)
            out << QString::fromLatin1(xcb_get_atom_name_name(n.r), xcb_get_atom_name_name_length(n.r))
                       .remove(QStringLiteral("_NET_WM_STATE_"));
    }
    return out;
}

QString desktop_t::title(window_t w) const
{
    if (!m_c)
        return {};
    reply_t<xcb_get_property_reply_t> p(xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024), nullptr));
    if (!p || p->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(p.r)), xcb_get_property_value_length(p.r));
}

window_t desktop_t::transientFor(window_t w) const
{
    const QList<quint32> v = cardinals(w, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return v.isEmpty() ? 0 : v.first();
}

QString desktop_t::describe() const
{
    QString out = QStringLiteral("bottom to top:\n");
    for (window_t w : stacking()) {
        const QRect f = frameRect(w);
        out += QStringLiteral("  0x%1 %2x%3%4%5%6%7 [%8] \"%9\"\n")
                   .arg(w, 0, 16)
                   .arg(f.width())
                   .arg(f.height())
                   .arg(f.x() < 0 ? "" : "+")
                   .arg(f.x())
                   .arg(f.y() < 0 ? "" : "+")
                   .arg(f.y())
                   .arg(states(w).join(QLatin1Char(' ')), title(w));
    }
    out += QStringLiteral("focus: 0x%1\n").arg(activeWindow(), 0, 16);
    return out;
}

QImage desktop_t::grab(window_t w) const
{
    if (!m_c || !isViewable(w))
        return {};
    reply_t<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr));
    if (!g || g->depth != 24)
        return {};
    reply_t<xcb_get_image_reply_t> img(xcb_get_image_reply(
        m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, g->width, g->height, ~0u), nullptr));
    if (!img || xcb_get_image_data_length(img.r) < int(g->width) * g->height * 4)
        return {};
    return QImage(xcb_get_image_data(img.r), g->width, g->height, g->width * 4, QImage::Format_RGB32).copy();
}

bool desktop_t::windowManagerCaughtUp(int ms) const
{
    if (!m_c)
        return false;
    // The program's own requests: sent, and the X server through them.
    QCoreApplication::processEvents();
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *program = x11->connection();
    std::free(xcb_get_input_focus_reply(program, xcb_get_input_focus(program), nullptr));
    // The window manager answers a frame-extents request in the order of
    // the events before it: once the answer is there, so are they.
    const xcb_window_t probe = xcb_generate_id(m_c);
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, probe, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(m_c);
    const bool answered = waitFor([&] { return cardinals(probe, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).size() == 4; }, ms);
    xcb_destroy_window(m_c, probe);
    xcb_flush(m_c);
    return answered;
}

void desktop_t::moveFrame(window_t w, QPoint frameCorner) const
{
    if (!m_c)
        return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = w;
    request.type = atom("_NET_MOVERESIZE_WINDOW");
    // north-west gravity (the frame's corner), x and y given, from a pager
    const quint32 northWest = 1, xGiven = 1u << 8, yGiven = 1u << 9, fromPager = 2u << 12;
    request.data.data32[0] = northWest | xGiven | yGiven | fromPager;
    request.data.data32[1] = quint32(frameCorner.x());
    request.data.data32[2] = quint32(frameCorner.y());
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(m_c);
}

void desktop_t::movePointer(QPoint at) const
{
    if (!m_c)
        return;
    xcb_warp_pointer(m_c, XCB_NONE, m_root, 0, 0, 0, 0, int16_t(at.x()), int16_t(at.y()));
    xcb_flush(m_c);
}

bool desktop_t::screenshot(const QString &path, QString *error) const
{
    QProcess import;
    import.setProcessChannelMode(QProcess::MergedChannels);
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    const bool done = import.waitForFinished(20000);
    if (!done)
        import.kill();
    if (done && import.exitStatus() == QProcess::NormalExit && import.exitCode() == 0)
        return true;
    if (error)
        *error = QStringLiteral("import: ") + (done ? QString::fromLocal8Bit(import.readAll()) : import.errorString());
    return false;
}

QString screenshotPath(const QString &name)
{
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

} // namespace suite_x11
