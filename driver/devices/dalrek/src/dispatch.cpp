// Receiver-message dispatch: the frame's handler by identifier, and the
// replies about the link, the receiver's identity, port usage, NTRIP
// state and profiles.

#include "dalrek_device.h"
#include "settings_table.h"

#include "devengine/almanac_table.h"
#include "devengine/profile_replies.h"

#include "vorn/dev_controller.h"

#include <memory>

namespace {

constexpr unsigned input_pvt = 0, input_chnl = 1, input_sf = 2, input_other = 3;

// Raw-record types of the receiver's frames passed on whole.
constexpr vorn::rawMsgType_t raw_alm1b = 25, raw_ephem1b = 26, raw_meas1b = 27;

// The first field of each port's transmit use in TXRXINFOA (receive use two
// fields on), by port number; the drive and NTRIP ports have none.
constexpr int txrx_field[] = {0, 20, 32, 28, 36, 40, 44, 48, -1, -1, -1};

} // namespace

unsigned dalrek_device_t::handle_device_msg(const dalrek::msg_t& m, list_t& out)
{
    using namespace dalrek;
    if (handle_job_frame(m, out))
        return input_other;
    switch (m.msg_id()) {
    case msg_id_pvt1b:
        handle_dev_pvt1b(m, out);
        return input_pvt;
    case msg_id_chnlstatus1b:
        handle_dev_chnlstatus1b(m, out);
        return input_chnl;
    case msg_id_sfstatus1b:
        handle_dev_sfstatus1b(m, out);
        return input_sf;
    case msg_id_alm1b:
        handle_dev_alm1b(m, out);
        break;
    case msg_id_ephem1b:
        out.push_back(new vorn::data_device_raw_t(raw_ephem1b, m.data(), m.size()));
        break;
    case msg_id_meas_1b:
        out.push_back(new vorn::data_device_raw_t(raw_meas1b, m.data(), m.size()));
        break;
    case msg_id_ping:
        handle_dev_ping(msg_ping_t(m), out);
        break;
    case msg_id_version:
        handle_dev_version(msg_version_t(m), out);
        break;
    case msg_id_product_info:
        handle_dev_product_info(msg_product_info_t(m), out);
        break;
    case msg_id_txrx_info_a:
        handle_dev_txrx_info_a(msg_txrx_info_a_t(m), out);
        break;
    case msg_id_uptime:
        uptime_text.assign(reinterpret_cast<const char*>(m.body()), m.body_len());
        break;
    case msg_id_ntrip:
    case msg_id_ntrip_client:
    case msg_id_ntrip_server:
    case msg_id_ntrip_stat:
        handle_dev_ntrip_state(m, out);
        break;
    case msg_id_use_profile:
        handle_dev_use_profile(msg_use_profile_t(m), out);
        break;
    case msg_id_profile:
        if (auto msg = devengine::profile_list_entry<vorn::dalrek_profile_list_t>(msg_profile_t(m))) {
            out.push_back(msg.release());
            remove_query(row_profile);
        }
        break;
    case msg_id_profile_begin:
        handle_dev_profile_begin(msg_profile_begin_t(m));
        break;
    case msg_id_profile_end:
        handle_dev_profile_end(out);
        break;
    case msg_id_nak:
        handle_dev_nak(msg_nak_t(m));
        break;
    case msg_id_output:
        settle_output<vorn::dalrek_output_t, vorn::dalrek_monitor_rate_t>(msg_output_t(m), outputs, row_monitor_rate,
                                                                         msg_output_t::msg_none, out);
        break;
    default:
        if (!handle_corr_status(m, out) && !handle_config_reply(m, out) && !handle_logging_reply(m, out)
            && !handle_equipment_reply(m, out))
            dalrek_settings::table_t::reply(*this, m, out);
        break;
    }
    return input_other;
}

// ALM1B: passed on raw; the GPS almanac brings the leap seconds every UTC
// time stamp of the driver needs; SBAS and GLONASS almanacs go to their
// managers.
void dalrek_device_t::handle_dev_alm1b(const dalrek::msg_t& m, list_t& out)
{
    out.push_back(new vorn::data_device_raw_t(raw_alm1b, m.data(), m.size()));
    const dalrek::msg_alm1b_t v(m);
    rxp::constel_t c;
    if (!v.get_constellation(c))
        return;
    vorn::dev_controller_t* parent = get_parent();
    if (c == rxp::constel_gps)
        devengine::take_gps_almanacs(v, gps2utc, parent ? parent->alm_mgr_gps() : nullptr, out);
    else if (c == rxp::constel_sbas)
        devengine::take_sbas_almanacs(v, parent ? parent->alm_mgr_sbas() : nullptr, out);
    else if (c == rxp::constel_glonass)
        devengine::take_glonass_almanacs(v, parent ? parent->alm_mgr_glonass() : nullptr, out);
}

// The port the receiver answers on. The first answer on a known port brings
// the link up; every answer reports the port and lets requests for the
// other ports that waited for it go (those for this port are dropped by
// their handlers: the driver never changes its own link).
void dalrek_device_t::handle_dev_ping(const dalrek::msg_ping_t& v, list_t& out)
{
    std::string name;
    if (!v.get_port(name))
        return;
    if (!ping_answered(port_from_string(name), out))
        return;
    auto* msg = new vorn::dalrek_active_port_t;
    msg->port = static_cast<vorn::dalrek_port_t>(active_port);
    out.push_back(msg);
    apply_held_requests(out);
}

void dalrek_device_t::handle_dev_version(const dalrek::msg_version_t& v, list_t& out)
{
    auto msg = std::make_unique<vorn::dalrek_fw_version_t>();
    if (!v.get_component(msg->component) || !v.get_version(msg->version))
        return;
    version_components[msg->component] = msg->version;
    remove_query(row_version);
    out.push_back(msg.release());
}

void dalrek_device_t::handle_dev_product_info(const dalrek::msg_product_info_t& v, list_t& out)
{
    auto msg = std::make_unique<vorn::dalrek_product_info_t>();
    if (!v.get_serial(msg->serial))
        return;
    v.get_model(msg->model);  // optional
    cache.store(*msg, false);
    set_cache_valid(vorn::dalrek_type_t::product_info, true);
    remove_query(row_product_info);
    out.push_back(msg.release());
}

// Transmit and receive use per port; COM1 and COM2 above 80 % transmit
// raise their high-usage alarms.
void dalrek_device_t::handle_dev_txrx_info_a(const dalrek::msg_txrx_info_a_t& v, list_t& out)
{
    if (v.field_count() < 52)
        return;
    auto msg = std::make_unique<vorn::dalrek_txrx_info_t>();
    for (unsigned port = 0; port < std::size(txrx_field); ++port) {
        auto& e = msg->info[port];
        if (txrx_field[port] < 0)
            continue;
        const unsigned f = static_cast<unsigned>(txrx_field[port]);
        e.tx_valid = v.get_percent(f, e.tx_percent);
        e.rx_valid = v.get_percent(f + 2, e.rx_percent);
    }
    device_alarm_flag(dalrek_family::alarm_com1_load, msg->info[vorn::dalrek_com1].tx_valid && msg->info[vorn::dalrek_com1].tx_percent > 80);
    device_alarm_flag(dalrek_family::alarm_com2_load, msg->info[vorn::dalrek_com2].tx_valid && msg->info[vorn::dalrek_com2].tx_percent > 80);
    cache.store(*msg, false);
    set_cache_valid(vorn::dalrek_type_t::txrx_info, true);
    out.push_back(msg.release());
}

// NTRIP, NTRIPCLIENT, NTRIPSERVER: the state of the receiver's NTRIP links
// (the general state timed when the receiver gives the time); NTRIPSTAT: a
// line of its activity.
void dalrek_device_t::handle_dev_ntrip_state(const dalrek::msg_t& m, list_t& out)
{
    using S = vorn::dalrek_ntrip_state_t;
    unsigned week = 0;
    double tow = 0;
    if (m.msg_id() == dalrek::msg_id_ntrip_stat) {
        auto act = std::make_unique<vorn::dalrek_ntrip_activity_t>();
        const dalrek::msg_ntrip_stat_t v(m);
        if (v.get_gps_week(week) && v.get_rest(tow, act->message)) {
            act->tstamp = utc_tstamp(week, tow);
            out.push_back(act.release());
        }
        return;
    }
    auto state = std::make_unique<S>();
    bool ok = false;
    if (m.msg_id() == dalrek::msg_id_ntrip) {
        const dalrek::msg_ntrip_t v(m);
        ok = v.get_message(state->text);
        state->mode = S::message;
        if (v.get_gps_week(week) && v.get_gps_week_sec(tow))
            state->tstamp = utc_tstamp(week, tow);
    } else {
        const bool server = m.msg_id() == dalrek::msg_id_ntrip_server;
        ok = server ? dalrek::msg_ntrip_server_t(m).get_state(state->text)
                    : dalrek::msg_ntrip_client_t(m).get_state(state->text);
        state->mode = server ? S::server_state : S::client_state;
        if (ok)
            remove_query(server ? row_ntrip_server : row_ntrip_client);
    }
    if (ok)
        out.push_back(state.release());
}

void dalrek_device_t::handle_dev_use_profile(const dalrek::msg_use_profile_t& v, list_t& out)
{
    queries.reply_arrived(row_use_profile);
    if (stale_use_profile_replies > 0) {
        --stale_use_profile_replies;
        // The answer to a query sent before the switch: taken, it would
        // send the next save into the old profile.
        std::string name;
        if (profile_switch_pending && v.get_name(name) && name != profile_switch_to)
            return;
    }
    const bool named = devengine::profile_in_use<vorn::dalrek_profile_t>(
        *this, v, dalrek::msg_use_profile_t::name_none, profile_switch_pending, profile_name, out, [&] {
            send_cmd<dalrek::build_profile_t>(out, [](dalrek::build_profile_t& b) { b.set_save("DEFAULT"); });
            send_cmd<dalrek::build_use_profile_t>(out, [](dalrek::build_use_profile_t& b) { b.set_name("DEFAULT"); });
            add_query(row_profile);
            add_query(row_use_profile);
        });
    if (named)
        remove_query(row_use_profile);
}

void dalrek_device_t::handle_dev_profile_begin(const dalrek::msg_profile_begin_t& v)
{
    std::string name;
    v.get_name(name);
    profile_dump.begin_listing(name);
}

void dalrek_device_t::handle_dev_profile_end(list_t& out) { profile_dump.end_listing(out); }

// A refused BTSET means no Bluetooth: its address and PIN are not asked for
// again until a state reply reports it on.
void dalrek_device_t::handle_dev_nak(const dalrek::msg_nak_t& v)
{
    std::string name;
    if (!v.get_id(name))
        return;
    command_refused(name);
    if (name == dalrek::msg_btset_t::msg_name) {
        remove_query(row_btset_addr);
        remove_query(row_btset_pin);
    }
}
