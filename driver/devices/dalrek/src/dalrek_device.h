#ifndef DALREK_DEVICE_H
#define DALREK_DEVICE_H

// The dalrek device: one object per port on which a dalrek receiver is
// configured. A family of the driver engine (devengine::receiver_t): the
// traits, the query rows, the settings table and the dalrek-only handlers
// (log files, drive and flash, SD card, set position and time, tracking
// mode, L1 fallback) are its own.

#include "dalrek_jobs.h"
#include "dalrek_traits.h"
#include "devengine/family_device.h"
#include "devengine/maker_link_state.h"

#include "dalrek/builders.h"
#include "dalrek/messages.h"
#include "dalrek/msg.h"
#include "dalrek_msg/messages.h"

#include "nmea_parse/nmea_parser.h"
#include "vorn/data_misc.h"
#include "vorn/device.h"
#include "vorn/serial_cycler.h"

#include <iterator>
#include <map>
#include <memory>
#include <string>

class dalrek_device_t : public devengine::family_device_t<dalrek_device_t, dalrek_traits_t, dalrek_fwu_traits_t,
                                                         dalrek_webui_traits_t, dalrek_job_frames_t>,
                        protected devengine::maker_link_state_t {
public:
    explicit dalrek_device_t(vorn::dev_controller_t* controller);
    // Out of line: the engine's virtual members are compiled with the class, once.
    ~dalrek_device_t() override;

    // device slots (deviceInfo and get_serial_number: the engine's)
    bool get_firmware_version(std::string& out) override;
    void handle_auto_comms(bool enable, list_t& out) override;
    void handle_port_cfg(vorn::cmd_port_cfg_t& cmd, list_t& out) override;
    void settings_reset() override;
    void save_receiver_settings(ZQConfig& cfg);

    // the engine's pieces, open to the family's handlers and the tests
    void request_almanacs(list_t& out);
    // ANTLIST, once until its reply (a query row)
    void query_ant_list(list_t& out);
    double utc_tstamp(unsigned week, double tow) const;

    // text conversions
    static unsigned port_from_string(const std::string& name);
    static const std::string* port_to_string(unsigned port);
    static unsigned port_to_output_query_idx(unsigned port);
    static bool output_datum_from_string(const std::string& s, vorn::dalrek_datum_t::output_datum_t& v);
    static const std::string* output_datum_to_string(unsigned v);
    static bool dynamic_mode_from_string(const std::string& s, vorn::dalrek_dynamics_t::mode_t& v);
    static const std::string* dynamic_mode_to_string(unsigned v);
    static vorn::dalrek_log_device_t log_device_from_string(const std::string& s);
    static const std::string* log_device_to_string(unsigned v);

    // The query rows by name, in table order.
    enum row_t : unsigned {
        row_1pps = 0,
        row_2dnavmode = 1,
        row_3rd_party_rtk_glonass = 2,
        row_3rd_party_rtk_x = 3,
        row_ant_align = 4,
        row_ant_height = 5,
        row_ant_info = 6,
        row_ant_list = 7,
        row_ant_remote = 8,
        row_auto_schedule_dtm = 9,
        row_btset_addr = 10,
        row_btset_pin = 11,
        row_btset_state = 12,
        row_define_sf_sat = 13,
        row_datum = 14,
        row_dynamics = 15,
        row_enable_geofence = 16,
        row_enable_rtcm23 = 17,
        row_ethconfig = 18,
        row_ethvcom_eth1 = 19,
        row_ethvcom_eth2 = 20,
        row_ethvcom_eth3 = 21,
        row_ethvcom_eth4 = 22,
        row_extrap_base = 23,
        row_fix_baseline = 24,
        row_force_talker_id = 25,
        row_fs_drive_a = 26,
        row_fs_drive_b = 27,
        row_geoidal_model = 28,
        row_gga_mode = 29,
        row_greeting = 30,
        row_incline_constr = 31,
        row_l1_fallback = 32,
        row_logfile_auto_start = 33,
        row_monitor_rate = 34,
        row_mp_auto_connect = 35,
        row_msg_standard = 36,
        row_nav_elev_mask = 37,
        row_nav_meas_use = 38,
        row_new_sf_alm_ready = 39,
        row_ntrip_client = 40,
        row_ntrip_config = 41,
        row_ntrip_server = 42,
        row_output_com1 = 43,
        row_output_com2 = 44,
        row_output_usb1 = 45,
        row_output_bt = 46,
        row_output_eth1 = 47,
        row_output_eth2 = 48,
        row_output_eth3 = 49,
        row_output_eth4 = 50,
        row_output_fh1 = 51,
        row_output_fh2 = 52,
        row_output_ntrip = 53,
        row_pdop_limit = 54,
        row_point_radius_data_b = 55,
        row_port_com1 = 56,
        row_port_com2 = 57,
        row_pr_dgps_mode_rtcm1 = 58,
        row_pr_dgps_mode_waas_egnos = 59,
        row_pr_dgps_mode_sfrtg = 60,
        row_pr_dgps_timeout_rtcm1 = 61,
        row_pr_dgps_timeout_waas_egnos = 62,
        row_pr_dgps_timeout_sfrtg = 63,
        row_product_info = 64,
        row_profile = 65,
        row_rapid_recovery = 66,
        row_ref_name = 67,
        row_ref_stn_pos = 68,
        row_rtk_fix_mode = 69,
        row_rtk_float_timeout = 70,
        row_rtk_mode = 71,
        row_rtk_multipath = 72,
        row_rtk_timeout = 73,
        row_sbas_list = 74,
        row_serial_mode = 75,
        row_set_l1_rtk = 76,
        row_set_position = 77,
        row_set_sf_alm_switch_mode = 78,
        row_set_time = 79,
        row_sf_net_priority = 80,
        row_sf_sat_list_1b = 81,
        row_solid_earth_tide = 82,
        row_starfire_alm_1b = 83,
        row_starfire_alt_sat = 84,
        row_starfire_mode = 85,
        row_std_dev_mode = 86,
        row_tracking_mode = 87,
        row_usb_mode = 88,
        row_use_profile = 89,
        row_version = 90,
        row_web_control = 91,
        row_wrapped_rtk = 92,    };

private:
    friend engine_t;
    friend struct devengine::test_access_t;
    friend struct devengine::maker_frames_t;
    static constexpr devengine::maker_rows_t maker_rows{row_version, row_product_info, row_profile, row_monitor_rate};
    static constexpr bool maker_sf_input = true;
    static constexpr bool maker_link_replies = true;
    // the engine's hooks
    void reset_family_state();
    void on_init(list_t& out) { serial_cycler.trySettings(out); }
    void on_connected(list_t& out) { serial_cycler.succeed(out); }
    void on_forward_tick(list_t& out);
    void on_uptime_tick(list_t& out) { query_simple<dalrek::build_uptime_t>(out); }
    void on_logfile_tick(list_t& out) { query_simple<dalrek::build_logfile_t>(out); }
    void on_new_log_files_family(list_t& out) { output_setup::new_log_files(*this, out); }
    bool profile_save_command(dalrek::build_profile_t& b);
    void on_profile_end(list_t& out) { profile_dump.end_listing(out); }
    DEVENGINE_FAMILY_REQUEST_HOOKS
    void apply_request(vorn::msg_t& m, list_t& out);

    // receive path
    void handle_nmea_msg(list_t& out);
    void handle_ntrip_record(list_t& out);
    DEVENGINE_FAMILY_FRAME_HANDLERS(dalrek)
    void handle_dev_ntrip_state(const dalrek::msg_t& m, list_t& out);
    // correction service and solution statistics
    bool handle_corr_status(const dalrek::msg_t& m, list_t& out);
    void handle_dev_sfstatus1b(const dalrek::msg_t& m, list_t& out);
    void add_corr_look_angles(double t, double lat, double lon, list_t& out);
    // configuration replies of the driver's own
    bool handle_config_reply(const dalrek::msg_t& m, list_t& out);
    void handle_dev_pr_dgps_mode(const dalrek::msg_pr_dgps_mode_t& v, list_t& out);
    void handle_dev_pr_dgps_timeout(const dalrek::msg_pr_dgps_timeout_t& v, list_t& out);
    void handle_dev_port(const dalrek::msg_port_t& v, list_t& out);
    void handle_dev_l1_fallback(const dalrek::msg_l1_fallback_t& v, list_t& out);

    // ---- replies about logging, drives, equipment and the clock
    // (replies_logging.cpp, replies_equipment.cpp) ----
    bool handle_logging_reply(const dalrek::msg_t& m, list_t& out);
    void handle_dev_logfile(const dalrek::msg_logfile_t& v, list_t& out);
    void handle_dev_usb_mode(const dalrek::msg_t& m, list_t& out);
    bool handle_equipment_reply(const dalrek::msg_t& m, list_t& out);
    void handle_dev_ant_list(const dalrek::msg_ant_list_t& v, list_t& out);
    void query_ant_list_last200(list_t& out);
    void handle_dev_set_time(const dalrek::msg_set_time_t& v, list_t& out);
    // ---- end of the logging, drive and equipment replies ----

    // requests
    void handle_ui_query(const vorn::dalrek_query_t& m, list_t& out);
    void handle_ui_output(const vorn::dalrek_output_t& m, list_t& out);
    void handle_ui_output_off(const vorn::dalrek_output_off_t& m, list_t& out);
    void handle_ui_profile_dump(const vorn::dalrek_profile_dump_t& m, list_t& out);
    // a request of one of the settings table's settings (true when the
    // table took it; settings_requests.cpp)
    bool handle_setting_request(vorn::msg_t& m, list_t& out);

    // ---- the application's requests beyond the settings table, routed
    // by apply_own_request (requests.cpp): ports (requests_ports.cpp),
    // profiles, logging, position and time (requests_logging.cpp), networks
    // (requests_network.cpp), the differential mode
    // (requests_receiver.cpp); the rest are the maker's shared requests ----
    using requests = devengine::maker_requests_t<dalrek_traits_t::commands_t>;
    bool apply_own_request(vorn::msg_t& m, list_t& out);
    void handle_ui_port_comms(const vorn::dalrek_port_comms_t& m, list_t& out);
    void handle_ui_usb_mode(const vorn::dalrek_usb_mode_t& m, list_t& out);
    void handle_ui_profile(const vorn::dalrek_profile_t& m, list_t& out);
    void handle_ui_log_cmd(const vorn::dalrek_log_cmd_t& m, list_t& out);
    void handle_ui_log_drive_format(const vorn::dalrek_log_drive_format_t& m, list_t& out);
    void handle_ui_log_auto_start(const vorn::dalrek_log_auto_start_t& m, list_t& out);
    void handle_ui_set_position(const vorn::dalrek_set_position_t& m, list_t& out);
    void handle_ui_set_time(const vorn::dalrek_set_time_t& m, list_t& out);
    void handle_ui_tracking_mode(const vorn::dalrek_tracking_mode_t& m, list_t& out);
    void handle_ui_ntrip_cmd(const vorn::dalrek_ntrip_cmd_t& m, list_t& out);
    void handle_ui_bluetooth_cmd(const vorn::dalrek_bluetooth_cmd_t& m, list_t& out);
    void handle_ui_eth_vcom(const vorn::dalrek_eth_vcom_t& m, list_t& out);
    void handle_ui_corr_enable(const vorn::dalrek_corr_enable_t& m, list_t& out);
    void handle_ui_corr_age(const vorn::dalrek_corr_age_t& m, list_t& out);
    void handle_ui_diff_mode(const vorn::dalrek_diff_mode_t& m, list_t& out);
    // ---- end of the requests beyond the settings table ----

    // query rows
    void bind_query_rows();

    // ---- snapshot (snapshot.cpp): the family's own sections; the others
    // are the engine's (devengine/snapshot_sections.h) ----
    DEVENGINE_REPORT_SNAPSHOT_MEMBERS
    void snapshot_hardware_settings(std::ostream& os, bool flag);
    // ---- end of the snapshot ----

    // ---- firmware update and web upload (jobs.cpp); the engine's
    // device_jobs_t runs them ----
    friend jobs_t;
    void handle_ui_fw_update(const vorn::dalrek_fw_update_t& m, list_t& out);
    // ---- end of the jobs ----

    // ---- state (tests read it through devengine::test_access_t) ----
    // The receiver's active profile (empty until it named one): profile
    // saves go there.
    std::string profile_name;
    // A profile switch the application asked for: every row is asked again
    // once the receiver reports the profile in use.
    bool profile_switch_pending = false;
    // The profile asked for, and how many USEPROFILE replies still to come
    // answer queries sent before the switch: those name the old profile.
    std::string profile_switch_to;
    unsigned stale_use_profile_replies = 0;
    // The keyed settings the receiver reported: per correction source, per
    // serial port, per port's output list and virtual port.
    std::map<vorn::dalrek_corr_t, vorn::dalrek_corr_enable_t> corr_enables;
    std::map<vorn::dalrek_corr_t, vorn::dalrek_corr_age_t> corr_ages;
    std::map<unsigned, vorn::dalrek_port_comms_t> port_comms;
    std::map<unsigned, vorn::dalrek_output_t> outputs;
    std::map<unsigned, vorn::dalrek_eth_vcom_t> eth_vcoms;
    // Used-in-solution flags of the last valid PVT1B: GPS, GLONASS.
    bool constellation_used[std::size(dalrek_traits_t::sat_use_rows)] = {};
    vorn::serialConfigCycler_t serial_cycler{this};
};

#endif
