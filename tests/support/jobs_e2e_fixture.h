#ifndef HOBRAK_TEST_JOBS_E2E_FIXTURE_H
#define HOBRAK_TEST_JOBS_E2E_FIXTURE_H

// Firmware update and web-interface upload of a family's driver through the
// real device server (e2e_fixture.h), against the stateful receiver's
// bootloaders and web loader: packages on disk, the requests as the
// application sends them, and the reports the driver sends back.
//
// `Emu` is the family's stateful receiver, `F` the traits of its message
// set (the requests and reports are the shared message templates on them);
// a test's fixture names the driver (`device_type`).
//
// The receiver's port speed: when the receiver follows a PORT command, the
// line follows once the server reports the PC side at that speed (as on a
// real serial line the two ends change one after the other).

#include "e2e_fixture.h"

#include "devmsg/maintenance.h"
#include "vorn/msg_codec.h"
#include "vorn/webui_pkg.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <utility>
#include <vector>

namespace hobrak_test {

constexpr int job_ms = 90000;  // a whole job on a loaded machine

struct job_report_t {
    unsigned state = 0;
    std::string text;
};

inline std::uint32_t job_le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
inline double job_le_double(const std::vector<std::uint8_t>& b, std::size_t at)
{
    double d;
    std::memcpy(&d, &b[at], 8);
    return d;
}
// A state and a length-prefixed text.
inline job_report_t job_state_at(const std::vector<std::uint8_t>& b, std::size_t at)
{
    job_report_t r;
    r.state = b[at];
    const std::uint32_t n = job_le32(b, at + 1);
    r.text.assign(b.begin() + at + 5, b.begin() + at + 5 + n);
    return r;
}
inline bool has_text(const std::vector<job_report_t>& v, const std::string& t)
{
    for (const auto& s : v)
        if (s.text == t)
            return true;
    return false;
}

template <class Emu, class F>
struct jobs_e2e_base : e2e_base<Emu> {
    using base_t = e2e_base<Emu>;
    using update_t = devmsg::firmware_update_msg<F>;
    using upload_t = devmsg::webui_upload_cmd_msg<F>;
    using upload_state_t = devmsg::webui_upload_state_msg<F>;
    using upload_percent_t = devmsg::webui_upload_percent_msg<F>;
    using base_t::client;
    using base_t::emu;
    using base_t::port;
    using base_t::server;

    static constexpr std::size_t npos = std::size_t(-1);

    void SetUp() override
    {
        emu.loaders().set_reboot_ms(300);
        this->start();
        ASSERT_TRUE(connected_after(0)) << server.stderr_text();
    }
    void TearDown() override
    {
        for (const auto& p : files)
            std::remove(p.c_str());
    }

    // The stateful receiver serves; the line follows the speeds of both ends.
    bool serve_until(const std::function<bool()>& pred, int ms)
    {
        return base_t::serve_until([&] { follow_line_speed(); return pred(); }, ms);
    }

    std::string temp_file(const std::string& bytes)
    {
        char tmpl[] = "/tmp/job_e2e_XXXXXX";
        const int fd = mkstemp(tmpl);
        ::close(fd);
        std::ofstream(tmpl, std::ios::binary) << bytes;
        files.push_back(tmpl);
        return tmpl;
    }
    std::string web_package(const std::vector<std::pair<std::string, std::string>>& list)
    {
        const std::string path = temp_file("");
        vorn::webui_pkg_writer_t w;
        EXPECT_TRUE(w.open(path));
        for (const auto& f : list)
            EXPECT_TRUE(w.add_file(f.first, f.second.data(), static_cast<std::uint32_t>(f.second.size())));
        EXPECT_TRUE(w.finish());
        return path;
    }

    // The driver reported its active port after history index `from`.
    bool connected_after(std::size_t from)
    {
        return serve_until([&] { return find(from, [&](const frame_t& f) {
                                     return f.key.category == cat_device && f.key.type == 2 && f.route == port;
                                 }) != npos; },
                           wait_ms * 3);
    }
    std::size_t find(std::size_t from, const std::function<bool(const frame_t&)>& p)
    {
        for (std::size_t i = from; i < client.history().size(); ++i)
            if (p(client.history()[i]))
                return i;
        return npos;
    }

    // An application request as the wire carries it.
    bool send(const vorn::msg_t& m)
    {
        vorn::msg_encoder_t enc;
        m.encodeContents(enc);
        return client.send_frame(port, msg_key_t{cat_device, m.type(), reserved_default}, enc.buffer());
    }

    // ---- firmware update reports (events) ------------------------------------
    static bool is_fw_state(const frame_t& f) { return f.key.category == cat_event && f.key.type == ev_fwu_state; }
    std::vector<job_report_t> fw_states(std::size_t from)
    {
        std::vector<job_report_t> out;
        for (std::size_t i = from; i < client.history().size(); ++i)
            if (is_fw_state(client.history()[i]))
                out.push_back(job_state_at(client.history()[i].contents, 4));
        return out;
    }
    std::vector<double> fw_percents(std::size_t from)
    {
        std::vector<double> out;
        for (std::size_t i = from; i < client.history().size(); ++i) {
            const auto& f = client.history()[i];
            if (f.key.category == cat_event && f.key.type == ev_fwu_percent)
                out.push_back(job_le_double(f.contents, 4));
        }
        return out;
    }
    // Serves until a final firmware state (failed or complete) arrives.
    std::optional<job_report_t> fw_final(std::size_t from, int ms = job_ms)
    {
        return final_of([&] { return fw_states(from); }, ms);
    }
    // recs: file index and component type of each component.
    std::size_t start_update(const std::vector<std::pair<unsigned, unsigned>>& recs, const std::string& path)
    {
        update_t m;
        for (const auto& r : recs) {
            typename update_t::rec_t rec;
            rec.file_index = r.first;
            rec.component = static_cast<decltype(rec.component)>(r.second);
            m.recs.push_back(rec);
        }
        m.filename = path;
        const std::size_t from = client.history().size();
        EXPECT_TRUE(send(m));
        return from;
    }

    // An update of a NAV and a PIOAPP component (given with their images by
    // address) ran every phase of both, ended complete, and the receiver's
    // memories hold the package byte for byte.
    using image_t = std::map<std::uint32_t, std::string>;
    void expect_nav_and_pio_loaded(std::size_t from, const image_t& nav, const image_t& pio)
    {
        const auto end = fw_final(from);
        ASSERT_TRUE(end) << server.stderr_text();
        EXPECT_EQ(end->state, 2u) << end->text;
        EXPECT_EQ(end->text, "Update complete");
        const auto states = fw_states(from);
        for (const char* t : {"Scanning firmware package", "Turning off message output", "NAV: Send BOOTLOADA",
                              "NAV: Ping bootloader", "NAV: Setup addresses", "NAV: Loading data", "NAV: Check CRC",
                              "NAV: Erasing flash", "NAV: Writing to flash", "NAV: Reset", "PIOAPP: Ping bootloader",
                              "PIOAPP: Loading data", "PIOAPP: Programming flash", "PIOAPP: Reset",
                              "Issuing COLDSTART"})
            EXPECT_TRUE(has_text(states, t)) << t;
        expect_growing_to_one(fw_percents(from));
        using loaders_t = std::decay_t<decltype(emu.loaders())>;
        EXPECT_EQ(emu.loaders().memory[loaders_t::main_boot], nav);
        EXPECT_EQ(emu.loaders().memory[loaders_t::pio_boot], pio);
        EXPECT_EQ(emu.loaders().bad_frames, 0u);
        EXPECT_EQ(emu.loaders().cold_starts, 1u);
    }

    // ---- web upload reports (device messages) ----------------------------------
    std::vector<job_report_t> web_states(std::size_t from)
    {
        std::vector<job_report_t> out;
        for (std::size_t i = from; i < client.history().size(); ++i)
            if (is_device(client.history()[i], upload_state_t().type()))
                out.push_back(job_state_at(client.history()[i].contents, 0));
        return out;
    }
    std::vector<double> web_percents(std::size_t from)
    {
        std::vector<double> out;
        for (std::size_t i = from; i < client.history().size(); ++i)
            if (is_device(client.history()[i], upload_percent_t().type()))
                out.push_back(job_le_double(client.history()[i].contents, 0));
        return out;
    }
    std::optional<job_report_t> web_final(std::size_t from, int ms = job_ms)
    {
        return final_of([&] { return web_states(from); }, ms);
    }
    std::size_t start_upload(const std::string& path)
    {
        upload_t m;
        m.cmd = upload_t::start;
        m.path = path;
        const std::size_t from = client.history().size();
        EXPECT_TRUE(send(m));
        return from;
    }

    // Once a job has ended the driver pings, sets the link up and queries again.
    void expect_reconnects(std::size_t from, std::size_t received_from)
    {
        EXPECT_TRUE(connected_after(from)) << server.stderr_text();
        EXPECT_TRUE(serve_until([&] { return emu.received().find("[DATUM]\r\n", received_from) != std::string::npos; },
                                wait_ms * 3));
    }

    // The upload wrote every file of the package into both web folders of
    // the receiver, and nothing else stands there.
    void expect_written_to_both_folders(const std::vector<std::pair<std::string, std::string>>& list)
    {
        EXPECT_EQ(emu.loaders().web_writes, 2u);
        for (const auto& f : list) {
            for (const char* folder : {"A:/WEB/ZOD/", "A:/WEB/OEM/"}) {
                auto it = emu.loaders().web_files.find(folder + f.first);
                ASSERT_NE(it, emu.loaders().web_files.end()) << folder << f.first;
                EXPECT_EQ(it->second, f.second) << folder << f.first;
            }
        }
        EXPECT_EQ(emu.loaders().web_files.size(), 2 * list.size());
    }

    static void expect_growing_to_one(const std::vector<double>& p)
    {
        ASSERT_FALSE(p.empty());
        for (std::size_t i = 1; i < p.size(); ++i)
            EXPECT_GE(p[i], p[i - 1]) << "at report " << i;
        EXPECT_DOUBLE_EQ(p.back(), 1.0);
        EXPECT_GE(p.front(), 0.0);
    }

    std::vector<std::string> files;

private:
    bool is_device(const frame_t& f, unsigned type) const
    {
        return f.key.category == cat_device && f.key.type == type && f.route == port;
    }
    std::optional<job_report_t> final_of(const std::function<std::vector<job_report_t>()>& states, int ms)
    {
        std::optional<job_report_t> r;
        serve_until([&] {
            for (const auto& s : states())
                if (s.state != 1)
                    r = s;
            return r.has_value();
        }, ms);
        return r;
    }
    // The server's PC side reports its speed; once the receiver changed to
    // it, the line carries that speed.
    void follow_line_speed()
    {
        for (; speed_scanned_ < client.history().size(); ++speed_scanned_) {
            const auto& f = client.history()[speed_scanned_];
            if (is_event(f, ev_serial_config) && f.route == port)
                server_speed_ = payload_from<serial_cfg_t>(f.contents).speed;
        }
        if (!emu.speeds_match() && server_speed_ == emu.baud())
            emu.set_line_baud(server_speed_);
    }
    std::size_t speed_scanned_ = 0;
    unsigned server_speed_ = 0;
};

} // namespace hobrak_test

#endif
