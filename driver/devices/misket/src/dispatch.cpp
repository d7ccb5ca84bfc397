// Receiver-message dispatch: one handler per receiver frame.

#include "misket_device.h"
#include "sbas_records.h"

#include "vorn/data_nav.h"
#include "vorn/commands.h"
#include "vorn/csv_builder.h"
#include "vorn/data_sat.h"

#include <cmath>
#include <memory>

namespace {

constexpr unsigned input_pvt = 0, input_chnl = 1, input_sf = 2, input_other = 3;

// Differential detail of a PVT1B solution: name index into the device's
// nav-mode names, correction class and fix mode.
struct diff_detail_t {
    unsigned name, diff_class, fix_mode;
};

diff_detail_t diff_detail(unsigned mode, unsigned source, bool sf_ambiguities)
{
    switch (mode) {
    case 0:
        return {1, 0, 1};
    case 1:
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
    default:
        return {0, 0, 0};
    }
}

} // namespace

unsigned misket_device_t::handle_device_msg(const misket::msg_t& m, list_t& out)
{
    if (handle_job_frame(m, out))
        return input_other;
    switch (m.msg_id()) {
    case misket::msg_id_pvt1b:
        handle_dev_pvt1b(m, out);
        return input_pvt;
    case misket::msg_id_chnlstatus1b:
        handle_dev_chnlstatus1b(m, out);
        return input_chnl;
    case misket::msg_id_sfstatus1b:
        handle_dev_sfstatus1b(m, out);
        return input_sf;
    case misket::msg_id_self_survey_status_1a:
        handle_dev_self_survey_status_1a(misket::msg_self_survey_status_1a_t(m), out);
        break;
    case misket::msg_id_alm1b:
        handle_dev_alm1b(m, out);
        break;
    case misket::msg_id_ping:
        handle_dev_ping(misket::msg_ping_t(m), out);
        break;
    case misket::msg_id_datum:
        handle_dev_datum(misket::msg_datum_t(m), out);
        break;
    case misket::msg_id_product_info:
        handle_dev_product_info(misket::msg_product_info_t(m), out);
        break;
    case misket::msg_id_version:
        handle_dev_version(misket::msg_version_t(m), out);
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
    case misket::msg_id_uptime:
        // the whole body, as received
        uptime_text.assign(reinterpret_cast<const char*>(m.body()), m.body_len());
        break;
    case misket::msg_id_profile:
        handle_dev_profile(misket::msg_profile_t(m), out);
        break;
    case misket::msg_id_use_profile:
        handle_dev_use_profile(misket::msg_use_profile_t(m), out);
        break;
    case misket::msg_id_profile_begin:
        handle_dev_profile_begin(misket::msg_profile_begin_t(m));
        break;
    case misket::msg_id_profile_end:
        handle_dev_profile_end(out);
        break;
    default:
        handle_area_reply(m, out);
        break;
    }
    return input_other;
}

void misket_device_t::handle_dev_ping(const misket::msg_ping_t& v, list_t& out)
{
    std::string name;
    if (!v.get_port(name))
        return;
    // A port the driver does not know is reported as unknown, so the
    // application drops the port (and its output rates) it showed before.
    ping_answered(port_from_string(name), out);
    auto* msg = new vorn::misket_active_port_t;
    msg->port = static_cast<vorn::misket_port_t>(active_port);
    out.push_back(msg);
}

void misket_device_t::handle_dev_pvt1b(const misket::msg_t& m, list_t& out)
{
    out.push_back(new vorn::data_device_raw_t(33, m.data(), m.size()));
    misket::msg_pvt1b_t v(m);
    if (!v.is_valid())
        return;
    const unsigned week = v.gps_week();
    const double tow = v.gps_week_sec();
    const double t = utc_tstamp(week, tow);
    if (t == 0)
        return;
    nmea_parser.setTimestamp(t);
    auto stamp = [&](vorn::data_msg_t* r) {
        r->set_time(t, week, tow);
        out.push_back(r);
    };
    auto* pos = new vorn::data_pos_t;
    pos->lat = v.latitude(), pos->lon = v.longitude();
    pos->lat_valid = pos->lon_valid = v.is_nav_valid();
    stamp(pos);
    if (v.is_nav_valid())
        add_corr_look_angles(t, v.latitude(), v.longitude(), out);

    // Every navigation alarm a failure code can raise is cleared here.
    for (unsigned a = vorn::deviceInfoMisket_t::alarm_nav_first; a <= vorn::deviceInfoMisket_t::alarm_nav_last; ++a)
        device_alarm_flag(a, false);
    if (!v.is_nav_valid()) {
        stamp(new vorn::data_fix_mode_t);
        general_alarm_flag(1, true);
        if (v.failure_code() >= 2 && v.failure_code() <= 10)
            device_alarm_flag(v.failure_code() - 2, true);
        return;
    }
    general_alarm_flag(1, false);

    auto* h = new vorn::data_height_t;
    h->ellipsoidal_height = v.ellipsoidal_height();
    h->height = v.ellipsoidal_height() - v.geoid_separation();
    h->ellipsoidal_valid = h->height_valid = true;
    stamp(h);

    std::uint8_t add = 0;
    const bool has_add = v.get_add_nav_status(add);
    const bool sf_amb = has_add && misket::msg_pvt1b_t::add_nav_starfire_ambiguities(add);
    const bool rapid = has_add && misket::msg_pvt1b_t::add_nav_rapid_recovery(add);
    const diff_detail_t dd = diff_detail(v.nav_mode(), v.nav_source(), sf_amb);
    auto* fix = new vorn::data_fix_mode_t;
    fix->mode = dd.fix_mode;
    stamp(fix);
    if (received_valid(vorn::misket_type_t::vertical_mode)) {
        auto* ft = new vorn::data_fix_type_t;
        ft->automatic = cached<vorn::misket_vertical_mode_t>().mode == vorn::misket_vertical_mode_t::auto_mode;
        ft->fix_3d = v.is_nav_3d();
        ft->fix_valid = v.is_nav_valid();
        stamp(ft);
    }
    auto* detail = new vorn::data_diff_detail_t;
    detail->diff_type = static_cast<std::uint16_t>(dd.name);
    detail->diff_class = dd.diff_class;
    detail->diff_type_name = deviceInfo().navModeName(dd.name);
    stamp(detail);

    auto* use = new vorn::data_sat_use_t;
    misket::msg_pvt1b_t::sat_use_iter_t it(v);
    devengine::sat_use_t<misket_traits_t>::collect(it, *use, constellation_used);
    auto* count = new vorn::data_sat_count_t;
    count->count = static_cast<std::uint8_t>(use->sats.size());
    stamp(use);
    count->set_time(t);
    out.push_back(count);

    auto* hd = new vorn::data_h_dop_t;
    const float hdop = static_cast<float>(std::hypot(v.pdop_north(), v.pdop_east()));
    hd->valid = true;
    hd->hdop = hdop;
    stamp(hd);
    auto* pv = new vorn::data_pv_dop_t;
    pv->vdop = static_cast<float>(std::fabs(v.pdop_up()));
    pv->pdop = static_cast<float>(std::hypot(hdop, pv->vdop));
    pv->pdop_valid = pv->vdop_valid = true;
    stamp(pv);

    auto* sog = new vorn::data_sog_t;
    sog->valid = true;
    sog->speed = static_cast<float>(std::hypot(v.velocity_north(), v.velocity_east()));
    sog->set_time(t);
    out.push_back(sog);
    auto* cog = new vorn::data_cog_t;
    float course = static_cast<float>(M_PI / 2 - std::atan2(v.velocity_north(), v.velocity_east()));
    while (course < 0)
        course += 6.2831855f;
    cog->valid = true;
    cog->course = course;
    cog->set_time(t);
    out.push_back(cog);

    auto* dual = new vorn::data_dual_freq_t;
    dual->dual_freq = v.is_dual_freq();
    stamp(dual);
    auto* fom = new vorn::data_fom_t;
    fom->valid = v.is_nav_valid();
    fom->fom = static_cast<float>(v.figure_of_merit());
    fom->set_time(t);
    out.push_back(fom);

    auto* ext = new vorn::misket_extended_nav_info_t;
    using X = vorn::misket_extended_nav_info_t;
    ext->tstamp = t, ext->gps_week = week, ext->gps_seconds = tow, ext->nav_valid = v.is_nav_valid();
    ext->datum_code = v.is_datum_non_default() ? X::non_default : v.is_datum_itrf() ? X::itrf2020 : X::wgs84;
    ext->geoid_code = v.is_geoid_geoid99() ? X::geoid99 : v.is_geoid_ggm02() ? X::ggm02 : X::none;
    ext->nav_mode = static_cast<X::nav_mode_t>(v.nav_mode());
    ext->nav_source = static_cast<X::nav_source_t>(v.nav_source());
    ext->station_id = v.dgps_station_id();
    ext->failure_code = v.failure_code();
    ext->rapid_recovery = rapid;
    ext->set_delta_north = v.set_delta_north(), ext->set_delta_east = v.set_delta_east();
    ext->set_delta_up = v.set_delta_up();
    ext->lat_stddev = v.lat_stddev(), ext->lon_stddev = v.lon_stddev(), ext->height_stddev = v.height_stddev();
    ext->velocity_north = v.velocity_north(), ext->velocity_east = v.velocity_east();
    ext->velocity_up = v.velocity_up();
    out.push_back(ext);

    // the logger's CSV row of this epoch
    auto& csv = csv_builder();
    csv.set_msg_tstamp(t);
    csv.set_latitude(v.latitude(), t), csv.set_longitude(v.longitude(), t);
    csv.set_height(v.ellipsoidal_height(), t);
    csv.set_speed(sog->speed, t), csv.set_course(cog->course, t);
    csv.set_sats_used(count->count, t);
    csv.set_hdop(hdop, t), csv.set_vdop(pv->vdop, t), csv.set_pdop(pv->pdop, t);
    csv.set_nav_3d(v.is_nav_3d(), t), csv.set_dual_freq(v.is_dual_freq(), t);
    csv.set_fom(v.figure_of_merit(), t);
    csv.set_corr_mode(dd.name, t), csv.set_corr_age(v.max_corr_age(), t);
}

void misket_device_t::handle_dev_mbrtk1b(const misket::msg_t& m, list_t& out)
{
    misket::msg_mbrtk1b_t v(m);
    if (!v.is_valid() || !v.is_mbrtk_valid())
        return;
    const double t = utc_tstamp(v.gps_week(), v.gps_week_sec());
    float deg = v.heading();
    if (deg < 0)
        deg = static_cast<float>(std::fmod(std::fmod(static_cast<double>(deg), 360.0) + 360.0, 360.0));
    auto* mh = new vorn::data_mbrtk_heading_t;
    mh->heading = deg;
    mh->set_time(t);
    out.push_back(mh);
    auto* h = new vorn::data_heading_t;
    h->heading = static_cast<float>(deg * M_PI / 180.0);
    h->set_time(t);
    out.push_back(h);
    auto* b = new vorn::data_mbrtk_baseline_t;
    b->north = v.baseline_north(), b->east = v.baseline_east(), b->up = v.baseline_up();
    b->set_time(t);
    out.push_back(b);
    csv_builder().set_heading(h->heading, t);
    csv_builder().set_mbrtk_heading(deg, t);
}

void misket_device_t::handle_dev_nak(const misket::msg_nak_t& v)
{
    std::string name;
    if (!v.get_field(0, name))
        return;
    command_refused(name);
    if (name == "BTSET") {
        remove_query(row_btset_addr);
        remove_query(row_btset_pin);
    }
}

void misket_device_t::handle_dev_chnlstatus1b(const misket::msg_t& m, list_t& out)
{
    misket::msg_chnlstatus1b_t v(m);
    if (!v.is_valid())
        return;
    const double t = utc_tstamp(v.gps_week(), v.gps_week_sec());
    if (t == 0)
        return;
    if (v.time_qual() != 0) {
        out.push_back(new vorn::cmd_time_sync_t(t));
        nmea_parser.setTimestamp(t);
    }
    using tracking = devengine::sat_tracking_t<misket_traits_t>;
    tracking::records_t<vorn::data_sat_track_t> groups(t);
    misket_sbas_records_t sbas(t);
    misket::msg_chnlstatus1b_t::sat_iter_t it(v);
    for (it.start(); it.is_valid(); it.next()) {
        unsigned group = 0, id = 0;
        if (!tracking::group_of(it.prn(), group, id))
            continue;
        auto& record = groups.group(group);
        if (misket_sbas_records_t::is_sbas(it.prn()))
            sbas.add(it);
        vorn::data_sat_track_t::sat_info_t s;
        s.id = static_cast<std::uint8_t>(id);
        s.azimuth = static_cast<float>(it.azimuth());
        s.elevation = static_cast<float>(it.elevation());
        misket::msg_chnlstatus1b_t::channel_iter_t ch(it);
        for (ch.start(); ch.is_valid(); ch.next())
            tracking::add_signal(s, ch.code_type(), static_cast<float>(ch.cn0()));
        record.sats.push_back(s);
    }
    groups.append(out);
    sbas.append(out);
    csv_builder().set_sats_tracked(v.num_sats_tracked(), t);
}

void misket_device_t::handle_dev_datum(const misket::msg_datum_t& v, list_t& out)
{
    std::string name;
    vorn::misket_datum_t::output_datum_t d;
    if (!v.get_datum(name) || !output_datum_from_string(name, d))
        return;
    auto msg = std::make_unique<vorn::misket_datum_t>();
    msg->output_datum = d;
    msg->user_defined = d == vorn::misket_datum_t::user;
    if (msg->user_defined && !read_user_datum(v, *msg))
        return;
    cache.store(*msg);
    out.push_back(msg.release());
    remove_query(row_datum);
}

// The user datum's parameters: the ellipsoid is required, each other group
// is taken only when all its fields are there (a group read half-way leaves
// the message's defaults).
bool misket_device_t::read_user_datum(const misket::msg_datum_t& v, vorn::misket_datum_t& m)
{
    double a = 0, c = 0;
    int b = 0;
    if (!v.get_ellipsoid(a, b, c))
        return false;
    m.ellipsoid_1 = a, m.ellipsoid_2 = b, m.ellipsoid_3 = c;
    using view_t = misket::msg_datum_t;
    const auto triple = [&v](bool (view_t::*get)(double&, double&, double&) const, double& x, double& y,
                             double& z) {
        double tx = 0, ty = 0, tz = 0;
        if ((v.*get)(tx, ty, tz))
            x = tx, y = ty, z = tz;
    };
    triple(&view_t::get_translation, m.translation_x, m.translation_y, m.translation_z);
    triple(&view_t::get_rotation, m.rotation_x, m.rotation_y, m.rotation_z);
    triple(&view_t::get_translation_rate, m.translation_rate_x, m.translation_rate_y, m.translation_rate_z);
    triple(&view_t::get_rotation_rate, m.rotation_rate_x, m.rotation_rate_y, m.rotation_rate_z);
    double scale = 0;
    if (v.get_translation_scale(scale))
        m.translation_scale = scale;
    if (v.get_rotation_rate_scale(scale))
        m.rotation_rate_scale = scale;
    return true;
}

void misket_device_t::handle_dev_product_info(const misket::msg_product_info_t& v, list_t& out)
{
    auto* msg = new vorn::misket_product_info_t;
    if (!v.get_model(msg->model) || !v.get_serial(msg->serial)) {
        delete msg;
        return;
    }
    out.push_back(msg);
    cache.store(*msg, false);
    set_cache_valid(vorn::misket_type_t::product_info, true);
    remove_query(row_product_info);
}

void misket_device_t::handle_dev_version(const misket::msg_version_t& v, list_t& out)
{
    std::string component, version;
    if (!v.get_component(component) || !v.get_version(version))
        return;
    version_components[component] = version;
    auto* msg = new vorn::misket_firmware_version_t;
    msg->component = component;
    msg->version = version;
    out.push_back(msg);
    remove_query(row_version);
}


// The monitor rate of an on-time interval: ceil(1 / interval). Only a
// positive interval of at most 100 outputs per second is a rate.
bool misket_device_t::monitor_rate_of_interval(double interval, unsigned& hz)
{
    if (!(interval > 0.0) || interval < 0.01 - 1e-9)
        return false;
    hz = static_cast<unsigned>(std::ceil(1.0 / interval - 1e-9));
    return hz >= 1 && hz <= 100;
}

void misket_device_t::handle_dev_output(const misket::msg_output_t& v, list_t& out)
{
    if (active_port == port_unknown)
        return;
    std::string port_name, name, method;
    if (!v.get_port(port_name) || !v.get_msg_name(name))
        return;
    const unsigned port = port_from_string(port_name);
    if (port == port_unknown)
        return;
    const bool none = name == misket::msg_output_t::msg_none;
    vorn::misket_output_t::block_t block;
    block.msg = name;
    if (!none) {
        if (!v.get_method(method))
            return;
        if (method == misket::msg_output_t::method_ontime) {
            if (!v.get_interval(block.interval))
                return;
            block.method = vorn::misket_family_t::interval;
        } else if (method == misket::msg_output_t::method_onchange) {
            block.method = vorn::misket_family_t::change;
        } else if (method == misket::msg_output_t::method_off) {
            block.method = vorn::misket_family_t::off;
        } else {
            return;
        }
    }
    remove_query(port_to_output_query_idx(port));
    if (port == active_port) {
        unsigned hz = 0;
        if (!none && name == "PVT1B" && block.method == vorn::misket_family_t::interval
            && monitor_rate_of_interval(block.interval, hz)) {
            auto* msg = new vorn::misket_monitor_rate_t;
            msg->rate = static_cast<decltype(msg->rate)>(hz);
            out.push_back(msg);
            remove_query(row_monitor_rate);
            cache.store(*msg);
        }
    } else {
        auto* msg = new vorn::misket_output_t;
        msg->port = static_cast<vorn::misket_port_t>(port);
        if (!none)
            msg->blocks.push_back(block);
        out.push_back(msg);
    }
    if (none) {
        outputs.erase(port);
        return;
    }
    auto& entry = outputs[port];
    entry.port = static_cast<vorn::misket_port_t>(port);
    for (auto& b : entry.blocks)
        if (b.msg == name) {
            b = block;
            return;
        }
    entry.blocks.push_back(block);
}

void misket_device_t::handle_dev_sfstatus1b(const misket::msg_t& m, list_t& out)
{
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
    cache.store(*msg);
    out.push_back(msg);
}

void misket_device_t::handle_dev_self_survey_status_1a(const misket::msg_self_survey_status_1a_t& v, list_t& out)
{
    double lat = 0, lon = 0, height = 0;
    unsigned samples = 0, duration = 0, elapsed = 0;
    if (!v.get_latitude(lat) || !v.get_longitude(lon) || !v.get_height(height) || !v.get_num_samples(samples)
        || !v.get_duration(duration) || !v.get_elapsed(elapsed))
        return;
    auto* msg = new vorn::misket_self_survey_status_t;
    msg->latitude = lat, msg->longitude = lon, msg->height = height, msg->num_samples = samples;
    // On the wire the fifth field is the remaining time and the sixth the
    // duration. A survey that ran past its duration has 0 s left.
    msg->duration = duration > elapsed ? duration - elapsed : 0;
    msg->elapsed = duration;
    out.push_back(msg);
}
