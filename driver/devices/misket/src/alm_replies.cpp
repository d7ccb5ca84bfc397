// Almanacs, GPS-to-UTC parameters and raw records. Every almanac frame is
// passed on raw; its almanacs go to the server's almanac manager of their
// constellation, and the GPS almanac brings the leap seconds that every
// UTC time stamp of the driver needs.

#include "misket_device.h"

#include "vorn/almanac.h"
#include "vorn/dev_controller.h"

namespace {

using alm1b_t = misket::msg_alm1b_t;

// Raw-record types of the receiver's frames.
constexpr vorn::rawMsgType_t raw_alm1b = 29, raw_ephem1b = 30, raw_meas1b = 31, raw_meas3b = 32, raw_packb = 36;

// PACKB carries wrapped corrections of these types only.
bool packb_corr_passed(unsigned corr_type) { return corr_type == 2 || corr_type == 3; }

// The almanacs of a constellation that the server keeps only by satellite
// and health: each one added to the manager, then the manager published.
template <class Sub, class Mgr, class Healthy>
void add_simple(const Sub& sub, Mgr* mgr, vorn::msg_list_t& out, Healthy healthy)
{
    if (!sub.is_valid() || !mgr)
        return;
    typename Sub::alm_t a(sub);
    for (a.begin(); a.is_valid(); a.next()) {
        vorn::alm_data_simple_t e;
        e.id = static_cast<std::uint16_t>(a.sat_id());
        e.healthy = healthy(a);
        mgr->add(e);
    }
    mgr->update(out, false);
}

} // namespace

bool misket_device_t::handle_alm_reply(const misket::msg_t& m, list_t& out)
{
    switch (m.msg_id()) {
    case misket::msg_id_ephem1b:
        out.push_back(new vorn::data_device_raw_t(raw_ephem1b, m.data(), m.size()));
        return true;
    case misket::msg_id_meas1b:
        out.push_back(new vorn::data_device_raw_t(raw_meas1b, m.data(), m.size()));
        return true;
    case misket::msg_id_meas3b:
        out.push_back(new vorn::data_device_raw_t(raw_meas3b, m.data(), m.size()));
        return true;
    case misket::msg_id_packb: {
        const misket::msg_packb_t v(m);
        if (v.is_valid() && v.payload_len() != 0 && packb_corr_passed(v.corr_type()))
            out.push_back(new vorn::data_device_raw_t(raw_packb, v.payload(), v.payload_len()));
        return true;
    }
    default:
        return false;
    }
}

void misket_device_t::handle_dev_alm1b(const misket::msg_t& m, list_t& out)
{
    out.push_back(new vorn::data_device_raw_t(raw_alm1b, m.data(), m.size()));
    const alm1b_t v(m);
    rxp::constel_t c;
    if (!v.get_constellation(c))
        return;
    switch (c) {
    case rxp::constel_gps:
        handle_dev_alm1b_gps(v, out);
        break;
    case rxp::constel_galileo:
        handle_dev_alm1b_galileo(v, out);
        break;
    case rxp::constel_sbas:
        handle_dev_alm1b_sbas(v, out);
        break;
    case rxp::constel_glonass:
        handle_dev_alm1b_glonass(v, out);
        break;
    case rxp::constel_beidou:
        handle_dev_alm1b_beidou(v, out);
        break;
    default:
        break;
    }
}

void misket_device_t::handle_dev_alm1b_gps(const misket::msg_alm1b_t& v, list_t& out)
{
    const alm1b_t::gps_alm_t gps(v);
    if (!gps.is_valid())
        return;
    const alm1b_t::gps_alm_t::iono_utc_t utc(gps);
    gps2utc.gps2utc.leap_seconds = utc.leap_seconds();
    gps2utc.gps2utc.future_leap_seconds = utc.future_leap_seconds();
    gps2utc.gps2utc.future_ls_week = utc.future_ls_gps_week();
    gps2utc.gps2utc.future_ls_day = utc.future_ls_weekday();
    gps2utc.timestamp = vorn::gpsTimeToUnix(v.gps_week(), v.gps_week_sec(), gps2utc.gps2utc);
    out.push_back(new vorn::data_gps2utc_t(gps2utc));

    vorn::alm_mgr_gps_t* mgr = get_parent() ? get_parent()->alm_mgr_gps() : nullptr;
    if (!mgr)
        return;
    alm1b_t::gps_alm_t::alm_t a(gps);
    for (a.begin(); a.is_valid(); a.next()) {
        const unsigned id = a.get_sat_id();
        if (id < 1 || id > 32)
            continue;  // not a GPS satellite: dropped
        auto* e = new vorn::alm_data_gps_t;
        e->id = static_cast<std::uint8_t>(id);
        e->health = a.health();
        e->ref_week = gps.alm_ref_week();
        e->toa = static_cast<std::uint32_t>(a.gps_week_sec());
        e->m0 = a.mean_anomaly();
        e->eccentricity = a.eccentricity();
        e->i0 = a.i0();
        e->omega = a.arg_perigee();
        e->sqrt_a = a.sqrt_a();
        e->omega_dot = a.omega_dot();
        e->omega0 = a.omega0();
        e->af0 = a.af0();
        e->af1 = a.af1();
        mgr->add(e);  // the manager owns it
    }
    mgr->update(out, false);
}

void misket_device_t::handle_dev_alm1b_glonass(const misket::msg_alm1b_t& v, list_t& out)
{
    const alm1b_t::glonass_alm_t glo(v);
    vorn::alm_mgr_glonass_t* mgr = get_parent() ? get_parent()->alm_mgr_glonass() : nullptr;
    if (!glo.is_valid() || !mgr)
        return;
    vorn::alm_data_glonass_t e;
    alm1b_t::glonass_alm_t::alm_t a(glo);
    for (a.begin(); a.is_valid(); a.next()) {
        e.slot = static_cast<std::uint8_t>(a.sat_id());
        e.healthy = a.healthy();
        e.n4 = static_cast<std::uint16_t>(glo.N4());
        e.na = static_cast<std::uint16_t>(glo.Na());
        e.tau = a.tau();
        e.lambda = a.lambda();
        e.i = a.i();
        e.epsilon = a.epsilon();
        e.omega = a.omega();
        e.t_lambda = a.t_lambda();
        e.T = a.T();
        e.dot_delta_T = a.dot_delta_T();
        mgr->add(e);
    }
    mgr->update(out, false);
}

void misket_device_t::handle_dev_alm1b_galileo(const misket::msg_alm1b_t& v, list_t& out)
{
    add_simple(alm1b_t::galileo_alm_t(v), get_parent() ? get_parent()->alm_mgr_galileo() : nullptr, out,
               [](const alm1b_t::galileo_alm_t::alm_t& a) { return a.healthy(); });
}

void misket_device_t::handle_dev_alm1b_beidou(const misket::msg_alm1b_t& v, list_t& out)
{
    add_simple(alm1b_t::beidou_alm_t(v), get_parent() ? get_parent()->alm_mgr_beidou() : nullptr, out,
               [](const alm1b_t::beidou_alm_t::alm_t& a) { return a.healthy(); });
}

void misket_device_t::handle_dev_alm1b_sbas(const misket::msg_alm1b_t& v, list_t& out)
{
    add_simple(alm1b_t::sbas_alm_t(v), get_parent() ? get_parent()->alm_mgr_sbas() : nullptr, out,
               [](const alm1b_t::sbas_alm_t::alm_t& a) { return a.health() != 0; });
}
