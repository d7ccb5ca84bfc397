#ifndef PANNIX_DRIVER_FAMILY_JOBS_H
#define PANNIX_DRIVER_FAMILY_JOBS_H

// What the engine's firmware updater and web-interface uploader need of
// the family: the current (quintar) firmware packages, loaded at 115200
// baud with PIOBOOT1, PIOBOOT2 and PIOAPP through the PIO bootloader, the
// family's bootloader and web-loader frames, its reports and the alarm of
// an update.

#include "family.h"

#include "devengine/maker_jobs.h"

struct family_fwu_traits_t {
    DEVENGINE_MAKER_FW_TRAITS(fam, devengine::fwu::quintar_package_t, FAM_MSG(firmware_update),
                              FAM_MSG(firmware_progress))
};

struct family_webui_traits_t {
    DEVENGINE_MAKER_WEB_TRAITS(fam, FAM_MSG(webui_upload_state), FAM_MSG(webui_upload_percent))
    // the misket line's progress and error texts
    static std::string loading_text(const std::string& item) { return "Loading file: " + item; }
    static constexpr const char* reply_error_separator = ":\n";
};

// The frames the device hands to a running job.
struct family_job_frames_t {
    DEVENGINE_MAKER_JOB_FRAMES(fam)
    static constexpr unsigned alarm_firmware_update = famdata::alarm_firmware_update;
};

#endif
