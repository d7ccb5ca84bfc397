// Fuzz target: the Hemisphere driver core's receive path with every handler
// registered, the heading receivers' attitude handler too, through the
// heading plug-in's public interface (factory, init, decode, handle_ui_msg,
// settings save and load, the store's marks of the user's values). The receiver's bytes arrive in chunks the
// way the server hands them over (what decode leaves is offered again with
// the next chunk); application messages and settings files (the driver's
// own keys with any values, and any text that reads as a file) are mixed
// in. Every command that comes out must be one whole "$J" line of
// printable ASCII: CR LF at its end only, no checksum star and no second
// '$' (a relayed sentence's own excepted), whatever text the receiver, the
// application or the store sent.

#include "fuzz_input.h"

#include "vorn/commands.h"
#include "vorn/dev_controller.h"
#include "vorn/device.h"
#include "vorn/device_factory.h"
#include "vorn/errors.h"
#include "vorn/msg_codec.h"

#include <ZQConfig.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

extern "C" vorn::deviceFactory_t* createDeviceFactory();

namespace {

void check_writes(vorn::msg_list_t& l)
{
    for (auto* m : l) {
        if (m->category() != vorn::msg_t::CATEGORY_COMMAND || m->type() != vorn::cmd_device_write_t::TYPE)
            continue;
        auto* w = static_cast<vorn::cmd_device_write_t*>(m);
        const std::string c(reinterpret_cast<const char*>(w->data()), w->size());
        if (c.size() < 4 || c.compare(0, 2, "$J") != 0)
            fuzz::fail("command without its word: " + c);
        if (c.compare(c.size() - 2, 2, "\r\n") != 0)
            fuzz::fail("command without its line end: " + c);
        const std::string body = c.substr(0, c.size() - 2);
        const std::size_t starts = c.compare(0, 7, "$JRELAY") == 0 ? 2 : 1;
        std::size_t dollars = 0;
        for (const char ch : body) {
            const auto u = static_cast<unsigned char>(ch);
            if (u < 0x20 || u > 0x7e || ch == '*')
                fuzz::fail("command broken by outside text: " + c);
            if (ch == '$' && ++dollars > starts)
                fuzz::fail("a second command inside a command: " + c);
        }
    }
    l.clear_and_delete();
}

struct controller_t : vorn::dev_controller_t {
    void handle_dev_msgs(unsigned, vorn::msg_list_t& l) override { check_writes(l); }
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t& c) override
    {
        c.baud = 19200;
        return true;
    }
    unsigned port_id() const override { return 1; }
};

// One application message of the Hemisphere set: key and fuzzed contents.
void application_message(vorn::device_t& dev, fuzz::input_t& in, vorn::msg_list_t& out)
{
    const std::uint32_t type = 1 + in.byte() % 103;
    const std::string contents = in.chunk(64);
    std::vector<std::uint8_t> buf;
    vorn::msg_encoder_t enc;
    enc.encodeNumber<std::uint32_t>(4);
    enc.encodeNumber<std::uint32_t>(type);
    enc.encodeNumber<std::uint32_t>(255);
    enc.encodeBytes(contents.data(), contents.size());
    buf = enc.take();
    try {
        vorn::msg_decoder_t dec(buf.data(), buf.size());
        dev.handle_ui_msg(dec, out);
    } catch (const vorn::decode_error&) {
        // a short or malformed message is refused by the codec
    }
}

// A settings file: some of the driver's own keys with any values, then
// whatever of the input reads as a file's text.
void load_settings(vorn::device_t& dev, fuzz::input_t& in, vorn::msg_list_t& out)
{
    static const char* const keys[] = {
        "antenna_name", "output_cfg_port_b_0_", "output_cfg_port_c_0_", "elev_mask", "max_diff_age",
        "altitude_aiding_", "port_cfg_baud_", "diff_source", "diff_type", "diff_types_enabled_",
        "output_constellation_", "rtk_transmit_enabled", "rtk_base_station_id", "rtk_ref_position_",
        "rtcm3_msg_enabled_", "sbas_auto_mode", "lband_sat_", "signal_", "raim_settings_", "smart_link_config_",
        "dynamic_mode_config_", "mode_", "course_smoothing", "speed_smoothing", "att_flag_", "heading_bias",
        "pitch_roll_bias", "manual_ant_separation", "heading_prefix", "level", "roll_mode", "gga_all_gnss",
        "user_set.elev_mask", "user_set.mode_", "user_set.course_smoothing", "user_set.port_cfg_baud_",
        "user_request.", "user_queries",
    };
    static const char* const tails[] = {"", "id", "rate", "type", "port_b", "port_c", "GPS", "RTCM3", "0", "1",
                                        "lat", "lon", "height", "mode", "count"};
    ZQConfig cfg;
    const unsigned n = in.byte() % 12;
    for (unsigned i = 0; i < n; ++i) {
        const std::string key = std::string(keys[in.byte() % (sizeof keys / sizeof *keys)])
                                + tails[in.byte() % (sizeof tails / sizeof *tails)];
        cfg.setText(key, in.chunk(40));
    }
    // an open request kept as the application sent it: its wire form in
    // hexadecimal, key and fuzzed contents
    if (in.byte() & 1) {
        static const char digits[] = "0123456789abcdef";
        vorn::msg_encoder_t enc;
        enc.encodeNumber<std::uint32_t>(4);
        enc.encodeNumber<std::uint32_t>(1 + in.byte() % 103);
        enc.encodeNumber<std::uint32_t>(255);
        const std::string contents = in.chunk(32);
        enc.encodeBytes(contents.data(), contents.size());
        std::string text = "request\t";
        for (std::size_t i = 0; i < enc.count(); ++i)
            text += digits[enc.data()[i] >> 4], text += digits[enc.data()[i] & 15];
        cfg.setText("user_request." + std::to_string(in.byte() % 3), text);
    }
    std::vector<ConfigEntry> parsed;
    if (ZQConfig::parse(in.chunk(200), parsed, nullptr))
        for (const ConfigEntry& e : parsed)
            cfg.setText(e.key, e.value);
    // the marks of the user's values and the open requests load with the
    // device's settings
    dev.settings_load_general(cfg, "");
    dev.settings_load(cfg, out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    static controller_t ctl;
    std::unique_ptr<vorn::deviceFactory_t> factory(createDeviceFactory());
    std::unique_ptr<vorn::device_t> dev(factory->createDevice(&ctl));
    vorn::msg_list_t out;
    dev->init(out);
    // connected first (half the runs), so every handler's replies count
    if (in.byte() & 1) {
        static const char thisPort[] = "$>JSHOW,THISPORT,PORTA\r\n";
        dev->decode(1.0, sizeof thisPort - 1, reinterpret_cast<const std::uint8_t*>(thisPort), out);
    }
    check_writes(out);
    std::string pending;
    double t = 2.0;
    while (!in.empty()) {
        const std::uint8_t what = in.byte();
        if (what < 16) {
            application_message(*dev, in, out);
        } else if (what < 24) {
            load_settings(*dev, in, out);
        } else {
            pending += in.chunk(what < 128 ? 7 : 300);
            dev->set_data_timestamp(t);
            const unsigned used =
                dev->decode(t, static_cast<unsigned>(pending.size()), reinterpret_cast<const std::uint8_t*>(pending.data()), out);
            if (used > pending.size())
                fuzz::fail("decode used more than it was given");
            pending.erase(0, used);
            if (pending.size() > 4096)
                fuzz::fail("decode holds back more than any frame");
            t += 0.1;
        }
        check_writes(out);
    }
    // what the handlers stored from all this goes back out whole; a mark of
    // the user's value stands beside its value
    ZQConfig cfg;
    dev->settings_save(cfg);
    const std::string mark = "user_set.";
    for (const ConfigEntry& e : cfg.entries())
        if (e.key.compare(0, mark.size(), mark) == 0 && !cfg.has(e.key.substr(mark.size())))
            fuzz::fail("a mark of the user's value without its value: " + e.key);
    dev->settings_load(cfg, out);
    check_writes(out);
    return 0;
}
