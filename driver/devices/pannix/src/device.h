#ifndef PANNIX_DRIVER_DEVICE_H
#define PANNIX_DRIVER_DEVICE_H

// The pannix device (and, built a second time, the torvel device): one
// object per port on which such a receiver is configured. A family of the
// driver engine (devengine::receiver_t): the traits, the query rows, the
// settings and the family's own handlers are here.

#include "family_jobs.h"
#include "family_traits.h"

#include "devengine/family_device.h"
#include "devengine/nmea_records.h"

#include "nmea_parse/nmea_parser.h"
#include "vorn/data_misc.h"
#include "vorn/device.h"
#include "vorn/serial_cycler.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

class FAM_DEVICE : public devengine::family_device_t<FAM_DEVICE, family_traits_t, family_fwu_traits_t,
                                                     family_webui_traits_t, family_job_frames_t> {
public:
    explicit FAM_DEVICE(vorn::dev_controller_t* controller);
    // Out of line: the engine's virtual members are compiled with the class, once.
    ~FAM_DEVICE() override;

    // ports: 0-13 by the receiver's names ("1" to "4", "USB1", "USB2",
    // "ETH1" to "ETH8"), 14 none; the rows of a port's outputs and virtual
    // port (query_rows: none)
    static unsigned port_from_string(const std::string& name);
    static const std::string* port_to_string(unsigned port);
    static unsigned port_to_output_query_idx(unsigned port) { return port <= 13 ? row_output_com1 + port : query_rows; }
    static unsigned ethvcom_row(unsigned port) { return port >= 6 && port <= 13 ? row_ethvcom_eth1 + port - 6 : query_rows; }

    // The device alarms beyond the nine navigation alarms, by the family's
    // alarm table that the application reads as well.
    static constexpr unsigned alarm_iridium = famdata::alarm_iridium_imei_missing;
    static constexpr unsigned alarm_com1_load = famdata::alarm_com1_load;  // COM1 to COM4
    // The sentences beyond the common ones: GST, pseudorange statistics, and
    // in the torvel build the heading sentences.
    static constexpr devengine::nmea_extras_t nmea_extras{true, true, FAM_IS_TORVEL != 0};

    // identity and serial link
    // (deviceInfo and get_serial_number: the engine's)
    bool get_firmware_version(std::string& out) override;
    void handle_port_cfg(vorn::cmd_port_cfg_t& cmd, list_t& out) override;
    void handle_auto_comms(bool enable, list_t& out) override;
    // Unix time of a receiver time tag; 0 while the GPS-to-UTC parameters
    // have not arrived.
    double utc_tstamp(unsigned week, double tow) const;
    void request_almanacs(list_t& out);

    // ---- stored settings and the snapshot report (settings.cpp, snapshot.cpp) ----
    void save_receiver_settings(ZQConfig& cfg);
    void settings_reset() override;
    void save_snapshot(const std::string& title, const std::string& port_name, std::ostream& os, bool html) override;
    // the report's sections, in the report's order
    void snapshot_receiver_info(std::ostream& os, bool html);
    void snapshot_lte_modem(std::ostream& os, bool html);
    void snapshot_solution_control(std::ostream& os, bool html);
    void snapshot_nav_modes(std::ostream& os, bool html);
    void snapshot_physical_port_config(const std::string& port_name, std::ostream& os, bool html);
    void snapshot_virtual_port_config(const std::string& port_name, std::ostream& os, bool html);
    void snapshot_output_config(std::ostream& os, bool html);
    void snapshot_diff_config(std::ostream& os, bool html);
    void snapshot_ethernet_config(std::ostream& os, bool html);
    // ---- end of stored settings and the snapshot report ----

private:
    friend engine_t;
    friend jobs_t;
    friend struct devengine::test_access_t;
    friend struct devengine::maker_frames_t;
    static constexpr devengine::maker_rows_t maker_rows{row_version, row_product_info, row_profile, row_monitor_rate};
    static constexpr bool maker_sf_input = false;
    static constexpr bool maker_link_replies = true;

    // the engine's hooks
    void reset_family_state();
    void on_init(list_t& out);
    void on_connected(list_t& out);
    void on_profile_end(list_t& out) { profile_dump.end_listing(out); }
    void on_forward_tick(list_t& out);
    void on_new_log_files_family(list_t& out);
    DEVENGINE_FAMILY_REQUEST_HOOKS
    void apply_request(vorn::msg_t& m, list_t& out);

    // receive path
    void handle_nmea_msg(list_t& out);
    void handle_antenna_list_record(list_t& out);
    DEVENGINE_FAMILY_FRAME_HANDLERS(fam)
    void handle_dev_irdmstat(const fam::msg_irdmstat_t& v, list_t& out);
    void handle_dev_lte_modem(const fam::msg_lte_modem_t& v, list_t& out);
    void handle_dev_leap_second(const fam::msg_leap_second_t& v, list_t& out);
    void handle_dev_rtk_mode(const fam::msg_t& m, list_t& out);
    // ---- configuration replies kept per key, and the receiver's other
    // reports (replies_config.cpp) ----
    bool handle_config_reply(const fam::msg_t& m, list_t& out);
    void handle_dev_ethconfig(const fam::msg_ethconfig_t& v, list_t& out);
    void handle_dev_ethvcom(const fam::msg_ethvcom_t& v, list_t& out);
    void handle_dev_port(const fam::msg_port_t& v, list_t& out);
    void handle_dev_serial_mode(const fam::msg_serial_mode_t& v, list_t& out);
    void handle_dev_pr_dgps_mode(const fam::msg_pr_dgps_mode_t& v, list_t& out);
    void handle_dev_pr_dgps_timeout(const fam::msg_pr_dgps_timeout_t& v, list_t& out);
    void handle_dev_self_survey_status_1a(const fam::msg_self_survey_status_1a_t& v, list_t& out);
    void handle_dev_packb(const fam::msg_packb_t& v, list_t& out);
    // ---- end of the configuration replies ----

    // requests
    void handle_ui_query(const FAM_MSG(query)& m, list_t& out);
    void handle_ui_output(const FAM_MSG(output)& m, list_t& out);
    void handle_ui_diff_mode(const FAM_MSG(diff_mode)& m, list_t& out);
    void handle_ui_output_off(const FAM_MSG(output_off)& m, list_t& out);
    void handle_ui_profile_dump(const FAM_MSG(profile_dump)& m, list_t& out);
    void handle_ui_profile(const FAM_MSG(profile)& m, list_t& out);

    // query rows
    void bind_query_rows();

    // ---- the application's requests beyond the settings table, and the
    // firmware update and web upload (requests_*.cpp, jobs.cpp) ----
    // A request of the family's own handlers; false when none takes it.
    bool apply_own_request(vorn::msg_t& m, list_t& out);
    // settings
    void handle_ui_lte_modem(const FAM_MSG(lte_modem)& m, list_t& out);
    void handle_ui_rtg_use_mode(const FAM_MSG(rtg_use_mode)& m, list_t& out);
    void handle_ui_correction_enable(const FAM_MSG(correction_enable)& m, list_t& out);
    void handle_ui_correction_max_age(const FAM_MSG(correction_max_age)& m, list_t& out);
    // replayed stored settings only: the application does not send it
    void handle_ui_correction_sat_select(const FAM_MSG(correction_sat_select)& m, list_t& out);
    // ports and network
    void handle_ui_ethernet_config(const FAM_MSG(ethernet_config)& m, list_t& out);
    void handle_ui_ethernet_vcom(const FAM_MSG(ethernet_vcom)& m, list_t& out);
    void handle_ui_serial_port_config(const FAM_MSG(serial_port_config)& m, list_t& out);
    void handle_ui_serial_rs232_mode(const FAM_MSG(serial_rs232_mode)& m, list_t& out);
    // one-off commands
    void handle_ui_restart(const FAM_MSG(restart)& m, list_t& out);
    void handle_ui_shutdown(const FAM_MSG(shutdown)& m, list_t& out);
    void handle_ui_self_survey_command(const FAM_MSG(self_survey_command)& m, list_t& out);
    void handle_ui_use_new_sf_alm(list_t& out);
    // jobs: an update over the serial and USB ports, or an Ethernet port
    // whose PC side is a TCP Connect link
    bool firmware_port_ok();
    void handle_ui_firmware_update(const FAM_MSG(firmware_update)& m, list_t& out);
    void handle_ui_webui_upload_cmd(const FAM_MSG(webui_upload_cmd)& m, list_t& out);
    // ---- end of the requests and jobs ----

    // ---- state (tests read it through devengine::test_access_t) ----
    // A profile switch was commanded: the reply to it asks every row again.
    bool profile_switch_pending = false;
    bool ant_list_wanted = false;
    // The receiver's GPS-to-UTC parameters. They are known once a GPS
    // almanac or a leap-second reply gave them (week 0 is a valid week of
    // the next leap second); the record's time stamp is that of the last
    // almanac.
    vorn::data_gps2utc_t gps2utc;
    bool gps2utc_known = false;
    std::map<std::string, std::string> version_components;
    // The keyed settings the receiver reported: per port, per correction
    // source, per Ethernet configuration source.
    std::map<unsigned, FAM_MSG(output)> outputs;
    std::map<unsigned, FAM_MSG(serial_port_config)> serial_port_configs;
    std::map<unsigned, FAM_MSG(serial_rs232_mode)> serial_rs232_modes;
    std::map<unsigned, FAM_MSG(ethernet_config)> ethernet_configs;
    std::map<unsigned, FAM_MSG(ethernet_vcom)> ethernet_vcoms;
    std::map<famv::corr_t, FAM_MSG(correction_enable)> correction_enables;
    std::map<famv::corr_t, FAM_MSG(correction_max_age)> correction_max_ages;
    vorn::nmeaParser_t nmea_parser;
    // Used-in-solution flags of the last valid PVT1B: GPS, GLONASS, Galileo, BeiDou.
    bool constellation_used[4] = {false, false, false, false};
    vorn::serialConfigCycler_t serial_cycler{this};
};

#endif
