// Fuzz target: a driver of the maker's families as a whole (misket, dalrek
// with FUZZ_DALREK, pannix or torvel with FUZZ_PANNIX: the protocol library
// it links picks which), through the plug-in's public interface
// (factory, decode, handle_ui_msg). Receiver bytes and application
// messages go in; every command that comes out must be whole frames that no
// outside text could have broken: a text frame's body is printable ASCII
// with balanced quotation marks and no frame byte, sentence start or
// checksum star, quoted or not.

#include "fuzz_input.h"

#if defined(FUZZ_DALREK)
#include "dalrek/messages.h"
namespace family = dalrek;
#elif defined(FUZZ_PANNIX)
#include "pannix/messages.h"
namespace family = pnx;
#else
#include "misket/messages.h"
namespace family = misket;
#endif
#include "vorn/commands.h"
#include "vorn/dev_controller.h"
#include "vorn/device.h"
#include "vorn/device_factory.h"
#include "vorn/errors.h"
#include "vorn/msg_codec.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

extern "C" vorn::deviceFactory_t* createDeviceFactory();

namespace {

struct controller_t : vorn::dev_controller_t {
    void handle_dev_msgs(unsigned, vorn::msg_list_t& l) override;
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t& c) override
    {
        c.baud = 115200;
        return true;
    }
    unsigned port_id() const override { return 1; }
};

bool is_binary_name(const std::string& name)
{
    const auto* info = family::msg_t::table_t::instance()->find(name);
    return info && info->is_binary();
}

// Checks one write: a sequence of frames "[NAME]body[*XXXX]\r\n" (binary
// frames end the check: their bodies may hold any byte).
void check_write(const std::string& w)
{
    std::size_t pos = 0;
    while (pos < w.size()) {
        if (w[pos] != '[')
            fuzz::fail("a command does not start with a frame: " + w);
        const std::size_t close = w.find(']', pos);
        if (close == std::string::npos)
            fuzz::fail("a command frame has no name: " + w);
        const std::string name = w.substr(pos + 1, close - pos - 1);
        if (is_binary_name(name))
            return;
        const std::size_t end = w.find("\r\n", close);
        if (end == std::string::npos)
            fuzz::fail("a command frame has no line end: " + w);
        std::string body = w.substr(close + 1, end - close - 1);
        // a checksum the builder put on: "*" and four hex digits at the end
        if (body.size() >= 5 && body[body.size() - 5] == '*')
            body.resize(body.size() - 5);
        bool quoted = false;
        for (char c : body) {
            if (c == '"')
                quoted = !quoted;
            else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
                fuzz::fail("a control or non-ASCII byte inside a command: " + w);
            else if (c == '[' || c == ']' || c == '*' || c == '$')
                fuzz::fail("a frame-breaking byte inside a command: " + w);
        }
        if (quoted)
            fuzz::fail("an open quotation inside a command: " + w);
        pos = end + 2;
    }
}

void check_list(vorn::msg_list_t& l)
{
    for (auto* m : l)
        if (m->category() == vorn::msg_t::CATEGORY_COMMAND && m->type() == vorn::cmd_device_write_t::TYPE) {
            auto* w = static_cast<vorn::cmd_device_write_t*>(m);
            check_write(std::string(reinterpret_cast<const char*>(w->data()), w->size()));
        }
    l.clear_and_delete();
}

void controller_t::handle_dev_msgs(unsigned, vorn::msg_list_t& l) { check_list(l); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static vorn::deviceFactory_t* factory = [] {
        std::cerr.rdbuf(nullptr);   // the driver's diagnostics of bad frames
        return createDeviceFactory();
    }();
    fuzz::input_t in(data, size);
    controller_t ctl;
    std::unique_ptr<vorn::device_t> dev(factory->createDevice(&ctl));
    vorn::msg_list_t out;
    dev->init(out);
    check_list(out);
    std::string pending;
    double t = 1000.0;
    while (!in.empty()) {
        const std::uint8_t op = in.byte();
        if (op % 4 != 3) {
            // receiver bytes, handed over as the server does
            pending += in.chunk(255);
            std::string window(pending);
            unsigned used = 0;
            try {
                used = dev->decode(t, static_cast<unsigned>(window.size()),
                                   reinterpret_cast<const unsigned char*>(window.data()), out);
            } catch (const std::exception&) {
                used = static_cast<unsigned>(window.size());   // the server drops them too
            }
            if (used > window.size())
                fuzz::fail("decode used more than it had");
            pending.erase(0, used);
            if (pending.size() > (1u << 20))
                pending.clear();
            t += 0.1;
        } else {
            // an application message: its type, then its contents
            const std::uint32_t type = in.u32() % 4096;
            const std::string contents = in.chunk(255);
            vorn::msg_decoder_t dec(vorn_wire::msg_key_t{vorn::msg_t::CATEGORY_DEVICE, type, vorn_wire::reserved_default},
                                    reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
            try {
                dev->handle_ui_msg(dec, out);
            } catch (const std::exception&) {
                // a message too short for its type: the server drops it the same way
            }
        }
        check_list(out);
    }
    dev->shutdown(out);
    check_list(out);
    return 0;
}
