// Replies about the receiver's network side: the NTRIP client and server,
// the Ethernet virtual serial ports, the Wi-Fi module, the Bluetooth module
// and the built-in web interface. Passkeys, PINs and passwords pass through
// to the application and are never written to a log.

#include "patterns.h"

#include "devengine/config_replies.h"
#include "devengine/equipment_replies.h"

#include <cctype>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace misket_patterns;

namespace {

bool begins_with(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

std::string trimmed(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

// The pieces of a table row of the module's text output: from the first
// delimiter on, each run of delimiters ends a piece; text before the first
// delimiter is ignored and runs give no empty pieces.
std::vector<std::string> scan_result_split(const std::string& text, char delim)
{
    std::vector<std::string> pieces;
    std::size_t i = text.find(delim);
    while (i != std::string::npos) {
        i = text.find_first_not_of(delim, i);
        if (i == std::string::npos)
            break;
        const std::size_t end = text.find(delim, i);
        pieces.push_back(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end;
    }
    return pieces;
}

using security_t = vorn::misket_security_type_t;

security_t security_of(const std::string& text)
{
    static const std::pair<const std::string*, security_t> t[] = {
        {&misket::msg_constants_t::wifi_security_open, security_t::open},
        {&misket::msg_constants_t::wifi_security_wpa1, security_t::wpa1},
        {&misket::msg_constants_t::wifi_security_wpa2, security_t::wpa2}};
    security_t s{};
    return keyword(text, t, s) ? s : static_cast<security_t>(3);
}

// A row of the access-point table: exactly four pieces. False for other
// lines; the column header gives true and no access point.
bool parse_scan_result(const std::string& line, std::unique_ptr<vorn::misket_wifi_client_ap_t>& ap)
{
    const auto pieces = scan_result_split(line, misket::msg_wifi_client_t::scanning_delimiter);
    if (pieces.size() != 4)
        return false;
    auto m = std::make_unique<vorn::misket_wifi_client_ap_t>();
    m->ssid = trimmed(pieces[0]);
    m->security = security_of(trimmed(pieces[1]));
    m->channel = std::atoi(pieces[2].c_str());
    m->rss = std::atoi(pieces[3].c_str());
    if (!(m->ssid == "Name" && m->security == static_cast<security_t>(3)))
        ap = std::move(m);
    return true;
}

// The module's connection status line; false for any other line.
bool parse_status(const std::string& line, vorn::misket_wifi_client_status_t& st)
{
    using W = misket::msg_wifi_client_t;
    if (begins_with(line, W::status_disconnected)) {
        st.connected = false;
        st.ssid.clear();
        return true;
    }
    if (!begins_with(line, W::status_connected))
        return false;
    const std::size_t end = line.find_last_not_of(W::status_delimiter);
    const std::size_t gap = line.find_last_of(W::status_delimiter, end);
    if (end == std::string::npos || gap == std::string::npos)
        return false;  // no network name after the word
    st.connected = true;
    st.ssid = line.substr(gap + 1, end - gap);
    return true;
}

} // namespace

bool misket_device_t::handle_net_reply(const misket::msg_t& m, list_t& out)
{
    using namespace misket;
    using namespace vorn;
    switch (m.msg_id()) {
    case msg_id_ntrip:
    case msg_id_ntrip_stat: {
        // NTRIP and NTRIPSTAT share their fields: GPS week, time of week, text
        const msg_ntrip_t v(m);
        unsigned week = 0;
        double tow = 0;
        std::string text;
        if (!v.get_gps_week(week) || !v.get_gps_week_seconds(tow) || !v.get_message(text))
            return true;
        if (m.msg_id() == msg_id_ntrip) {
            auto s = std::make_unique<misket_ntrip_state_t>();
            s->mode = misket_ntrip_state_t::message;
            s->tstamp = utc_tstamp(week, tow);
            s->text = text;
            out.push_back(s.release());
        } else {
            auto a = std::make_unique<misket_ntrip_activity_t>();
            a->tstamp = utc_tstamp(week, tow);
            a->message = text;
            out.push_back(a.release());
        }
        return true;
    }
    case msg_id_ntrip_client:
    case msg_id_ntrip_server: {
        const bool server = m.msg_id() == msg_id_ntrip_server;
        auto s = std::make_unique<misket_ntrip_state_t>();
        if (!msg_ntrip_client_t(m).get_state(s->text))
            return true;
        s->mode = server ? misket_ntrip_state_t::server_state : misket_ntrip_state_t::client_state;
        s->tstamp = 0;
        remove_query(server ? row_ntrip_server : row_ntrip_client);
        out.push_back(s.release());
        return true;
    }
    case msg_id_ethvcom: {
        auto e = std::make_unique<misket_ethernet_vcom_t>();
        if (!devengine::read_eth_vcom(msg_ethvcom_t(m), *e, devengine::port_of_t<misket_device_t>()))
            return true;
        const unsigned port = e->port;
        remove_query(ethvcom_row(port));
        ethernet_vcoms[port] = *e;
        out.push_back(e.release());
        return true;
    }
    case msg_id_wifi_version:
        settle<misket_wifi_version_t, msg_wifi_version_t>(
            m, row_wifi_version, out,
            [](const msg_wifi_version_t& v, misket_wifi_version_t& d) { return v.get_version(d.version); });
        return true;
    case msg_id_wifi_client:
        handle_dev_wifi_client(msg_wifi_client_t(m), out);
        return true;
    case msg_id_btset:
        handle_dev_btset(msg_btset_t(m), out);
        return true;
    case msg_id_web_control:
        handle_dev_web_control(msg_web_control_t(m), out);
        return true;
    default:
        return false;
    }
}

// One line of the Wi-Fi module's text output: the framing of an access-point
// scan, a row of its table, or the connection status.
void misket_device_t::handle_dev_wifi_client(const misket::msg_wifi_client_t& v, list_t& out)
{
    using W = misket::msg_wifi_client_t;
    std::string line;
    if (!v.get_response(line))
        return;
    if (begins_with(line, W::scanning_start)) {
        out.push_back(new vorn::misket_wifi_client_ap_start_t);
        return;
    }
    if (begins_with(line, W::scanning_end) || begins_with(line, W::scanning_header_delimiter))
        return;
    std::unique_ptr<vorn::misket_wifi_client_ap_t> ap;
    if (parse_scan_result(line, ap)) {
        if (ap)
            out.push_back(ap.release());
        return;
    }
    auto st = std::make_unique<vorn::misket_wifi_client_status_t>();
    if (!parse_status(line, *st))
        return;
    cache.store(*st);
    remove_query(row_wifi_client);
    out.push_back(st.release());
}

// BTSET answers the PIN, the address or the state query.
void misket_device_t::handle_dev_btset(const misket::msg_btset_t& v, list_t& out)
{
    devengine::bluetooth_reply<vorn::misket_bluetooth_pin_t, vorn::misket_bluetooth_address_t,
                               vorn::misket_bluetooth_state_t>(*this, v, {row_btset_addr, row_btset_pin, row_btset_state},
                                                               out);
}

void misket_device_t::handle_dev_web_control(const misket::msg_web_control_t& v, list_t& out)
{
    devengine::web_control_reply<vorn::misket_web_control_t, misket::build_web_control_t>(*this, v, row_web_control, out);
}
