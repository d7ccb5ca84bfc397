#ifndef HOBRAK_DEVICE_HOST_H
#define HOBRAK_DEVICE_HOST_H

// Hosts one driver device on one port. It is the device's controller
// (vorn::dev_controller_t): the device hands its out-lists here, and they go
// on to the server's router. Every call into the device is guarded; what a
// call produced before it threw is dropped.

#include "loop.h"

#include "ZQConfig.h"
#include "vorn/almanac.h"
#include "vorn/dev_controller.h"
#include "vorn/device_factory.h"
#include "vorn/device.h"
#include "vorn/msg.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hobrak {

// The server's almanac managers, one per constellation, shared by every
// device.
struct almanacs_t {
    vorn::alm_mgr_gps_t gps;
    vorn::alm_mgr_glonass_t glonass;
    vorn::alm_mgr_galileo_t galileo;
    vorn::alm_mgr_beidou_t beidou;
    vorn::alm_mgr_sbas_t sbas;
};

// What a device host needs of the server.
class host_owner_t {
public:
    virtual ~host_owner_t() = default;
    // Routes (and empties) a list produced by the device on port_id.
    virtual void route(unsigned port_id, vorn::msg_list_t& list, bool from_data_fanout) = 0;
    virtual bool serial_cfg_of(unsigned port_id, vorn::port_cfg_t& cfg) = 0;
    virtual bool net_cfg_of(unsigned port_id, vorn::net_port_cfg_t& cfg) = 0;
    virtual std::string data_dir() const = 0;
    virtual almanacs_t& almanacs() = 0;
    virtual unsigned rot_sample_size() const = 0;
    // The device's alarms changed.
    virtual void alarms_changed(unsigned port_id) = 0;
};

class device_host_t : public vorn::dev_controller_t {
public:
    // Largest number of unconsumed bytes kept for the next decode call.
    static constexpr std::size_t max_pending = 1u << 20;

    device_host_t(host_owner_t& owner, unsigned port_id, std::string type, std::string name,
                  std::string settings_file);
    ~device_host_t() override;

    // Creates the device with the factory; false with the reason in `error`.
    bool create(vorn::deviceFactory_t& factory, std::string& error);
    vorn::device_t* device() const { return device_.get(); }
    const std::string& type() const { return type_; }
    const std::string& name() const { return name_; }
    const std::string& settings_file() const { return settings_file_; }

    // Driver operations, guarded, their out-lists routed.
    void init();
    void decode(const std::uint8_t* data, std::size_t n, double tstamp);
    void handle_ui_msg(const vorn_wire::msg_key_t& key, const std::uint8_t* contents, std::size_t n);
    void handle_data_msg(const vorn::data_msg_t* rec);
    void handle_port_cfg(vorn::cmd_port_cfg_t& cmd);
    void handle_auto_comms(bool enable);
    void handle_logging_cfg(const vorn::log_cfg_t& cfg);
    void handle_csv_output_cfg(const vorn::csv_output_cfg_t& cfg);
    // The device's logging and CSV output as they are; false when it has
    // none (or the call threw).
    bool log_state(vorn::log_cfg_t& cfg, std::string& error) const;
    bool csv_output_state(vorn::csv_output_cfg_t& cfg, std::string& error) const;
    void handle_port_delete(unsigned port_id);
    void set_rot_sample_size(unsigned n);
    // Shuts the device down (its last messages routed) and saves settings.
    void shutdown();

    // Settings: the per-port store, and files the client names.
    bool save_settings(std::string& error);
    bool save_settings_to(const std::string& path, std::string& error);
    bool load_settings_from(const std::string& path, std::string& error);
    // Whether the receiver has sent the device any byte since it was created.
    bool heard() const { return heard_; }
    // Writes the device's snapshot section; false when it threw.
    bool snapshot(const std::string& title, const std::string& connection, std::ostream& os, bool html);

    // Last time-sync offset reported by the device (device minus PC), s.
    double time_offset() const { return time_offset_; }
    void set_time_offset(double o) { time_offset_ = o; }
    std::size_t pending_bytes() const { return pending_.size(); }
    // Per input kind of the device, whether input came since the last call;
    // false when none did, or while the device has no communication with
    // its receiver.
    bool take_new_inputs(std::vector<bool>& kinds);

    // vorn::dev_controller_t
    void handle_dev_msgs(unsigned port_id, vorn::msg_list_t& list) override;
    bool get_net_port_cfg(unsigned port_id, vorn::net_port_cfg_t& cfg) override;
    bool get_port_cfg(unsigned port_id, vorn::port_cfg_t& cfg) override;
    unsigned port_id() const override { return port_id_; }
    std::string data_path() const override;
    vorn::alm_mgr_beidou_t* alm_mgr_beidou() override { return &owner_.almanacs().beidou; }
    vorn::alm_mgr_galileo_t* alm_mgr_galileo() override { return &owner_.almanacs().galileo; }
    vorn::alm_mgr_gps_t* alm_mgr_gps() override { return &owner_.almanacs().gps; }
    vorn::alm_mgr_glonass_t* alm_mgr_glonass() override { return &owner_.almanacs().glonass; }
    vorn::alm_mgr_sbas_t* alm_mgr_sbas() override { return &owner_.almanacs().sbas; }
    unsigned rot_sample_size() const override { return owner_.rot_sample_size(); }
    void log(unsigned level, const std::string& text) override;

private:
    // Runs a device operation with a fresh out-list and routes the list,
    // or drops it when the operation threw.
    template <typename F>
    bool call(const char* what, F&& f, bool from_fanout = false);
    void after_call();
    void save_now_if_due();
    void save_general_and_device(ZQConfig& cfg);

    host_owner_t& owner_;
    unsigned port_id_;
    std::string type_;
    std::string name_;
    std::string settings_file_;
    std::unique_ptr<vorn::device_t> device_;
    std::vector<std::uint8_t> pending_;
    bool heard_ = false;
    std::map<unsigned, double> reported_inputs_;
    // The device reported its receiver connected at the last look.
    bool link_up_ = false;
    bool in_call_ = false;
    double time_offset_ = 0;
    timer_t save_timer_;
};

} // namespace hobrak

#endif
