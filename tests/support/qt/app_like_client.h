#ifndef HOBRAK_TEST_APP_LIKE_CLIENT_H
#define HOBRAK_TEST_APP_LIKE_CLIENT_H

// A client of the device server that starts as the application does: its
// hello under the application's name and the request for the server's
// events, and with wholeStart the rest of the application's start (the
// almanacs and the sample size), after which the server keeps its place
// against anyone.

#include "vorn-wire/server_protocol.h"

#include <QLocalSocket>
#include <QString>

#include <vector>

namespace hobrak_test {

// Connects to the server's socket and sends the start; false when the
// connection did not come within timeoutMs.
inline bool startLikeTheApplication(QLocalSocket &s, const QString &socket, bool wholeStart, int timeoutMs)
{
    s.connectToServer(socket);
    if (!s.waitForConnected(timeoutMs))
        return false;
    std::vector<std::uint8_t> out;
    vorn_wire::hello_req_t hello;
    hello.client_name = "Tarsel";
    vorn_wire::encode_request(out, vorn_wire::route_server, vorn_wire::req_hello, hello);
    vorn_wire::encode_empty_request(out, vorn_wire::route_server, vorn_wire::req_report_init_ui);
    if (wholeStart) {
        vorn_wire::encode_request(out, vorn_wire::route_server, vorn_wire::req_almanacs, vorn_wire::almanacs_req_t{});
        vorn_wire::encode_request(out, vorn_wire::route_server, vorn_wire::req_rot_sample_size,
                                  vorn_wire::rot_sample_size_t{});
    }
    s.write(reinterpret_cast<const char *>(out.data()), qint64(out.size()));
    return true;
}

} // namespace hobrak_test

#endif
