// Makes a part of the X server's screen a monitor of its own (RandR 1.5),
// as a second screen beside the first would be, and keeps it while it
// runs: the server drops a monitor when the connection that set it ends.
// The first monitor of a session takes the screen's output, so that the
// whole screen is no longer a monitor too.
//
// usage: x11Monitor [--output] WxH+X+Y
// Writes "ready" on standard output once the server holds the monitor and
// then waits until it is ended (or the server goes away).

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int fail(const char *why)
{
    std::fprintf(stderr, "x11Monitor: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const bool takesOutput = argc == 3 && std::strcmp(argv[1], "--output") == 0;
    if (argc != 2 && !takesOutput)
        return fail("usage: x11Monitor [--output] WxH+X+Y");
    const char *geometry = argv[argc - 1];
    int w = 0, h = 0, x = 0, y = 0;
    if (std::sscanf(geometry, "%dx%d+%d+%d", &w, &h, &x, &y) != 4 || w <= 0 || h <= 0 || x < 0 || y < 0 || w > 32767
        || h > 32767 || x > 32767 || y > 32767)
        return fail("the monitor is given as WxH+X+Y");

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return fail("no X server");
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    auto *version = xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr);
    const bool monitors = version && (version->major_version > 1 || version->minor_version >= 5);
    std::free(version);
    if (!monitors)
        return fail("the X server has no RandR 1.5 monitors");

    xcb_randr_output_t output = XCB_NONE;
    if (takesOutput) {
        auto *res = xcb_randr_get_screen_resources_current_reply(
            c, xcb_randr_get_screen_resources_current(c, screen->root), nullptr);
        if (res && xcb_randr_get_screen_resources_current_outputs_length(res) > 0)
            output = xcb_randr_get_screen_resources_current_outputs(res)[0];
        std::free(res);
        if (output == XCB_NONE)
            return fail("the screen has no output");
    }
    const std::string name = std::string("SUITE-") + geometry;
    auto *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.c_str()), nullptr);
    if (!atom)
        return fail("no atom for the monitor's name");

    // RRSetMonitor written out here: the request's own helper in libxcb
    // sizes it from memory it does not own now and then
    struct
    {
        xcb_randr_set_monitor_request_t header;
        xcb_randr_monitor_info_t monitor;
        xcb_randr_output_t output;
    } request;
    std::memset(&request, 0, sizeof request);
    request.header.window = screen->root;
    request.monitor.name = atom->atom;
    std::free(atom);
    request.monitor.primary = takesOutput;
    request.monitor.nOutput = takesOutput ? 1 : 0;
    request.monitor.x = int16_t(x);
    request.monitor.y = int16_t(y);
    request.monitor.width = uint16_t(w);
    request.monitor.height = uint16_t(h);
    // 96 dots an inch
    request.monitor.width_in_millimeters = uint32_t(w * 254 / 960);
    request.monitor.height_in_millimeters = uint32_t(h * 254 / 960);
    request.output = output;
    static_assert(sizeof request == 8 + 24 + 4, "the request is packed as the protocol has it");
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = takesOutput ? sizeof request : sizeof request - sizeof request.output;
    xcb_protocol_request_t protocol = {1, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
    const unsigned sequence = xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &protocol);
    if (xcb_generic_error_t *e = xcb_request_check(c, xcb_void_cookie_t{sequence})) {
        std::free(e);
        return fail("the X server refused the monitor");
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // no events are asked for: this returns when the connection ends
    while (xcb_generic_event_t *event = xcb_wait_for_event(c))
        std::free(event);
    xcb_disconnect(c);
    return 0;
}
