#ifndef MISKET_MESSAGES_H
#define MISKET_MESSAGES_H

// One class per misket message: its registration (msg_name, msg_info), its
// keyword constants and, for received messages, its view getters. ASCII
// getters are listed as table rows: getter, field, conversion.

#include <cmath>
#include <string>

#include "misket/msg.h"
#include "rxp/views_alm.h"
#include "rxp/views_misc.h"
#include "rxp/views_nav.h"

namespace misket {

using constel_t = rxp::constel_t;

#define MISKET_VIEW(stem, base)                                                    \
    struct msg_##stem##_t : base, registered_t<msg_id_##stem> {                     \
        msg_##stem##_t() = default;                                                 \
        explicit msg_##stem##_t(const msg_t& m) : base(m) {}
#define MISKET_ASCII(stem) MISKET_VIEW(stem, ascii_msg_t)
#define MISKET_END };
#define MISKET_BIN_PLAIN(stem) MISKET_VIEW(stem, bin_msg_t) MISKET_END
#define MISKET_ASCII_PLAIN(stem) MISKET_ASCII(stem) MISKET_END
#define KW(name, text) static inline const std::string name = text;

// ---- binary messages -------------------------------------------------------
MISKET_VIEW(pvt1b, rxp::pvt1b_view_t<family_t>) MISKET_END
MISKET_VIEW(mbrtk1b, rxp::mbrtk1b_view_t<family_t>) MISKET_END
MISKET_VIEW(pseudorangestatsb, rxp::pseudorangestats_view_t<family_t>) MISKET_END
MISKET_VIEW(meas1b, rxp::meas_view_t<family_t>) MISKET_END
MISKET_VIEW(meas3b, rxp::meas_view_t<family_t>) MISKET_END
MISKET_VIEW(chnlstatus1b, rxp::chnlstatus1b_view_t<family_t>) MISKET_END
MISKET_VIEW(alm1b, rxp::alm1b_view_t<family_t>) MISKET_END
MISKET_VIEW(ephem1b, rxp::ephem1b_view_t<family_t>) MISKET_END
MISKET_VIEW(starfire_alm1b, rxp::starfire_alm1b_view_t<family_t>) MISKET_END
MISKET_VIEW(new_sf_alm_ready_b, rxp::new_sf_alm_ready_view_t<family_t>) MISKET_END
MISKET_VIEW(sfstatus1b, rxp::sfstatus1b_view_t<family_t>) MISKET_END
MISKET_VIEW(sf_sat_list_1b, rxp::sf_sat_list_1b_view_t<family_t>) MISKET_END
MISKET_VIEW(packb, rxp::packb_view_t<family_t>) MISKET_END
MISKET_VIEW(echo_dgps_b, rxp::echo_dgps_b_view_t<family_t>) MISKET_END
MISKET_VIEW(point_radius_data_b, rxp::point_radius_data_b_view_t<family_t>) MISKET_END
using load_reply_t = rxp::load_reply_view_t<family_t, 2>;
MISKET_VIEW(bootload_b, load_reply_t) MISKET_END
MISKET_VIEW(bootload_pio_b, load_reply_t) MISKET_END
MISKET_VIEW(web_load_b, rxp::web_load_b_view_t<family_t>) MISKET_END
MISKET_BIN_PLAIN(code_nav_status_1b)
MISKET_BIN_PLAIN(phase_nav_status_1b)
MISKET_BIN_PLAIN(nav_config_1b)
MISKET_BIN_PLAIN(rtk_status_1b)
MISKET_BIN_PLAIN(rtk_status_2b)
MISKET_BIN_PLAIN(osc_freq_b)
MISKET_BIN_PLAIN(osc_model_b)
MISKET_BIN_PLAIN(sf_data_1b)
MISKET_BIN_PLAIN(waas_data_b)

// ---- ASCII status and information ------------------------------------------
MISKET_ASCII(ok)
    RXP_FIELD(get_id, 0, std::string)
MISKET_END
MISKET_ASCII(nak)
    RXP_FIELD(get_id, 0, std::string)
    RXP_FIELD(get_text, 1, std::string)
MISKET_END
MISKET_ASCII(a2da)
    KW(extAntenna, "EXT")
    static constexpr double OSC_TEMP_SCALE = 228.44024169921875;
    RXP_FIELD(getGpsWeekSeconds, 0, double)
    RXP_FIELD(getPllL1Voltage, 1, double)
    RXP_FIELD(getPllL2Voltage, 2, double)
    RXP_FIELD(getPllL5Voltage, 3, double)
    RXP_FIELD(getPllLbVoltage, 4, double)
    RXP_FIELD(getPll280Voltage, 5, double)
    RXP_FIELD(getPll450Voltage, 6, double)
    RXP_FIELD(getPll40Voltage, 7, double)
    RXP_FIELD(getL1AgcVoltage, 8, double)
    RXP_FIELD(getL2AgcVoltage, 9, double)
    RXP_FIELD(getL5AgcVoltage, 10, double)
    RXP_FIELD(getLbandAgcVoltage, 11, double)
    bool getOscillatorTemperature(double& v) const
    {
        double raw;
        if (!get_field(12, raw))
            return false;
        v = raw * OSC_TEMP_SCALE;
        return true;
    }
    RXP_FIELD(getPowerSupply1_5v, 13, double)
    RXP_FIELD(getPowerSupply3_3v, 14, double)
    RXP_FIELD(getPowerSupply1_2v, 15, double)
    RXP_FIELD(getGlonassG1Agc, 16, double)
    RXP_FIELD(getGlonassG2Agc, 17, double)
    RXP_FIELD(getGlonassG1FirstLoPll, 18, double)
    RXP_FIELD(getGlonassG2FirstLoPll, 19, double)
    RXP_FIELD(getExternalAntenna, 20, std::string)
MISKET_END
MISKET_ASCII(txrx_info_a)
    bool get_percent(unsigned index, float& v) const;
    bool get_overflow(unsigned index, unsigned& v) const { return get_field(index, v); }
MISKET_END
MISKET_ASCII(self_survey_status_1a)
    RXP_FIELD(get_gps_week_sec, 0, double)
    bool get_latitude(double& v) const { return dms(1, v); }
    bool get_longitude(double& v) const { return dms(4, v); }
    RXP_FIELD(get_height, 7, double)
    RXP_FIELD(get_num_samples, 8, unsigned)
    RXP_FIELD(get_duration, 9, unsigned)
    RXP_FIELD(get_elapsed, 10, unsigned)
private:
    bool dms(unsigned first, double& v) const;
MISKET_END
#define MISKET_NTRIP_STATUS                                   \
    RXP_FIELD(get_gps_week, 0, unsigned)                      \
    RXP_FIELD(get_gps_week_seconds, 1, double)                \
    RXP_FIELD(get_message, 2, std::string)
MISKET_ASCII(ntrip) MISKET_NTRIP_STATUS MISKET_END
MISKET_ASCII(ntrip_stat) MISKET_NTRIP_STATUS MISKET_END
MISKET_ASCII(version)
    KW(component_nav, "NAV") KW(component_boot1, "BOOT1") KW(component_boot2, "BOOT2")
    KW(component_pioapp, "PIOAPP") KW(component_pioboot1, "PIOBOOT1") KW(component_pioboot2, "PIOBOOT2")
    KW(component_mtest, "MTEST") KW(component_stm8, "STM8") KW(component_piomfg, "PIOMFG")
    KW(component_gnssmfg, "GNSSMFG") KW(component_oceantide, "OCEANTIDE")
    KW(component_globalgeoidgrid, "GLOBALGEOIDGRID") KW(component_globalplatsboundary, "GLOBALPLATESBOUNDARY")
    KW(component_geoid99, "GEOID99") KW(component_ggm02, "GGM02")
    RXP_FIELD(get_component, 0, std::string)
    RXP_FIELD(get_version, 1, std::string)
MISKET_END
MISKET_ASCII(product_info)
    RXP_FIELD(get_model, 0, std::string)
    RXP_FIELD(get_serial, 1, std::string)
MISKET_END
MISKET_ASCII(wifi_version)
    bool get_version(std::string& v) const
    {
        v.assign(reinterpret_cast<const char*>(body()), body_len());
        return true;
    }
MISKET_END
MISKET_ASCII(ant_list)
    KW(msg_firstResponse, "Antenna names:") KW(msg_lastResponse, "USER DEFINED TYPE  2")
    static constexpr unsigned antennaNameLength = 20;
    RXP_FIELD(get_name, 0, std::string)
MISKET_END
MISKET_ASCII(ping) RXP_FIELD(get_port, 0, std::string) MISKET_END
MISKET_ASCII(pio_ping) RXP_FIELD(get_port, 0, std::string) MISKET_END
#define MISKET_PROFILE_STAMP                    \
    RXP_FIELD(get_name, 0, std::string)         \
    RXP_FIELD(get_reserved1, 1, int)            \
    RXP_FIELD(get_year, 2, int)                 \
    RXP_FIELD(get_month, 3, int)                \
    RXP_FIELD(get_day, 4, int)                  \
    RXP_FIELD(get_hour, 5, int)                 \
    RXP_FIELD(get_minute, 6, int)               \
    RXP_FIELD(get_second, 7, int)
MISKET_ASCII(profile_begin) MISKET_PROFILE_STAMP MISKET_END
MISKET_ASCII(wifi_client)
    KW(action_scan, "SCAN") KW(action_connect, "CONNECT") KW(action_disconnect, "DISCONNECT")
    KW(action_add, "ADD") KW(action_remove, "REMOVE") KW(action_remove_all, "REMOVEALL") KW(action_list, "LIST")
    KW(scanning_start, "Scan Result") KW(scanning_header_delimiter, "|--------------+-------+------+------|")
    KW(scanning_end, "|------------------------------------|")
    KW(status_connected, "Connected") KW(status_disconnected, "Not Connected")
    static constexpr char status_delimiter = ' ';
    static constexpr char scanning_delimiter = '|';
    RXP_FIELD(get_response, 0, std::string)
MISKET_END
MISKET_ASCII(btset)
    KW(cmd_addr, "ADDR") KW(cmd_clearmap, "CLEARMAP") KW(cmd_delpin, "DELPIN") KW(cmd_disconnect, "DISCONNECT")
    KW(cmd_pin, "PIN") KW(cmd_reset, "RESET") KW(cmd_setpin, "SETPIN")
    RXP_ON_OFF(get_state, 0)
    bool get_pin(std::string& pin) const;
    bool get_address(std::string& address) const;
MISKET_END
MISKET_ASCII_PLAIN(uptime)
MISKET_ASCII_PLAIN(profile_end)
MISKET_ASCII_PLAIN(dba)
MISKET_ASCII_PLAIN(panica)
MISKET_ASCII_PLAIN(stack_info_a)
MISKET_ASCII_PLAIN(stat1000_a)
MISKET_ASCII_PLAIN(nav_status_a)

// ---- configuration replies ---------------------------------------------------
MISKET_ASCII(1pps)
    KW(pol_positive, "POSITIVE") KW(pol_negative, "NEGATIVE")
    bool get_positive(bool& v) const;
    RXP_FIELD(get_width, 1, unsigned)
    RXP_FIELD(get_interval, 2, unsigned)
    RXP_FIELD(get_delay_ms, 3, unsigned)
    RXP_FIELD(get_delay_ns, 4, unsigned)
MISKET_END
MISKET_ASCII(2dnavmode)
    KW(mode_never, "NEVER") KW(mode_always, "ALWAYS") KW(mode_auto, "AUTO")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_height, 1, double)
MISKET_END
MISKET_ASCII(3rd_party_rtk_glonass)
    KW(state_auto, "AUTO") KW(type_nov, "NOV") KW(type_tri, "TRI") KW(type_jvd, "JVD") KW(type_top, "TOP")
    KW(type_lei, "LEI") KW(type_unknown, "UNKNOWN") KW(type_manual, "MANUAL")
    RXP_FIELD(get_state, 0, std::string)
    RXP_FIELD(get_type, 1, std::string)
    RXP_FIELD(get_bias, 2, float)
MISKET_END
MISKET_ASCII(3rd_party_rtk_x) RXP_ON_OFF(get_state, 0) MISKET_END
MISKET_ASCII(ant_align)
    KW(axis_lat, "LAT") KW(axis_lon, "LON") KW(axis_user, "USER")
    RXP_FIELD(get_axis, 0, std::string)
    RXP_FIELD(get_user_angle, 1, float)
MISKET_END
MISKET_ASCII(ant_height)
    bool get_state(bool second, bool& v) const { return get_on_off(second ? 4 : 0, v); }
    bool get_height(bool second, double& v) const { return get_field(second ? 5 : 1, v); }
    bool get_slant_range(bool second, double& v) const { return get_field(second ? 6 : 2, v); }
    bool get_radius(bool second, double& v) const { return get_field(second ? 7 : 3, v); }
MISKET_END
MISKET_ASCII(ant_info)
    bool get_name(bool second, std::string& v) const { return get_field(second ? 3 : 0, v); }
    bool get_serial(bool second, std::string& v) const { return get_field(second ? 4 : 1, v); }
    bool get_setup_id(bool second, unsigned& v) const { return get_field(second ? 5 : 2, v); }
MISKET_END
MISKET_ASCII(ant_remote)
    KW(mode_auto, "AUTO") KW(mode_manual, "MANUAL")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_name, 1, std::string)
MISKET_END
MISKET_ASCII(auto_schedule_dtm) RXP_ON_OFF(get_state, 0) MISKET_END
MISKET_ASCII(bootload_a)
    KW(command_ping, "PING") KW(target_boot1, "BOOT1") KW(target_boot2, "BOOT2") KW(target_nav_prog, "NAV_PROG")
    KW(action_boot1, "BOOT1") KW(action_boot2, "BOOT2") KW(action_mtest, "MTEST") KW(action_nav, "NAV")
    KW(action_loadserialboot1, "LOADSERIALBOOT1") KW(action_loadserialboot2, "LOADSERIALBOOT2")
    RXP_FIELD(get_command, 0, std::string)
    RXP_FIELD(get_target, 1, std::string)
    RXP_FIELD(get_action, 2, std::string)
MISKET_END
MISKET_ASCII(datum)
    KW(datum_default, "DEFAULT") KW(datum_wgs84, "WGS84") KW(datum_gda94, "GDA94") KW(datum_user, "USERDATUM")
    RXP_FIELD(get_datum, 0, std::string)
    bool get_ellipsoid(double& a, int& b, double& c) const
    {
        return get_field(1, a) && get_field(2, b) && get_field(3, c);
    }
    bool get_translation(double& x, double& y, double& z) const { return triple(4, x, y, z); }
    bool get_rotation(double& x, double& y, double& z) const { return triple(7, x, y, z); }
    RXP_FIELD(get_translation_scale, 10, double)
    bool get_translation_rate(double& x, double& y, double& z) const { return triple(11, x, y, z); }
    bool get_rotation_rate(double& x, double& y, double& z) const { return triple(14, x, y, z); }
    RXP_FIELD(get_rotation_rate_scale, 17, double)
private:
    bool triple(unsigned i, double& x, double& y, double& z) const
    {
        return get_field(i, x) && get_field(i + 1, y) && get_field(i + 2, z);
    }
MISKET_END
MISKET_ASCII(define_sf_sat)
    KW(op_define, "DEFINE") KW(op_delete, "DELETE")
    bool get_defined(bool& v) const
    {
        std::string s;
        if (!get_field(0, s))
            return false;
        v = s == op_define;
        return true;
    }
    RXP_FIELD(get_sat_id, 1, unsigned)
    RXP_FIELD(get_frequency, 2, float)
MISKET_END
MISKET_ASCII(ant_dual_mode)
    KW(mode_default, "DEFAULT") KW(mode_sfonly, "SFONLY")
    RXP_FIELD(get_mode, 0, std::string)
MISKET_END
MISKET_ASCII(dynamics)
    KW(mode_static, "STATIC") KW(mode_low, "LOW") KW(mode_medium, "MEDIUM") KW(mode_high, "HIGH") KW(mode_user, "USER")
    RXP_FIELD(get_overall_mode, 0, std::string)
    RXP_FIELD(get_rtk_mode, 1, std::string)
    RXP_FIELD(get_rtg_mode, 2, std::string)
    RXP_ON_OFF(get_vel_smooth, 3)
MISKET_END
MISKET_ASCII(enable_geofence) RXP_ON_OFF(get_state, 0) MISKET_END
MISKET_ASCII(enable_rtcm23) RXP_ON_OFF(get_enabled, 0) MISKET_END
#define MISKET_IP_CONFIG                              \
    KW(mode_auto, "AUTO") KW(mode_manual, "MANUAL")   \
    RXP_FIELD(get_mode, 0, std::string)               \
    RXP_IP_ADDR(get_ip_address, 1)                    \
    RXP_IP_ADDR(get_netmask, 2)                       \
    RXP_IP_ADDR(get_gateway, 3)                       \
    RXP_IP_ADDR(get_dns1, 4)                          \
    RXP_IP_ADDR(get_dns2, 5)
MISKET_ASCII(ethconfig) MISKET_IP_CONFIG MISKET_END
MISKET_ASCII(ethvcom)
    KW(mode_udp1, "UDP1") KW(mode_udp2, "UDP2") KW(mode_tcp1, "TCP1") KW(mode_tcp2, "TCP2")
    RXP_ON_OFF(get_enabled, 0)
    RXP_IP_ADDR(get_remote_ip_address, 1)
    RXP_FIELD(get_remote_port, 2, unsigned)
    RXP_FIELD(get_mode, 3, std::string)
    RXP_FIELD(get_local_port, 4, unsigned)
    RXP_FIELD(get_virtual_port, 5, std::string)
MISKET_END
MISKET_ASCII(extrap_base) RXP_ON_OFF(get_state, 0) MISKET_END
MISKET_ASCII(fix_baseline)
    RXP_ON_OFF(get_state, 0)
    RXP_FIELD(get_length, 1, double)
    RXP_FIELD(get_tolerance, 2, double)
MISKET_END
MISKET_ASCII(force_talker_id)
    KW(mode_gp, "GP") KW(mode_gl, "GL")
    RXP_FIELD(get_mode, 0, std::string)
MISKET_END
MISKET_ASCII(geoidal_model)
    KW(model_none, "NONE") KW(model_geoidal99, "GEOIDAL99") KW(model_ggm02, "GGM02") KW(model_egm2008, "EGM2008")
    KW(model_default, "DEFAULT") KW(op_delete, "DELETE")
    RXP_FIELD(get_model, 0, std::string)
    RXP_FIELD(get_operation, 1, std::string)
MISKET_END
MISKET_ASCII(gga_mode)
    KW(mode_hp, "HP") KW(mode_lp, "LP") KW(qual_sf, "SF") KW(qual_rtk, "RTK")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_quality, 1, std::string)
MISKET_END
MISKET_ASCII(greeting) RXP_ON_OFF(get_state, 0) MISKET_END
MISKET_ASCII(incline_constr)
    RXP_ON_OFF(get_state, 0)
    RXP_FIELD(get_angle, 1, double)
MISKET_END
MISKET_ASCII(msg_standard)
    KW(standard_iec61162, "IEC61162") KW(default_str, "DEFAULT")
    RXP_FIELD(get_standard, 0, std::string)
    RXP_FIELD(get_version, 1, unsigned)
MISKET_END
MISKET_ASCII(nav_elev_mask) RXP_FIELD(get_mask, 0, double) MISKET_END
MISKET_ASCII(nav_meas_use)
    KW(meas_l1, "L1") KW(meas_l2, "L2") KW(meas_l2c, "L2C") KW(meas_l5, "L5") KW(meas_glonass, "GLONASS")
    KW(meas_all, "ALL") KW(meas_l2cl, "L2CL") KW(meas_l2cx, "L2CX") KW(meas_l5q, "L5Q") KW(meas_l5x, "L5X")
    KW(meas_waas_egnos, "WAASEGNOS") KW(meas_g1c, "G1C") KW(meas_g1p, "G1P") KW(meas_g2c, "G2C")
    KW(meas_g2p, "G2P") KW(meas_e1b, "E1B") KW(meas_e1x, "E1X") KW(meas_e5ab, "E5AB") KW(meas_e5aq, "E5AQ")
    KW(meas_e5bq, "E5BQ") KW(meas_b1cd, "B1CD") KW(meas_b1cp, "B1CP") KW(meas_b1i, "B1I") KW(meas_b2ai, "B2AI")
    KW(meas_b2aq, "B2AQ") KW(meas_b2i, "B2I") KW(meas_ql1ca, "QL1CA") KW(meas_ql2cl, "QL2CL")
    KW(meas_ql2cx, "QL2CX") KW(meas_ql5q, "QL5Q") KW(meas_ql5x, "QL5X")
    bool get_meas(unsigned index, std::string& name, bool& on) const
    {
        return get_field(2 * index, name) && get_on_off(2 * index + 1, on);
    }
MISKET_END
MISKET_ASCII(ntrip_client)
    KW(cmd_connect, "CONNECT") KW(cmd_disconnect, "DISCONNECT") KW(cmd_srctbl, "SRCTBL")
    KW(cmd_newsrctbl, "NEWSRCTBL")
    RXP_FIELD(get_state, 0, std::string)
MISKET_END
MISKET_ASCII(ntrip_config)
    KW(conn_client, "CLIENT") KW(conn_server, "SERVER") KW(device_eth, "ETH") KW(device_mobile, "MOBILE")
    KW(device_wifi, "WIFI") KW(auth_auto, "AUTO") KW(auth_basic, "BASIC") KW(auth_digest, "DIGEST")
    RXP_FIELD(get_host, 0, std::string)
    RXP_FIELD(get_port, 1, unsigned)
    RXP_FIELD(get_mount_point, 2, std::string)
    RXP_FIELD(get_username, 3, std::string)
    RXP_FIELD(get_password, 4, std::string)
    RXP_ON_OFF(get_gga_required, 5)
    RXP_FIELD(get_auto_connect, 6, std::string)
    RXP_FIELD(get_device, 7, std::string)
    RXP_FIELD(get_authentication, 8, std::string)
MISKET_END
MISKET_ASCII(ntrip_server)
    KW(cmd_connect, "CONNECT") KW(cmd_disconnect, "DISCONNECT") KW(cmd_reconnect, "RECONNECT")
    RXP_FIELD(get_state, 0, std::string)
MISKET_END
MISKET_ASCII(output)
    KW(msg_none, "NONE") KW(method_ontime, "ONTIME") KW(method_onchange, "ONCHANGE") KW(method_once, "ONCE")
    KW(method_off, "OFF") KW(nmea_alm, "NMEAALM") KW(nmea_dtm, "NMEADTM") KW(nmea_gbs, "NMEAGBS")
    KW(nmea_gfa, "NMEAGFA") KW(nmea_gga, "NMEAGGA") KW(nmea_gll, "NMEAGLL") KW(nmea_gns, "NMEAGNS")
    KW(nmea_grs, "NMEAGRS") KW(nmea_gsa, "NMEAGSA") KW(nmea_gst, "NMEAGST") KW(nmea_gsv, "NMEAGSV")
    KW(nmea_hdt, "NMEAHDT") KW(nmea_mla, "NMEAMLA") KW(nmea_rmc, "NMEARMC") KW(nmea_rot, "NMEAROT")
    KW(nmea_rre, "NMEARRE") KW(nmea_ttm, "NMEATTM") KW(nmea_vtg, "NMEAVTG") KW(nmea_zda, "NMEAZDA")
    KW(nmea_pnctdtm, "NMEAPNCTDTM") KW(nmea_pnctgga, "NMEAPNCTGGA") KW(nmea_pnctgst, "NMEAPNCTGST")
    KW(nmea_pnctmde, "NMEAPNCTMDE") KW(nmea_pnctset, "NMEAPNCTSET") KW(zod_bd, "NCTBD") KW(zod_62, "ZOD62")
    RXP_FIELD(get_msg_name, 0, std::string)
    RXP_FIELD(get_method, 1, std::string)
    RXP_FIELD(get_interval, 2, double)
    RXP_FIELD(get_port, 3, std::string)
MISKET_END
MISKET_ASCII(pdop_limit) RXP_FIELD(get_limit, 0, double) MISKET_END
MISKET_ASCII(port)
    KW(parity_even, "EVEN") KW(parity_odd, "ODD") KW(parity_none, "NONE")
    RXP_FIELD(get_port, 0, unsigned)
    RXP_FIELD(get_baud, 1, unsigned)
    RXP_FIELD(get_data_bits, 2, unsigned)
    RXP_FIELD(get_stop_bits, 3, unsigned)
    RXP_FIELD(get_parity, 4, std::string)
MISKET_END
MISKET_ASCII(pr_dgps_mode)
    KW(sf_src_internal, "INTERNAL") KW(sf_src_external, "EXTERNAL")
    RXP_FIELD(get_name, 0, std::string)
    RXP_ON_OFF(get_enabled, 1)
    RXP_FIELD(get_sf_source, 2, std::string)
MISKET_END
MISKET_ASCII(pr_dgps_timeout)
    RXP_FIELD(get_name, 0, std::string)
    RXP_FIELD(get_timeout, 1, unsigned)
MISKET_END
MISKET_ASCII(profile)
    KW(op_delete, "DELETE") KW(op_listall, "LISTALL") KW(op_listname, "LISTNAME") KW(op_numcmds, "NUMCMDS")
    KW(op_output, "OUTPUT") KW(op_save, "SAVE") KW(op_saveas, "SAVEAS")
    MISKET_PROFILE_STAMP
MISKET_END
MISKET_ASCII(rapid_recovery)
    RXP_ENABLE_DISABLE(get_enabled, 0)
    RXP_FIELD(get_fom, 1, unsigned)
MISKET_END
MISKET_ASCII(ref_name) RXP_FIELD(get_name, 0, std::string) MISKET_END
MISKET_ASCII(ref_stn_pos)
    bool get_lat(double& v) const { return angle(0, v); }
    bool get_lon(double& v) const { return angle(3, v); }
    RXP_FIELD(get_height, 6, double)
private:
    bool angle(unsigned first, double& v) const;
MISKET_END
MISKET_ASCII(rtk_fix_mode)
    KW(mode_fixed, "FIXED") KW(mode_float, "FLOAT")
    RXP_FIELD(get_mode, 0, std::string)
MISKET_END
MISKET_ASCII(rtk_float_timeout) RXP_FIELD(get_timeout, 0, unsigned) MISKET_END
MISKET_ASCII(rtk_mode)
    KW(mode_rover, "ROVER") KW(mode_base_cmr, "BASECMR") KW(mode_base_cmr_plus, "BASECMRPLUS")
    KW(mode_base_msm3, "BASEMSM3") KW(mode_base_msm4, "BASEMSM4") KW(mode_base_62, "BASENCT62")
    KW(mode_base_rtcm1, "BASERTCM1") KW(mode_base_rtcm9, "BASERTCM9") KW(mode_base_rtcm1001, "BASERTCM1001")
    KW(mode_base_rtcm1002, "BASERTCM1002") KW(mode_base_rtcm1003, "BASERTCM1003")
    KW(mode_base_rtcm1004, "BASERTCM1004") KW(rover_cmr, "CMR") KW(rover_cmr_plus, "CMR+") KW(rover_zod, "ZOD")
    KW(rover_rtcm, "RTCM") KW(rover_rtcmv3, "RTCMV3") KW(base_dynamic, "DYNAMIC") KW(base_static, "STATIC")
    KW(base_auto, "AUTO") KW(base_manual, "MANUAL")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_rover_type, 1, std::string)
    RXP_FIELD(get_id, 2, unsigned)
    RXP_FIELD(get_port, 3, std::string)
    RXP_FIELD(get_dynamic, 4, std::string)
    RXP_FIELD(get_auto_schedule, 5, std::string)
MISKET_END
MISKET_ASCII(rtk_multipath)
    KW(mode_open_sky, "OPENSKY") KW(mode_survey, "SURVEYENVIRON") KW(mode_high, "HIGHMULTIPATH")
    KW(mode_urban, "URBANCANYON")
    RXP_FIELD(get_mode, 0, std::string)
MISKET_END
MISKET_ASCII(rtk_timeout) RXP_FIELD(get_timeout, 0, double) MISKET_END
MISKET_ASCII(sbas_list)
    KW(mode_default, "DEFAULT") KW(mode_user, "USER")
    RXP_FIELD(get_mode, 0, std::string)
    bool get_id(unsigned& v, unsigned index) const { return get_field(index + 1, v); }
MISKET_END
MISKET_ASCII(self_survey)
    KW(op_start, "START") KW(op_stop, "STOP") KW(op_quick_start, "QUICK-START") KW(op_cancel, "CANCEL")
    RXP_FIELD(get_operation, 0, std::string)
    RXP_FIELD(get_slot, 1, unsigned)
    RXP_FIELD(get_seconds, 2, unsigned)
MISKET_END
MISKET_ASCII(serial_mode)
    KW(mode_rs232, "RS232") KW(mode_rs422, "RS422")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_port, 1, unsigned)
MISKET_END
MISKET_ASCII(set_l1_rtk) RXP_ON_OFF(get_state, 0) MISKET_END
MISKET_ASCII(set_sf_alm_switch_mode)
    KW(mode_auto, "AUTO") KW(mode_manual, "MANUAL")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_hours, 1, unsigned)
    RXP_FIELD(get_minutes, 2, unsigned)
MISKET_END
MISKET_ASCII(sf_corr_select)
    KW(selection_default, "DEFAULT") KW(selection_secondary, "SECONDARY")
    RXP_FIELD(get_selection, 0, std::string)
MISKET_END
MISKET_ASCII(sf_net_priority)
    KW(priority_default, "DEFAULT") KW(priority_net1, "NET1") KW(priority_net2, "NET2")
    RXP_FIELD(get_priority, 0, std::string)
MISKET_END
MISKET_ASCII(solid_earth_tide) RXP_ON_OFF(get_state, 0) MISKET_END
MISKET_ASCII(starfire_alt_sat)
    KW(mode_manual, "MANUAL") KW(mode_auto, "AUTO")
    RXP_ON_OFF(get_state, 0)
    RXP_FIELD(get_sat_id, 1, int)
    RXP_FIELD(get_mode, 2, std::string)
MISKET_END
MISKET_ASCII(starfire_mode)
    KW(mode_gps, "GPS") KW(mode_gnss, "GNSS") KW(mode_both, "BOTH")
    RXP_FIELD(get_mode, 0, std::string)
MISKET_END
MISKET_ASCII(std_dev_mode)
    KW(mode_fix, "FIX") KW(mode_smooth, "SMOOTH")
    RXP_FIELD(get_mode, 0, std::string)
MISKET_END
MISKET_ASCII(usb_mode)
    KW(mode_host, "HOST") KW(mode_device, "DEVICE") KW(submode_com_port, "COMPORT")
    KW(submode_mass_storage, "MASSSTORAGE")
    RXP_FIELD(get_mode, 0, std::string)
    RXP_FIELD(get_submode, 1, std::string)
MISKET_END
MISKET_ASCII(use_profile)
    KW(name_all, "ALL") KW(name_none, "NONE")
    RXP_FIELD(get_name, 0, std::string)
MISKET_END
MISKET_ASCII(web_control)
    KW(source_zod, "ZOD") KW(source_oem, "OEM")
    RXP_ENABLE_DISABLE(get_enabled, 0)
    RXP_FIELD(get_source, 1, std::string)
MISKET_END
MISKET_ASCII(web_users)
    KW(function_add, "ADD") KW(function_remove, "REMOVE") KW(function_update, "UPDATE") KW(admin_username, "admin")
    KW(level_user, "USER") KW(level_tech, "TECH") KW(level_admin, "ADMIN")
    RXP_FIELD(get_username, 0, std::string)
    RXP_FIELD(get_password, 1, std::string)
    RXP_FIELD(get_level, 2, std::string)
MISKET_END
MISKET_ASCII(wifi_config) MISKET_IP_CONFIG MISKET_END
MISKET_ASCII(wifi_control)
    KW(state_enable, "ENABLE") KW(state_disable, "DISABLE") KW(state_reset, "RESET") KW(role_client, "CLIENT")
    KW(role_ap, "ACCESSPOINT") KW(band_2_4, "2.4") KW(band_5, "5.0")
    RXP_FIELD(get_state, 0, std::string)
    RXP_FIELD(get_role, 1, std::string)
    RXP_FIELD(get_band, 2, std::string)
MISKET_END
MISKET_ASCII(wifi_passkey)
    RXP_FIELD(get_type, 0, std::string)
    RXP_FIELD(get_passkey, 1, std::string)
MISKET_END
MISKET_ASCII(wrapped_rtk)
    KW(state_set, "SET")
    RXP_FIELD(get_state, 0, std::string)
    RXP_FIELD(get_port, 1, std::string)
MISKET_END
MISKET_ASCII(cold_start) KW(default_alm, "DEFAULTALM") MISKET_END
MISKET_ASCII(shutdown) KW(cmd_halt, "HALT") KW(cmd_reboot, "REBOOT") MISKET_END
MISKET_ASCII_PLAIN(warm_start)
MISKET_ASCII_PLAIN(sf_alm_enable_new)

#undef KW

} // namespace misket

#endif
