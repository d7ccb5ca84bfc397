// Snapshots: each device writes its report into one file, at a client's
// request.

#include "server.h"

#include "file_util.h"
#include "log.h"

#include <ctime>
#include <sstream>

namespace hobrak {

using namespace vorn_wire;

static std::string html_escape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

void server_t::do_snapshot(client_session_t& s, std::uint32_t route, const snapshot_req_t& r)
{
    snapshot_finished_ev_t done;
    done.path = r.path;
    if (done.path.empty()) {
        char stamp[32];
        std::time_t now = std::time(nullptr);
        std::tm tm;
        localtime_r(&now, &tm);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        std::string dir = opt_.data_dir + "/hobrak/snapshots";
        make_dirs(dir);
        done.path = dir + "/snapshot-" + stamp + (r.html ? ".html" : ".txt");
    }
    std::ostringstream os;
    if (r.html)
        os << "<html>\n<head><meta charset=\"utf-8\"><title>" << html_escape(r.title) << "</title></head>\n<body>\n";
    unsigned devices = 0;
    for (auto& [id, p] : ports_) {
        if (!p.host || (route != route_server && id != route))
            continue;
        std::string title = r.title.empty() ? p.host->name() : r.title;
        if (title.empty())
            title = p.name;
        if (p.host->snapshot(title, p.name, os, r.html))
            ++devices;
        else
            os << (r.html ? "<p>snapshot of port " : "snapshot of port ") << id << " failed"
               << (r.html ? "</p>\n" : "\n");
    }
    if (r.html)
        os << "</body>\n</html>\n";
    if (route != route_server && !find_port(route)) {
        done.error = "no port " + std::to_string(route);
    } else {
        done.error = write_file_atomic(done.path, os.str());
    }
    done.ok = done.error.empty();
    log(done.ok ? log_info : log_warning, "snapshot of %u device(s) to %s%s%s", devices, done.path.c_str(),
        done.ok ? "" : ": ", done.error.c_str());
    send_event(s, route, ev_snapshot_finished, done);
}

} // namespace hobrak
