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

void server_t::write_device_table(std::ostream& os, std::uint32_t route, bool html) const
{
    if (html)
        os << "<table border=\"1\">\n<tr><th>Port</th><th>Device</th><th>Type</th><th>Port Status</th></tr>\n";
    else
        os << "Port\tDevice\tType\tPort Status\n";
    for (auto& [id, p] : ports_) {
        if (route != route_server && id != route)
            continue;
        std::string name = p.host ? p.host->name() : std::string();
        std::string type = p.host ? p.host->type() : std::string("none");
        std::string status = port_open(p) ? "Open" : "Closed";
        if (html)
            os << "<tr><td>" << html_escape(p.name) << "</td><td>" << html_escape(name) << "</td><td>"
               << html_escape(type) << "</td><td>" << status << "</td></tr>\n";
        else
            os << p.name << '\t' << name << '\t' << type << '\t' << status << '\n';
    }
    os << (html ? "</table>\n" : "\n");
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
    write_device_table(os, route, r.html);
    // One section per device, titled by the device's name (its port's when
    // it has none); a device that writes nothing still gets its section,
    // saying so, and is named in the result.
    unsigned devices = 0;
    std::string empty, unheard;
    for (auto& [id, p] : ports_) {
        if (!p.host || (route != route_server && id != route))
            continue;
        std::string title = p.host->name();
        if (title.empty())
            title = p.name;
        std::ostringstream one;
        const bool written = p.host->snapshot(title, p.name, one, r.html);
        if (written && !one.str().empty()) {
            ++devices;
            os << one.str();
            // The report of a device whose receiver never sent a byte holds
            // no value of the receiver's: the result names it.
            if (!p.host->heard())
                unheard += (unheard.empty() ? "" : ", ") + title + " (" + p.name + ")";
            continue;
        }
        const std::string what = written ? "wrote no snapshot data" : "failed to write its snapshot";
        if (r.html)
            os << "<h2>" << html_escape(title) << " (" << html_escape(p.name) << ")</h2>\n<p>This device " << what
               << ".</p>\n";
        else
            os << title << " (" << p.name << "): this device " << what << "\n";
        empty += (empty.empty() ? "" : ", ") + title + " (" + p.name + ")";
    }
    if (r.html)
        os << "</body>\n</html>\n";
    if (route != route_server && !find_port(route)) {
        done.error = "no port " + std::to_string(route);
    } else {
        done.error = write_file_atomic(done.path, os.str());
        if (done.error.empty() && devices == 0)
            done.error = "no device wrote a snapshot; the file holds the device table only";
    }
    done.ok = done.error.empty();
    log(done.ok ? log_info : log_warning, "snapshot of %u device(s) to %s%s%s", devices, done.path.c_str(),
        done.ok ? "" : ": ", done.error.c_str());
    if (!empty.empty())
        log(log_warning, "snapshot: nothing from %s", empty.c_str());
    if (!unheard.empty())
        log(log_warning, "snapshot: no data yet from the receiver of %s", unheard.c_str());
    // A written file with some devices missing or without data is still a
    // snapshot: the result stays good and names them.
    std::string missing;
    if (!empty.empty())
        missing = "nothing from " + empty;
    if (!unheard.empty())
        missing += (missing.empty() ? "" : "; ") + std::string("no data yet from the receiver of ") + unheard;
    if (done.ok)
        done.error = missing;
    send_event(s, route, ev_snapshot_finished, done);
}

} // namespace hobrak
