#include "device_host.h"

#include "guard.h"
#include "log.h"

#include "vorn/data_msg.h"
#include "vorn/device_factory.h"
#include "vorn/driver_state_keys.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace hobrak {

device_host_t::device_host_t(host_owner_t& owner, unsigned port_id, std::string type, std::string name,
                             std::string settings_file)
    : owner_(owner), port_id_(port_id), type_(std::move(type)), name_(std::move(name)),
      settings_file_(std::move(settings_file))
{
}

device_host_t::~device_host_t()
{
    save_timer_.stop();
    if (device_) {
        vorn::device_t* d = device_.release();
        guarded("device destructor", port_id_, [&] { delete d; });
    }
}

bool device_host_t::create(vorn::deviceFactory_t& factory, std::string& error)
{
    vorn::device_t* d = nullptr;
    vorn::entry_port_scope_t scope(port_id_);
    try {
        d = factory.createDevice(this);
    } catch (const std::exception& e) {
        error = std::string("creating the device failed: ") + e.what();
        return false;
    } catch (...) {
        error = "creating the device failed";
        return false;
    }
    if (!d) {
        error = "the plug-in made no device";
        return false;
    }
    device_.reset(d);
    // General settings (those of the device window) load at creation.
    ZQConfig cfg(settings_file_);
    std::string err;
    if (!cfg.load(&err))
        hobrak::log(log_warning, "port %u: settings %s not read: %s", port_id_, settings_file_.c_str(), err.c_str());
    guarded("settings_load_general", port_id_, [&] { device_->settings_load_general(cfg, ""); });
    return true;
}

template <typename F>
bool device_host_t::call(const char* what, F&& f, bool from_fanout)
{
    if (!device_)
        return false;
    vorn::msg_list_t list;
    bool outer = !in_call_;
    in_call_ = true;
    bool ok = guarded(what, port_id_, [&] { f(list); });
    if (outer)
        in_call_ = false;
    if (ok) {
        if (outer)
            save_now_if_due();
        owner_.route(port_id_, list, from_fanout);
    } else {
        list.clear_and_delete();
    }
    if (outer)
        after_call();
    return ok;
}

void device_host_t::after_call()
{
    if (!device_)
        return;
    // The stored receiver settings go back each time the device reports its
    // receiver connected: after the load, and when a lost link comes back
    // (a receiver that restarted with its own settings gets the user's).
    const bool link_up = device_->connected;
    const bool came_up = link_up && !link_up_;
    link_up_ = link_up;
    if (came_up) {
        ZQConfig cfg(settings_file_);
        std::string err;
        if (cfg.load(&err))
            call("settings_load", [&](vorn::msg_list_t& l) { device_->settings_load(cfg, l); });
        else
            hobrak::log(log_warning, "port %u: settings not replayed: %s", port_id_, err.c_str());
    }
    bool want_save = false;
    guarded("require_save", port_id_, [&] { want_save = device_->require_save(); });
    save_now_if_due();
    if (want_save && !save_timer_.active()) {
        save_timer_.start(1000, [this]() {
            std::string err;
            if (!save_settings(err))
                hobrak::log(log_warning, "port %u: %s", port_id_, err.c_str());
            return false;
        });
    }
    if (device_->take_alarms_changed())
        owner_.alarms_changed(port_id_);
}

// A setting the user made and the receiver accepted is written at once,
// before what the step reports reaches a client: a server killed once the
// application has seen the value still has it.
void device_host_t::save_now_if_due()
{
    if (!device_)
        return;
    bool save_now = false;
    guarded("require_save_now", port_id_, [&] { save_now = device_->require_save_now(); });
    if (!save_now)
        return;
    save_timer_.stop();
    std::string err;
    if (!save_settings(err))
        hobrak::log(log_warning, "port %u: %s", port_id_, err.c_str());
}

bool device_host_t::take_new_inputs(std::vector<bool>& kinds)
{
    kinds.clear();
    if (!device_)
        return false;
    // While the driver holds "no communication" (general alarm 0), what
    // comes in is the receiver's answers to the driver's own calls, not its
    // data: the link is not shown as sending until a stream flows again.
    const bool silent = device_->general_alarm(0);
    bool any = false;
    for (auto& [kind, t] : device_->input_times) {
        if (kind > 255)
            continue;   // no real device has that many input kinds
        double& seen = reported_inputs_[kind];
        if (t <= seen)
            continue;
        seen = t;
        if (silent)
            continue;
        if (kinds.size() <= kind)
            kinds.resize(kind + 1, false);
        kinds[kind] = true;
        any = true;
    }
    return any;
}

void device_host_t::init()
{
    pending_.clear();
    call("init", [&](vorn::msg_list_t& l) { device_->init(l); });
}

void device_host_t::decode(const std::uint8_t* data, std::size_t n, double tstamp)
{
    if (!device_)
        return;
    if (pending_.size() + n > max_pending) {
        hobrak::log(log_warning, "port %u: driver left %zu bytes unread; dropping them", port_id_, pending_.size());
        pending_.clear();
    }
    pending_.insert(pending_.end(), data, data + n);
    heard_ = heard_ || n > 0;
    unsigned used = 0;
    device_->set_data_timestamp(tstamp);
    bool ok = call("decode", [&](vorn::msg_list_t& l) {
        used = device_->decode(tstamp, static_cast<unsigned>(pending_.size()), pending_.data(), l);
    });
    if (!ok) {
        // the bytes that made it throw would only make it throw again
        pending_.clear();
        return;
    }
    std::size_t take = std::min<std::size_t>(used, pending_.size());
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
}

void device_host_t::handle_ui_msg(const vorn_wire::msg_key_t& key, const std::uint8_t* contents, std::size_t n)
{
    call("handle_ui_msg", [&](vorn::msg_list_t& l) {
        vorn::msg_decoder_t dec(key, contents, n);
        device_->handle_ui_msg(dec, l);
    });
}

void device_host_t::handle_data_msg(const vorn::data_msg_t* rec)
{
    call("handle_data_msg", [&](vorn::msg_list_t& l) { device_->handle_data_msg(rec, l); }, true);
}

void device_host_t::handle_port_cfg(vorn::cmd_port_cfg_t& cmd)
{
    call("handle_port_cfg", [&](vorn::msg_list_t& l) { device_->handle_port_cfg(cmd, l); });
}

void device_host_t::handle_auto_comms(bool enable)
{
    call("handle_auto_comms", [&](vorn::msg_list_t& l) { device_->handle_auto_comms(enable, l); });
}

void device_host_t::handle_logging_cfg(const vorn::log_cfg_t& cfg)
{
    call("handle_logging_cfg", [&](vorn::msg_list_t& l) { device_->handle_logging_cfg(cfg, l); });
}

void device_host_t::handle_csv_output_cfg(const vorn::csv_output_cfg_t& cfg)
{
    call("handle_csv_output_cfg", [&](vorn::msg_list_t& l) { device_->handle_csv_output_cfg(cfg, l); });
}

bool device_host_t::log_state(vorn::log_cfg_t& cfg, std::string& error) const
{
    bool has = false;
    if (device_)
        guarded("log_state", port_id_, [&] { has = device_->log_state(cfg, error); });
    return has;
}

bool device_host_t::csv_output_state(vorn::csv_output_cfg_t& cfg, std::string& error) const
{
    bool has = false;
    if (device_)
        guarded("csv_output_state", port_id_, [&] { has = device_->csv_output_state(cfg, error); });
    return has;
}

void device_host_t::handle_port_delete(unsigned port_id)
{
    call("handle_port_delete", [&](vorn::msg_list_t& l) { device_->handle_port_delete(port_id, l); });
}

void device_host_t::set_rot_sample_size(unsigned n)
{
    if (device_)
        guarded("setRotSampleSize", port_id_, [&] { device_->setRotSampleSize(n); });
}

void device_host_t::shutdown()
{
    call("shutdown", [&](vorn::msg_list_t& l) { device_->shutdown(l); });
    save_timer_.stop();
    std::string err;
    if (device_ && !save_settings(err))
        hobrak::log(log_warning, "port %u: %s", port_id_, err.c_str());
}

void device_host_t::save_general_and_device(ZQConfig& cfg)
{
    guarded("settings_save_general", port_id_, [&] { device_->settings_save_general(cfg, ""); });
    guarded("settings_save", port_id_, [&] { device_->settings_save(cfg); });
}

bool device_host_t::save_settings(std::string& error)
{
    if (!device_)
        return true;
    ZQConfig cfg(settings_file_);
    cfg.load();   // keys of settings not reported since are kept
    save_general_and_device(cfg);
    if (!cfg.save(&error)) {
        error = "saving " + settings_file_ + " failed: " + error;
        return false;
    }
    return true;
}

bool device_host_t::save_settings_to(const std::string& path, std::string& error)
{
    if (!device_) {
        error = "no device";
        return false;
    }
    // What the server's own save would write: the store's keys, then what
    // the device reports over them (a link set up again and not yet read
    // again keeps the receiver's settings the store holds). The device
    // writes its secrets beside the export.
    ZQConfig cfg(settings_file_);
    cfg.load();
    cfg.setPath(path);
    save_general_and_device(cfg);
    // The driver's own state of the link stays in its store.
    std::vector<std::string> state;
    for (const ConfigEntry& e : cfg.entries())
        if (vorn::driver_state_keys::is_driver_state_key(e.key))
            state.push_back(e.key);
    for (const std::string& key : state)
        cfg.remove(key);
    return cfg.save(&error);
}

bool device_host_t::load_settings_from(const std::string& path, std::string& error)
{
    if (!device_) {
        error = "no device";
        return false;
    }
    // The store reads a missing file as an empty one; a file the user
    // named to load must be there.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    ZQConfig cfg(path);
    if (!cfg.load(&error))
        return false;
    guarded("settings_load_general", port_id_, [&] { device_->settings_load_general(cfg, ""); });
    call("settings_load", [&](vorn::msg_list_t& l) { device_->settings_load(cfg, l); });
    return true;
}

bool device_host_t::snapshot(const std::string& title, const std::string& connection, std::ostream& os, bool html)
{
    if (!device_)
        return false;
    return guarded("save_snapshot", port_id_, [&] { device_->save_snapshot(title, connection, os, html); });
}

void device_host_t::handle_dev_msgs(unsigned port_id, vorn::msg_list_t& list)
{
    // A device hands lists over from its own timers too; they are routed
    // like the results of a call.
    if (port_id != port_id_)
        hobrak::log(log_debug, "device of port %u handed messages for port %u", port_id_, port_id);
    owner_.route(port_id_, list, false);
    if (!in_call_)
        after_call();
}

bool device_host_t::get_net_port_cfg(unsigned port_id, vorn::net_port_cfg_t& cfg)
{
    return owner_.net_cfg_of(port_id, cfg);
}

bool device_host_t::get_port_cfg(unsigned port_id, vorn::port_cfg_t& cfg)
{
    return owner_.serial_cfg_of(port_id, cfg);
}

std::string device_host_t::data_path() const { return owner_.data_dir(); }

void device_host_t::log(unsigned level, const std::string& text)
{
    const log_level_t l = level > log_error ? log_error : static_cast<log_level_t>(level);
    hobrak::log(l, "%s (port %u): %s", name_.c_str(), port_id_, text.c_str());
}

} // namespace hobrak
