// The application's query message: the type whose state it wants. All types
// make every row pending, the active port is asked with a PING at once, and
// every other type re-arms its rows of the table below; a type without rows
// is ignored.

#include "misket_device.h"

#include <vector>

namespace {

using T = vorn::misket_type_t;

struct query_rows_t {
    T type;
    std::vector<unsigned> rows;
};

// Rows by number (the query table's order): 21-28 ETHVCOM ETH1-8, 44-62
// OUTPUT of the ports, 65-68 PORT COM1-4, 69-74 PRDGPSMODE/PRDGPSTIMEOUT of
// RTCM1, WAAS/EGNOS and StarFire, 86/87 SERIALMODE COM2/COM4.
const query_rows_t rows_of_type[] = {
    {T::ant_align, {4}},
    {T::ant_dual_mode, {5}},
    {T::ant_height, {6}},
    {T::ant_info, {7}},
    {T::ant_list, {8}},
    {T::ant_remote, {9}},
    {T::auto_schedule_dtm, {10}},
    {T::base_name, {78}},
    {T::base_position, {79}},
    {T::bluetooth_address, {11}},
    {T::bluetooth_pin, {12}},
    {T::bluetooth_state, {13}},
    {T::wql_almanac_info, {94}},
    {T::correction_enable, {69, 70, 71}},
    {T::correction_max_age, {72, 73, 74}},
    {T::correction_net_priority, {91}},
    {T::correction_sat_list, {92}},
    {T::correction_sat_select, {95}},
    {T::correction_selection, {90}},
    {T::datum, {14}},
    {T::diff_mode, {82}},
    {T::dynamics, {16}},
    {T::elevation_mask, {38}},
    {T::ethernet_config, {19, 20}},
    {T::ethernet_vcom, {21, 22, 23, 24, 25, 26, 27, 28}},
    {T::firmware_version, {100}},
    {T::geoidal_model, {32}},
    {T::geofence, {64}},
    {T::gga_mode, {33}},
    {T::greeting, {34}},
    {T::mbrtk_extrapolate, {29}},
    {T::mbrtk_fix_baseline, {30}},
    {T::mbrtk_incline, {35}},
    {T::meas_use, {39}},
    {T::monitor_rate, {36}},
    {T::nmea_standard, {37}},
    {T::ntrip_config, {42}},
    {T::ntrip_state, {41, 43}},
    // every output row but those of the NTRIP client and server ports
    {T::output, {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}},
    {T::pdop_limit, {63}},
    {T::pps_config, {0}},
    {T::product_info, {75}},
    {T::profile, {99}},
    {T::profile_list, {76}},
    {T::rapid_recovery, {77}},
    {T::rtcm_version, {18}},
    {T::rtg_use_mode, {96}},
    {T::rtk_glonass, {2}},
    {T::rtk_fix_mode, {80}},
    {T::rtk_float_timeout, {81}},
    {T::rtk_l1, {88}},
    {T::rtk_max_age, {84}},
    {T::rtk_multipath, {83}},
    {T::rtk_x, {3}},
    {T::sbas_geofence, {17}},
    {T::sbas_prns, {85}},
    {T::serial_rs232_mode, {86, 87}},
    {T::serial_port_config, {65, 66, 67, 68}},
    {T::sf_alm_status, {40}},
    {T::sf_alm_switch_mode, {89}},
    {T::solid_earth_tide, {93}},
    {T::talker_id, {31}},
    {T::usb_mode, {98}},
    {T::user_defined_sat, {15}},
    {T::vertical_mode, {1}},
    {T::web_control, {101}},
    {T::wifi_client, {102}},
    {T::wifi_control, {103}},
    {T::wifi_passkey, {104}},
    {T::wrapped_corr_output, {106}},
};

} // namespace

void misket_device_t::handle_ui_query(const vorn::misket_query_t& q, list_t& out)
{
    if (q.requested == T::type_all) {
        query(out);
        return;
    }
    if (q.requested == T::active_port) {
        misket::build_ping_t b(this);
        push_cmd_dev(b, out);
        return;
    }
    for (const auto& e : rows_of_type)
        if (e.type == q.requested) {
            for (unsigned row : e.rows)
                add_query(row);
            return;
        }
}
