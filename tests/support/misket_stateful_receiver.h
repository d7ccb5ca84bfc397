#ifndef HOBRAK_TEST_MISKET_STATEFUL_RECEIVER_H
#define HOBRAK_TEST_MISKET_STATEFUL_RECEIVER_H

// A misket receiver that keeps its settings: a command with a body sets the
// setting of its frame name and is acknowledged with OK (or refused with ??
// when told to refuse that name); the same name without a body is a query
// and is answered with what was last set. OUTPUT commands of the position
// set its rate; `serve` answers what arrived and streams the epochs due.
// It can be told to fall silent and to cut its next frame in two.

#include "misket_loaders.h"
#include "misket_receiver.h"

#include <chrono>
#include <map>
#include <set>
#include <string>

namespace hobrak_test {

class misket_stateful_receiver_t : public receiver_emulator_t {
public:
    using R = misket_receiver_t;  // the frame builders

    explicit misket_stateful_receiver_t(const std::string& port_name = "USB1") : port_(port_name)
    {
        settings_["DATUM"] = "WGS84";
    }

    void set(const std::string& name, const std::string& body) { settings_[name] = body; }
    const std::string* setting(const std::string& name) const
    {
        auto it = settings_.find(name);
        return it == settings_.end() ? nullptr : &it->second;
    }
    void refuse(const std::string& name) { refused_.insert(name); }
    void accept(const std::string& name) { refused_.erase(name); }
    void fall_silent(bool on) { silent_ = on; }
    void cut_next_frame() { cut_next_ = true; }
    double position_interval() const { return pvt_interval_; }
    misket_loaders_t& loaders() { return loaders_; }

    // Answers the commands that arrived within ms and writes the epochs due.
    void serve(int ms)
    {
        pump(ms);
        const std::string& got = received();
        for (;;) {
            const std::size_t open = got.find('[', parsed_);
            if (open == std::string::npos)
                break;
            const std::size_t close = got.find(']', open);
            const std::size_t end = got.find("\r\n", open);
            if (close == std::string::npos || end == std::string::npos || close > end)
                break;  // the rest of the command is still on its way
            const std::string name = got.substr(open + 1, close - open - 1);
            if (misket_loaders_t::takes(name)) {
                const std::size_t n = misket_loaders_t::frame_length(got, close + 1);
                if (n == 0)
                    break;
                parsed_ = close + 1 + n;
                if (!silent_)
                    write(loaders_.binary(name, got.substr(close + 1, n)));
                continue;
            }
            parsed_ = end + 2;
            answer(name, got.substr(close + 1, end - close - 1));
        }
        stream();
    }

private:
    void send(const std::string& frame)
    {
        if (silent_ || loaders_.rebooting())
            return;
        if (cut_next_) {
            cut_next_ = false;
            write(frame.substr(0, frame.size() / 2));
            return;
        }
        write(frame);
    }
    void answer(const std::string& name, const std::string& body)
    {
        if (name == "PING")
            return send(R::ascii("PING", port_));
        if (std::string reply; loaders_.ascii(name, body, reply))
            return send(reply);
        if (name == "OUTPUT") {
            // "PVT1B,ONTIME,0.2" on the driver's own port sets the epoch rate
            if (body.rfind("PVT1B,ONTIME,", 0) == 0)
                pvt_interval_ = std::stod(body.substr(13));
            else if (body.rfind("PVT1B,", 0) == 0 || body.rfind("NONE", 0) == 0)
                pvt_interval_ = 0;
            return send(R::ascii("OK", "OUTPUT"));
        }
        if (body.empty()) {
            auto it = settings_.find(name);
            if (it != settings_.end())
                send(R::ascii(name, it->second));
            return;
        }
        if (refused_.count(name))
            return send(R::ascii("??", name));
        if (name != "PROFILE")
            settings_[name] = body;
        send(R::ascii("OK", name));
    }
    void stream()
    {
        if (silent_ || !(pvt_interval_ > 0))
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now < next_epoch_)
            return;
        next_epoch_ = now + std::chrono::milliseconds(static_cast<int>(pvt_interval_ * 1000 / 10));  // scaled ten times
        ms_ += static_cast<unsigned>(pvt_interval_ * 1000);
        send(R::pvt1b(ms_) + R::chnlstatus1b(ms_));
    }

    std::string port_;
    misket_loaders_t loaders_;
    std::map<std::string, std::string> settings_;
    std::set<std::string> refused_;
    std::size_t parsed_ = 0;
    bool silent_ = false;
    bool cut_next_ = false;
    double pvt_interval_ = 0;
    unsigned ms_ = 345000;
    std::chrono::steady_clock::time_point next_epoch_{};
};

} // namespace hobrak_test

#endif
