// Firmware update and web-interface upload through the real device server
// and the misket plug-in, against the emulated receiver's bootloaders and
// web loader on a pseudo-terminal.

#include "e2e_fixture.h"
#include "firmware_package_maker.h"
#include "misket_stateful_receiver.h"

#include "misket_msg/messages.h"
#include "vorn/msg_codec.h"
#include "vorn/webui_pkg.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

using L = misket_loaders_t;

constexpr int job_ms = 90000;  // a whole job on a loaded machine

struct report_t {
    unsigned state = 0;
    std::string text;
};

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
double le_double(const std::vector<std::uint8_t>& b, std::size_t at)
{
    double d;
    std::memcpy(&d, &b[at], 8);
    return d;
}
// A state and a length-prefixed text.
report_t state_at(const std::vector<std::uint8_t>& b, std::size_t at)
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

struct jobs_e2e : e2e_base<misket_stateful_receiver_t> {
    void SetUp() override
    {
        emu.loaders().set_reboot_ms(300);
        start();
        ASSERT_TRUE(connected_after(0)) << server.stderr_text();
    }
    void TearDown() override
    {
        for (const auto& p : files)
            std::remove(p.c_str());
    }
    std::string temp_file(const std::string& bytes)
    {
        char tmpl[] = "/tmp/misket_job_XXXXXX";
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
    static constexpr std::size_t npos = std::size_t(-1);
    std::size_t find(std::size_t from, const std::function<bool(const frame_t&)>& p)
    {
        for (std::size_t i = from; i < client.history().size(); ++i)
            if (p(client.history()[i]))
                return i;
        return npos;
    }

    // ---- firmware update reports (events) ------------------------------------
    bool is_fw_state(const frame_t& f) const { return f.key.category == cat_event && f.key.type == ev_fwu_state; }
    std::vector<report_t> fw_states(std::size_t from)
    {
        std::vector<report_t> out;
        for (std::size_t i = from; i < client.history().size(); ++i)
            if (is_fw_state(client.history()[i]))
                out.push_back(state_at(client.history()[i].contents, 4));
        return out;
    }
    std::vector<double> fw_percents(std::size_t from)
    {
        std::vector<double> out;
        for (std::size_t i = from; i < client.history().size(); ++i) {
            const auto& f = client.history()[i];
            if (f.key.category == cat_event && f.key.type == ev_fwu_percent)
                out.push_back(le_double(f.contents, 4));
        }
        return out;
    }
    // Serves until a final firmware state (failed or complete) arrives.
    std::optional<report_t> fw_final(std::size_t from, int ms = job_ms)
    {
        std::optional<report_t> r;
        serve_until([&] {
            for (const auto& s : fw_states(from))
                if (s.state != 1)
                    r = s;
            return r.has_value();
        }, ms);
        return r;
    }
    std::size_t start_update(const std::vector<std::pair<unsigned, unsigned>>& recs, const std::string& path)
    {
        vorn::misket_firmware_update_t m;
        for (const auto& r : recs) {
            vorn::misket_firmware_update_t::rec_t rec;
            rec.file_index = r.first;
            rec.component = static_cast<vorn::quintar_firmware_component_t>(r.second);
            m.recs.push_back(rec);
        }
        m.filename = path;
        const std::size_t from = client.history().size();
        EXPECT_TRUE(client.send_frame(port, msg_key_t{cat_device, 37, reserved_default}, encode(m)));
        return from;
    }

    // ---- web upload reports (device messages 97 and 98) ------------------------
    std::vector<report_t> web_states(std::size_t from)
    {
        std::vector<report_t> out;
        for (std::size_t i = from; i < client.history().size(); ++i) {
            const auto& f = client.history()[i];
            if (f.key.category == cat_device && f.key.type == 97 && f.route == port)
                out.push_back(state_at(f.contents, 0));
        }
        return out;
    }
    std::optional<report_t> web_final(std::size_t from, int ms = job_ms)
    {
        std::optional<report_t> r;
        serve_until([&] {
            for (const auto& s : web_states(from))
                if (s.state != 1)
                    r = s;
            return r.has_value();
        }, ms);
        return r;
    }
    std::size_t start_upload(const std::string& path)
    {
        vorn::misket_webui_upload_cmd_t m;
        m.cmd = vorn::misket_webui_upload_cmd_t::start;
        m.path = path;
        const std::size_t from = client.history().size();
        EXPECT_TRUE(client.send_frame(port, msg_key_t{cat_device, 96, reserved_default}, encode(m)));
        return from;
    }

    // Once a job has ended the driver pings, sets the link up and queries again.
    void expect_reconnects(std::size_t from, std::size_t received_from)
    {
        EXPECT_TRUE(connected_after(from)) << server.stderr_text();
        EXPECT_TRUE(serve_until([&] { return emu.received().find("[DATUM]\r\n", received_from) != std::string::npos; },
                                wait_ms * 3));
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
};

bool has_text(const std::vector<report_t>& v, const std::string& t)
{
    for (const auto& s : v)
        if (s.text == t)
            return true;
    return false;
}

TEST_F(jobs_e2e, FirmwareUpdateOfTwoComponentsRunsEveryPhaseGrowsTo100AndReconnects)
{
    std::map<std::uint32_t, std::string> nav, pio;
    const std::string path
        = temp_file(fw_component(2, 0x10000, 40, 64, &nav) + fw_component(6, 0x20000, 12, 32, &pio));
    const std::size_t got_from = emu.received().size();
    // given PIO first: the main component runs first
    const std::size_t from = start_update({{1, 6}, {0, 2}}, path);
    const auto end = fw_final(from);
    ASSERT_TRUE(end) << server.stderr_text();
    EXPECT_EQ(end->state, 2u) << end->text;
    EXPECT_EQ(end->text, "Update complete");

    const auto states = fw_states(from);
    for (const char* t : {"Scanning firmware package", "Turning off message output", "NAV: Send BOOTLOADA",
                          "NAV: Ping bootloader", "NAV: Setup addresses", "NAV: Loading data", "NAV: Check CRC",
                          "NAV: Erasing flash", "NAV: Writing to flash", "NAV: Reset", "PIOAPP: Ping bootloader",
                          "PIOAPP: Loading data", "PIOAPP: Programming flash", "PIOAPP: Reset", "Issuing COLDSTART"})
        EXPECT_TRUE(has_text(states, t)) << t;
    expect_growing_to_one(fw_percents(from));

    // every record arrived where it belongs, each phase ran in order
    EXPECT_EQ(emu.loaders().memory[L::main_boot], nav);
    EXPECT_EQ(emu.loaders().memory[L::pio_boot], pio);
    EXPECT_EQ(emu.loaders().bad_frames, 0u);
    EXPECT_EQ(emu.loaders().cold_starts, 1u);
    // (a command resent on a slow machine counts once)
    std::vector<unsigned> main_codes, pio_codes;
    for (const auto& c : emu.loaders().commands) {
        auto& codes = c.first == L::main_boot ? main_codes : pio_codes;
        if (c.second != 7 && (codes.empty() || codes.back() != c.second))
            codes.push_back(c.second);
    }
    EXPECT_EQ(main_codes, (std::vector<unsigned>{1, 5, 9, 11, 17}));
    EXPECT_EQ(pio_codes, (std::vector<unsigned>{1, 5, 9, 11}));

    // the job owned the port: no query went out between the request and the cold start
    const std::string during = emu.received().substr(got_from, emu.received().find("[COLDSTART]", got_from) - got_from);
    EXPECT_NE(during.find("[OUTPUT]NONE"), std::string::npos);
    EXPECT_EQ(during.find("[DATUM]\r\n"), std::string::npos);
    EXPECT_EQ(during.find("[VERSION]"), std::string::npos);

    expect_reconnects(from, emu.received().find("[COLDSTART]", got_from));
}

TEST_F(jobs_e2e, APhaseFailureRetriesThreeTimesThenFailsAndASecondStartWorks)
{
    const std::string path = temp_file(fw_component(2, 0x10000, 8));
    emu.loaders().fail_next(L::main_boot, 6, 4, 2);  // set-up refused four times
    const std::size_t from = start_update({{0, 2}}, path);
    const auto end = fw_final(from);
    ASSERT_TRUE(end) << server.stderr_text();
    EXPECT_EQ(end->state, 0u);
    EXPECT_EQ(end->text, "NAV: Setup addresses err: Setup address range error");
    unsigned retries = 0;
    for (const auto& s : fw_states(from))
        retries += s.text == "NAV: Setup addresses err: Setup address range error - retrying";
    EXPECT_EQ(retries, 3u);
    EXPECT_TRUE(emu.loaders().memory[L::main_boot].empty());

    // the driver takes the port back, and a new start runs through
    ASSERT_TRUE(connected_after(from));
    const std::size_t again = start_update({{0, 2}}, path);
    const auto second = fw_final(again);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->state, 2u) << second->text;
    EXPECT_EQ(emu.loaders().memory[L::main_boot].size(), 8u);
}

TEST_F(jobs_e2e, WebUploadWritesEveryFileInBothPassesAndTheReceiverComesBack)
{
    const std::string page(2500, 'p');
    const std::vector<std::pair<std::string, std::string>> list
        = {{"index.html", page}, {"css/site.css", "body{color:red}"}, {"empty.txt", ""}};
    const std::string path = web_package(list);
    const std::size_t from = start_upload(path);
    const auto end = web_final(from);
    ASSERT_TRUE(end) << server.stderr_text();
    EXPECT_EQ(end->state, 2u) << end->text;
    EXPECT_EQ(end->text, "Upload complete");
    EXPECT_EQ(emu.loaders().web_writes, 2u);
    for (const auto& f : list) {
        for (const char* folder : {"A:/WEB/ZOD/", "A:/WEB/OEM/"}) {
            auto it = emu.loaders().web_files.find(folder + f.first);
            ASSERT_NE(it, emu.loaders().web_files.end()) << folder << f.first;
            EXPECT_EQ(it->second, f.second) << folder << f.first;
        }
    }
    EXPECT_EQ(emu.loaders().web_files.size(), 6u);
    std::vector<double> pct;
    for (std::size_t i = from; i < client.history().size(); ++i) {
        const auto& f = client.history()[i];
        if (f.key.category == cat_device && f.key.type == 98 && f.route == port)
            pct.push_back(le_double(f.contents, 0));
    }
    expect_growing_to_one(pct);
    expect_reconnects(from, emu.received().rfind("[WEBLOADB]"));
}

TEST_F(jobs_e2e, CorruptPackagesFailTheScanWithoutACommandToTheLoaders)
{
    const std::string good = fw_component(2, 0x10000, 8);
    struct fw_case_t {
        const char* what;
        std::string file;
        unsigned index, type;
        const char* text;
    };
    const std::string cut = temp_file(good.substr(0, good.size() / 2));
    const std::string missing = "/tmp/misket_job_no_such_package";
    const std::string other = temp_file(good);
    const fw_case_t fw_cases[] = {
        {"cut short", cut, 0, 2, "Failed to find firmware for NAV"},
        {"no file", missing, 0, 2, "Failed to open "},
        {"another type at the index", other, 0, 6, "Failed to find firmware for PIOAPP"},
        {"an index past the list", other, 3, 2, "Failed to find firmware for NAV"},
    };
    for (const auto& c : fw_cases) {
        const std::size_t from = start_update({{c.index, c.type}}, c.file);
        const auto end = fw_final(from, wait_ms * 3);
        ASSERT_TRUE(end) << c.what;
        EXPECT_EQ(end->state, 0u) << c.what;
        EXPECT_EQ(end->text.rfind(c.text, 0), 0u) << c.what << ": " << end->text;
        ASSERT_TRUE(connected_after(from)) << c.what << server.stderr_text() << "\n" << emu.received().substr(emu.received().size() > 600 ? emu.received().size() - 600 : 0);
    }

    std::string web_cut = web_package({{"index.html", std::string(3000, 'i')}});
    {
        std::ifstream in(web_cut, std::ios::binary);
        std::string b((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(web_cut, std::ios::binary | std::ios::trunc) << b.substr(0, 2000);
    }
    const std::string web_cases[] = {
        web_cut,
        web_package({{"../../etc/passwd", "x"}}),
        web_package({{"/abs.html", "x"}}),
        web_package({{"C:evil.html", "x"}}),
        web_package({{"bad\x01name", "x"}}),
        "/tmp/misket_job_no_such_web_package",
    };
    for (const auto& p : web_cases) {
        const std::size_t from = start_upload(p);
        const auto end = web_final(from, wait_ms * 3);
        ASSERT_TRUE(end) << p;
        EXPECT_EQ(end->state, 0u);
        EXPECT_EQ(end->text.rfind("Failed to scan package file", 0), 0u) << end->text;
        ASSERT_TRUE(connected_after(from)) << p;
    }
    for (const char* cmd : {"[BOOTLOAD", "[WEBLOADB]", "[COLDSTART]"})
        EXPECT_EQ(emu.received().find(cmd), std::string::npos) << cmd;
    EXPECT_TRUE(emu.loaders().commands.empty());
}

} // namespace
