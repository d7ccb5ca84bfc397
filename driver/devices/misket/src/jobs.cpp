// The device's side of the firmware update and the web-interface upload:
// the frames handed to the running job, the start and cancel requests and
// the end of a job.

#include "misket_device.h"

#include "vorn/commands.h"

bool misket_device_t::handle_job_frame(const misket::msg_t& m, list_t& out)
{
    switch (m.msg_id()) {
    case misket::msg_id_bootload_a:
        if (fw_updater.is_active())
            fw_updater.handle_boot_a(out);
        return true;
    case misket::msg_id_bootload_b:
        if (fw_updater.is_active())
            fw_updater.handle_reply(false, misket::msg_bootload_b_t(m), out);
        return true;
    case misket::msg_id_bootload_pio_b:
        if (fw_updater.is_active())
            fw_updater.handle_reply(true, misket::msg_bootload_pio_b_t(m), out);
        return true;
    case misket::msg_id_pio_ping:
        return true;  // no phase waits for it
    case misket::msg_id_web_load_b:
        if (webui_uploader.is_active())
            webui_uploader.handle(misket::msg_web_load_b_t(m), out);
        return true;
    case misket::msg_id_chnlstatus1b:
        if (!fw_updater.is_active())
            return false;
        fw_updater.data_during_update(out);
        return true;
    case misket::msg_id_ping:
        if (!webui_uploader.is_active())
            return false;
        webui_uploader.back_from_reboot(out);
        return true;
    default:
        return false;
    }
}

void misket_device_t::handle_ui_webui_upload_cmd(const vorn::misket_webui_upload_cmd_t& m, list_t& out)
{
    using C = vorn::misket_webui_upload_cmd_t;
    if (m.cmd == C::cancel) {
        webui_uploader.cancel(out);
        return;
    }
    if (m.cmd != C::start || fw_updater.is_active() || webui_uploader.is_active())
        return;
    webui_uploader.start(m.path, out);
    if (webui_uploader.is_active())
        set_update_active(true);
}

void misket_device_t::webui_upload_ended()
{
    if (update_active() && !fw_updater.is_active())
        finish_update();
}

bool misket_device_t::fwu_configure_baud(unsigned baud, list_t& out)
{
    vorn::port_cfg_t cfg;
    if (!get_port_cfg(cfg))
        return false;
    vorn::cmd_port_cfg_t cmd(get_port_id(), cfg);
    cmd.cfg.baud = baud;
    cmd.set_reserved(get_port_id());
    handle_port_cfg(cmd, out);
    return true;
}

void misket_device_t::fwu_done()
{
    device_alarm_flag(vorn::deviceInfoMisket_t::alarm_firmware_update, false);
    // the next ping answer is a new connection (finish_update clears the flag)
    if (update_active() && !webui_uploader.is_active())
        finish_update();
}
