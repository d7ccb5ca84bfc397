// Receiver-message dispatch: the frame's handler by identifier, and the
// replies about the link, the receiver's identity, port usage, NTRIP
// state and profiles.

#include "dalrek_device.h"
#include "settings_table.h"

#include "devengine/almanac_table.h"
#include "devengine/port_load.h"
#include "devengine/profile_replies.h"

#include "vorn/dev_controller.h"

#include <memory>

namespace {

// Raw-record types of the receiver's frames passed on whole.
constexpr vorn::rawMsgType_t raw_alm1b = 25, raw_ephem1b = 26, raw_meas1b = 27;

// Transmit and receive fields of the ports that TXRXINFOA reports (the
// drive and NTRIP ports have none).
constexpr devengine::load_fields_t load_fields[] = {
    {vorn::dalrek_com1, 0, 2},   {vorn::dalrek_com2, 20, 22}, {vorn::dalrek_usb, 32, 34},
    {vorn::dalrek_bluetooth, 28, 30}, {vorn::dalrek_eth1, 36, 38}, {vorn::dalrek_eth2, 40, 42},
    {vorn::dalrek_eth3, 44, 46}, {vorn::dalrek_eth4, 48, 50},
};

} // namespace

unsigned dalrek_device_t::handle_device_msg(const dalrek::msg_t& m, list_t& out)
{
    using namespace dalrek;
    unsigned kind = devengine::input_other;
    if (devengine::maker_frames_t::settle_input(*this, m, out, kind))
        return kind;
    switch (m.msg_id()) {
    case msg_id_ephem1b:
        out.push_back(new vorn::data_device_raw_t(raw_ephem1b, m.data(), m.size()));
        break;
    case msg_id_meas_1b:
        out.push_back(new vorn::data_device_raw_t(raw_meas1b, m.data(), m.size()));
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
    default:
        // the replies the maker's families answer alike, then the family's own
        if (!devengine::maker_frames_t::settle(*this, m, out) && !handle_corr_status(m, out) && !handle_config_reply(m, out) && !handle_logging_reply(m, out)
            && !handle_equipment_reply(m, out))
            dalrek_settings::table_t::reply(*this, m, out);
        break;
    }
    return devengine::input_other;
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

// Transmit and receive use per port; COM1 and COM2 above 80 % transmit
// raise their high-usage alarms (alarm_com1_load, then COM2's).
void dalrek_device_t::handle_dev_txrx_info_a(const dalrek::msg_txrx_info_a_t& v, list_t& out)
{
    static_assert(dalrek_family::alarm_com2_load == dalrek_family::alarm_com1_load + 1);
    auto msg = devengine::port_load<vorn::dalrek_txrx_info_t>(*this, v, load_fields, 2, dalrek_family::alarm_com1_load);
    if (!msg)
        return;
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
