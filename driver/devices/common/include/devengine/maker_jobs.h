#ifndef DEVENGINE_MAKER_JOBS_H
#define DEVENGINE_MAKER_JOBS_H

// What the job traits of the maker's families share: their receiver
// protocols name the bootloader, web-loader, output, cold-start and ping
// builders and views alike (rxp/builders_shared.inc), each in the family's
// namespace `ns`. A family's traits are the macro with its reports (and,
// for the web upload, an optional format step); the package generation
// brings the loading baud rate, the programming limit and the PIO component
// types.

#include "devengine/fw_update.h"
#include "devengine/webui_upload.h"

#include "vorn/webui_pkg.h"

// Firmware update: the package generation, the request and progress
// messages, the builders, the main bootloader 1 and the BOOTLOADA hand-over
// to the serial second bootloader.
#define DEVENGINE_MAKER_FW_TRAITS(ns, package, update_msg, progress_msg)                           \
    using list_t = vorn::msg_list_t;                                                               \
    using update_msg_t = update_msg;                                                               \
    using progress_msg_t = progress_msg;                                                           \
    using package_t = package;                                                                     \
    static constexpr unsigned baud = package::loading_baud;                                        \
    static constexpr unsigned prog_timeout_ticks = package::prog_timeout_ticks;                    \
    static bool is_pio(unsigned type) { return package::is_pio(type); }                            \
    using boot_a_builder_t = ns::build_bootload_a_t;                                               \
    using main_builder_t = ns::build_bootload_b_t;                                                 \
    using pio_builder_t = ns::build_bootload_pio_b_t;                                              \
    using output_builder_t = ns::build_output_t;                                                   \
    using cold_start_builder_t = ns::build_cold_start_t;                                           \
    static constexpr unsigned main_loader = 1;                                                     \
    static void boot_a_handover(boot_a_builder_t& b)                                               \
    {                                                                                              \
        devengine::fwu::serial_boot2_handover<ns::msg_bootload_a_t>(b);                            \
    }

// Web upload: the state and fraction messages, the web-loader frame (one
// command at most 1024 bytes), the package reader and the receiver's web
// folders.
#define DEVENGINE_MAKER_WEB_TRAITS(ns, state_msg, percent_msg)                                     \
    using list_t = vorn::msg_list_t;                                                               \
    using state_msg_t = state_msg;                                                                 \
    using percent_msg_t = percent_msg;                                                             \
    using reader_t = vorn::webui_pkg_reader_t;                                                     \
    using web_builder_t = ns::build_web_load_b_t;                                                  \
    using web_view_t = ns::msg_web_load_b_t;                                                       \
    using output_builder_t = ns::build_output_t;                                                   \
    using ping_builder_t = ns::build_ping_t;                                                       \
    static constexpr const char* web_root = "A:/WEB/";                                             \
    static constexpr const char* first_folder = "ZOD/";                                            \
    static constexpr const char* second_folder = "OEM/";                                           \
    static constexpr unsigned frame_size = 1024;

// The frames a device hands to a running job (device_jobs.h).
#define DEVENGINE_MAKER_JOB_FRAMES(ns)                                                             \
    using frame_t = ns::msg_t;                                                                     \
    using boot_b_view_t = ns::msg_bootload_b_t;                                                    \
    using pio_b_view_t = ns::msg_bootload_pio_b_t;                                                 \
    static constexpr auto boot_a = ns::msg_id_bootload_a, boot_b = ns::msg_id_bootload_b,          \
                          pio_b = ns::msg_id_bootload_pio_b, pio_ping = ns::msg_id_pio_ping,       \
                          web = ns::msg_id_web_load_b, chnl = ns::msg_id_chnlstatus1b,             \
                          ping = ns::msg_id_ping;

#endif
