// The receiver's replies about its equipment and its clock: Bluetooth, the
// web interface, the antenna list, the time and position given to it, the
// signals it tracks, the self-survey status and the wrapped corrections.

#include "dalrek_device.h"

#include "devengine/equipment_replies.h"

#include <memory>

namespace {

// An antenna of the receiver's list is named in exactly this many
// characters.
constexpr std::size_t antenna_name_len = 20;

} // namespace

bool dalrek_device_t::handle_equipment_reply(const dalrek::msg_t& m, list_t& out)
{
    using namespace dalrek;
    switch (m.msg_id()) {
    case msg_id_btset:
        devengine::bluetooth_reply<vorn::dalrek_bluetooth_pin_t, vorn::dalrek_bluetooth_addr_t,
                                   vorn::dalrek_bluetooth_state_t>(
            *this, msg_btset_t(m), {row_btset_addr, row_btset_pin, row_btset_state}, out);
        return true;
    case msg_id_web_control:
        devengine::web_control_reply<vorn::dalrek_web_control_t, build_web_control_t>(*this, msg_web_control_t(m),
                                                                                      row_web_control, out);
        return true;
    case msg_id_webpages:
        // the web upload's own command; its acknowledgement says nothing more
        return true;
    case msg_id_ant_list:
        handle_dev_ant_list(msg_ant_list_t(m), out);
        return true;
    case msg_id_set_time:
        handle_dev_set_time(msg_set_time_t(m), out);
        return true;
    case msg_id_set_position: {
        const msg_set_position_t v(m);
        auto msg = std::make_unique<vorn::dalrek_set_position_t>();
        if (!v.get_latitude(msg->latitude) || !v.get_longitude(msg->longitude) || !v.get_height(msg->height))
            return true;
        remove_query(row_set_position);
        out.push_back(msg.release());
        return true;
    }
    case msg_id_tracking_mode: {
        const msg_tracking_mode_t v(m);
        auto msg = std::make_unique<vorn::dalrek_tracking_mode_t>();
        vorn::dalrek_tracking_mode_t::signal_t s;
        for (unsigned i = 0; v.get_signal(i, s.name, s.tracked); ++i)
            msg->signals.push_back(s);
        remove_query(row_tracking_mode);
        out.push_back(msg.release());
        return true;
    }
    case msg_id_self_survey_status_1a:
        // no cache: a status of the survey under way
        if (auto msg = devengine::self_survey_status<vorn::dalrek_self_survey_status_t>(msg_self_survey_status_1a_t(m)))
            out.push_back(msg.release());
        return true;
    case msg_id_packb:
        devengine::packb_record(msg_packb_t(m), out);
        return true;
    default:
        return false;
    }
}

// The antenna list comes name by name. The first block ends with a marker
// that asks for the rest; the last name of the second block ends the list.
void dalrek_device_t::handle_dev_ant_list(const dalrek::msg_ant_list_t& v, list_t& out)
{
    using A = dalrek::msg_ant_list_t;
    std::string name;
    if (!v.get_name(name))
        return;
    if (name == A::msg_lastResponse) {
        remove_query(row_ant_list);
        query_ant_list_last200(out);
        return;
    }
    if (name == A::msg_lastSecondResponse) {
        // the list is complete; a receiver that sent it in one block (no
        // marker) has its row answered here, so it is not asked again
        ant_list_expected = false;
        remove_query(row_ant_list);
    }
    if (name.size() != antenna_name_len)
        return;
    auto* msg = new vorn::dalrek_ant_list_t;
    msg->name = name;
    out.push_back(msg);
}

void dalrek_device_t::query_ant_list_last200(list_t& out)
{
    send_cmd<dalrek::build_ant_list_t>(out, [](dalrek::build_ant_list_t& b) { b.set_last200(); });
}

// SETTIME: the receiver's date, time and time-zone offset (its minutes may
// be left out: 0).
void dalrek_device_t::handle_dev_set_time(const dalrek::msg_set_time_t& v, list_t& out)
{
    auto msg = std::make_unique<vorn::dalrek_set_time_t>();
    if (!v.get_year(msg->year) || !v.get_month(msg->month) || !v.get_day(msg->day) || !v.get_hour(msg->hour)
        || !v.get_minute(msg->minute) || !v.get_second(msg->second) || !v.get_offset_hr(msg->offset_hours))
        return;
    if (!v.get_offset_min(msg->offset_minutes))
        msg->offset_minutes = 0;
    remove_query(row_set_time);
    out.push_back(msg.release());
}
