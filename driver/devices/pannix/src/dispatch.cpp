// Receiver-message dispatch: the frame's handler by identifier, and the
// replies about the link, the receiver's identity, port usage, the
// Iridium and LTE modems, leap seconds and profiles.

#include "device.h"
#include "settings_table.h"

#include "devengine/port_load.h"
#include "devengine/profile_replies.h"

#include <iterator>
#include <memory>

namespace {

// Transmit and receive fields of the ports that TXRXINFOA reports (USB2
// has none).
constexpr devengine::load_fields_t load_fields[] = {
    {0, 0, 2},    {1, 20, 22},  {2, 4, 6},    {3, 24, 26},  {4, 32, 34},  {6, 36, 38},  {7, 40, 42},
    {8, 44, 46},  {9, 48, 50},  {10, 52, 54}, {11, 56, 58}, {12, 60, 62}, {13, 64, 66},
};

// The LTE modem's status while it starts.
const std::string modem_pending = "PENDING";

// The IMEI the receiver reports without an Iridium antenna.
const std::string no_imei = "--";

} // namespace

unsigned FAM_DEVICE::handle_device_msg(const fam::msg_t& m, list_t& out)
{
    using namespace fam;
    // a running firmware update or web upload takes its frames first, then
    // the navigation frames
    unsigned kind = devengine::input_other;
    if (devengine::maker_frames_t::settle_input(*this, m, out, kind))
        return kind;
    switch (m.msg_id()) {
    case msg_id_irdmstat:
        handle_dev_irdmstat(msg_irdmstat_t(m), out);
        break;
    case msg_id_lte_modem:
        handle_dev_lte_modem(msg_lte_modem_t(m), out);
        break;
    case msg_id_leap_second:
        handle_dev_leap_second(msg_leap_second_t(m), out);
        break;
    case msg_id_rtk_mode:
        handle_dev_rtk_mode(m, out);
        break;
    default:
        // the replies the maker's families answer alike, then the family's own
        if (!devengine::maker_frames_t::settle(*this, m, out) && !handle_config_reply(m, out))
            family_settings::table_t::reply(*this, m, out);
        break;
    }
    return devengine::input_other;
}

// Transmit and receive use per port; COM1 to COM4 above 80 % transmit
// raise their high-usage alarms.
void FAM_DEVICE::handle_dev_txrx_info_a(const fam::msg_txrx_info_a_t& v, list_t& out)
{
    auto msg = devengine::port_load<FAM_MSG(txrx_info)>(*this, v, load_fields, 4, alarm_com1_load);
    if (!msg)
        return;
    cache.store(*msg, false);
    set_cache_valid(famv::type_t::txrx_info, true);
    out.push_back(msg.release());
}

// The Iridium modem's state. Its row is never cleared: the pump asks again
// at the row's own pace while the receiver is connected.
void FAM_DEVICE::handle_dev_irdmstat(const fam::msg_irdmstat_t& v, list_t& out)
{
    auto msg = std::make_unique<FAM_MSG(irdmstat)>();
    if (!v.get_modem_status(msg->modem_status))
        return;
    v.get_imei(msg->imei);
    v.get_provisioning_status(msg->provisioning_status);
    device_alarm_flag(alarm_iridium, msg->imei == no_imei);
    cache.store(*msg, false);
    set_cache_valid(famv::type_t::irdmstat, true);
    out.push_back(msg.release());
}

// The LTE modem's state; a modem still starting ("PENDING") is asked again.
void FAM_DEVICE::handle_dev_lte_modem(const fam::msg_lte_modem_t& v, list_t& out)
{
    auto msg = std::make_unique<FAM_MSG(lte_modem)>();
    if (!v.get_modem_status(msg->modem_status))
        return;
    v.get_rssi(msg->rssi);
    v.get_network_status(msg->network_status);
    msg->modem_on = msg->modem_status == fam::msg_constants_t::on_str;
    cache.store(*msg, false);
    set_cache_valid(famv::type_t::lte_modem, true);
    if (msg->modem_status != modem_pending)
        remove_query(row_lte_modem);
    out.push_back(msg.release());
}

// The receiver's leap seconds. A reply without the current count makes the
// parameters unknown again (no time stamps until new ones arrive).
void FAM_DEVICE::handle_dev_leap_second(const fam::msg_leap_second_t& v, list_t& out)
{
    vorn::gps2utc_t p;
    if (!v.get_current_leapseconds(p.leap_seconds)) {
        gps2utc.gps2utc = vorn::gps2utc_t();
        gps2utc_known = false;
        return;
    }
    v.get_future_leapseconds(p.future_leap_seconds);
    v.get_gps_week(p.future_ls_week);
    v.get_gps_day_of_week(p.future_ls_day);
    gps2utc.gps2utc = p;
    gps2utc_known = true;
    set_cache_valid(famv::type_t::leapsecond, true);
    out.push_back(new vorn::data_gps2utc_t(gps2utc));
    remove_query(row_leapsecond);
}

void FAM_DEVICE::handle_dev_use_profile(const fam::msg_use_profile_t& v, list_t& out)
{
    settle_profile_in_use<FAM_MSG(profile), fam::build_use_profile_t>(v, profile_switch_pending, row_profile,
                                                                      row_use_profile, out);
}

// A refused command is logged (once a minute per command); the rows it
// concerned stay pending.
void FAM_DEVICE::handle_dev_nak(const fam::msg_nak_t& v)
{
    std::string name;
    if (v.get_id(name))
        command_refused(name);
}
