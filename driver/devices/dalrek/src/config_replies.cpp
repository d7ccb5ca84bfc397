// The configuration replies whose handling is the dalrek driver's own: the
// settings kept per correction source, per serial or virtual port, the
// datum, the differential mode, the settings the driver holds at a fixed
// value on the receiver (L1 fallback off, GST smoothing), the wrapped
// correction output echoed once, the user-defined satellite and the
// geofence. Every other setting reply goes through the settings table.

#include "dalrek_device.h"
#include "rtk_keywords.h"
#include "settings_rows.h"

#include "devengine/config_replies.h"

#include <memory>

namespace {

using D = dalrek_device_t;
using V = dalrek_rtk::V;

// Correction sources by their receiver names.
bool corr_of_name(const std::string& name, vorn::dalrek_corr_t& c)
{
    for (unsigned i = 0; i < std::size(dalrek_rtk::corr_names); ++i)
        if (*dalrek_rtk::corr_names[i] == name) {
            c = static_cast<vorn::dalrek_corr_t>(i);
            return true;
        }
    return false;
}

// The rows of the virtual ports ETH1 to ETH4 (ports 4 to 7).
unsigned eth_vcom_row(unsigned port)
{
    return port >= vorn::dalrek_eth1 && port <= vorn::dalrek_eth4 ? D::row_ethvcom_eth1 + (port - vorn::dalrek_eth1)
                                                                   : D::query_rows;
}

} // namespace

bool dalrek_device_t::handle_config_reply(const dalrek::msg_t& m, list_t& out)
{
    using namespace dalrek;
    switch (m.msg_id()) {
    case msg_id_datum:
        settle<vorn::dalrek_datum_t, msg_datum_t>(m, row_datum, out, [](const msg_datum_t& v, vorn::dalrek_datum_t& d) {
            return devengine::read_datum(v, d, &output_datum_from_string);
        });
        return true;
    case msg_id_rtk_mode:
        settle<vorn::dalrek_diff_mode_t, V>(m, row_rtk_mode, out, [](const V& v, vorn::dalrek_diff_mode_t& d) {
            return devengine::read_diff_mode(v, d, &dalrek_rtk::words_t::mode_of, devengine::port_of_t<dalrek_device_t>());
        });
        return true;
    case msg_id_define_sf_sat: {
        auto msg = std::make_unique<vorn::dalrek_user_def_sat_t>();
        if (devengine::read_user_defined_sat(msg_define_sf_sat_t(m), *msg)) {
            remove_query(row_define_sf_sat);
            out.push_back(msg.release());
        }
        return true;
    }
    case msg_id_point_radius_data_b: {
        auto* msg = new vorn::dalrek_geofence_t;
        devengine::read_geofence(msg_point_radius_data_b_t(m), *msg);
        remove_query(row_point_radius_data_b);
        out.push_back(msg);
        return true;
    }
    case msg_id_pr_dgps_mode:
        handle_dev_pr_dgps_mode(msg_pr_dgps_mode_t(m), out);
        return true;
    case msg_id_pr_dgps_timeout:
        handle_dev_pr_dgps_timeout(msg_pr_dgps_timeout_t(m), out);
        return true;
    case msg_id_ethvcom: {
        vorn::dalrek_eth_vcom_t e;
        if (devengine::read_eth_vcom(msg_ethvcom_t(m), e, devengine::port_of_t<dalrek_device_t>())) {
            out.push_back(new vorn::dalrek_eth_vcom_t(e));
            remove_query(eth_vcom_row(e.port));
            eth_vcoms[e.port] = e;
        }
        return true;
    }
    case msg_id_port:
        handle_dev_port(msg_port_t(m), out);
        return true;
    case msg_id_l1_fallback:
        handle_dev_l1_fallback(msg_l1_fallback_t(m), out);
        return true;
    case msg_id_std_dev_mode:
        if (devengine::keep_std_dev_smooth<build_std_dev_mode_t>(*this, msg_std_dev_mode_t(m), row_std_dev_mode, out))
            profile_save_pending = true;
        return true;
    case msg_id_wrapped_rtk: {
        // The first report of the output on the port the driver talks
        // through is sent back to the receiver once.
        vorn::dalrek_wrapped_corr_output_t d;
        if (dalrek_settings::wrapped_s::read(msg_wrapped_rtk_t(m), d) && d.port == active_port && d.enabled
            && !received_valid(vorn::dalrek_type_t::wrapped_corr_output))
            apply_setting<dalrek_settings::wrapped_s>(d, out);
        settle_setting<dalrek_settings::wrapped_s>(m, out);
        return true;
    }
    default:
        return false;
    }
}

void dalrek_device_t::handle_dev_pr_dgps_mode(const dalrek::msg_pr_dgps_mode_t& v, list_t& out)
{
    vorn::dalrek_corr_enable_t msg;
    if (!devengine::read_corr_enable(v, msg, &corr_of_name, vorn::dalrek_corr_t::starfire))
        return;
    out.push_back(new vorn::dalrek_corr_enable_t(msg));
    remove_query(row_pr_dgps_mode_rtcm1 + static_cast<unsigned>(msg.corr));
    corr_enables[msg.corr] = msg;
}

void dalrek_device_t::handle_dev_pr_dgps_timeout(const dalrek::msg_pr_dgps_timeout_t& v, list_t& out)
{
    vorn::dalrek_corr_age_t msg;
    if (!devengine::read_corr_age(v, msg, &corr_of_name))
        return;
    out.push_back(new vorn::dalrek_corr_age_t(msg));
    remove_query(row_pr_dgps_timeout_rtcm1 + static_cast<unsigned>(msg.corr));
    corr_ages[msg.corr] = msg;
}

// COM1 or COM2's serial settings, once the driver knows its own port.
void dalrek_device_t::handle_dev_port(const dalrek::msg_port_t& v, list_t& out)
{
    using P = dalrek::msg_port_t;
    static const devengine::keyword_row_t<vorn::parity_t> parities[] = {
        {&P::parity_none, vorn::PARITY_NONE}, {&P::parity_odd, vorn::PARITY_ODD}, {&P::parity_even, vorn::PARITY_EVEN}};
    if (active_port == port_unknown)
        return;
    vorn::dalrek_port_comms_t msg;
    unsigned number = 0, bits = 0, stop = 0;
    std::string parity;
    const bool read = v.get_port(number) && (number == 1 || number == 2) && v.get_baud(msg.baud)
                      && v.get_data_bits(bits) && (bits == 7 || bits == 8) && v.get_parity(parity)
                      && devengine::value_of(parities, parity, msg.parity) && v.get_stop_bits(stop)
                      && (stop == 1 || stop == 2);
    if (!read) {
        if (number == 1 || number == 2)
            reply_unreadable(number == 1 ? row_port_com1 : row_port_com2, dalrek::msg_port_t::msg_name);
        else
            reply_unreadable(dalrek::msg_port_t::msg_name);
        return;
    }
    msg.port = number == 1 ? vorn::dalrek_com1 : vorn::dalrek_com2;
    msg.char_size = bits == 8 ? vorn::CHAR_SIZE_8 : vorn::CHAR_SIZE_7;
    msg.stop_bits = stop == 2 ? vorn::STOP_BITS_2 : vorn::STOP_BITS_1;
    remove_query(number == 1 ? row_port_com1 : row_port_com2);
    out.push_back(new vorn::dalrek_port_comms_t(msg));
    port_comms[msg.port] = msg;
}

// The driver keeps L1 fallback off: a receiver reporting it on is set back
// (the "on" report still goes to the application; the stored value stays).
void dalrek_device_t::handle_dev_l1_fallback(const dalrek::msg_l1_fallback_t& v, list_t& out)
{
    auto msg = std::make_unique<vorn::dalrek_l1_fallback_t>();
    if (!v.get_state(msg->enabled))
        return;
    remove_query(row_l1_fallback);
    if (!msg->enabled) {
        cache.store(*msg);
        out.push_back(msg.release());
        return;
    }
    out.push_back(msg.release());
    driver_log(devengine::log_warning, "Forcing L1FALLBACK to OFF");
    vorn::dalrek_l1_fallback_t off;
    off.enabled = false;
    apply_setting<dalrek_settings::l1_fallback_s>(off, out);
}
