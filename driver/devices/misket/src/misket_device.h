#ifndef MISKET_DEVICE_H
#define MISKET_DEVICE_H

// The misket device: one object per port on which a misket receiver is
// configured. It composes the family-independent engine (query table,
// watchdog, replay queue, held requests, timing) with the misket protocol
// library and message set.

#include "devengine/held_requests.h"
#include "devengine/message_cache.h"
#include "devengine/query_table.h"
#include "devengine/replay_queue.h"
#include "devengine/timing.h"
#include "gtimer.h"

#include "misket/builders.h"
#include "misket/messages.h"
#include "misket/msg.h"
#include "misket_msg/device_info.h"
#include "misket_msg/messages.h"

#include "nmea_parse/nmea_parser.h"
#include "vorn/data_misc.h"
#include "vorn/device.h"
#include "vorn/serial_cycler.h"

#include <map>
#include <memory>
#include <set>
#include <string>

class misket_device_t : public vorn::data_logger_t, public misket::msg_client_t, public misket::msg_builder_client_t {
public:
    using list_t = vorn::msg_list_t;
    static constexpr unsigned query_rows = 107;
    static constexpr unsigned port_unknown = 19;

    explicit misket_device_t(vorn::dev_controller_t* controller);
    ~misket_device_t() override;

    // device slots
    const vorn::deviceInfo_t& deviceInfo() const override { return vorn::deviceInfoMisket_t::instance(); }
    bool get_serial_number(std::string& out) override;
    bool get_firmware_version(std::string& out) override;
    void init(list_t& out) override;
    void handle_auto_comms(bool enable, list_t& out) override;
    void query(list_t& out) override;
    void handle_ui_msg(vorn::msg_decoder_t& dec, list_t& out) override;
    unsigned decode(double tstamp, unsigned len, const unsigned char* data, list_t& out) override;
    void settings_reset() override;
    bool settings_save(ZQConfig& cfg) override;
    bool settings_load(ZQConfig& cfg, list_t& out) override;
    bool require_save() override { return general_settings_dirty; }
    bool settings_save_general(ZQConfig& cfg, const std::string& prefix) override;
    void on_new_log_files(bool diagnostic, list_t& out) override;
    void on_diag_mode_off(list_t& out) override;
    bool settings_load_general(ZQConfig& cfg, const std::string& prefix) override;

    // scanner and builder callbacks: one line on standard error each
    void msg_client_ascii_missing_lf(const std::string& name) override;
    void msg_client_bin_missing_cr(const std::string& name) override;
    void msg_client_bin_missing_lf(const std::string& name) override;
    void msg_client_bin_len_tiny(const std::string& name, unsigned len) override;
    void msg_client_bin_len_huge(const std::string& name, unsigned len) override;
    void msg_client_bin_no_checksum(const std::string& name) override;
    void msg_client_bad_checksum(const std::string& name, std::uint16_t got, std::uint16_t computed) override;
    void msg_builder_client_bad_msg_id(unsigned id) override;
    void msg_builder_client_overflow(unsigned id) override;
    void msg_builder_client_bad_text(unsigned id, unsigned field) override;

    // the engine's pieces, open to the family's handlers and the tests
    void push_cmd_dev(misket::msg_builder_t& b, list_t& out);
    void add_query(unsigned row);
    void remove_query(unsigned row) { queries.remove(row); }
    void query_iter(list_t& out);
    void request_almanacs(list_t& out);
    double utc_tstamp(unsigned week, double tow) const;
    bool received_valid(vorn::misket_type_t t) const { return cache.received(t); }
    void set_received_valid(vorn::misket_type_t t, bool on) { cache.set_received(t, on); }
    bool cache_valid(vorn::misket_type_t t) const { return cache.cache_valid(t); }
    void set_cache_valid(vorn::misket_type_t t, bool on) { cache.set_cache_valid(t, on); }
    template <class M>
    M& cached() { return cache.get<M>(); }
    // Settings requests wait while the port carries a firmware update or web
    // upload; the second half of the driver sets this flag.
    void set_update_active(bool on);
    bool update_active() const { return update_active_; }

    static unsigned port_from_string(const std::string& name);
    static const std::string* port_to_string(unsigned port);
    static unsigned port_to_output_query_idx(unsigned port) { return port <= 18 ? 44 + port : query_rows; }
    static bool output_datum_from_string(const std::string& s, vorn::misket_datum_t::output_datum_t& v);
    static const std::string* output_datum_to_string(unsigned v);
    // The monitor rates the driver accepts (outputs per second).
    static bool valid_monitor_rate(unsigned hz);
    static bool monitor_rate_of_interval(double interval, unsigned& hz);

    // query rows by name (the rows the handlers re-arm)
    enum row_t : unsigned {
        row_ant_list = 8,
        row_btset_addr = 11,
        row_btset_pin = 12,
        row_datum = 14,
        row_ethconfig_cable = 19,
        row_ethconfig_wifi = 20,
        row_monitor_rate = 36,
        row_output_com1 = 44,
        row_product_info = 75,
        row_profile = 76,
        row_use_profile = 99,
        row_version = 100,
    };

    // state, open for the tests
    bool general_settings_dirty = false;
    bool requery_pending = false;
    bool profile_listing_active = false;
    std::string profile_listing_name;
    std::string dump_file_name;
    std::FILE* dump_file = nullptr;
    bool profile_save_pending = false;
    unsigned active_port = port_unknown;
    unsigned monitor_rate = 1;
    std::string uptime_text;
    vorn::data_gps2utc_t gps2utc;
    std::map<std::string, std::string> version_components;
    std::map<unsigned, vorn::misket_output_t> outputs;
    std::map<unsigned, vorn::misket_ethernet_config_t> ethernet_configs;
    devengine::message_cache_t<vorn::misket_type_t, vorn::msg_t> cache;
    devengine::query_table_t<misket_device_t, list_t> queries{query_rows};
    devengine::timing_t timing;
    bool ntrip_table_active = false;
    bool ant_list_expected = false;
    bool ant_list_received = false;
    vorn::nmeaParser_t nmea_parser;

private:
    friend struct misket_query_rows_t;
    void init_state();
    void cache_init();
    void settings_clear_received();
    void settings_load_cancel();
    void settings_load_iter(list_t& out);
    void apply_settings_msg(vorn::msg_t& m, list_t& out);
    void apply_held_requests(list_t& out);
    void setup_output(list_t& out);
    void setup_monitor_output(list_t& out);
    void check_bad_baud(list_t& out);
    void send(list_t& out) { handle_dev_msgs(out); }

    // timers
    void handle_query_timer();
    void handle_uptime_timer();
    void handle_input_timer();
    void handle_forward_timer();
    void handle_profile_timer();
    void handle_settings_load_timer();

    // receive path
    void handle_misket_msg(double tstamp, list_t& out);
    void handle_nmea_msg(list_t& out);
    void handle_ntrip_record(list_t& out);
    void handle_antenna_list_record(list_t& out);
    void setup_nmea_parser();
    unsigned handle_device_msg(const misket::msg_t& m, list_t& out);
    void handle_dev_ping(const misket::msg_ping_t& v, list_t& out);
    void handle_dev_pvt1b(const misket::msg_t& m, list_t& out);
    void handle_dev_mbrtk1b(const misket::msg_t& m, list_t& out);
    void handle_dev_nak(const misket::msg_nak_t& v);
    void handle_dev_chnlstatus1b(const misket::msg_t& m, list_t& out);
    void handle_dev_alm1b(const misket::msg_t& m, list_t& out);
    void handle_dev_sfstatus1b(const misket::msg_t& m, list_t& out);
    void handle_dev_self_survey_status_1a(const misket::msg_self_survey_status_1a_t& v, list_t& out);
    void handle_dev_ip_config(const misket::msg_t& m, list_t& out);
    void handle_dev_datum(const misket::msg_datum_t& v, list_t& out);
    void handle_dev_output(const misket::msg_output_t& v, list_t& out);
    void handle_dev_product_info(const misket::msg_product_info_t& v, list_t& out);
    void handle_dev_version(const misket::msg_version_t& v, list_t& out);

    // settings replies and requests of the shared patterns
    template <class Msg, class View, class Fill>
    void settle(const misket::msg_t& m, unsigned row, list_t& out, Fill fill);
    template <class B, class Set>
    void request(unsigned row, bool save, list_t& out, Set set);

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
    // The enable and maximum age the receiver reported per correction source.
    std::map<vorn::misket_corr_t, vorn::misket_correction_enable_t> correction_enables;
    std::map<vorn::misket_corr_t, vorn::misket_correction_max_age_t> correction_max_ages;
    // Time of the last correction-satellite list (0: none).
    double sf_sat_list_time = 0;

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
    void settings_load_corr(ZQConfig& cfg);
    // ---- end correction service ----

public:
    // ---- net: NTRIP, Ethernet virtual ports, Wi-Fi, Bluetooth, web interface
    bool handle_net_reply(const misket::msg_t& m, list_t& out);
    bool handle_net_request(vorn::msg_t& m, list_t& out);
    enum net_row_t : unsigned {
        row_btset_state = 13,
        row_ethvcom_eth1 = 21,  // to row_ethvcom_eth1 + 7 for ETH8
        row_ntrip_client = 41,
        row_ntrip_config = 42,
        row_ntrip_server = 43,
        row_web_control = 101,
        row_wifi_client = 102,
        row_wifi_control = 103,
        row_wifi_passkey = 104,
        row_wifi_version = 105,
    };
    // The virtual-port row of a port; query_rows (no row) outside ETH1 to ETH8.
    static unsigned ethvcom_row(unsigned port) { return port >= 7 && port <= 14 ? row_ethvcom_eth1 + port - 7 : query_rows; }
    // The virtual serial ports the receiver reported, by port.
    std::map<unsigned, vorn::misket_ethernet_vcom_t> ethernet_vcoms;

private:
    void handle_dev_wifi_client(const misket::msg_wifi_client_t& v, list_t& out);
    void handle_dev_btset(const misket::msg_btset_t& v, list_t& out);
    void handle_dev_web_control(const misket::msg_web_control_t& v, list_t& out);
    void handle_ui_ethernet_vcom(const vorn::misket_ethernet_vcom_t& m, list_t& out);
    void handle_ui_ntrip_config(const vorn::misket_ntrip_config_t& m, list_t& out);
    void handle_ui_ntrip_cmd(const vorn::misket_ntrip_cmd_t& m, list_t& out);
    // ---- end of net

private:

    // profiles, profile dump, firmware-update port
    bool dump_profile_active() const;
    void dump_profile_msg(const misket::msg_t& m, list_t& out);
    void end_dump_on_init(list_t& out);
    void handle_dev_profile(const misket::msg_profile_t& v, list_t& out);
    void handle_dev_use_profile(const misket::msg_use_profile_t& v, list_t& out);
    void handle_dev_profile_begin(const misket::msg_profile_begin_t& v);
    void handle_dev_profile_end(list_t& out);
    void handle_ui_profile(const vorn::misket_profile_t& m, list_t& out);
    void handle_ui_profile_dump(const vorn::misket_profile_dump_t& m, list_t& out);
    void handle_ui_firmware_update(const vorn::misket_firmware_update_t& m, list_t& out);
    bool firmware_port_ok();
    // The seam of the firmware updater: true when it took over the port.
    bool start_firmware_update(const vorn::misket_firmware_update_t& m, list_t& out);

    // requests
    void handle_ui_query(const vorn::misket_query_t& m, list_t& out);
    void handle_ui_datum(const vorn::misket_datum_t& m, list_t& out);
    void handle_ui_ethernet_config(const vorn::misket_ethernet_config_t& m, list_t& out);
    void handle_ui_monitor_rate(const vorn::misket_monitor_rate_t& m, list_t& out);
    void handle_ui_output(const vorn::misket_output_t& m, list_t& out);
    void handle_ui_output_off(const vorn::misket_output_off_t& m, list_t& out);

    // query functions
    template <class B>
    void query_simple(list_t& out)
    {
        B b(this);
        push_cmd_dev(b, out);
    }
    void query_monitor_rate(list_t& out);
    void query_output(unsigned port, list_t& out);
    template <unsigned Port>
    void query_output_port(list_t& out) { query_output(Port, out); }
    // A row whose command a free function of the query table builds.
    template <void (*Fn)(misket_device_t&, list_t&)>
    void query_with(list_t& out) { Fn(*this, out); }
    void query_uptime(list_t& out);
    void query_ant_list(list_t& out);
    void bind_query_rows();

public:
    // ---- ports: serial settings, RS-232 modes, port load, the GST mode and
    // the PC-side serial settings ----------------------------------------
    enum ports_row_t : unsigned {
        row_port_com1 = 65,          // .. row_port_com4 = 68
        row_serial_mode_com2 = 86,
        row_serial_mode_com4 = 87,
        row_std_dev_mode = 97,
    };
    // High transmit load of COM1 .. COM4: device alarms 13 .. 16.
    static constexpr unsigned alarm_port_load = 13;
    std::map<unsigned, vorn::misket_serial_port_config_t> serial_port_configs;
    std::map<unsigned, vorn::misket_serial_rs232_mode_t> serial_rs232_modes;
    vorn::serialConfigCycler_t serial_cycler{this};
    bool handle_ports_reply(const misket::msg_t& m, list_t& out);
    bool handle_ports_request(vorn::msg_t& m, list_t& out);
    void handle_port_cfg(vorn::cmd_port_cfg_t& cmd, list_t& out) override;

private:
    void handle_dev_port(const misket::msg_port_t& v, list_t& out);
    void handle_dev_serial_mode(const misket::msg_serial_mode_t& v, list_t& out);
    void handle_dev_txrx_info_a(const misket::msg_txrx_info_a_t& v, list_t& out);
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
    void handle_ui_self_survey_command(const vorn::misket_self_survey_command_t& m, list_t& out);

    misket::msgScanner_t scanner;
    gtimer_t<misket_device_t> query_timer, forward_timer, input_timer, profile_timer, settings_load_timer, uptime_timer;
    devengine::replay_queue_t<vorn::msg_t> settings_load_msgs;
    devengine::held_requests_t<unsigned, vorn::msg_t> held_requests;
    bool update_active_ = false;
};

#endif
