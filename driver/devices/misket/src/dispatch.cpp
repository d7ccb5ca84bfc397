// Receiver-message dispatch: one handler per receiver frame.

#include "misket_device.h"
#include "devengine/config_replies.h"
#include "devengine/equipment_replies.h"
#include "devengine/corr_records.h"
#include "devengine/pvt_records.h"
#include "devengine/tracking_records.h"

#include "vorn/data_nav.h"
#include "vorn/commands.h"
#include "vorn/csv_builder.h"
#include "vorn/data_sat.h"

#include <cmath>
#include <memory>

namespace {

// Differential detail of a PVT1B solution: name index into the device's
// nav-mode names, correction class and fix mode.
using devengine::diff_detail_t;

// The first field ends up as the index handle_dev_pvt1b passes to navModeName, so these numbers
// must stay in step with that list. sf_ambiguities matters for one combination alone: mode 2 with
// source 8 gives index 10 when it is true and 9 when it is false.
diff_detail_t diff_detail(unsigned mode, unsigned source, bool sf_ambiguities)
{
    switch (mode) {
    case 0:
        return {1, 0, 1};
    case 1:
        // Sources 0, 1 and 5 to 7 share this result. Sources 3 and 4 and those above 8 match no
        // test and take the last return of the case.
        if (source <= 1 || (source >= 5 && source <= 7))
            return {3, 4, 2};
        if (source == 2)
            return {6, 2, 2};
        if (source == 8)
            return {7, 2, 2};
        return {2, 4, 2};
    case 2:
        if (source == 2)
            return {6, 2, 2};
        if (source == 8)
            return {sf_ambiguities ? 10u : 9u, 2, 2};
        return {2, 4, 2};
    case 3:
        return {12, 3, 5};
    case 4:
        return {11, 4, 2};
    case 5:
    case 6:
    case 7:
        return {13, 3, 4};
    case 8:
        if (source == 2)
            return {4, 2, 2};
        if (source == 8)
            return {8, 2, 2};
        return {2, 4, 2};
    // A mode above 8 yields all zeros, and index 0 is still looked up as a name by the caller.
    default:
        return {0, 0, 0};
    }
}

} // namespace

unsigned misket_device_t::handle_device_msg(const misket::msg_t& m, list_t& out)
{
    unsigned kind = devengine::input_other;
    // settle_input sees each frame first. When it takes one, the switch is skipped and the caller
    // gets the kind left in this variable; frames that reach the switch return input_other,
    // whether or not a handler used them.
    if (devengine::maker_frames_t::settle_input(*this, m, out, kind))
        return kind;
    switch (m.msg_id()) {
    case misket::msg_id_self_survey_status_1a:
        handle_dev_self_survey_status_1a(misket::msg_self_survey_status_1a_t(m), out);
        break;
    case misket::msg_id_ping:
        handle_dev_ping(misket::msg_ping_t(m), out);
        break;
    case misket::msg_id_datum:
        handle_dev_datum(misket::msg_datum_t(m), out);
        break;
    case misket::msg_id_output:
        handle_dev_output(misket::msg_output_t(m), out);
        break;
    case misket::msg_id_ethconfig:
    case misket::msg_id_wifi_config:
        handle_dev_ip_config(m, out);
        break;
    case misket::msg_id_mbrtk1b:
        handle_dev_mbrtk1b(m, out);
        break;
    case misket::msg_id_nak:
        handle_dev_nak(misket::msg_nak_t(m));
        break;
    case misket::msg_id_ant_list:
        ant_list_expected = true;
        out.push_back(new vorn::misket_ant_list_start_t);
        break;
    // The length is passed along with the pointer, so the text does not depend on a terminating
    // zero in the body.
    case misket::msg_id_uptime:
        // the whole body, as received
        uptime_text.assign(reinterpret_cast<const char*>(m.body()), m.body_len());
        break;
    case misket::msg_id_use_profile:
        handle_dev_use_profile(misket::msg_use_profile_t(m), out);
        break;
    default:
        // the replies the maker's families answer alike, then the family's own
        if (!devengine::maker_frames_t::settle(*this, m, out))
            handle_area_reply(m, out);
        break;
    }
    return devengine::input_other;
}

void misket_device_t::handle_dev_ping(const misket::msg_ping_t& v, list_t& out)
{
    std::string name;
    // Without a readable port name nothing is reported and ping_answered is not called.
    if (!v.get_port(name))
        return;
    // A port the driver does not know is reported as unknown, so the
    // application drops the port (and its output rates) it showed before.
    ping_answered(port_from_string(name), out);
    // active_port is read after ping_answered has run, so the message carries the port as that
    // call leaves it. Keep this order.
    auto* msg = new vorn::misket_active_port_t;
    msg->port = static_cast<vorn::misket_port_t>(active_port);
    out.push_back(msg);
}

void misket_device_t::handle_dev_pvt1b(const misket::msg_t& m, list_t& out)
{
    // The raw record goes out before the validity check, so a frame that fails it is still passed
    // on in raw form.
    out.push_back(new vorn::data_device_raw_t(33, m.data(), m.size()));
    misket::msg_pvt1b_t v(m);
    if (!v.is_valid())
        return;
    const unsigned week = v.gps_week();
    const double tow = v.gps_week_sec();
    const double t = utc_tstamp(week, tow);
    // A timestamp of exactly 0 counts as no usable time. Leaving here keeps the NMEA parser's
    // timestamp at its earlier value and sends no position.
    if (t == 0)
        return;
    nmea_parser.setTimestamp(t);
    devengine::pvt_context_t c;
    c.t = t, c.week = week, c.tow = tow;
    // The lambda hands pvt_position the step that adds the correction satellites' look angles, and
    // it captures locals by reference, so it may only run during this call. A false result ends
    // the handling before the solution and extended records are built.
    if (!devengine::pvt_position(*this, v, c, out, [&] { add_corr_look_angles(t, v.latitude(), v.longitude(), out); }))
        return;

    std::uint8_t add = 0;
    // The extra status byte may be absent. has_add guards both flags below, so such a frame counts
    // as having neither StarFire ambiguities nor rapid recovery.
    const bool has_add = v.get_add_nav_status(add);
    const bool sf_amb = has_add && misket::msg_pvt1b_t::add_nav_starfire_ambiguities(add);
    const bool rapid = has_add && misket::msg_pvt1b_t::add_nav_rapid_recovery(add);
    c.detail = diff_detail(v.nav_mode(), v.nav_source(), sf_amb);
    c.detail_name = &deviceInfo().navModeName(c.detail.name);
    // Declared outside the if because c keeps a pointer to it that must stay valid until the last
    // use of c. When no vertical mode has been received, the pointer is not set here.
    bool automatic = false;
    if (received_valid(vorn::misket_type_t::vertical_mode)) {
        automatic = cached<vorn::misket_vertical_mode_t>().mode == vorn::misket_vertical_mode_t::auto_mode;
        c.fix_automatic = &automatic;
    }
    devengine::pvt_solution<misket_traits_t>(v, c, constellation_used, csv_builder(), out);
    out.push_back(devengine::ext_nav_info<vorn::misket_extended_nav_info_t>(v, c, rapid));
}

void misket_device_t::handle_dev_mbrtk1b(const misket::msg_t& m, list_t& out)
{
    const misket::msg_mbrtk1b_t v(m);
    devengine::mbrtk_records(v, utc_tstamp(v.gps_week(), v.gps_week_sec()), csv_builder(), out);
}

void misket_device_t::handle_dev_nak(const misket::msg_nak_t& v)
{
    std::string name;
    if (!v.get_field(0, name))
        return;
    command_refused(name);
    // A refused BTSET drops the address and PIN rows together, so the driver stops asking for
    // both. row_btset_state is left in place.
    if (name == "BTSET") {
        remove_query(row_btset_addr);
        remove_query(row_btset_pin);
    }
}

void misket_device_t::handle_dev_chnlstatus1b(const misket::msg_t& m, list_t& out)
{
    // The lambda lends the shared code this device's own week and time-of-week conversion, which
    // depends on its GPS-to-UTC parameters.
    devengine::channel_status<misket_traits_t>(
        misket::msg_chnlstatus1b_t(m), [this](unsigned week, double tow) { return utc_tstamp(week, tow); },
        nmea_parser, csv_builder(), out);
}

void misket_device_t::handle_dev_datum(const misket::msg_datum_t& v, list_t& out)
{
    auto msg = std::make_unique<vorn::misket_datum_t>();
    // On an unreadable reply nothing is cached or sent, and the unique_ptr frees the partly filled
    // message.
    if (!devengine::read_datum(v, *msg, &output_datum_from_string)) {
        reply_unreadable(row_datum, misket::msg_datum_t::msg_name);
        return;
    }
    // The cache is updated while msg still owns the object; release() on the next line leaves msg
    // null, so it must not be dereferenced after that.
    cache.store(*msg);
    out.push_back(msg.release());
    remove_query(row_datum);
}

bool misket_device_t::monitor_rate_of_interval(double interval, unsigned& hz)
{
    return devengine::monitor_rate_of_interval(interval, hz);
}

void misket_device_t::handle_dev_output(const misket::msg_output_t& v, list_t& out)
{
    settle_output<vorn::misket_output_t, vorn::misket_monitor_rate_t>(v, outputs, row_monitor_rate,
                                                                     misket::msg_output_t::msg_none, out);
}

void misket_device_t::handle_dev_sfstatus1b(const misket::msg_t& m, list_t& out)
{
    // Pairs of beam number and satellite id. Beam 5 is reported as satellite 525, while beam 4 is
    // not in the table and its block is skipped. Beam numbers must stay unique here, since the
    // search does not stop at a match and a repeated one would add the same block twice.
    static const std::pair<unsigned, unsigned> beam_sats[] = {{2, 402}, {3, 446}, {5, 525}, {7, 583}, {8, 643}};
    misket::msg_sfstatus1b_t v(m);
    if (!v.is_valid())
        return;
    auto* msg = new vorn::misket_correction_sat_stats_t;
    misket::msg_sfstatus1b_t::sat_iter_t it(v);
    for (it.start(); it.is_valid(); it.next())
        for (const auto& bs : beam_sats)
            if (bs.first == it.beam()) {
                vorn::misket_correction_sat_stats_t::stat_t st;
                st.sat_id = bs.second;
                st.beam = it.beam();
                st.tracking_status = it.tracking_status();
                st.signal_strength = static_cast<float>(it.signal_strength());
                st.agc_voltage = it.agc_voltage();
                st.good_percent = it.good_percent();
                st.idle_percent = it.idle_percent();
                st.resync_count = it.resync_count();
                st.frequency_offset = it.frequency_offset();
                st.sf_enabled = it.sf_enabled();
                msg->stats.push_back(st);
            }
    // The hub byte follows the last beam block; a frame that ends before it
    // has no hub (0).
    msg->extern_hub_id = v.extern_hub_id_valid() ? v.extern_hub_id() : 0;
    // This also runs when no beam matched, so a valid frame can cache and send an empty stats
    // list.
    cache.store(*msg);
    out.push_back(msg);
}

void misket_device_t::handle_dev_self_survey_status_1a(const misket::msg_self_survey_status_1a_t& v, list_t& out)
{
    auto msg = devengine::self_survey_status<vorn::misket_self_survey_status_t>(v);
    if (!msg)
        return;
    // On the wire the fifth field is the remaining time and the sixth the
    // duration (the message set's "duration" and "elapsed").
    msg->elapsed = msg->duration;
    // elapsed has already taken the old duration at this point. With the two assignments reversed,
    // both fields would end up holding remaining.
    msg->duration = msg->remaining;
    out.push_back(msg.release());
}
