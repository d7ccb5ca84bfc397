#ifndef MISKET_JOBS_H
#define MISKET_JOBS_H

// What the firmware updater and the web-interface uploader of the engine
// need of the misket family: its bootloader and web-loader frames, its
// output-off and cold-start commands, its reports and its package reader.

#include "devengine/fw_update.h"
#include "devengine/webui_upload.h"

#include "misket/builders.h"
#include "misket/messages.h"
#include "misket_msg/device_info.h"
#include "misket_msg/messages.h"
#include "vorn/webui_pkg.h"

struct misket_fwu_traits_t {
    using list_t = vorn::msg_list_t;
    using package_t = devengine::fwu::quintar_package_t;
    using update_msg_t = vorn::misket_firmware_update_t;
    using progress_msg_t = vorn::misket_firmware_progress_t;
    using boot_a_builder_t = misket::build_bootload_a_t;
    using main_builder_t = misket::build_bootload_b_t;
    using pio_builder_t = misket::build_bootload_pio_b_t;
    using output_builder_t = misket::build_output_t;
    using cold_start_builder_t = misket::build_cold_start_t;
    static constexpr unsigned baud = 115200;
    // The main bootloader the components ping.
    static constexpr unsigned main_loader = 1;
    // Ticks of 1 s a programming step may go without a reply.
    static constexpr unsigned prog_timeout_ticks = 45;
    // PIOBOOT1, PIOBOOT2 and PIOAPP go through the PIO processor's bootloader.
    static bool is_pio(unsigned type) { return type >= 4 && type <= 6; }
    static void boot_a_handover(boot_a_builder_t& b)
    {
        b.set_command(misket::msg_bootload_a_t::command_ping);
        b.set_target(misket::msg_bootload_a_t::target_boot2);
        b.set_action(misket::msg_bootload_a_t::action_loadserialboot2);
    }
};

struct misket_webui_traits_t {
    using list_t = vorn::msg_list_t;
    using reader_t = vorn::webui_pkg_reader_t;
    using web_builder_t = misket::build_web_load_b_t;
    using web_view_t = misket::msg_web_load_b_t;
    using output_builder_t = misket::build_output_t;
    using ping_builder_t = misket::build_ping_t;
    using state_msg_t = vorn::misket_webui_upload_state_t;
    using percent_msg_t = vorn::misket_webui_upload_percent_t;
    static constexpr const char* web_root = "A:/WEB/";
    static constexpr const char* first_folder = "ZOD/";
    static constexpr const char* second_folder = "OEM/";
    static constexpr unsigned frame_size = 1024;
};

// The frames the device hands to a running job.
struct misket_job_frames_t {
    using frame_t = misket::msg_t;
    using boot_b_view_t = misket::msg_bootload_b_t;
    using pio_b_view_t = misket::msg_bootload_pio_b_t;
    static constexpr auto boot_a = misket::msg_id_bootload_a, boot_b = misket::msg_id_bootload_b,
                          pio_b = misket::msg_id_bootload_pio_b, pio_ping = misket::msg_id_pio_ping,
                          web = misket::msg_id_web_load_b, chnl = misket::msg_id_chnlstatus1b,
                          ping = misket::msg_id_ping;
    static constexpr unsigned alarm_firmware_update = vorn::deviceInfoMisket_t::alarm_firmware_update;
};

using misket_fw_updater_t = devengine::fwu::update_t<misket_fwu_traits_t>;
using misket_webui_upload_t = devengine::webui::upload_t<misket_webui_traits_t>;

#endif
