#ifndef MISKET_JOBS_H
#define MISKET_JOBS_H

// What the firmware updater and the web-interface uploader of the engine
// need of the misket family: its bootloader and web-loader frames, its
// output-off and cold-start commands, its reports and its package reader.

#include "devengine/maker_jobs.h"

#include "misket/builders.h"
#include "misket/messages.h"
#include "misket_msg/device_info.h"
#include "misket_msg/messages.h"

struct misket_fwu_traits_t {
    DEVENGINE_MAKER_FW_TRAITS(misket, devengine::fwu::quintar_package_t, vorn::misket_firmware_update_t,
                              vorn::misket_firmware_progress_t)
};

struct misket_webui_traits_t {
    DEVENGINE_MAKER_WEB_TRAITS(misket, vorn::misket_webui_upload_state_t,
                               vorn::misket_webui_upload_percent_t)
    static std::string loading_text(const std::string& item) { return "Loading file: " + item; }
    static constexpr const char* reply_error_separator = ":\n";
};

// The frames the device hands to a running job.
struct misket_job_frames_t {
    DEVENGINE_MAKER_JOB_FRAMES(misket)
    static constexpr unsigned alarm_firmware_update = vorn::deviceInfoMisket_t::alarm_firmware_update;
};

using misket_fw_updater_t = devengine::fwu::update_t<misket_fwu_traits_t>;
using misket_webui_upload_t = devengine::webui::upload_t<misket_webui_traits_t>;

#endif
