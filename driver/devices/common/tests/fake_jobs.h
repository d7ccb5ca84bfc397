/*
 * Lets the update and upload engines run without a receiver: the two traits structs name the
 * builders, replies and messages here as the types the engines are instantiated with. A setter
 * composes a builder's text, build copies it to the engine's buffer, and the resulting write
 * message travels in an out-list through device_t to recorder_t::take. There the messages are
 * sorted by dynamic type into the recorder's vectors and the list is emptied. Nothing answers on
 * its own: a test passes in reply_t values, and their order moves a job from step to step.
 */
#ifndef DEVENGINE_TESTS_FAKE_JOBS_H
#define DEVENGINE_TESTS_FAKE_JOBS_H

// A family for the firmware updater's and the web uploader's tests: its
// builders write readable text ("MAIN setup 4096 48"), its replies are plain
// values, and its device hands every list to a recorder that keeps the
// commands, the state texts and the fractions in order.

#include "devengine/fw_update.h"
#include "devengine/webui_upload.h"

#include "vorn/commands.h"
#include "vorn/dev_controller.h"
#include "vorn/device.h"
#include "vorn/device_info.h"
#include "vorn/feedback.h"
#include "vorn/webui_pkg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace fake_jobs {

// A builder writing its command as text; build returns 0 (refused) until set.
struct text_builder_t {
    std::string text;
    // Returns the byte count, with no terminator written. Text longer than cap is refused whole
    // rather than cut: "PING" fits a cap of 4, while a cap of 3 gives 0 and leaves buf untouched.
    unsigned build(unsigned char* buf, unsigned cap) const
    {
        if (text.empty() || text.size() > cap)
            return 0;
        std::memcpy(buf, text.data(), text.size());
        return static_cast<unsigned>(text.size());
    }
};

// The bootloader steps; a load frame is a 32-byte text head, then the
// record the loader put at load_data_offset().
struct boot_builder_t : text_builder_t {
    // Keeps the pointer, not a copy, so who must outlive the builder; the derived builders pass
    // string literals.
    explicit boot_builder_t(const char* who) : who_(who) {}
    // Puts the loader's name in front of the step, which is also how build recognises a load
    // frame.
    void set(const std::string& s) { text = std::string(who_) + " " + s; }
    void set_setup(std::uint32_t a, std::uint32_t b) { set("setup " + std::to_string(a) + " " + std::to_string(b)); }
    void set_load_data(std::uint8_t frame, std::uint16_t size, std::uint32_t addr)
    {
        set("load " + std::to_string(frame) + " " + std::to_string(addr));
        // The size is not part of the text; it is kept for build, which needs it for the frame
        // length.
        size_ = size;
    }
    void set_check_crc() { set("crc"); }
    void set_prog() { set("prog"); }
    void set_reset() { set("reset"); }
    // Must equal the head length used in build, or the record and the text head would overlap or
    // leave a gap.
    unsigned load_data_offset() const { return 32; }
    // Hides the base's build, which is not virtual, so it has to be called through the derived
    // type. For a load frame the record already lies in buf from byte 32 on; only the head is
    // written here.
    unsigned build(unsigned char* buf, unsigned cap) const
    {
        if (text.rfind(std::string(who_) + " load", 0) != 0)
            return text_builder_t::build(buf, cap);
        // Spaces fill the head, and at most 31 bytes of text go over them, so a space separates
        // the text from the record.
        std::memset(buf, ' ', 32);
        std::memcpy(buf, text.data(), std::min<std::size_t>(text.size(), 31));
        // A 16-byte record gives 48. A frame that would exceed cap is reported as 0, like any
        // other refused build.
        return 32u + size_ <= cap ? 32u + size_ : 0u;
    }

private:
    const char* who_;
    unsigned size_ = 0;
};
struct main_builder_t : boot_builder_t {
    main_builder_t() : boot_builder_t("MAIN") {}
    // The main loader's ping names the loader wanted, as in "MAIN ping 1"; the PIO ping has no
    // number.
    void set_ping_cmd(unsigned loader) { set("ping " + std::to_string(loader)); }
};
struct pio_builder_t : boot_builder_t {
    pio_builder_t() : boot_builder_t("PIO") {}
    void set_ping_cmd() { set("ping"); }
};
struct boot_a_builder_t : text_builder_t {};
struct output_builder_t : text_builder_t {
    void set_none() { text = "OUTPUT NONE"; }
};
struct cold_start_builder_t : text_builder_t {
    // The flag is ignored: both values give the same text.
    void set_default_alm(bool) { text = "COLDSTART"; }
};
struct ping_builder_t : text_builder_t {
    // Set on construction, so this command builds without any setter call.
    ping_builder_t() { text = "PING"; }
};
struct format_builder_t : text_builder_t {};
struct web_builder_t : text_builder_t {
    void set_ping_cmd() { text = "WEB ping"; }
    void set_setup(std::uint32_t size, const std::string& name) { text = "WEB setup " + std::to_string(size) + " " + name; }
    // Takes n bytes by length, so zero bytes in a web file survive, and copies them, so p need not
    // outlive the call.
    void set_load(std::uint32_t n, const unsigned char* p) { text = "WEB load " + std::string(reinterpret_cast<const char*>(p), n); }
    void set_check_crc(std::uint16_t crc) { text = "WEB crc " + std::to_string(crc); }
    void set_write() { text = "WEB write"; }
};

// A bootloader or web-loader reply.
struct reply_t {
    // Tests fill these fields by position (type, pass, code, text), so their order must stay as it
    // is.
    unsigned t = 0;
    bool ok = true;
    unsigned code = 0;
    std::string err;
    bool is_valid() const { return true; }
    unsigned type() const { return t; }
    unsigned pass() const { return ok ? 1 : 0; }
    // Hands out code, so a test that answers the ping of loader 1 with 7 plays the wrong loader.
    unsigned address() const { return code; }
    std::string error_msg() const { return err; }
};

// The family's reports.
struct update_msg_t : vorn::msg_t {
    update_msg_t() : vorn::msg_t(CATEGORY_DEVICE, 200) {}
    struct rec_t {
        unsigned component = 0;
        unsigned file_index = 0;
        std::string filename;
    };
    std::vector<rec_t> recs;
    std::string filename;
};
struct progress_msg_t : vorn::msg_t {
    progress_msg_t() : vorn::msg_t(CATEGORY_DEVICE, 201) {}
    struct entry_t {
        unsigned component = 0;
        unsigned status = 0;
    };
    std::vector<entry_t> components;
};
struct web_state_msg_t : vorn::msg_t {
    web_state_msg_t() : vorn::msg_t(CATEGORY_DEVICE, 202) {}
    // The recorder prints the state as a number (0 failed, 1 in progress, 2 complete), so expected
    // texts such as "1:Formatting" depend on this order.
    enum state_t { failed, in_progress, complete };
    state_t state = failed;
    std::string text;
};
struct web_percent_msg_t : vorn::msg_t {
    web_percent_msg_t() : vorn::msg_t(CATEGORY_DEVICE, 203) {}
    double percent = 0.0;
};

// Binds the firmware updater to this family. Component types 3 and 4 are addressed through the PIO
// builder, the others through the main one.
struct fwu_traits_t {
    using list_t = vorn::msg_list_t;
    using package_t = devengine::fwu::ombrel_package_t;
    using update_msg_t = fake_jobs::update_msg_t;
    using progress_msg_t = fake_jobs::progress_msg_t;
    using boot_a_builder_t = fake_jobs::boot_a_builder_t;
    using main_builder_t = fake_jobs::main_builder_t;
    using pio_builder_t = fake_jobs::pio_builder_t;
    using output_builder_t = fake_jobs::output_builder_t;
    using cold_start_builder_t = fake_jobs::cold_start_builder_t;
    static constexpr unsigned baud = 57600;
    static constexpr unsigned main_loader = 1;
    static constexpr unsigned prog_timeout_ticks = 15;
    static bool is_pio(unsigned type) { return type == 3 || type == 4; }
    // The builder starts empty and would refuse to build, so the hand-over text has to be filled
    // in here.
    static void boot_a_handover(boot_a_builder_t& b) { b.text = "BOOTLOADA"; }
};

struct webui_traits_t {
    using list_t = vorn::msg_list_t;
    using reader_t = vorn::webui_pkg_reader_t;
    using web_builder_t = fake_jobs::web_builder_t;
    using web_view_t = reply_t;
    using output_builder_t = fake_jobs::output_builder_t;
    using ping_builder_t = fake_jobs::ping_builder_t;
    using state_msg_t = web_state_msg_t;
    using percent_msg_t = web_percent_msg_t;
    using format_builder_t = fake_jobs::format_builder_t;
    static void set_format(format_builder_t& b) { b.text = "WEBPAGES FORMAT"; }
    // The root and the folder names end in a slash because they are joined as they stand:
    // "A:/WEB/", "ZOD/" and "index.html" give "A:/WEB/ZOD/index.html".
    static constexpr const char* web_root = "A:/WEB/";
    static constexpr const char* first_folder = "ZOD/";
    static constexpr const char* second_folder = "OEM/";
    static constexpr unsigned frame_size = 1024;
    static std::string loading_text(const std::string& item) { return "Loading file: " + item; }
    static constexpr const char* reply_error_separator = ":\n";
};

// What reached the port and the application, in order.
struct recorder_t : vorn::dev_controller_t {
    std::vector<std::string> commands;
    std::vector<std::string> states;  // "<state>:<text>"
    std::vector<double> fractions;
    // One row per progress message, holding the statuses in the message's component order.
    std::vector<std::vector<unsigned>> statuses;
    unsigned baud = 0;

    // The first cast that matches decides where a message goes; a message of any other type leaves
    // no trace.
    void take(vorn::msg_list_t& list)
    {
        for (vorn::msg_t* m : list) {
            if (auto* c = dynamic_cast<vorn::cmd_device_write_t*>(m))
                commands.emplace_back(reinterpret_cast<const char*>(c->data()), c->size());
            else if (auto* s = dynamic_cast<vorn::fb_fwu_state_t*>(m))
                states.push_back(std::to_string(s->state) + ":" + s->text);
            else if (auto* w = dynamic_cast<web_state_msg_t*>(m))
                states.push_back(std::to_string(w->state) + ":" + w->text);
            else if (auto* p = dynamic_cast<vorn::fb_fwu_percent_t*>(m))
                fractions.push_back(p->fraction);
            else if (auto* q = dynamic_cast<web_percent_msg_t*>(m))
                fractions.push_back(q->percent);
            else if (auto* g = dynamic_cast<progress_msg_t*>(m)) {
                // The row is opened before the loop, so a progress message without components
                // still counts as an empty row.
                statuses.emplace_back();
                for (const auto& e : g->components)
                    statuses.back().push_back(e.status);
            } else if (auto* cfg = dynamic_cast<vorn::cmd_port_cfg_t*>(m))
                baud = cfg->cfg.baud;
        }
        // The list's messages are deleted here, recorded or not. That is why the branches above
        // copy text and numbers and keep no pointers.
        list.clear_and_delete();
    }
    // Matches by prefix over everything since the last clear: "PIO ping" finds itself, and "MAIN
    // load" finds a load frame whatever record follows.
    bool sent(const std::string& cmd) const
    {
        for (const auto& c : commands)
            if (c.rfind(cmd, 0) == 0)
                return true;
        return false;
    }
    // Compares the whole entry, state number included, unlike the prefix match in sent.
    bool has_state(const std::string& s) const
    {
        for (const auto& t : states)
            if (t == s)
                return true;
        return false;
    }
    // The baud is left alone, so it still shows the last port configuration afterwards.
    void clear() { commands.clear(), states.clear(), fractions.clear(), statuses.clear(); }

    void handle_dev_msgs(unsigned, vorn::msg_list_t& list) override { take(list); }
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t& cfg) override
    {
        // Differs from the updater's 57600, so a recorded baud of 57600 can't be mistaken for the
        // port's starting rate.
        cfg.baud = 115200;
        return true;
    }
    unsigned port_id() const override { return 3; }
};

struct device_t : vorn::device_t, devengine::fwu::client_t<vorn::msg_list_t> {
    // The recorder is both the base's controller and the target of fwu_handle_msgs, so both routes
    // end in one ordered record. It is held by reference and must outlive the device.
    explicit device_t(recorder_t& r) : vorn::device_t(&r), rec(r) {}
    const vorn::deviceInfo_t& deviceInfo() const override { return info; }
    void init(vorn::msg_list_t&) override {}
    vorn::device_t* fwu_get_device() override { return this; }
    void fwu_handle_msgs(vorn::msg_list_t& out) override { rec.take(out); }
    bool fwu_configure_baud(unsigned, vorn::msg_list_t&) override { return true; }
    // Counted rather than flagged, so a test can tell one completion from two.
    void fwu_done() override { ++done; }

    recorder_t& rec;
    vorn::deviceInfo_t info;
    unsigned done = 0;
};

} // namespace fake_jobs

#endif
