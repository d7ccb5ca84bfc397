#ifndef HOBRAK_TEST_JOBS_E2E_FIXTURE_H
#define HOBRAK_TEST_JOBS_E2E_FIXTURE_H

// A firmware update and a web-interface upload through the real device
// server and a driver plug-in, against the emulated receiver's bootloaders
// and web loader: the requests as the application sends them and the
// reports it gets back. `Msgs` names the family's messages:
//   using fw_update_t, web_cmd_t;          // the requests
//   static constexpr unsigned web_state_type, web_percent_type;
//   static constexpr const char* family;  // the device type word
//
// The receiver's port speed: when the receiver follows a PORT command, the
// line follows once the server reports the PC side at that speed (as on a
// real serial line the two ends change one after the other).

#include "e2e_fixture.h"
#include "firmware_package_maker.h"
#include "temp_web_package.h"

#include "vorn/msg_codec.h"
#include "vorn/webui_pkg.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace hobrak_test::jobs_e2e {

constexpr int job_ms = 90000;  // a whole job on a loaded machine

struct report_t {
    unsigned state = 0;
    std::string text;
};

inline std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
inline double le_double(const std::vector<std::uint8_t>& b, std::size_t at)
{
    double d;
    std::memcpy(&d, &b[at], 8);
    return d;
}
// A state and a length-prefixed text.
inline report_t state_at(const std::vector<std::uint8_t>& b, std::size_t at)
{
    report_t r;
    r.state = b[at];
    const std::uint32_t n = le32(b, at + 1);
    r.text.assign(b.begin() + at + 5, b.begin() + at + 5 + n);
    return r;
}

template <class Msg>
std::vector<std::uint8_t> encode(const Msg& m)
{
    vorn::msg_encoder_t enc;
    m.encodeContents(enc);
    return enc.buffer();
}

inline bool has_text(const std::vector<report_t>& v, const std::string& t)
{
    for (const auto& s : v)
        if (s.text == t)
            return true;
    return false;
}

template <class Emu, class Msgs>
struct fixture_t : e2e_base<Emu> {
    void SetUp() override
    {
        this->device_type = Msgs::family;
        this->emu.loaders().set_reboot_ms(300);
        this->start();
        ASSERT_TRUE(connected_after(0)) << this->server.stderr_text();
    }
    void TearDown() override
    {
        for (const auto& p : files)
            std::remove(p.c_str());
    }
    std::string temp_file(const std::string& bytes)
    {
        std::string tmpl = ::testing::TempDir() + Msgs::family + "_job_XXXXXX";
        const int fd = mkstemp(tmpl.data());
        ::close(fd);
        std::ofstream(tmpl, std::ios::binary) << bytes;
        files.push_back(tmpl);
        return tmpl;
    }
    std::string web_package(const std::vector<std::pair<std::string, std::string>>& list)
    {
        packages.push_back(std::make_unique<temp_web_package_t>(list));
        EXPECT_TRUE(packages.back()->ok);
        return packages.back()->path;
    }
    const std::vector<frame_t>& history() { return this->client.history(); }

    // The stateful receiver serves; the line follows the speeds of both ends.
    bool serve_until(const std::function<bool()>& pred, int ms)
    {
        return e2e_base<Emu>::serve_until([&] {
            follow_line_speed();
            return pred();
        }, ms);
    }

    // The driver reported its active port after history index `from`.
    bool connected_after(std::size_t from)
    {
        return this->serve_until([&] { return this->active(from); }, wait_ms * 3);
    }

    // ---- firmware update reports (events) ------------------------------------
    // The reports of one kind after history entry `from`: the frames `is`
    // picks, each read by `read`.
    template <class T, class Is, class Read>
    std::vector<T> collect(std::size_t from, Is is, Read read)
    {
        std::vector<T> out;
        for (std::size_t i = from; i < history().size(); ++i)
            if (is(history()[i]))
                out.push_back(read(history()[i].contents));
        return out;
    }
    bool is_device(const frame_t& f, unsigned type) const
    {
        return f.key.category == cat_device && f.key.type == type && f.route == this->port;
    }
    std::vector<report_t> fw_states(std::size_t from)
    {
        return collect<report_t>(from, [](const frame_t& f) { return is_event(f, ev_fwu_state); },
                                 [](const std::vector<std::uint8_t>& b) { return state_at(b, 4); });
    }
    std::vector<double> fw_percents(std::size_t from)
    {
        return collect<double>(from, [](const frame_t& f) { return is_event(f, ev_fwu_percent); },
                               [](const std::vector<std::uint8_t>& b) { return le_double(b, 4); });
    }
    // Serves until a final report (failed or complete) of `states` arrives.
    std::optional<report_t> final_of(std::vector<report_t> (fixture_t::*states)(std::size_t), std::size_t from, int ms)
    {
        std::optional<report_t> r;
        this->serve_until([&] {
            for (const auto& s : (this->*states)(from))
                if (s.state != 1)
                    r = s;
            return r.has_value();
        }, ms);
        return r;
    }
    std::optional<report_t> fw_final(std::size_t from, int ms = job_ms) { return final_of(&fixture_t::fw_states, from, ms); }
    // Sends the update request once (history index of the request).
    std::size_t send_update(const std::vector<std::pair<unsigned, unsigned>>& recs, const std::string& path)
    {
        typename Msgs::fw_update_t m;
        for (const auto& r : recs) {
            typename Msgs::fw_update_t::rec_t rec;
            rec.file_index = r.first;
            rec.component = static_cast<decltype(rec.component)>(r.second);
            m.recs.push_back(rec);
        }
        m.filename = path;
        return send(m);
    }
    // Starts an update on a link that is up: the driver refuses one while
    // its active port is unknown, and on a loaded machine its watchdog may
    // have found the link silent (the emulator served too late) and set it
    // up again just before the request. Such a refusal, followed by the
    // link coming back, is waited out and the request sent again. Returns
    // the history index of the request the driver took (or of the last one).
    std::size_t start_update(const std::vector<std::pair<unsigned, unsigned>>& recs, const std::string& path)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(job_ms);
        for (;;) {
            const std::size_t from = send_update(recs, path);
            std::optional<report_t> first;
            std::size_t refused = from;  // the first report's history index
            this->serve_until([&] {
                for (; !first && refused < history().size(); ++refused)
                    if (is_event(history()[refused], ev_fwu_state))
                        first = state_at(history()[refused].contents, 4);
                return first.has_value();
            }, left_ms(end));
            if (!first || first->state != 0 || first->text != "Invalid port for update")
                return from;
            // (the link's report may arrive in the same read as the refusal)
            if (!this->serve_until([&] { return this->active(refused); }, std::min(wait_ms * 3, left_ms(end))))
                return from;  // the link stayed up: the port itself cannot carry an update
            std::fprintf(stderr, "update refused while the link was set up again; sent again\n");
        }
    }
    static int left_ms(std::chrono::steady_clock::time_point end)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    // ---- web upload reports (device messages) ----------------------------------
    std::vector<report_t> web_states(std::size_t from)
    {
        return collect<report_t>(from, [this](const frame_t& f) { return is_device(f, Msgs::web_state_type); },
                                 [](const std::vector<std::uint8_t>& b) { return state_at(b, 0); });
    }
    std::vector<double> web_percents(std::size_t from)
    {
        return collect<double>(from, [this](const frame_t& f) { return is_device(f, Msgs::web_percent_type); },
                               [](const std::vector<std::uint8_t>& b) { return le_double(b, 0); });
    }
    std::optional<report_t> web_final(std::size_t from, int ms = job_ms) { return final_of(&fixture_t::web_states, from, ms); }
    std::size_t start_upload(const std::string& path)
    {
        typename Msgs::web_cmd_t m;
        m.cmd = Msgs::web_cmd_t::start;
        m.path = path;
        return send(m);
    }
    template <class Msg>
    std::size_t send(const Msg& m)
    {
        const std::size_t from = history().size();
        EXPECT_TRUE(this->client.send_frame(this->port, msg_key_t{cat_device, m.type(), reserved_default}, encode(m)));
        return from;
    }

    // What the receiver got while the update owned the port: from the job's
    // first command to its cold start. The job turns the output off (after
    // setting the loading speed of a serial port it arrives on) and then
    // talks to the bootloader; the link set-up's own output-off comes
    // before. A query the driver wrote before it took the request may reach
    // the receiver after the request was sent, but never after that first
    // command.
    std::string update_window(std::size_t received_from)
    {
        const std::string& r = this->emu.received();
        const std::size_t boot = r.find("[BOOTLOAD", received_from);
        std::size_t first = boot == std::string::npos ? boot : r.rfind("[OUTPUT]NONE", boot);
        if (first != std::string::npos && first < received_from)
            first = std::string::npos;
        const std::size_t speed = r.find("[PORT],", received_from);
        if (first != std::string::npos && speed < first)
            first = speed;
        const std::size_t cold = r.find("[COLDSTART]", first == std::string::npos ? r.size() : first);
        EXPECT_NE(first, std::string::npos) << "the job never sent its first command:\n" << r.substr(received_from, 400);
        EXPECT_NE(cold, std::string::npos) << "no cold start";
        if (first == std::string::npos || cold == std::string::npos)
            return {};
        return r.substr(first, cold - first);
    }

    // Once a job has ended the driver pings, sets the link up and queries
    // again (`query`: a query command of the family's table).
    void expect_reconnects(std::size_t from, std::size_t received_from, const std::string& query = "[DATUM]\r\n")
    {
        EXPECT_TRUE(connected_after(from)) << this->server.stderr_text();
        EXPECT_TRUE(this->serve_until(
            [&] { return this->emu.received().find(query, received_from) != std::string::npos; }, wait_ms * 3));
    }

    // An update of a NAV and a PIOAPP component (given with their images by
    // address) ran every phase of both, ended complete, and the receiver's
    // memories hold the package byte for byte.
    using image_t = std::map<std::uint32_t, std::string>;
    void expect_nav_and_pio_loaded(std::size_t from, const image_t& nav, const image_t& pio)
    {
        const auto end = fw_final(from);
        ASSERT_TRUE(end) << this->server.stderr_text();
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
        using loaders_t = std::decay_t<decltype(this->emu.loaders())>;
        EXPECT_EQ(this->emu.loaders().memory[loaders_t::main_boot], nav);
        EXPECT_EQ(this->emu.loaders().memory[loaders_t::pio_boot], pio);
        EXPECT_EQ(this->emu.loaders().bad_frames, 0u);
        EXPECT_EQ(this->emu.loaders().cold_starts, 1u);
    }

    // The upload wrote every file of the package into both web folders of
    // the receiver, and nothing else stands there.
    void expect_written_to_both_folders(const std::vector<std::pair<std::string, std::string>>& list)
    {
        EXPECT_EQ(this->emu.loaders().web_writes, 2u);
        for (const auto& f : list) {
            for (const char* folder : {"A:/WEB/ZOD/", "A:/WEB/OEM/"}) {
                auto it = this->emu.loaders().web_files.find(folder + f.first);
                ASSERT_NE(it, this->emu.loaders().web_files.end()) << folder << f.first;
                EXPECT_EQ(it->second, f.second) << folder << f.first;
            }
        }
        EXPECT_EQ(this->emu.loaders().web_files.size(), 2 * list.size());
    }

    static void expect_growing_to_one(const std::vector<double>& p)
    {
        ASSERT_FALSE(p.empty());
        for (std::size_t i = 1; i < p.size(); ++i)
            EXPECT_GE(p[i], p[i - 1]) << "at report " << i;
        EXPECT_DOUBLE_EQ(p.back(), 1.0);
        EXPECT_GE(p.front(), 0.0);
    }

    // A final report of the given state and text.
    static bool ended_with(const std::optional<report_t>& end, unsigned state, const std::string& text)
    {
        return end && end->state == state && end->text == text;
    }

    std::vector<std::string> files;
    std::vector<std::unique_ptr<temp_web_package_t>> packages;

private:
    // The server's PC side reports its speed; once the receiver changed to
    // it, the line carries that speed.
    void follow_line_speed()
    {
        const auto& h = this->client.history();
        for (; speed_scanned_ < h.size(); ++speed_scanned_) {
            const auto& f = h[speed_scanned_];
            if (is_event(f, ev_serial_config) && f.route == this->port)
                server_speed_ = payload_from<serial_cfg_t>(f.contents).speed;
        }
        if (!this->emu.speeds_match() && server_speed_ == this->emu.baud())
            this->emu.set_line_baud(server_speed_);
    }
    std::size_t speed_scanned_ = 0;
    unsigned server_speed_ = 0;
};

} // namespace hobrak_test::jobs_e2e

#endif
