#ifndef DEVENGINE_FAMILY_DEVICE_H
#define DEVENGINE_FAMILY_DEVICE_H

// The base of a family's device class: the engine (receiver_t) and the jobs
// (device_jobs_t) named with the family's types, and the identity slots
// every family answers alike.
//
//     class misket_device_t
//         : public devengine::family_device_t<misket_device_t, misket_traits_t, misket_fwu_traits_t,
//                                             misket_webui_traits_t, misket_job_frames_t> { ... };
//
// Traits, beyond what receiver_t reads:
//   using device_info_t;   // the family's device information (instance())
//   using product_info_t;  // the cached product information (serial)
//
// The device names engine_t and jobs_t its friends, and starts with
// `: family_device_t(controller, *this)` and, in its body, start_family().

#include "devengine/device_identity.h"
#include "devengine/device_jobs.h"
#include "devengine/maker_frames.h"
#include "devengine/receiver.h"

#include "vorn/dev_controller.h"
#include "vorn/device.h"

#include <iosfwd>
#include <string>

namespace devengine {

namespace snapshot {
struct report_t;
}

// The snapshot report of a family's device written by report_t
// (snapshot_sections.h): the device slot, and the sections report_t takes
// from the family, but for snapshot_hardware_settings, which the family
// declares after the macro (in the private section, where it ends).
#define DEVENGINE_REPORT_SNAPSHOT_MEMBERS                                                          \
public:                                                                                            \
    void save_snapshot(const std::string& title, const std::string& connection, std::ostream& os, \
                       bool flag) override;                                                        \
                                                                                                   \
private:                                                                                           \
    friend struct devengine::snapshot::report_t;                                                   \
    void snapshot_antenna_info(std::ostream& os, bool flag);                                       \
    void snapshot_port_config(const std::string& connection, std::ostream& os, bool flag);         \
    void snapshot_corr_sat_info(std::ostream& os, bool flag);                                      \
    void snapshot_ethernet_config(std::ostream& os, bool flag);

// The engine's hooks every family's device declares (receiver.h): the
// application's requests taken as they stand, the stored settings, and
// the rules for requests while the port is busy or its link unknown.
#define DEVENGINE_FAMILY_REQUEST_HOOKS                                                             \
    bool handle_ui_direct(vorn::msg_decoder_t& dec, list_t& out);                                  \
    void collect_stored_settings(ZQConfig& cfg, devengine::replay_queue_t<vorn::msg_t>& q);        \
    void settings_clear_received();                                                                \
    static devengine::busy_rule_t while_busy(unsigned type);                                       \
    static unsigned held_key(const vorn::msg_t& m);

// The frame handlers every family's device declares, for the frames and
// views of the protocol namespace `ns`.
#define DEVENGINE_FAMILY_FRAME_HANDLERS(ns)                                                        \
    unsigned handle_device_msg(const ns::msg_t& m, list_t& out);                                   \
    void handle_dev_pvt1b(const ns::msg_t& m, list_t& out);                                        \
    void handle_dev_chnlstatus1b(const ns::msg_t& m, list_t& out);                                 \
    void handle_dev_alm1b(const ns::msg_t& m, list_t& out);                                        \
    void handle_dev_txrx_info_a(const ns::msg_txrx_info_a_t& v, list_t& out);                      \
    void handle_dev_use_profile(const ns::msg_use_profile_t& v, list_t& out);                      \
    void handle_dev_nak(const ns::msg_nak_t& v);

template <class Derived, class Traits, class FwTraits, class WebTraits, class Frames>
class family_device_t : public receiver_t<Derived, Traits>,
                        public device_jobs_t<Derived, FwTraits, WebTraits, Frames> {
public:
    using engine_t = receiver_t<Derived, Traits>;
    using jobs_t = device_jobs_t<Derived, FwTraits, WebTraits, Frames>;
    using list_t = typename Traits::list_t;

    // device slots
    const vorn::deviceInfo_t& deviceInfo() const override { return Traits::device_info_t::instance(); }
    bool get_serial_number(std::string& out) override
    {
        return product_serial<typename Traits::product_info_t>(static_cast<Derived&>(*this), out);
    }

protected:
    // The jobs take the engine's timing: the engine is built first. `dev`
    // is the device being built (its *this), kept by the jobs for later.
    family_device_t(vorn::dev_controller_t* controller, Derived& dev)
        : engine_t(controller), jobs_t(dev, this->timing)
    {
    }
};

} // namespace devengine

#endif
