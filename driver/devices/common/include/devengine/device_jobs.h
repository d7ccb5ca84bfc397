#ifndef DEVENGINE_DEVICE_JOBS_H
#define DEVENGINE_DEVICE_JOBS_H

// The device's side of the firmware update and the web-interface upload, a
// base of a family's device class (after its receiver_t base, and named its
// friend): owns the updater and the uploader, hands them the frames of a
// running job, starts and cancels them on the application's requests, and
// gives the link back (finish_update) when the last job ends.
//
// Frames (the family's):
//   using frame_t;                                   // a received frame: msg_id()
//   static constexpr ids boot_a, boot_b, pio_b, pio_ping, web, chnl, ping;
//   using boot_b_view_t, pio_b_view_t;               // bootloader replies
//   static constexpr unsigned alarm_firmware_update; // the device alarm of an update
// The upload command: `cmd` (`start` or `cancel` of its type) and `path`.

#include "devengine/fw_update.h"
#include "devengine/timing.h"
#include "devengine/webui_upload.h"

#include "vorn/commands.h"
#include "vorn/feedback.h"
#include "vorn/port_cfg.h"
#include "vorn/text.h"

#include <string>

namespace devengine {

template <class Derived, class FwTraits, class WebTraits, class Frames>
class device_jobs_t : public fwu::client_t<typename FwTraits::list_t> {
public:
    using list_t = typename FwTraits::list_t;
    using fw_updater_t = fwu::update_t<FwTraits>;
    using webui_uploader_t = webui::upload_t<WebTraits>;

    device_jobs_t(Derived& dev, const timing_t& timing) : dev_(dev), fw_updater(*this, timing), webui_uploader(dev, timing)
    {
        webui_uploader.on_end([this] { upload_ended(); });
    }

protected:
    // A frame a running job takes (false: none does; the device handles it).
    bool handle_job_frame(const typename Frames::frame_t& m, list_t& out)
    {
        // one switch: the stream frames that most often arrive fall to the
        // default at once
        switch (m.msg_id()) {
        case Frames::boot_a:
            if (fw_updater.is_active())
                fw_updater.handle_boot_a(out);
            return true;
        case Frames::boot_b:
            if (fw_updater.is_active())
                fw_updater.handle_reply(false, typename Frames::boot_b_view_t(m), out);
            return true;
        case Frames::pio_b:
            if (fw_updater.is_active())
                fw_updater.handle_reply(true, typename Frames::pio_b_view_t(m), out);
            return true;
        case Frames::pio_ping:
            return true;  // no phase waits for it
        case Frames::web:
            if (webui_uploader.is_active())
                webui_uploader.handle(typename WebTraits::web_view_t(m), out);
            return true;
        case Frames::chnl:
            if (!fw_updater.is_active())
                return false;
            fw_updater.data_during_update(out);
            return true;
        case Frames::ping:
            if (!webui_uploader.is_active())
                return false;
            webui_uploader.back_from_reboot(out);
            return true;
        default:
            return false;
        }
    }

    // Whether an update can run over the receiver port `port`: its serial and
    // USB ports (up to `direct_last`), and its Ethernet ports (`eth_first`
    // to `eth_last`) when the PC's side is a TCP Connect link.
    bool port_allows_update(unsigned port, unsigned direct_last, unsigned eth_first, unsigned eth_last)
    {
        if (port <= direct_last)
            return true;
        if (port < eth_first || port > eth_last)
            return false;
        vorn::net_port_cfg_t cfg;
        return dev_.get_parent() && dev_.get_parent()->get_net_port_cfg(dev_.get_port_id(), cfg)
               && cfg.protocol == vorn::NET_PROTOCOL_TCP_CONNECT;
    }

    // The application asks for an update; `port_ok`: the port can carry one.
    // A second request while one runs is refused in words; the running one
    // goes on.
    void start_firmware_update(const typename FwTraits::update_msg_t& m, bool port_ok, list_t& out)
    {
        if (fw_updater.is_active()) {
            push_fwu_state(vorn::fb_fwu_state_t::STATE_IN_PROGRESS,
                           "Update already in progress; " + vorn::base_name(m.filename) + " not started", out);
            return;
        }
        if (!port_ok) {
            out.push_back(new vorn::fb_fwu_state_t(dev_.get_port_id(), vorn::fb_fwu_state_t::STATE_FAILED,
                                                   "Invalid port for update"));
            return;
        }
        if (!fw_updater.start(m, out))
            return;  // it ended at once (no component, no scan thread): nothing was handed over
        dev_.device_alarm_flag(Frames::alarm_firmware_update, true);
        webui_uploader.cancel(out);
        dev_.set_update_active(true);
    }

    // The application starts or cancels a web-interface upload. A start
    // while a job runs is refused in words.
    template <class Cmd>
    void webui_upload_cmd(const Cmd& m, list_t& out)
    {
        if (m.cmd == Cmd::cancel) {
            webui_uploader.cancel(out);
            return;
        }
        if (m.cmd != Cmd::start)
            return;
        if (fw_updater.is_active()) {
            webui_uploader.refuse("Firmware update in progress; " + vorn::base_name(m.path) + " not started", out);
            return;
        }
        webui_uploader.start(m.path, out);  // refuses a second upload itself
        if (webui_uploader.is_active())
            dev_.set_update_active(true);
    }

    // ---- the updater's view of the device ------------------------------------
    vorn::device_t* fwu_get_device() override { return &dev_; }
    void fwu_handle_msgs(list_t& out) override { dev_.handle_dev_msgs(out); }
    bool fwu_configure_baud(unsigned baud, list_t& out) override
    {
        vorn::port_cfg_t cfg;
        if (!dev_.get_port_cfg(cfg))
            return false;
        vorn::cmd_port_cfg_t cmd(dev_.get_port_id(), cfg);
        cmd.cfg.baud = baud;
        cmd.set_reserved(dev_.get_port_id());
        dev_.handle_port_cfg(cmd, out);
        return true;
    }
    void fwu_done() override
    {
        dev_.device_alarm_flag(Frames::alarm_firmware_update, false);
        // the next ping answer is a new connection (finish_update clears the flag)
        if (dev_.update_active() && !webui_uploader.is_active())
            dev_.finish_update();
    }

private:
    void push_fwu_state(vorn::fb_fwu_state_t::state_t state, const std::string& text, list_t& out)
    {
        auto* m = new vorn::fb_fwu_state_t(dev_.get_port_id(), state, text);
        m->set_reserved(dev_.get_port_id());
        out.push_back(m);
    }

    void upload_ended()
    {
        if (dev_.update_active() && !fw_updater.is_active())
            dev_.finish_update();
    }

    Derived& dev_;

protected:
    // While either runs it owns the port.
    fw_updater_t fw_updater;
    webui_uploader_t webui_uploader;
};

} // namespace devengine

#endif
