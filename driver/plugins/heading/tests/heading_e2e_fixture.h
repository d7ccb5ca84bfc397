#ifndef HEADING_E2E_FIXTURE_H
#define HEADING_E2E_FIXTURE_H

// A heading-receiver plug-in through the real device server on a
// pseudo-terminal, with the stateful Hemisphere receiver of the same model
// on the far side; the driver's periods and the receiver's clock run ten
// times faster. Every wait has a time limit.

#include "e2e_fixture.h"
#include "hemisphere_stateful_receiver.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/msg_codec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace heading_e2e {

using hobrak_test::hemisphere_stateful_receiver_t;
namespace vh = vorn::hemisphere;

// The receiver of one model, built as e2e_base builds its emulator.
template <hemisphere_stateful_receiver_t::model_t Model>
struct model_receiver_t : hemisphere_stateful_receiver_t {
    model_receiver_t() : hemisphere_stateful_receiver_t(Model) {}
};
using vector_receiver_t = model_receiver_t<hemisphere_stateful_receiver_t::model_vector>;
using v500_receiver_t = model_receiver_t<hemisphere_stateful_receiver_t::model_v500>;

// The driver's periods under VORN_DRIVER_TIME_SCALE=10.
constexpr int scaled_period_ms = 200;


template <class Emu>
struct fixture_t : e2e_base<Emu> {
    using base = e2e_base<Emu>;
    fixture_t() { this->device_type = "hemisphereVector"; }

    void start(const std::map<std::string, std::string>& env = fast) { base::start(env); }
    // How often the server's log holds `text`.
    std::size_t logged(const std::string& text) const
    {
        const std::string log = this->server.stderr_text();
        std::size_t n = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++n;
        return n;
    }
    // A failed test says whether the driver set the link up again meanwhile.
    void TearDown() override
    {
        if (this->HasFailure())
            std::cerr << "the driver found the link silent " << logged("the link is set up again") << " time(s)\n";
    }

    // An application request as the wire carries it.
    bool send(const vorn::msg_t& m)
    {
        vorn::msg_encoder_t enc;
        m.encodeContents(enc);
        const std::vector<std::uint8_t> buf = enc.take();
        return this->client.send_frame(this->port, msg_key_t{cat_device, m.type(), reserved_default}, buf);
    }
    std::function<bool(const frame_t&)> device(unsigned type)
    {
        return [this, type](const frame_t& f) {
            return f.key.category == cat_device && f.key.type == type && f.route == this->port;
        };
    }
    std::function<bool(const frame_t&)> data(unsigned type)
    {
        return [this, type](const frame_t& f) {
            return f.key.category == cat_data && f.key.type == type && f.route == this->port;
        };
    }
    // The device message of a frame, or null when it is none or does not decode.
    static std::unique_ptr<vorn::msg_t> decoded(const frame_t& f)
    {
        if (f.key.category != cat_device)
            return nullptr;
        try {
            vorn::msg_decoder_t dec(f.key, f.contents.data(), f.contents.size());
            return vh::makeMsg(f.key.type, dec);
        } catch (...) {
            return nullptr;
        }
    }
    // A device message of `type` after history entry `from` that `ok` accepts.
    bool reported(unsigned type, const std::function<bool(const vorn::msg_t&)>& ok, std::size_t from)
    {
        const auto is_type = device(type);
        return this->seen(
            [&](const frame_t& f) {
                if (!is_type(f))
                    return false;
                const auto m = decoded(f);
                return m && ok(*m);
            },
            from);
    }
    // The device messages after history entry `from`, by identifier (for failure messages).
    std::string reported_types(std::size_t from) const
    {
        std::string s = "device messages:";
        for (std::size_t i = from; i < this->client.history().size(); ++i) {
            const frame_t& f = this->client.history()[i];
            if (f.key.category == cat_device && f.route == this->port)
                s += " " + std::to_string(f.key.type);
        }
        return s;
    }
    std::size_t count(const std::function<bool(const frame_t&)>& p, std::size_t from = 0) const
    {
        std::size_t n = 0;
        for (std::size_t i = from; i < this->client.history().size(); ++i)
            n += p(this->client.history()[i]) ? 1 : 0;
        return n;
    }
    // How often the receiver got `cmd` after byte `from` of what it received.
    std::size_t times(const std::string& cmd, std::size_t from = 0) const
    {
        std::size_t n = 0;
        const std::string& r = this->emu.received();
        for (std::size_t at = r.find(cmd, from); at != std::string::npos; at = r.find(cmd, at + cmd.size()))
            ++n;
        return n;
    }
    bool received_after(const std::string& cmd, std::size_t from) const
    {
        return this->emu.received().find(cmd, from) != std::string::npos;
    }
    // The receiver answers and streams by itself; every frame the server
    // sent meanwhile is read (the records of ten-times-fast streams would
    // outrun one frame a turn).
    bool serve_until(const std::function<bool()>& pred, int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            this->emu.serve(10);
            this->client.drain(0);
            if (pred())
                return true;
        }
        return false;
    }
    // Serves the receiver for ms.
    void serve_for(int ms)
    {
        this->serve_until([] { return false; }, ms);
    }
    // Started and connected: the receiver named its port, the driver set up
    // its output and the active port came back to the application.
    void connect(const std::map<std::string, std::string>& env = fast)
    {
        ASSERT_NO_FATAL_FAILURE(this->start(env));
        ASSERT_TRUE(this->serve_until([&] { return this->received("$JSHOW,THISPORT\r\n"); }, wait_ms))
            << this->server.stderr_text();
        ASSERT_TRUE(this->serve_until([&] { return this->seen(device(vh::MSG_ACTIVE_PORT)); }, 2 * wait_ms))
            << this->server.stderr_text() << this->emu.received();
        ASSERT_TRUE(this->serve_until([&] { return this->emu.binary_rate(209) > 0; }, 2 * wait_ms))
            << this->emu.received();
    }
};

// The two heading models every test runs on: the emulator, the device type
// the server loads and the internal board's name.
template <class Emu, const char* Type, const char* Model>
struct model_case_t {
    using emu_t = Emu;
    static constexpr const char* type = Type;
    static constexpr const char* model = Model;
};
inline constexpr char vector_type[] = "hemisphereVector";
inline constexpr char v500_type[] = "hemisphereV500";
inline constexpr char vector_board[] = "VS330";
inline constexpr char v500_board[] = "V500";
using model_cases = ::testing::Types<model_case_t<vector_receiver_t, vector_type, vector_board>,
                                     model_case_t<v500_receiver_t, v500_type, v500_board>>;

// The fixture of one model case.
template <class Case>
struct model_fixture_t : fixture_t<typename Case::emu_t> {
    model_fixture_t() { this->device_type = Case::type; }
};

// A setting the emulator keeps, "(none)" when it has none.
inline std::string setting_of(const hemisphere_stateful_receiver_t& rx, const std::string& key)
{
    const std::string* v = rx.setting(key);
    return v ? *v : std::string("(none)");
}

} // namespace heading_e2e

#endif
