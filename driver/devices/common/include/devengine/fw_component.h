#ifndef DEVENGINE_FW_COMPONENT_H
#define DEVENGINE_FW_COMPONENT_H

// One firmware component of an update and the bootloader phases it runs.
// Main components go through the main bootloader (a BOOTLOADA hand-over,
// then BOOTLOADB frames), PIO components through the PIO processor's
// bootloader (BOOTLOADPIOB frames). A phase sends its command, waits for
// the matching reply and counts timer ticks; an error restarts the
// component from its first phase up to three times, the fourth ends the
// update. The component reaches the updater (Update) for its timer, its
// reports and the shared load buffer and loader.

#include "devengine/command_out.h"
#include "devengine/fw_scan.h"
#include "devengine/fw_texts.h"

#include "vorn/commands.h"
#include "vorn/refd_buf.h"

#include <memory>
#include <string>
#include <vector>

namespace devengine::fwu {

enum class phase_t { bootload_a, ping, setup, load, crc, prog, reset };
enum status_t : unsigned char { not_started = 0, in_progress = 1, succeeded = 2, failed = 3 };

template <class Update>
class comp_t : public scan_item_t<typename Update::package_t> {
public:
    using traits = typename Update::traits;
    using list_t = typename traits::list_t;

    using item_t = scan_item_t<typename Update::package_t>;
    using item_t::type;
    using item_t::file_index;
    using item_t::filename;
    using item_t::base_name;
    using item_t::info;

    comp_t(Update& u, typename Update::package_t::component_t t, unsigned index, const std::string& file) : u_(u)
    {
        type = t, file_index = index, filename = file, base_name = vorn::base_name(file);
        pio_ = traits::is_pio(static_cast<unsigned>(t));
        if (pio_)
            phases_ = {phase_t::ping, phase_t::setup, phase_t::load, phase_t::crc, phase_t::prog, phase_t::reset};
        else
            phases_ = {phase_t::bootload_a, phase_t::ping,  phase_t::setup, phase_t::load,
                       phase_t::crc,        phase_t::prog, phase_t::reset};
        index_ = static_cast<unsigned>(phases_.size());
    }

    bool pio() const { return pio_; }
    status_t status() const { return status_; }

    void start(list_t& out)
    {
        status_ = in_progress;
        u_.push_progress(out);
        index_ = 0;
        start_phase(out);
    }

    void handle_timeout(list_t& out)
    {
        if (retry_pending_) {
            retry_pending_ = false;
            start(out);
            return;
        }
        if (index_ < phases_.size())
            tick(out);
    }

    // A BOOTLOADA frame: ends the hand-over phase of a main component.
    void handle_boot_a(list_t& out)
    {
        if (!retry_pending_ && !pio_ && current() == phase_t::bootload_a)
            next_phase(out);
    }
    // A bootloader reply of the main (pio false) or the PIO bootloader.
    void handle_reply(bool from_pio, unsigned type, bool pass, unsigned code, list_t& out)
    {
        if (retry_pending_ || from_pio != pio_ || index_ >= phases_.size())
            return;
        reply(type, pass, code, out);
    }

private:
    phase_t current() const { return index_ < phases_.size() ? phases_[index_] : phase_t::reset; }
    unsigned& ticks() { return u_.tick_count; }

    void next_phase(list_t& out)
    {
        ++index_;
        if (index_ >= phases_.size()) {
            status_ = succeeded;
            u_.push_progress(out);
            u_.next_component(out);  // last: nothing of this object is used after it
            return;
        }
        start_phase(out);
    }

    // An error of the current phase: a restart of the component one tick
    // later, or after the fourth the end of the update.
    void bail_err(const std::string& text, list_t& out)
    {
        u_.loader.close();
        if (++error_count_ > 3) {
            status_ = failed;
            u_.bail_err(text, out);  // last
            return;
        }
        u_.push_state(text + " - retrying", out);
        u_.start_timer(1000);
        retry_pending_ = true;
    }

    void check(bool ok, unsigned code, const char* text, list_t& out)
    {
        if (ok)
            next_phase(out);
        else
            bail_err(boot_error_desc(text, code), out);
    }

    void start_phase(list_t& out)
    {
        ticks() = 0;
        switch (current()) {
        case phase_t::bootload_a:
        case phase_t::crc:
            u_.start_timer(1000);
            return send(out);
        case phase_t::ping:
            u_.start_timer(200);
            return send(out);
        case phase_t::setup:
            u_.start_timer(1000);
            retry_count_ = 0;
            return send(out);
        case phase_t::load:
            return start_load(out);
        case phase_t::prog:
            writing_ = false;
            u_.start_timer(1000);
            return send(out);
        case phase_t::reset:
            reset_acked_ = false;
            u_.start_timer(1000);
            if (pio_)
                return u_.push_state("Reset", out);  // the PIO processor resets by itself
            return send(out);
        }
    }

    void start_load(list_t& out)
    {
        if (!u_.loader.open(filename, static_cast<long>(info.offset), info.length))
            return bail_err("Failed to open file", out);
        const int r = fill_buf(out);
        if (r > 0) {
            send(out);
            u_.start_timer(1000);
        } else if (r == 0) {
            u_.loader.close();
            bail_err("No data records to load", out);
        }
    }

    // Reads the next data record into its place in the load frame: > 0 the
    // bytes loaded so far, 0 no record left, < 0 an error (reported).
    int fill_buf(list_t& out)
    {
        retry_count_ = 0;
        const int r = u_.loader.load(u_.load_buf + load_offset(), Update::max_record);
        if (r < 0) {
            bail_err("Error reading file", out);
            return r;
        }
        if (r > 0)
            u_.report_load(static_cast<std::uint64_t>(r), out);
        return r;
    }

    static std::string with_retry(const char* text, unsigned n)
    {
        return n ? std::string(text) + " (retry " + std::to_string(n) + ")" : std::string(text);
    }

    void send(list_t& out)
    {
        switch (current()) {
        case phase_t::bootload_a: {
            u_.push_state(with_retry("Send BOOTLOADA", ticks()), out);
            typename traits::boot_a_builder_t b;
            traits::boot_a_handover(b);
            return push(b, out);
        }
        case phase_t::ping:
            u_.push_state(with_retry("Ping bootloader", ticks()), out);
            if (pio_)
                pio_bld_.set_ping_cmd();
            else
                main_bld_.set_ping_cmd(traits::main_loader);
            return push_step(out);
        case phase_t::setup:
            ticks() = 0;
            u_.push_state(with_retry("Setup addresses", retry_count_), out);
            step([this](auto& b) { b.set_setup(info.setup_addr, info.setup_arg); });
            return push_step(out);
        case phase_t::load:
            ticks() = 0;
            u_.push_state(with_retry("Loading data", retry_count_), out);
            return push_load(out);
        case phase_t::crc:
            u_.push_state("Check CRC", out);
            step([](auto& b) { b.set_check_crc(); });
            return push_step(out);
        case phase_t::prog:
            u_.push_state(pio_ ? "Programming flash" : "Erasing flash", out);
            step([](auto& b) { b.set_prog(); });
            return push_step(out);
        case phase_t::reset:
            u_.push_state("Reset", out);
            step([](auto& b) { b.set_reset(); });
            return push_step(out);
        }
    }

    void tick(list_t& out)
    {
        unsigned& t = ticks();
        ++t;
        switch (current()) {
        case phase_t::bootload_a:
            return t > 2 ? next_phase(out) : send(out);
        case phase_t::ping:
            return t <= 40 ? send(out) : bail_err("Ping timeout", out);
        case phase_t::setup:
        case phase_t::load:
            if (t <= 5)
                return;
            if (retry_count_ > 4)
                return bail_err(current() == phase_t::setup ? "Setup addresses timeout" : "Load data timeout", out);
            ++retry_count_;
            return send(out);
        case phase_t::crc:
            if (t > 15)
                bail_err("Check CRC timeout", out);
            return;
        case phase_t::prog:
            if (t > traits::prog_timeout_ticks)
                bail_err(pio_ ? "Program flash timeout" : writing_ ? "Write flash timeout" : "Erase flash timeout", out);
            return;
        case phase_t::reset:
            if (pio_)
                return t > 30 ? next_phase(out) : void();
            if (reset_acked_ && t > 5)
                return next_phase(out);
            if (!reset_acked_ && t > 15)
                bail_err("Reset timeout", out);
            return;
        }
    }

    void reply(unsigned type, bool pass, unsigned code, list_t& out)
    {
        switch (current()) {
        case phase_t::bootload_a:
            return;
        case phase_t::ping:
            if (type == reply_ping)
                check(pass && (pio_ || code == traits::main_loader), code, "Ping err", out);
            return;
        case phase_t::setup:
            if (type == reply_setup)
                check(pass, code, "Setup addresses err", out);
            return;
        case phase_t::load:
            if (type != reply_load)
                return;
            if (!pass)
                return bail_err(boot_error_desc("Load data err", code), out);
            if (const int r = fill_buf(out); r > 0) {
                send(out);
            } else if (r == 0) {
                u_.loader.close();
                next_phase(out);
            }
            return;
        case phase_t::crc:
            if (type == reply_check_crc)
                check(pass, code, "Check CRC err", out);
            return;
        case phase_t::prog:
            return prog_reply(type, pass, code, out);
        case phase_t::reset:
            if (pio_ || type != reply_reset)
                return;
            if (!pass)
                return bail_err("Reset failed", out);
            reset_acked_ = true;
            ticks() = 0;
            return;
        }
    }

    void prog_reply(unsigned type, bool pass, unsigned code, list_t& out)
    {
        if (type == reply_working) {
            ticks() = 0;
            return;
        }
        if (pio_) {
            if (type == reply_write_flash)
                check(pass, code, "Program flash failed", out);
            return;
        }
        if (type == reply_erase && !writing_) {
            writing_ = true;
            ticks() = 0;
            u_.push_state("Writing to flash", out);
        } else if (type == reply_write_flash && writing_) {
            // the write reply's pass byte is not reliable: only code 7 is a failure
            if (code == 7)
                bail_err(boot_error_desc("Write flash failed", 7), out);
            else
                next_phase(out);
        }
    }

    template <class Set>
    void step(Set set)
    {
        if (pio_)
            set(pio_bld_);
        else
            set(main_bld_);
    }
    unsigned load_offset() const { return pio_ ? pio_bld_.load_data_offset() : main_bld_.load_data_offset(); }

    template <class B>
    static void push(B& b, list_t& out)
    {
        push_built(b, out);
    }
    void push_step(list_t& out)
    {
        if (pio_)
            push_built(pio_bld_, out);
        else
            push_built(main_bld_, out);
    }

    // The record read by fill_buf is in place: the frame is built around it
    // and handed over in a buffer of its own.
    void push_load(list_t& out)
    {
        const auto& l = u_.loader;
        step([&l](auto& b) { b.set_load_data(l.frame(), l.size(), l.addr()); });
        const unsigned n = pio_ ? pio_bld_.build(u_.load_buf, Update::load_capacity)
                                : main_bld_.build(u_.load_buf, Update::load_capacity);
        if (n == 0)
            return;
        auto cmd = std::make_unique<vorn::cmd_device_write_t>();
        cmd->set_external(new vorn::refd_buf_t(u_.load_buf, n));
        out.push_back(cmd.release());
    }

    Update& u_;
    bool pio_ = false;
    std::vector<phase_t> phases_;
    unsigned index_ = 0;
    status_t status_ = not_started;
    unsigned error_count_ = 0;
    bool retry_pending_ = false;
    unsigned retry_count_ = 0;
    bool writing_ = false;
    bool reset_acked_ = false;
    typename traits::main_builder_t main_bld_;
    typename traits::pio_builder_t pio_bld_;
};

} // namespace devengine::fwu

#endif
