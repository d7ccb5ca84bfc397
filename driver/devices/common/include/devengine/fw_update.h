#ifndef DEVENGINE_FW_UPDATE_H
#define DEVENGINE_FW_UPDATE_H

// The firmware updater a family's device owns: scans the package files on a
// worker thread, switches the port to the loading baud rate and turns the
// receiver's output off, runs every requested component through its
// bootloader phases (fw_component.h), sends a cold start and reports the
// end. It reports a state text, one completion fraction that only grows,
// and every component's status.
//
// Traits (the family's):
//   using list_t;                                  // the out-list
//   using package_t;                               // the package generation (fw_package.h)
//   using update_msg_t, progress_msg_t;            // the request and the status list
//   using boot_a_builder_t, main_builder_t, pio_builder_t;
//   using output_builder_t, cold_start_builder_t;  // set_none(); set_default_alm(bool)
//   static constexpr unsigned baud, main_loader, prog_timeout_ticks;
//   static bool is_pio(unsigned type);
//   static void boot_a_handover(boot_a_builder_t&);

#include "devengine/fw_component.h"
#include "devengine/timing.h"
#include "gtimer.h"

#include "vorn/commands.h"
#include "vorn/dev_controller.h"
#include "vorn/device.h"
#include "vorn/feedback.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace devengine::fwu {

// The BOOTLOADA hand-over the maker's receivers take: a ping that has the
// running firmware start the second bootloader over the serial port. View is
// the family's BOOTLOADA view (its words).
template <class View, class Builder>
void serial_boot2_handover(Builder& b)
{
    b.set_command(View::command_ping);
    b.set_target(View::target_boot2);
    b.set_action(View::action_loadserialboot2);
}

// The updater's view of the device whose port it updates.
template <class List>
class client_t {
public:
    virtual ~client_t() = default;
    virtual vorn::device_t* fwu_get_device() = 0;
    // Hands a list made in a timer callback to the server.
    virtual void fwu_handle_msgs(List& out) = 0;
    // Asks the device to switch the receiver's port to a baud rate.
    virtual bool fwu_configure_baud(unsigned baud, List& out) = 0;
    // The update has ended, well or not.
    virtual void fwu_done() = 0;
};

template <class Traits>
class update_t {
public:
    using traits = Traits;
    using list_t = typename Traits::list_t;
    using package_t = typename Traits::package_t;
    using comp_type = comp_t<update_t>;
    static constexpr unsigned load_buf_size = 1452;
    static constexpr unsigned load_capacity = 1450;
    static constexpr unsigned max_record = 1400;
    // Share of the completion fraction the package scan takes.
    static constexpr double scan_share = 0.05;
    // The longest a package scan may take (a file on a stuck disk or share).
    static constexpr unsigned scan_limit_ms = 60000;
    static constexpr unsigned scan_poll_ms = 500;

    update_t(client_t<list_t>& client, const timing_t& timing) : client_(client), timing_(timing)
    {
        timer_.connect(this, &update_t::main_timeout_handler);
    }
    update_t(const update_t&) = delete;
    update_t& operator=(const update_t&) = delete;
    ~update_t() { shutdown(); }

    bool is_active() const { return active_; }

    // Starts an update from scratch; false when it ended at once (the
    // request names no component, or the scan cannot start).
    bool start(const typename Traits::update_msg_t& m, list_t& out)
    {
        shutdown();
        retired_.clear();
        if (m.recs.empty()) {
            bail_err("No components to update", out);
            return false;
        }
        for (const auto& r : m.recs) {
            const auto type = static_cast<typename package_t::component_t>(r.component);
            comps_.push_back(std::make_unique<comp_type>(*this, type, r.file_index,
                                                         r.filename.empty() ? m.filename : r.filename));
        }
        std::stable_sort(comps_.begin(), comps_.end(),
                         [](const auto& a, const auto& b) { return a->type < b->type; });
        active_ = true;
        scan_start(out);
        return active_;
    }

    void handle_boot_a(list_t& out)
    {
        if (comp_type* c = current_comp())
            c->handle_boot_a(out);
    }
    template <class View>
    void handle_reply(bool from_pio, const View& v, list_t& out)
    {
        if (!v.is_valid())
            return;
        if (comp_type* c = current_comp())
            c->handle_reply(from_pio, v.type(), v.pass() != 0, v.address(), out);
    }

    // A monitor frame arrived during the update: the receiver's output is
    // on again (it restarted), so it is turned off once more.
    void data_during_update(list_t& out)
    {
        if (active_ && output_off_)
            push_output_off(out);
    }

    // ---- services of the components ------------------------------------
    void push_state(const std::string& text, list_t& out) { push_state(vorn::fb_fwu_state_t::STATE_IN_PROGRESS, text, out); }
    void push_state(vorn::fb_fwu_state_t::state_t state, const std::string& text, list_t& out)
    {
        std::ostringstream s;
        if (const comp_type* c = current_comp())
            s << c->type << ": ";
        s << text;
        auto* m = new vorn::fb_fwu_state_t(port_id(), state, s.str());
        m->set_reserved(port_id());
        out.push_back(m);
    }
    void push_percent(double fraction, list_t& out)
    {
        if (fraction < last_fraction_)
            return;  // a restarted component: the fraction holds until it passes
        last_fraction_ = fraction;
        auto* m = new vorn::fb_fwu_percent_t(port_id(), fraction);
        m->set_reserved(port_id());
        out.push_back(m);
    }
    void push_progress(list_t& out)
    {
        auto* m = new typename Traits::progress_msg_t;
        for (const auto& c : comps_) {
            typename decltype(m->components)::value_type e;
            e.component = static_cast<decltype(e.component)>(c->type);
            e.status = static_cast<decltype(e.status)>(c->status());
            m->components.push_back(e);
        }
        m->set_reserved(port_id());
        out.push_back(m);
    }
    // Progress of the current component so far, in the package's unit
    // (data bytes or records: what the loader's load returns).
    void report_load(std::uint64_t loaded, list_t& out)
    {
        if (total_bytes_ == 0)
            return;
        const double f = static_cast<double>(done_bytes_ + std::min<std::uint64_t>(loaded, current_size()))
                         / static_cast<double>(total_bytes_);
        push_percent(scan_share + (1.0 - scan_share) * f, out);
    }
    // The update ends with a failure.
    void bail_err(const std::string& text, list_t& out)
    {
        push_progress(out);
        push_state(vorn::fb_fwu_state_t::STATE_FAILED, text, out);
        shutdown();
        client_.fwu_done();
    }
    void next_component(list_t& out)
    {
        done_bytes_ += current_size();
        ++comp_index_;
        if (comp_type* c = current_comp()) {
            c->start(out);
            return;
        }
        output_off_ = false;
        cold_restart(out);
    }
    void start_timer(unsigned ms) { timer_.start(timing_.ms(ms)); }
    comp_type* current_comp() { return comp_index_ < comps_.size() ? comps_[comp_index_].get() : nullptr; }
    const comp_type* current_comp() const { return comp_index_ < comps_.size() ? comps_[comp_index_].get() : nullptr; }

    unsigned tick_count = 0;
    unsigned char load_buf[load_buf_size] = {};
    typename package_t::loader_t loader;

private:
    enum class stage_t { none, scan, msgs_off, cold_restart };

    unsigned port_id() { return client_.fwu_get_device() ? client_.fwu_get_device()->get_port_id() : 0; }
    std::uint64_t current_size() const
    {
        const comp_type* c = current_comp();
        return c && c->has_info ? package_t::weight(c->info) : 0;
    }

    void scan_start(list_t& out)
    {
        comp_index_ = static_cast<unsigned>(comps_.size());
        last_fraction_ = 0.0;
        total_bytes_ = done_bytes_ = 0;
        push_progress(out);
        push_state("Scanning firmware package", out);
        push_percent(0.0, out);
        std::vector<scan_item_t<package_t>*> items;
        for (auto& c : comps_)
            items.push_back(c.get());
        scan_ = std::make_unique<scan_thread_t<package_t>>();
        if (!scan_->start(std::move(items))) {
            bail_err("Failed to start scan thread", out);
            return;
        }
        stage_ = stage_t::scan;
        scan_polls_ = 0;
        start_timer(scan_poll_ms);
    }

    void scan_timeout(list_t& out)
    {
        if (!scan_->finished()) {
            if (++scan_polls_ * scan_poll_ms >= scan_limit_ms) {
                // the worker is left behind; it ends when its read returns
                bail_err("Timeout scanning firmware package " + scan_->current_file(), out);
                return;
            }
            push_percent(scan_share * scan_->percent() / 100.0, out);
            return;
        }
        scan_->wait();  // the components' information may be read
        const bool ok = scan_->success();
        const std::string desc = scan_->get_desc();
        scan_.reset();
        if (!ok) {
            bail_err(desc.empty() ? "Failed to scan firmware package" : desc, out);
            return;
        }
        for (const auto& c : comps_)
            total_bytes_ += package_t::weight(c->info);
        push_percent(scan_share, out);
        msgs_off_start(out);
    }

    void msgs_off_start(list_t& out)
    {
        tick_count = 0;
        push_state("Turning off message output", out);
        client_.fwu_configure_baud(Traits::baud, out);
        if (!set_port_baud(Traits::baud, out))
            return;
        push_output_off(out);
        stage_ = stage_t::msgs_off;
        start_timer(1000);
        output_off_ = true;
    }
    void msgs_off_timeout(list_t& out)
    {
        if (++tick_count < 6)
            return;
        stage_ = stage_t::none;
        comp_index_ = 0;
        if (comp_type* c = current_comp())
            c->start(out);
    }

    // The PC side of the port follows the receiver to the loading rate.
    bool set_port_baud(unsigned baud, list_t& out)
    {
        vorn::device_t* dev = client_.fwu_get_device();
        auto cmd = std::make_unique<vorn::cmd_port_cfg_t>();
        bool have = dev && dev->get_port_cfg(cmd->cfg);
        if (!have && dev && dev->get_parent()) {
            vorn::net_port_cfg_t net;
            have = dev->get_parent()->get_net_port_cfg(dev->get_port_id(), net);
        }
        if (!have) {
            bail_err("Failed to get current baud rate", out);
            return false;
        }
        cmd->cfg.baud = baud;
        cmd->port_id = dev->get_port_id();
        cmd->set_reserved(dev->get_port_id());
        out.push_back(cmd.release());
        return true;
    }

    void push_output_off(list_t& out)
    {
        typename Traits::output_builder_t b;
        b.set_none();
        push_built(b, out);
    }

    void cold_restart(list_t& out)
    {
        push_progress(out);
        push_state("Issuing COLDSTART", out);
        typename Traits::cold_start_builder_t b;
        b.set_default_alm(false);
        push_built(b, out);
        tick_count = 0;
        stage_ = stage_t::cold_restart;
        start_timer(1000);
    }
    void cold_restart_timeout(list_t& out)
    {
        if (++tick_count < 6)
            return;
        stage_ = stage_t::none;
        push_progress(out);
        push_percent(1.0, out);
        push_state(vorn::fb_fwu_state_t::STATE_COMPLETE, "Update complete", out);
        shutdown();
        client_.fwu_done();
    }

    void shutdown()
    {
        timer_.stop();
        scan_.reset();  // a running scan is told to stop and left behind
        loader.close();
        // a component may be on the call stack: it goes with the next start
        for (auto& c : comps_)
            retired_.push_back(std::move(c));
        comps_.clear();
        comp_index_ = 0;
        active_ = false;
        stage_ = stage_t::none;
    }

    void main_timeout_handler()
    {
        list_t out;
        switch (stage_) {
        case stage_t::scan:
            scan_timeout(out);
            break;
        case stage_t::msgs_off:
            msgs_off_timeout(out);
            break;
        case stage_t::cold_restart:
            cold_restart_timeout(out);
            break;
        case stage_t::none:
            if (comp_type* c = current_comp()) {
                c->handle_timeout(out);
                break;
            }
            timer_.stop();
            return;
        }
        client_.fwu_handle_msgs(out);
    }

    client_t<list_t>& client_;
    timing_t timing_;
    bool active_ = false;
    bool output_off_ = false;
    stage_t stage_ = stage_t::none;
    std::vector<std::unique_ptr<comp_type>> comps_;
    std::vector<std::unique_ptr<comp_type>> retired_;
    unsigned comp_index_ = 0;
    std::unique_ptr<scan_thread_t<package_t>> scan_;
    unsigned scan_polls_ = 0;
    double last_fraction_ = 0.0;
    std::uint64_t total_bytes_ = 0;
    std::uint64_t done_bytes_ = 0;
    gtimer_t<update_t> timer_;
};

} // namespace devengine::fwu

#endif
