#ifndef HOBRAK_TEST_RECEIVER_LOADERS_H
#define HOBRAK_TEST_RECEIVER_LOADERS_H

// The bootloaders and the web loader of an emulated receiver of the maker's
// families; a family names the layout of its web-loader frames (`Web`).
//
// The main bootloader (BOOTLOADA hand-over, BOOTLOADB frames) and the PIO
// bootloader (BOOTLOADPIOB frames) answer ping, set-up, load, checksum,
// program and reset, and keep the loaded bytes by address. The web loader
// (WEBLOADB frames) takes files (set-up, data blocks, checksum checked
// against the data), writes them into its folders on the write command and
// then reboots: silent for a while, then it answers pings again.
//
// Each can be told to fail the next replies of a type (pass 0 with an error
// code or text) or to drop them. Frames are parsed here byte by byte, with
// their checksums, independent of the driver's protocol library.
//
// Web (the family's web-loader frame): `count_bytes`, the width of the count
// after type and pass (the 32-bit address follows it, then the data), and
// `formats`, whether the web folder takes the "WEBPAGES" FORMAT command.

#include "misket_receiver.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hobrak_test {

template <class Web>
class receiver_loaders_t {
public:
    enum loader_t { main_boot = 0, pio_boot = 1, web = 2 };
    using clock = std::chrono::steady_clock;

    // The next `count` replies of `type` from `loader` fail with `code`
    // (the address word; the web loader sends `text`).
    void fail_next(loader_t loader, unsigned type, unsigned count, unsigned code = 3, const std::string& text = {})
    {
        rules_[key(loader, type)] = {count, false, code, text};
    }
    // The next `count` replies of `type` from `loader` are not sent.
    void drop_next(loader_t loader, unsigned type, unsigned count) { rules_[key(loader, type)] = {count, true, 0, {}}; }
    void set_reboot_ms(int ms) { reboot_ms_ = ms; }

    // The frames the driver sends to a loader.
    static bool takes(const std::string& name) { return name == "BOOTLOADB" || name == "BOOTLOADPIOB" || name == "WEBLOADB"; }
    // Bytes past `at` (just after the frame's "]") that one binary frame
    // takes, or 0 while it is incomplete.
    static std::size_t frame_length(const std::string& got, std::size_t at)
    {
        if (got.size() < at + 2)
            return 0;
        const std::size_t hl = static_cast<unsigned char>(got[at]) | static_cast<unsigned char>(got[at + 1]) << 8;
        return got.size() < at + hl + 7 ? 0 : hl + 7;
    }

    // A binary command (its body and trailer); returns the reply bytes.
    std::string binary(const std::string& name, const std::string& frame)
    {
        const std::string body = frame.substr(0, frame.size() - 7);
        char want[8];
        std::snprintf(want, sizeof want, "*%04X", misket_receiver_t::crc(body));
        if (frame.compare(body.size(), 5, want) != 0 || body.size() < 4) {
            ++bad_frames;
            return {};
        }
        const unsigned code = static_cast<unsigned char>(body[2]);
        if (name == "WEBLOADB")
            return web_command(code, body);
        return boot_command(name == "BOOTLOADPIOB" ? pio_boot : main_boot, code, body);
    }

    // BOOTLOADA (the hand-over to the main bootloader) and COLDSTART.
    bool ascii(const std::string& name, const std::string& body, std::string& reply)
    {
        if (name == "BOOTLOADA") {
            ++boot_a_count;
            reply = misket_receiver_t::ascii("BOOTLOADA", body);
            return true;
        }
        if (name == "COLDSTART") {
            ++cold_starts;
            reply = misket_receiver_t::ascii("OK", "COLDSTART");
            return true;
        }
        if (Web::formats && name == "WEBPAGES" && body == "FORMAT") {
            ++formats;
            web_files.clear();
            reply = misket_receiver_t::ascii("OK", "WEBPAGES");
            return true;
        }
        return false;
    }

    bool rebooting() const { return clock::now() < reboot_until_; }

    // ---- what the loaders saw and keep ----------------------------------------
    std::vector<std::pair<loader_t, unsigned>> commands;      // every command code in order
    std::map<std::uint32_t, std::string> memory[2];           // loaded bytes by address
    std::map<std::string, std::string> web_files;             // written files by receiver path
    unsigned boot_a_count = 0, cold_starts = 0, bad_frames = 0, web_writes = 0, formats = 0;

private:
    struct rule_t {
        unsigned count = 0;
        bool drop = false;
        unsigned code = 0;
        std::string text;
    };
    static unsigned key(loader_t l, unsigned type) { return l * 100 + type; }
    static std::uint32_t le(const std::string& b, std::size_t at, unsigned n)
    {
        std::uint32_t v = 0;
        for (unsigned i = 0; i < n && at + i < b.size(); ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
        return v;
    }
    static void put(std::string& s, std::uint32_t v, unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    static std::string frame(const std::string& name, const std::string& rest)
    {
        std::string body;
        put(body, static_cast<std::uint32_t>(rest.size() + 2), 2);
        body += rest;
        char tail[8];
        std::snprintf(tail, sizeof tail, "*%04X", misket_receiver_t::crc(body));
        return "[" + name + "]" + body + tail + "\r\n";
    }
    // A reply after the rules: dropped, failed or as given.
    std::string reply(loader_t l, unsigned type, bool pass, std::uint32_t address, const std::string& text = {})
    {
        auto it = rules_.find(key(l, type));
        std::string err = text;
        if (it != rules_.end() && it->second.count > 0) {
            --it->second.count;
            if (it->second.drop)
                return {};
            pass = false, address = it->second.code, err = it->second.text;
        }
        std::string rest;
        rest += static_cast<char>(type);
        rest += static_cast<char>(pass ? 1 : 0);
        if (l == web) {
            put(rest, 0, Web::count_bytes), put(rest, address, 4);
            if (!err.empty())
                rest += err + std::string(1, '\0');
            return frame("WEBLOADB", rest);
        }
        put(rest, 0, 2), put(rest, address, 4);
        return frame(l == pio_boot ? "BOOTLOADPIOB" : "BOOTLOADB", rest);
    }

    std::string boot_command(loader_t l, unsigned code, const std::string& b)
    {
        commands.emplace_back(l, code);
        const std::uint32_t value = le(b, 6, 4);
        switch (code) {
        case 1:
            return reply(l, 2, true, value);
        case 5:
            return reply(l, 6, true, value);
        case 7: {
            const unsigned len = le(b, 4, 2);
            memory[l][value] = b.substr(10, len);
            return reply(l, 8, true, value);
        }
        case 9:
            return reply(l, 10, true, 0);
        case 11:
            if (l == pio_boot)
                return reply(l, 19, true, 0) + reply(l, 16, true, 0);
            return reply(l, 14, true, 0) + reply(l, 19, true, 0) + reply(l, 16, true, 0);
        case 17:
            return reply(l, 18, true, 0);
        default:
            return {};
        }
    }

    std::string web_command(unsigned code, const std::string& b)
    {
        commands.emplace_back(web, code);
        // the count is as wide as the family's field: a size beyond it is cut
        const std::uint32_t value = le(b, 4, Web::count_bytes);
        const std::string data = b.substr(std::min<std::size_t>(8 + Web::count_bytes, b.size()));
        switch (code) {
        case 1:
            return reply(web, 2, true, 0);
        case 3:
            file_name_ = data.substr(0, data.find('\0'));
            file_size_ = value, file_data_.clear();
            return reply(web, 4, true, 0);
        case 5:
            if (data.size() != value)
                return reply(web, 6, false, 0, "bad block");
            file_data_ += data;
            return reply(web, 6, true, 0);
        case 7: {
            const bool ok = data.size() == 2 && (file_data_.size() & count_mask()) == file_size_
                            && misket_receiver_t::crc(file_data_) == le(data, 0, 2);
            if (ok)
                pending_[file_name_] = file_data_;
            return reply(web, 8, ok, 0, ok ? "" : "checksum mismatch");
        }
        case 9: {
            // the reply goes out, then the receiver writes the files and reboots
            std::string r = reply(web, 10, true, 0);
            for (auto& f : pending_)
                web_files[f.first] = f.second;
            pending_.clear();
            ++web_writes;
            reboot_until_ = clock::now() + std::chrono::milliseconds(reboot_ms_);
            return r;
        }
        default:
            return {};
        }
    }

    static std::uint32_t count_mask() { return Web::count_bytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * Web::count_bytes)) - 1; }

    std::map<unsigned, rule_t> rules_;
    std::string file_name_, file_data_;
    std::uint32_t file_size_ = 0;
    std::map<std::string, std::string> pending_;
    int reboot_ms_ = 300;
    clock::time_point reboot_until_{};
};

// A web-loader frame layout: the width of the count and whether the web
// folder takes the FORMAT command.
template <unsigned CountBytes, bool Formats>
struct web_layout_t {
    static constexpr unsigned count_bytes = CountBytes;
    static constexpr bool formats = Formats;
};

// The misket line's loaders (misket, pannix, torvel): a 32-bit count in the
// web-loader frames, no format command.
using misket_loaders_t = receiver_loaders_t<web_layout_t<4, false>>;

// The dalrek loaders: the misket bootloaders, a web loader whose frames
// carry a 16-bit count (a file set-up announces the low 16 bits of its
// size), and the "WEBPAGES" FORMAT command, which empties the web folder.
using dalrek_loaders_t = receiver_loaders_t<web_layout_t<2, true>>;

} // namespace hobrak_test

#endif
