#ifndef DALREK_JOBS_H
#define DALREK_JOBS_H

// What the firmware updater and the web-interface uploader of the engine
// need of the dalrek family: the older (ombrel) firmware packages, whose
// receivers load at 57600 baud with PIOBOOT and PIOAPP through the PIO
// bootloader, and a web upload that formats the receiver's web folder
// first ("WEBPAGES FORMAT"). The web loader's setup count is the
// receiver's 16-bit field (the dalrek WEBLOADB layout of the protocol).

#include "devengine/maker_jobs.h"

#include "dalrek/builders.h"
#include "dalrek_family/family_data.h"
#include "dalrek_msg/messages.h"

// The frames the device hands to a running job.
struct dalrek_job_frames_t {
    DEVENGINE_MAKER_JOB_FRAMES(dalrek)
    static constexpr unsigned alarm_firmware_update = dalrek_family::alarm_firmware_update;
};

struct dalrek_fwu_traits_t {
    DEVENGINE_MAKER_FW_TRAITS(dalrek, devengine::fwu::ombrel_package_t, vorn::dalrek_fw_update_t,
                              vorn::dalrek_fw_progress_t)
};

struct dalrek_webui_traits_t {
    DEVENGINE_MAKER_WEB_TRAITS(dalrek, vorn::dalrek_webui_upload_state_t,
                               vorn::dalrek_webui_upload_percent_t)
    // one text for every file; a receiver's error text follows ": "
    static std::string loading_text(const std::string&) { return "Loading files"; }
    static constexpr const char* reply_error_separator = ": ";
    using format_builder_t = dalrek::build_webpages_t;
    static void set_format(format_builder_t& b) { b.set_function(dalrek::msg_webpages_t::function_format); }
};

using dalrek_fw_updater_t = devengine::fwu::update_t<dalrek_fwu_traits_t>;
using dalrek_webui_upload_t = devengine::webui::upload_t<dalrek_webui_traits_t>;

#endif
