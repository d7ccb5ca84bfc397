#ifndef MISKET_DEVICE_H
#define MISKET_DEVICE_H

// The misket device: one object per port on which a misket receiver is
// configured. It composes the family-independent engine (query table,
// watchdog, replay queue, held requests, timing) with the misket protocol
// library and message set.

#include "devengine/family_device.h"
#include "devengine/maker_link_state.h"
#include "misket_jobs.h"
#include "misket_traits.h"

#include "misket/builders.h"
#include "misket/messages.h"
#include "misket/msg.h"
#include "misket_msg/messages.h"

#include "nmea_parse/nmea_parser.h"
#include "vorn/data_misc.h"
#include "vorn/device.h"
#include "vorn/serial_cycler.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>

class misket_device_t : public devengine::family_device_t<misket_device_t, misket_traits_t, misket_fwu_traits_t,
                                                         misket_webui_traits_t, misket_job_frames_t>,
                        protected devengine::maker_link_state_t {
public:
    // the requests the maker's families share
    using requests = devengine::maker_requests_t<misket_traits_t::commands_t>;

    explicit misket_device_t(vorn::dev_controller_t* controller);
    // Out of line: the engine's virtual members are compiled with the class, once.
    ~misket_device_t() override;

    // device slots (deviceInfo and get_serial_number: the engine's)
    bool get_firmware_version(std::string& out) override;
    void handle_auto_comms(bool enable, list_t& out) override;
    void settings_reset() override;
    void save_receiver_settings(ZQConfig& cfg);

    // the engine's pieces, open to the family's handlers and the tests
    void request_almanacs(list_t& out);
    double utc_tstamp(unsigned week, double tow) const;

    static unsigned port_from_string(const std::string& name);
    static const std::string* port_to_string(unsigned port);
    static unsigned port_to_output_query_idx(unsigned port) { return port <= 18 ? row_output_com1 + port : query_rows; }
    static bool output_datum_from_string(const std::string& s, vorn::misket_datum_t::output_datum_t& v);
    static const std::string* output_datum_to_string(unsigned v);
    static bool monitor_rate_of_interval(double interval, unsigned& hz);

    // The query rows by name: one row per setting or query the driver
    // keeps asking for until the receiver answers.
    enum row_t : unsigned {
        row_1pps = 0,
        row_2dnavmode = 1,
        row_3rd_party_rtk_glonass = 2,
        row_3rd_party_rtk_x = 3,
        row_ant_align = 4,
        row_ant_dual_mode = 5,
        row_ant_height = 6,
        row_ant_info = 7,
        row_ant_list = 8,
        row_ant_remote = 9,
        row_auto_schedule_dtm = 10,
        row_btset_addr = 11,
        row_btset_pin = 12,
        row_btset_state = 13,
        row_datum = 14,
        row_define_sf_sat = 15,
        row_dynamics = 16,
        row_enable_geofence = 17,
        row_enable_rtcm23 = 18,
        row_ethconfig_cable = 19,
        row_ethconfig_wifi = 20,
        row_ethvcom_eth1 = 21,  // to ETH8
        row_ethvcom_eth2 = 22,
        row_ethvcom_eth3 = 23,
        row_ethvcom_eth4 = 24,
        row_ethvcom_eth5 = 25,
        row_ethvcom_eth6 = 26,
        row_ethvcom_eth7 = 27,
        row_ethvcom_eth8 = 28,
        row_extrap_base = 29,
        row_fix_baseline = 30,
        row_force_talker_id = 31,
        row_geoidal_model = 32,
        row_gga_mode = 33,
        row_greeting = 34,
        row_incline_constr = 35,
        row_monitor_rate = 36,
        row_msg_standard = 37,
        row_nav_elev_mask = 38,
        row_nav_meas_use = 39,
        row_new_sf_alm_ready = 40,
        row_ntrip_client = 41,
        row_ntrip_config = 42,
        row_ntrip_server = 43,
        row_output_com1 = 44,  // + port
        row_output_com2 = 45,
        row_output_com3 = 46,
        row_output_com4 = 47,
        row_output_usb1 = 48,
        row_output_usb2 = 49,
        row_output_bt = 50,
        row_output_eth1 = 51,
        row_output_eth2 = 52,
        row_output_eth3 = 53,
        row_output_eth4 = 54,
        row_output_eth5 = 55,
        row_output_eth6 = 56,
        row_output_eth7 = 57,
        row_output_eth8 = 58,
        row_output_user_log = 59,
        row_output_data_log = 60,
        row_output_ntripc = 61,
        row_output_ntrips = 62,
        row_pdop_limit = 63,
        row_point_radius = 64,
        row_port_com1 = 65,  // to COM4
        row_port_com2 = 66,
        row_port_com3 = 67,
        row_port_com4 = 68,
        row_pr_dgps_mode = 69,  // RTCM; + source
        row_pr_dgps_mode_sbas = 70,
        row_pr_dgps_mode_sf = 71,
        row_pr_dgps_timeout = 72,  // RTCM; + source
        row_pr_dgps_timeout_sbas = 73,
        row_pr_dgps_timeout_sf = 74,
        row_product_info = 75,
        row_profile = 76,
        row_rapid_recovery = 77,
        row_ref_name = 78,
        row_ref_stn_pos = 79,
        row_rtk_fix_mode = 80,
        row_rtk_float_timeout = 81,
        row_rtk_mode = 82,
        row_rtk_multipath = 83,
        row_rtk_timeout = 84,
        row_sbas_list = 85,
        row_serial_mode_com2 = 86,
        row_serial_mode_com4 = 87,
        row_set_l1_rtk = 88,
        row_set_sf_alm_switch_mode = 89,
        row_sf_corr_select = 90,
        row_sf_net_priority = 91,
        row_sf_sat_list = 92,
        row_solid_earth_tide = 93,
        row_starfire_alm = 94,
        row_starfire_alt_sat = 95,
        row_starfire_mode = 96,
        row_std_dev_mode = 97,
        row_usb_mode = 98,
        row_use_profile = 99,
        row_version = 100,
        row_web_control = 101,
        row_wifi_client = 102,
        row_wifi_control = 103,
        row_wifi_passkey = 104,
        row_wifi_version = 105,
        row_wrapped_rtk = 106,
    };

private:
    friend struct misket_query_rows_t;
    friend engine_t;
    friend struct devengine::maker_frames_t;
    static constexpr devengine::maker_rows_t maker_rows{row_version, row_product_info, row_profile, row_monitor_rate};
    static constexpr bool maker_sf_input = true;
    // PING and OUTPUT are answered the misket way (dispatch.cpp)
    static constexpr bool maker_link_replies = false;
    friend jobs_t;
    // the engine's hooks
    void reset_family_state();
    void on_init(list_t& out);
    void on_connected(list_t& out);
    void on_profile_end(list_t& out) { profile_dump.end_listing(out); }
    void on_forward_tick(list_t& out);
    void on_uptime_tick(list_t& out) { query_uptime(out); }
    void on_new_log_files_family(list_t& out);
    // While an update owns the port settings wait (the last one per key),
    // one-off commands are refused and the query and the jobs' own requests
    // go through (while_busy).
    DEVENGINE_FAMILY_REQUEST_HOOKS
    void apply_settings_msg(vorn::msg_t& m, list_t& out);
    void apply_request(vorn::msg_t& m, list_t& out) { apply_settings_msg(m, out); }

    // receive path
    void handle_nmea_msg(list_t& out);
    void handle_ntrip_record(list_t& out);
    void handle_antenna_list_record(list_t& out);
    void setup_nmea_parser();
    DEVENGINE_FAMILY_FRAME_HANDLERS(misket)
    void handle_dev_ping(const misket::msg_ping_t& v, list_t& out);
    void handle_dev_mbrtk1b(const misket::msg_t& m, list_t& out);
    void handle_dev_sfstatus1b(const misket::msg_t& m, list_t& out);
    void handle_dev_self_survey_status_1a(const misket::msg_self_survey_status_1a_t& v, list_t& out);
    void handle_dev_ip_config(const misket::msg_t& m, list_t& out);
    void handle_dev_datum(const misket::msg_datum_t& v, list_t& out);
    void handle_dev_output(const misket::msg_output_t& v, list_t& out);


public:
    // Replies and requests by area of settings (each true when it took the
    // message); handle_area_reply/handle_area_request try them in turn.
    bool handle_area_reply(const misket::msg_t& m, list_t& out);
    bool handle_area_request(vorn::msg_t& m, list_t& out);
    bool handle_setting_reply(const misket::msg_t& m, list_t& out);
    bool handle_setting_request(vorn::msg_t& m, list_t& out);

    // ---- correction service (corr) ----
    bool handle_corr_reply(const misket::msg_t& m, list_t& out);
    bool handle_corr_request(vorn::msg_t& m, list_t& out);

private:
    void handle_dev_sf_sat_list_1b(const misket::msg_sf_sat_list_1b_t& v, list_t& out);
    void handle_dev_starfire_alm1b(const misket::msg_starfire_alm1b_t& v, list_t& out);
    void handle_dev_new_sf_alm_ready(const misket::msg_new_sf_alm_ready_b_t& v, list_t& out);
    void handle_dev_define_sf_sat(const misket::msg_define_sf_sat_t& v, list_t& out);
    void handle_dev_point_radius_data_b(const misket::msg_point_radius_data_b_t& v, list_t& out);
    void handle_dev_pr_dgps_mode(const misket::msg_pr_dgps_mode_t& v, list_t& out);
    void handle_dev_pr_dgps_timeout(const misket::msg_pr_dgps_timeout_t& v, list_t& out);
    void handle_ui_correction_enable(const vorn::misket_correction_enable_t& m, list_t& out);
    // The look angles of the listed correction satellites seen from the
    // position of a valid solution at time t.
    void add_corr_look_angles(double t, double lat, double lon, list_t& out);
    void settings_save_corr(ZQConfig& cfg) const;
    void settings_load_corr(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q);
    // ---- end correction service ----

public:
    // ---- net: NTRIP, Ethernet virtual ports, Wi-Fi, Bluetooth, web interface
    bool handle_net_reply(const misket::msg_t& m, list_t& out);
    bool handle_net_request(vorn::msg_t& m, list_t& out);
    // The virtual-port row of a port; query_rows (no row) outside ETH1 to ETH8.
    static unsigned ethvcom_row(unsigned port) { return port >= 7 && port <= 14 ? row_ethvcom_eth1 + port - 7 : query_rows; }

private:
    void handle_dev_wifi_client(const misket::msg_wifi_client_t& v, list_t& out);
    void handle_dev_btset(const misket::msg_btset_t& v, list_t& out);
    void handle_dev_web_control(const misket::msg_web_control_t& v, list_t& out);
    void handle_ui_ethernet_vcom(const vorn::misket_ethernet_vcom_t& m, list_t& out);
    void handle_ui_ntrip_cmd(const vorn::misket_ntrip_cmd_t& m, list_t& out);
    // ---- end of net

public:
    // ---- area rtk: RTK, differential, base-station and navigation replies
    // and requests, solution statistics and SBAS tracking records
    bool handle_rtk_reply(const misket::msg_t& m, list_t& out);
    bool handle_rtk_request(vorn::msg_t& m, list_t& out);

private:
    void handle_dev_rtk_mode(const misket::msg_t& m, list_t& out);
    void handle_dev_wrapped_rtk(const misket::msg_t& m, list_t& out);
    void handle_dev_pseudorangestatsb(const misket::msg_t& m, list_t& out);
    void handle_ui_diff_mode(const vorn::misket_diff_mode_t& m, list_t& out);
    void handle_ui_wrapped_corr_output(const vorn::misket_wrapped_corr_output_t& m, list_t& out);
    void handle_ui_self_survey_command(const vorn::misket_self_survey_command_t& m, list_t& out);

private:

    // profiles, profile dump, firmware-update port
    void handle_ui_profile(const vorn::misket_profile_t& m, list_t& out);
    void handle_ui_profile_dump(const vorn::misket_profile_dump_t& m, list_t& out);
    void handle_ui_firmware_update(const vorn::misket_firmware_update_t& m, list_t& out);
    bool firmware_port_ok();

    // requests
    void handle_ui_query(const vorn::misket_query_t& m, list_t& out);
    void handle_ui_datum(const vorn::misket_datum_t& m, list_t& out);
    void handle_ui_ethernet_config(const vorn::misket_ethernet_config_t& m, list_t& out);
    void handle_ui_monitor_rate(const vorn::misket_monitor_rate_t& m, list_t& out);
    void handle_ui_output(const vorn::misket_output_t& m, list_t& out);
    void handle_ui_output_off(const vorn::misket_output_off_t& m, list_t& out);

    // query functions
    void query_uptime(list_t& out);
    void query_ant_list(list_t& out);
    void bind_query_rows();

public:
    // ---- ports: serial settings, RS-232 modes, port load, the GST mode and
    // the PC-side serial settings ----------------------------------------
    // High transmit load of COM1 .. COM4: device alarms 13 .. 16.
    static constexpr unsigned alarm_port_load = 13;
    bool handle_ports_reply(const misket::msg_t& m, list_t& out);
    bool handle_ports_request(vorn::msg_t& m, list_t& out);
    void handle_port_cfg(vorn::cmd_port_cfg_t& cmd, list_t& out) override;

private:
    void handle_dev_port(const misket::msg_port_t& v, list_t& out);
    void handle_dev_serial_mode(const misket::msg_serial_mode_t& v, list_t& out);
    void handle_dev_std_dev_mode(const misket::msg_std_dev_mode_t& v, list_t& out);
    void handle_ui_serial_port_config(const vorn::misket_serial_port_config_t& m, list_t& out);
    void handle_ui_serial_rs232_mode(const vorn::misket_serial_rs232_mode_t& m, list_t& out);
    // ---- end of ports ---------------------------------------------------

    // almanacs, GPS-to-UTC parameters, raw records and one-off receiver
    // commands (restart, halt or reboot, self-survey, web interface)
public:
    bool handle_alm_reply(const misket::msg_t& m, list_t& out);
    bool handle_alm_request(vorn::msg_t& m, list_t& out);

private:
    void handle_dev_alm1b_gps(const misket::msg_alm1b_t& v, list_t& out);
    void handle_dev_alm1b_glonass(const misket::msg_alm1b_t& v, list_t& out);
    void handle_dev_alm1b_galileo(const misket::msg_alm1b_t& v, list_t& out);
    void handle_dev_alm1b_beidou(const misket::msg_alm1b_t& v, list_t& out);
    void handle_dev_alm1b_sbas(const misket::msg_alm1b_t& v, list_t& out);
    void handle_ui_restart(const vorn::misket_restart_t& m, list_t& out);
    void handle_ui_shutdown(const vorn::misket_shutdown_t& m, list_t& out);

    // ---- snapshot (snapshot.cpp, snapshot_ports.cpp): the family's own
    // sections; the others are the engine's (snapshot_sections.h) ----
    DEVENGINE_REPORT_SNAPSHOT_MEMBERS
    void snapshot_physical_port_config(const std::string& connection, std::ostream& os, bool flag);
    void snapshot_virtual_port_config(const std::string& connection, std::ostream& os, bool flag);
    // the misket receivers report no hardware settings of their own
    void snapshot_hardware_settings(std::ostream&, bool) {}

    // ---- state (tests read it through devengine::test_access_t) ----
    friend struct devengine::test_access_t;
    bool requery_pending = false;
    std::map<unsigned, vorn::misket_output_t> outputs;
    std::map<unsigned, vorn::misket_ethernet_config_t> ethernet_configs;
    bool ant_list_received = false;
    // The enable and maximum age the receiver reported per correction source.
    std::map<vorn::misket_corr_t, vorn::misket_correction_enable_t> correction_enables;
    std::map<vorn::misket_corr_t, vorn::misket_correction_max_age_t> correction_max_ages;
    // The virtual serial ports the receiver reported, by port.
    std::map<unsigned, vorn::misket_ethernet_vcom_t> ethernet_vcoms;
    // Used-in-solution flags of the last valid PVT1B: GPS, GLONASS, Galileo, BeiDou.
    bool constellation_used[4] = {false, false, false, false};
    // Serial settings and RS-232 modes the receiver reported for COM1 .. COM4.
    std::map<unsigned, vorn::misket_serial_port_config_t> serial_port_configs;
    std::map<unsigned, vorn::misket_serial_rs232_mode_t> serial_rs232_modes;
    vorn::serialConfigCycler_t serial_cycler{this};
};

#endif
