// device_echo: a trivial driver plug-in used only by the tests.
//  - every received line (ending in "\n") becomes a device message
//    (category 4, type 2: the line without its line end) and a raw data
//    record (data_device_raw_t, kind 1, the same bytes);
//  - a device message of type 2 from the application (a string) becomes a
//    write command of that text followed by "\r\n";
//  - the line "THROW" makes decode throw, a device message of type 3 makes
//    handle_ui_msg throw, the line "TIMER THROW" starts a 10 ms single-shot
//    timer whose expiry throws (fault tests);
//  - the line "TIME <seconds>" becomes a time-sync command, the line
//    "ALARM" raises general alarm 0;
//  - the bytes of whole lines go to log channel 0 (".echo"), their time to
//    input kind 0;
//  - a record from another device becomes the write "SEEN <bytes>\r\n";
//  - new serial settings of the PC port become the write "BAUD <rate>\r\n"
//    (the receiver's own port command);
//  - the first line marks the receiver connected; the line count is kept
//    in the settings store and marks the settings for saving; loading the
//    settings sends the device message "loaded <count>".
//  - with ECHO_TICK_MS set in the server's environment, init writes
//    "START\r\n" and (re)starts a timer writing "TICK\r\n" every that many
//    ms: a start-up followed by a driver's periodic query.

#include "vorn/commands.h"
#include "vorn/data_misc.h"
#include "vorn/device.h"
#include "vorn/device_factory.h"
#include "vorn/device_info.h"
#include "vorn/glib_timer.h"
#include "vorn/msg_codec.h"

#include "ZQConfig.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

class echo_line_msg_t : public vorn::msg_t {
public:
    echo_line_msg_t() : vorn::msg_t(CATEGORY_DEVICE, 2) {}
    explicit echo_line_msg_t(std::string l) : vorn::msg_t(CATEGORY_DEVICE, 2), line(std::move(l)) {}
    void encodeContents(vorn::msg_encoder_t& enc) const override { enc << line; }
    void decodeContents(vorn::msg_decoder_t& dec) override { dec >> line; }
    std::string line;
};

class echo_info_t : public vorn::deviceInfo_t {
public:
    echo_info_t()
    {
        type = "echo";
        name = "Echo (test)";
    }
};

const echo_info_t& echo_info()
{
    static const echo_info_t info;
    return info;
}

class echo_device_t : public vorn::data_logger_t {
public:
    explicit echo_device_t(vorn::dev_controller_t* c) : vorn::data_logger_t(c)
    {
        input_device = true;
        add_log_channel(0, ".echo", 0);
        throw_timer_.setSingleShot(true);
        throw_timer_.timeoutSignal.connect([] { throw std::runtime_error("echo timer asked to throw"); });
        if (const char* ms = std::getenv("ECHO_TICK_MS"))
            tick_ms_ = static_cast<unsigned>(std::strtoul(ms, nullptr, 10));
        tick_timer_.timeoutSignal.connect([this] { write_now("TICK\r\n"); });
    }

    const vorn::deviceInfo_t& deviceInfo() const override { return echo_info(); }
    void init(vorn::msg_list_t& out) override
    {
        if (tick_ms_ == 0)
            return;
        const std::string start = "START\r\n";
        out.push_back(new vorn::cmd_device_write_t(start.data(), start.size()));
        tick_timer_.start(tick_ms_, true);
    }

    unsigned decode(double tstamp, unsigned len, const unsigned char* data, vorn::msg_list_t& out) override
    {
        unsigned used = 0;
        for (unsigned i = 0; i < len; ++i) {
            if (data[i] != '\n')
                continue;
            std::string line(reinterpret_cast<const char*>(data) + used, i - used);
            used = i + 1;
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
                line.pop_back();
            if (line == "THROW")
                throw std::runtime_error("echo driver asked to throw");
            if (line == "TIMER THROW")
                throw_timer_.start(10);
            if (line == "ALARM")
                general_alarm_flag(0, true);
            if (line.rfind("TIME ", 0) == 0)
                out.push_back(new vorn::cmd_time_sync_t(std::strtod(line.c_str() + 5, nullptr)));
            auto* rec = new vorn::data_device_raw_t(1, line.data(), line.size());
            rec->set_time(tstamp);
            out.push_back(new echo_line_msg_t(line));
            out.push_back(rec);
            ++lines_;
            dirty_ = true;
            input_times[0] = tstamp;
            connected = true;
        }
        if (used > 0)
            log_data(0, data, used, out);
        return used;
    }

    void handle_ui_msg(vorn::msg_decoder_t& dec, vorn::msg_list_t& out) override
    {
        if (dec.type() == 3)
            throw std::runtime_error("echo driver asked to throw in handle_ui_msg");
        if (dec.type() != 2)
            return;
        echo_line_msg_t m;
        dec >> m;
        std::string text = m.line + "\r\n";
        out.push_back(new vorn::cmd_device_write_t(text.data(), text.size()));
    }

    void handle_data_msg(const vorn::data_msg_t* rec, vorn::msg_list_t& out) override
    {
        auto* raw = dynamic_cast<const vorn::data_device_raw_t*>(rec);
        if (!raw)
            return;
        std::string text = "SEEN " + std::string(raw->bytes.begin(), raw->bytes.end()) + "\r\n";
        out.push_back(new vorn::cmd_device_write_t(text.data(), text.size()));
    }

    void handle_port_cfg(vorn::cmd_port_cfg_t& cmd, vorn::msg_list_t& out) override
    {
        std::string text = "BAUD " + std::to_string(cmd.cfg.baud) + "\r\n";
        out.push_back(new vorn::cmd_device_write_t(text.data(), text.size()));
    }

    bool require_save() override { return dirty_; }
    bool settings_save(ZQConfig& cfg) override
    {
        cfg.set("echo_lines", lines_);
        return true;
    }
    bool settings_save_general(ZQConfig& cfg, const std::string& prefix) override
    {
        cfg.set(prefix + "echo_saved", true);
        dirty_ = false;
        return true;
    }
    // The stored line count comes back as the device message "loaded <n>".
    bool settings_load(ZQConfig& cfg, vorn::msg_list_t& out) override
    {
        unsigned n = 0;
        if (cfg.get("echo_lines", n))
            out.push_back(new echo_line_msg_t("loaded " + std::to_string(n)));
        return true;
    }
    void save_snapshot(const std::string& title, const std::string& connection, std::ostream& os, bool html) override
    {
        if (html)
            os << "<h2>" << title << " - Echo</h2>\n<p>" << connection << ": " << lines_ << " lines</p>\n";
        else
            os << title << " - Echo\n" << connection << ": " << lines_ << " lines\n";
    }

private:
    void write_now(const std::string& text)
    {
        vorn::msg_list_t out;
        out.push_back(new vorn::cmd_device_write_t(text.data(), text.size()));
        handle_dev_msgs(out);
    }

    unsigned lines_ = 0;
    unsigned tick_ms_ = 0;
    vorn::glibTimer_t tick_timer_;
    bool dirty_ = false;
    vorn::glibTimer_t throw_timer_;
};

class echo_factory_t : public vorn::deviceFactory_t {
public:
    const vorn::deviceInfo_t& deviceInfo() const override { return echo_info(); }
    vorn::device_t* createDevice(vorn::dev_controller_t* c) override { return new echo_device_t(c); }
};

} // namespace

extern "C" __attribute__((visibility("default"))) vorn::deviceFactory_t* createDeviceFactory()
{
    return new echo_factory_t;
}
