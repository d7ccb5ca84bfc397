#ifndef VORN_WIRE_IDS_H
#define VORN_WIRE_IDS_H

// Message categories and the identifiers of the server's own commands and
// events. Device messages (category 4) are numbered per family by their
// message sets; data records (category 3) by vorn::data_type_t.

#include <cstdint>

namespace vorn_wire {

enum category_t : std::uint32_t {
    cat_command = 1,  // commands to the server or a port (device write 24, time sync 25, ...)
    cat_event = 2,    // events from the server to its clients
    cat_data = 3,     // data records, type = vorn::data_type_t
    cat_device = 4,   // device messages of a family's message set
};

// Category 1: commands. 24 and 25 are the drivers' write and time-sync
// commands; the server's own commands from a client start at 100.
enum command_t : std::uint32_t {
    cmd_device_write = 24,
    cmd_time_sync = 25,
    cmd_port_cfg = 26,
    cmd_net_port_cfg = 27,

    req_hello = 100,
    req_report_init_ui = 101,
    req_load_device = 102,
    req_configure_serial = 103,
    req_configure_net = 104,
    req_create_net_port = 105,
    req_destroy_net_port = 106,
    req_lock = 107,
    req_upload_block = 108,
    req_log_config = 109,
    req_save_device_settings = 110,
    req_load_device_settings = 111,
    req_snapshot = 112,
    req_almanacs = 113,
    req_rot_sample_size = 114,
    req_time_device = 115,
    req_correction_file = 116,
    req_satellite_definitions = 117,
    req_webmon_config = 118,
    req_auto_comms = 119,
    req_csv_output_config = 120,
};

// Category 2: events from the server.
enum event_t : std::uint32_t {
    ev_hello = 1,
    ev_port_added = 2,
    ev_port_deleted = 3,
    ev_initialized = 4,
    ev_device_changed = 5,
    ev_serial_config = 6,
    ev_net_config = 7,
    ev_port_status = 8,
    ev_activity = 9,
    ev_lock_state = 10,
    ev_upload_result = 11,
    ev_log_config = 12,
    ev_data_received = 13,
    ev_alarms = 14,
    ev_fwu_state = 15,
    ev_fwu_percent = 16,
    ev_snapshot_finished = 17,
    ev_almanacs = 18,
    ev_error = 19,
    ev_elevation_mask = 20,
    ev_time_sync = 21,
    ev_raw_ascii = 22,
    ev_rot_sample_size = 23,
    ev_time_device = 24,
    ev_wql_ip_config = 25,
    ev_csv_output_config = 26,
};

} // namespace vorn_wire

#endif
