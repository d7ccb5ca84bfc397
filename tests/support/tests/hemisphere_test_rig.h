#ifndef HOBRAK_TEST_HEMISPHERE_TEST_RIG_H
#define HOBRAK_TEST_HEMISPHERE_TEST_RIG_H

// The stateful Hemisphere receiver on a pseudo-terminal of its own (or a
// loopback TCP port) and a test client on the far side. The receiver is
// served between the client's steps, in the test's thread; every wait has
// a time limit. What the client hears is split by the formats library's
// scanner and replies are made by its reply factory: the library is the
// check of every frame.

#include "hemisphere_stateful_receiver.h"

#include "hemisphere/command_msg.h"
#include "hemisphere/device_msg.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace hobrak_test {

// One frame of what the client heard.
struct heard_frame_t {
    int type = 0;   // hemisphere::deviceMsgType_t
    int state = 0;  // hemisphere::deviceMsgState_t
    std::string bytes;
};

// Splits bytes as the driver does; an incomplete tail is the last frame.
inline std::vector<heard_frame_t> scan_frames(const std::string& bytes)
{
    std::vector<heard_frame_t> out;
    hemisphere::deviceMsgScanner_t scanner(reinterpret_cast<const hemisphere::uint8*>(bytes.data()),
                                           static_cast<unsigned>(bytes.size()));
    while (const hemisphere::deviceMsg_t* msg = scanner.nextMessage())
        out.push_back({msg->type(), msg->state(), std::string(msg->charData(), msg->size())});
    return out;
}

// The typed reply the library makes of one sentence, with the parsed
// sentence it refers to; false when the library makes none.
struct typed_reply_t {
    std::unique_ptr<vorn::nmeaFormat_t> format;
    std::unique_ptr<hemisphere::commandMsg_t> msg;
    explicit operator bool() const { return msg != nullptr; }
    const hemisphere::commandMsg_t* operator->() const { return msg.get(); }
    const hemisphere::commandMsg_t& operator*() const { return *msg; }
};

inline typed_reply_t typed_reply(const std::string& sentence)
{
    typed_reply_t r;
    r.format = std::make_unique<vorn::nmeaFormat_t>(sentence.data(), static_cast<unsigned>(sentence.size()));
    r.msg.reset(hemisphere::commandMsgFactory_t::instance()->createMsg(*r.format));
    return r;
}

class hemisphere_rig_t {
public:
    using model_t = hemisphere_stateful_receiver_t::model_t;

    explicit hemisphere_rig_t(model_t model = hemisphere_stateful_receiver_t::model_plain) : rx(model)
    {
        error = rx.create_pty();
        if (error.empty())
            error = client.open_pty(rx.slave_path());
    }
    // On loopback TCP instead: the receiver listens, the client connects.
    hemisphere_rig_t(model_t model, bool tcp) : rx(model)
    {
        (void)tcp;
        error = rx.listen_tcp(0);
        if (error.empty())
            error = client.connect_tcp("127.0.0.1", rx.bound_port(), 5000);
        if (error.empty())
            error = rx.accept_tcp(5000);
    }

    // What arrives from now on.
    std::string heard_since(std::size_t from) const { return client.received().substr(from); }
    std::size_t mark() const { return client.received().size(); }

    // Sends a command line and serves the receiver until `needle` arrived
    // (or timeout_ms passed); what came after the command.
    std::string ask(const std::string& command, const std::string& needle, int timeout_ms = 3000)
    {
        const std::size_t from = mark();
        client.write(command + "\r\n");
        serve_until([&] { return heard_since(from).find(needle) != std::string::npos; }, timeout_ms);
        return heard_since(from);
    }
    // Sends a command line and serves for ms; what came.
    std::string say(const std::string& command, int ms = 200)
    {
        const std::size_t from = mark();
        client.write(command + "\r\n");
        run_for(ms);
        return heard_since(from);
    }
    // Serves the receiver and reads for ms.
    void run_for(int ms)
    {
        serve_until([] { return false; }, ms);
    }
    template <typename F> bool serve_until(F&& done, int timeout_ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            rx.serve(5);
            client.pump(5);
        }
        return true;
    }
    // Waits out a reboot of the receiver.
    bool wait_booted(int timeout_ms = 3000)
    {
        return serve_until([&] { return !rx.rebooting(); }, timeout_ms);
    }

    hemisphere_stateful_receiver_t rx;
    receiver_emulator_t client;
    std::string error;
};

} // namespace hobrak_test

#endif
