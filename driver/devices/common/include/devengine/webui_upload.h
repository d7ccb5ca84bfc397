#ifndef DEVENGINE_WEBUI_UPLOAD_H
#define DEVENGINE_WEBUI_UPLOAD_H

// The web-interface uploader a family's device owns: checks the package on
// a worker thread, turns the receiver's output off, sends every file of the
// package through the receiver's web loader (set-up, data blocks, checksum),
// has the receiver write them, waits for its reboot and sends them again
// into the second folder. It reports a state text and a completion fraction.
//
// Traits (the family's):
//   using list_t;
//   using reader_t;                      // the package reader (vorn::webui_pkg_reader_t)
//   using web_builder_t, web_view_t;     // the web-loader command and reply
//   using output_builder_t, ping_builder_t;
//   using state_msg_t, percent_msg_t;    // the reports
//   static constexpr const char* web_root, first_folder, second_folder;
//   static constexpr unsigned frame_size;   // one web-loader command at most
//   static std::string loading_text(const std::string& item);  // a file's progress text
//   static constexpr const char* reply_error_separator;  // before a reply's error text
// and, for a receiver whose web folder is formatted before the first pass:
//   using format_builder_t;              // the format command
//   static void set_format(format_builder_t&);

#include "devengine/command_out.h"
#include "devengine/timing.h"
#include "devengine/webui_scan.h"
#include "gtimer.h"

#include "vorn/checksum.h"
#include "vorn/commands.h"
#include "vorn/device.h"
#include "vorn/text.h"
#include "vorn/thread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace devengine::webui {

// Whether the family formats the receiver's web folder before the upload.
template <class T, class = void>
struct formats_first : std::false_type {};
template <class T>
struct formats_first<T, std::void_t<typename T::format_builder_t>> : std::true_type {};

template <class Traits>
class upload_t : private vorn::tmsg_listener_t {
public:
    using list_t = typename Traits::list_t;
    using reader_t = typename Traits::reader_t;
    using state_msg_t = typename Traits::state_msg_t;

    enum state_t : int { idle, scanning, formatting, pinging, setup_sent, data_sent, crc_sent, write_sent, rebooting };
    // Receiver pings while waiting for the reboot before giving up.
    static constexpr unsigned reboot_pings = 91;
    // The longest the package check may take (a file on a stuck disk or share).
    static constexpr unsigned scan_limit_ms = 60000;
    // Sends of one step (the first and the repeats) before the step times
    // out - pings, a second apart, as many as the firmware update's - and
    // the longest wait for the receiver to write its files.
    static constexpr unsigned ping_sends = 40;
    static constexpr unsigned step_sends = 6;
    static constexpr unsigned write_limit_ms = 30000;

    upload_t(vorn::device_t& device, const timing_t& timing) : device_(device), timing_(timing)
    {
        timer_.connect(this, &upload_t::handle_timeout);
    }
    upload_t(const upload_t&) = delete;
    upload_t& operator=(const upload_t&) = delete;
    ~upload_t() override
    {
        scan_.stop();  // never waited for: what it sends later finds no listener
        if (listener_id_)
            vorn::tmsg_unlisten(listener_id_);
    }

    bool is_active() const { return state_ != idle; }
    // Called whenever a running upload ends (done, failed or cancelled).
    void on_end(std::function<void()> f) { on_end_ = std::move(f); }
    state_t state() const { return state_; }

    void start(const std::string& path, list_t& out)
    {
        if (is_active())  // the running upload goes on; the new one is not taken
            return progress("Upload already in progress; " + vorn::base_name(path) + " not started", out);
        if (listener_id_ == 0)
            listener_id_ = vorn::tmsg_listen(this);
        if (listener_id_ == 0)
            return fail("Failed to set up for package scan", out);
        if (!scan_.start(path, listener_id_))
            return fail("Failed to start scan thread", out);
        package_path_ = path;
        state_ = scanning;
        start_timer(scan_limit_ms);
        progress("Scanning package", out);
    }

    // A start the device refuses (another job owns the port): reported as
    // failed, and a running upload is left alone.
    void refuse(const std::string& text, list_t& out) { fail(text, out); }

    void cancel(list_t& out)
    {
        const bool talking = state_ >= formatting && state_ <= write_sent;
        shutdown();
        if (talking)
            send_web([](auto& b) { b.set_ping_cmd(); }, out);
        fail("Upload cancelled", out);
    }

    void handle(const typename Traits::web_view_t& v, list_t& out)
    {
        if (!v.is_valid())
            return;
        switch (state_) {
        case pinging:
            if (v.type() == 2 || v.type() == 11)
                return on_ping_reply(v, out);
            return;
        case setup_sent:
            if (v.type() == 4)
                return on_setup_reply(v, out);
            return;
        case data_sent:
            if (v.type() == 6)
                return on_load_reply(v, out);
            return;
        case crc_sent:
            if (v.type() == 8)
                return on_crc_reply(v, out);
            return;
        case write_sent:
            if (v.type() == 10)
                return on_write_reply(v, out);
            return;
        default:
            return;
        }
    }

    // The receiver answered a ping. Only while waiting for its reboot does
    // that start the second pass; during a transfer it means nothing.
    void back_from_reboot(list_t& out)
    {
        if (state_ == rebooting)
            start_ping(out);
    }

private:
    // ---- the scan's result ------------------------------------------------
    bool tmsg_receive(unsigned id, vorn::tmsg_t* msg) override
    {
        auto* r = dynamic_cast<scan_result_t*>(msg);
        if (id != listener_id_ || state_ != scanning || !r || r->generation != scan_.generation())
            return false;
        scan_.stop();
        list_t out;
        if (r->ok) {
            first_pass_ = true;
            expected_total_ = 2 * static_cast<std::uint64_t>(r->total_size);
            uploaded_ = 0;
            if constexpr (formats_first<Traits>::value)
                start_format(out);
            else
                start_ping(out);
        } else {
            shutdown();
            fail(r->text.empty() ? std::string("Failed to scan package file") : r->text, out);
        }
        device_.handle_dev_msgs(out);
        return false;
    }

    // ---- the transfer -------------------------------------------------------
    // The receiver formats its web folder; no answer is awaited, the first
    // pass starts a second later.
    void start_format(list_t& out)
    {
        state_ = formatting;
        progress("Formatting", out);
        typename Traits::format_builder_t b;
        Traits::set_format(b);
        push(b, out);
        start_timer(1000);
    }

    void start_ping(list_t& out)
    {
        reader_.close();
        state_ = pinging;
        sends_ = 1;
        start_timer(1000);
        progress("Pinging", out);
        typename Traits::output_builder_t off;
        off.set_none();
        push(off, out);
        send_web([](auto& b) { b.set_ping_cmd(); }, out);
    }

    void on_ping_reply(const typename Traits::web_view_t& v, list_t& out)
    {
        if (!v.pass())
            return fail_with(v, "Ping reply failed", false, out);
        if (!reader_.open(package_path_)) {
            shutdown();
            return fail("Failed to initialize reading package", out);
        }
        get_next_file(out);
    }

    void get_next_file(list_t& out)
    {
        switch (reader_.get_item()) {
        case reader_t::ITEM_FILE:
            if (!valid_item_name(reader_.item_name()))
                return abort_transfer("Invalid file name in package: " + printable(reader_.item_name()), out);
            target_name_ = std::string(Traits::web_root) + (first_pass_ ? Traits::first_folder : Traits::second_folder)
                           + reader_.item_name();
            file_size_ = reader_.item_file_size();
            file_done_ = 0;
            file_crc_ = 0;
            progress(Traits::loading_text(reader_.item_name()), out);
            state_ = setup_sent;
            sends_ = 1;
            if (!send_setup(out))
                return abort_transfer("File name too long for the receiver: " + printable(reader_.item_name()), out);
            start_timer(1000);
            return;
        case reader_t::ITEM_END:
            reader_.close();
            progress("Writing uploaded files", out);
            state_ = write_sent;
            send_web([](auto& b) { b.set_write(); }, out);
            start_timer(write_limit_ms);
            return;
        case reader_t::ITEM_DATA:
            return abort_transfer("Failed to find start of next file", out);
        default:
            return abort_transfer("Error reading package file", out);
        }
    }

    void on_setup_reply(const typename Traits::web_view_t& v, list_t& out)
    {
        if (!v.pass())
            return fail_with(v, "Setup reply failed for file " + target_name_, true, out);
        state_ = data_sent;
        get_next_data(out);
    }

    void get_next_data(list_t& out)
    {
        sends_ = 1;
        if (file_done_ == file_size_) {
            state_ = crc_sent;
            send_crc(out);
            start_timer(5000);
            return;
        }
        switch (reader_.get_item()) {
        case reader_t::ITEM_DATA:
            if (static_cast<std::uint64_t>(file_done_) + reader_.item_data_size() > file_size_)
                return abort_transfer("Error while reading file data", out);
            file_crc_ = vorn::crc_checksum(file_crc_, reader_.item_data(), reader_.item_data_size());
            if (!send_block(out))
                return abort_transfer("Package block too large for one frame in " + target_name_, out);
            start_timer(5000);
            return;
        case reader_t::ITEM_FILE:
            return abort_transfer("Failed to read file data", out);
        case reader_t::ITEM_END:
            return abort_transfer("End of file while reading file data", out);
        default:
            return abort_transfer("Error while reading file data", out);
        }
    }

    void on_load_reply(const typename Traits::web_view_t& v, list_t& out)
    {
        if (!v.pass())
            return fail_with(v, "Load reply failed for file " + target_name_, true, out);
        file_done_ += reader_.item_data_size();
        uploaded_ += reader_.item_data_size();
        if (expected_total_)
            percent(static_cast<double>(uploaded_) / static_cast<double>(expected_total_), out);
        get_next_data(out);
    }

    void on_crc_reply(const typename Traits::web_view_t& v, list_t& out)
    {
        if (!v.pass())
            return fail_with(v, "Check CRC failed for file " + target_name_, true, out);
        get_next_file(out);
    }

    void on_write_reply(const typename Traits::web_view_t& v, list_t& out)
    {
        if (!v.pass())
            return fail_with(v, "Failed to write uploaded files", true, out);
        if (first_pass_) {
            progress("Waiting for reboot", out);
            first_pass_ = false;
            state_ = rebooting;
            reboot_count_ = 0;
            start_timer(5000);
            return;
        }
        shutdown();
        percent(1.0, out);
        report(state_msg_t::complete, "Upload complete", out);
    }

    void handle_timeout()
    {
        list_t out;
        switch (state_) {
        case scanning:
            // the worker is left behind; it ends when its read returns
            scan_.stop();
            shutdown();
            fail("Timeout scanning package " + vorn::base_name(package_path_), out);
            break;
        case formatting:
            start_ping(out);
            break;
        case pinging:
            if (resend_or_fail("Ping timeout", ping_sends, false, out))
                send_web([](auto& b) { b.set_ping_cmd(); }, out);
            break;
        case setup_sent:
            if (resend_or_fail("Setup timeout for file " + target_name_, step_sends, true, out))
                send_setup(out);
            break;
        case data_sent:
            if (resend_or_fail("Load data timeout for file " + target_name_, step_sends, true, out))
                send_block(out);
            break;
        case crc_sent:
            if (resend_or_fail("Check CRC timeout for file " + target_name_, step_sends, true, out))
                send_crc(out);
            break;
        case write_sent:
            shutdown();
            fail("Timeout writing uploaded files", out);
            break;
        case rebooting:
            if (reboot_count_ < reboot_pings) {
                ++reboot_count_;
                typename Traits::ping_builder_t ping;
                push(ping, out);
                start_timer(1000);
            } else {
                shutdown();
                fail("Timeout waiting for reboot", out);
            }
            break;
        default:
            timer_.stop();
            return;
        }
        device_.handle_dev_msgs(out);
    }

    // A step's answer did not come: true to send it again, or the upload
    // ends with the step's text once it went out `limit` times (the web
    // loader pinged out of a file it was receiving).
    bool resend_or_fail(const std::string& text, unsigned limit, bool in_file, list_t& out)
    {
        if (sends_ < limit) {
            ++sends_;
            return true;
        }
        if (in_file) {
            abort_transfer(text, out);
        } else {
            shutdown();
            fail(text, out);
        }
        return false;
    }

    // ---- commands -------------------------------------------------------------
    template <class B>
    static bool push(B& b, list_t& out)
    {
        return push_built(b, out, Traits::frame_size);
    }
    template <class Set>
    bool send_web(Set set, list_t& out)
    {
        typename Traits::web_builder_t b;
        set(b);
        return push(b, out);
    }
    bool send_setup(list_t& out)
    {
        return send_web([this](auto& b) { b.set_setup(file_size_, target_name_); }, out);
    }
    bool send_block(list_t& out)
    {
        return send_web([this](auto& b) { b.set_load(reader_.item_data_size(), reader_.item_data()); }, out);
    }
    void send_crc(list_t& out)
    {
        send_web([this](auto& b) { b.set_check_crc(file_crc_); }, out);
    }

    // ---- ends and reports ------------------------------------------------------
    void shutdown()
    {
        const bool was_active = state_ != idle;
        state_ = idle;
        scan_.stop();  // a running check is left behind
        timer_.stop();
        reader_.close();
        if (was_active && on_end_)
            on_end_();
    }
    // A failure during the transfer: the web loader is pinged so that it
    // leaves the file it was receiving.
    void abort_transfer(const std::string& text, list_t& out)
    {
        shutdown();
        fail(text, out);
        send_web([](auto& b) { b.set_ping_cmd(); }, out);
    }
    void fail_with(const typename Traits::web_view_t& v, const std::string& text, bool ping, list_t& out)
    {
        const std::string err = v.error_msg();
        const std::string full = err.empty() ? text : text + Traits::reply_error_separator + err;
        if (ping)
            return abort_transfer(full, out);
        shutdown();
        fail(full, out);
    }
    void fail(const std::string& text, list_t& out) { report(state_msg_t::failed, text, out); }
    void progress(const std::string& text, list_t& out) { report(state_msg_t::in_progress, text, out); }
    void report(typename state_msg_t::state_t state, const std::string& text, list_t& out)
    {
        auto* m = new state_msg_t;
        m->state = state;
        m->text = text;
        out.push_back(m);
    }
    void percent(double f, list_t& out)
    {
        auto* m = new typename Traits::percent_msg_t;
        m->percent = f > 1.0 ? 1.0 : f;
        out.push_back(m);
    }
    void start_timer(unsigned ms) { timer_.start(timing_.ms(ms)); }

    vorn::device_t& device_;
    timing_t timing_;
    scan_thread_t<reader_t> scan_;
    unsigned listener_id_ = 0;
    state_t state_ = idle;
    bool first_pass_ = false;
    std::string package_path_;
    reader_t reader_;
    std::uint64_t expected_total_ = 0;
    std::uint64_t uploaded_ = 0;
    std::string target_name_;
    std::uint32_t file_size_ = 0;
    std::uint32_t file_done_ = 0;
    std::uint16_t file_crc_ = 0;
    unsigned reboot_count_ = 0;
    unsigned sends_ = 0;  // sends of the current step
    std::function<void()> on_end_;
    gtimer_t<upload_t> timer_;
};

} // namespace devengine::webui

#endif
