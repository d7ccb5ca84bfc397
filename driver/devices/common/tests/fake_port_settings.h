#ifndef DEVENGINE_TESTS_FAKE_PORT_SETTINGS_H
#define DEVENGINE_TESTS_FAKE_PORT_SETTINGS_H

// The fake family's requests that are not single settings, stored from the
// receiver's read-back as the families' serial ports and output lists are:
//   BAUD  "<port>,<baud>" a port's baud rate, stored as "com<port>_baud" (port a, b or c);
//         the query "[BAUD]" lists every port.
//   LIST  "<port>,<message>" one line of a port's output list ("NONE"
//         empties it, a message listed already stays once), stored as the numbered table "output<i>_"; the
//         query "[LIST]" lists every port, the request sends "NONE" and
//         then one line per message.
// Ports are A, B and C.

#include "devengine/keyed_settings.h"

#include "vorn/msg_codec.h"

#include <ZQConfig.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fake_rx {

enum port_type_t : std::uint32_t { type_baud = 5, type_list = 6 };

struct baud_msg_t : vorn::msg_t {
    static constexpr std::uint32_t id = type_baud;
    baud_msg_t() : vorn::msg_t(CATEGORY_DEVICE, id) {}
    std::string port;
    std::uint32_t baud = 0;
    void encodeContents(vorn::msg_encoder_t& e) const override
    {
        e.encodeString(port);
        e.encodeNumber(baud);
    }
    void decodeContents(vorn::msg_decoder_t& d) override
    {
        d.decodeString(port);
        d.decodeNumber(baud);
    }
};
struct list_msg_t : vorn::msg_t {
    static constexpr std::uint32_t id = type_list;
    list_msg_t() : vorn::msg_t(CATEGORY_DEVICE, id) {}
    std::string port;
    std::vector<std::string> msgs;
    void encodeContents(vorn::msg_encoder_t& e) const override
    {
        e.encodeString(port);
        e.encodeNumber(static_cast<std::uint32_t>(msgs.size()));
        for (const auto& m : msgs)
            e.encodeString(m);
    }
    void decodeContents(vorn::msg_decoder_t& d) override
    {
        d.decodeString(port);
        std::uint32_t n = 0;
        d.decodeNumber(n);
        for (std::uint32_t i = 0; i < n && i < 8; ++i)
            d.decodeString(msgs.emplace_back());
    }
};

// What the receiver reported of its ports, and its save.
struct port_settings_t {
    std::map<std::string, std::string> bauds;                   // port -> baud
    std::map<std::string, std::vector<std::string>> lists;      // port -> messages

    static bool split(const std::string& body, std::string& port, std::string& value)
    {
        const auto comma = body.find(',');
        if (comma == std::string::npos || comma == 0 || comma + 1 == body.size())
            return false;
        port = body.substr(0, comma), value = body.substr(comma + 1);
        return port == "A" || port == "B" || port == "C";
    }
    bool baud_line(const std::string& body)
    {
        std::string port, baud;
        if (!split(body, port, baud))
            return false;
        bauds[port] = baud;
        return true;
    }
    bool list_line(const std::string& body)
    {
        std::string port, msg;
        if (!split(body, port, msg))
            return false;
        if (msg == "NONE")
            lists.erase(port);
        else if (auto& list = lists[port]; std::find(list.begin(), list.end(), msg) == list.end())
            list.push_back(msg);
        return true;
    }
    // The stored ports as requests for the replay: each port's baud rate,
    // then each output list.
    template <class Queue>
    static void load(const ZQConfig& cfg, Queue& q)
    {
        for (const char* port : {"A", "B", "C"})
            if (const std::string* baud = cfg.findText(baud_key(port))) {
                auto m = std::make_unique<baud_msg_t>();
                m->port = port, m->baud = static_cast<std::uint32_t>(std::strtoul(baud->c_str(), nullptr, 10));
                q.push(std::move(m));
            }
        for (unsigned i = 0; const std::string* port = cfg.findText(devengine::numbered("output", i) + "port"); ++i) {
            auto m = std::make_unique<list_msg_t>();
            m->port = *port;
            const std::string p = devengine::numbered("output", i);
            for (unsigned j = 0; const std::string* msg = cfg.findText(p + "block_" + std::to_string(j) + "_msg"); ++j)
                m->msgs.push_back(*msg);
            q.push(std::move(m));
        }
    }
    static std::string baud_key(const std::string& port)
    {
        return "com" + std::string(1, static_cast<char>(port[0] - 'A' + 'a')) + "_baud";
    }
    void save(ZQConfig& cfg) const
    {
        for (const auto& [port, baud] : bauds)
            cfg.setText(baud_key(port), baud);
        devengine::drop_numbered(cfg, {"output"});
        unsigned i = 0;
        for (const auto& [port, msgs] : lists) {
            const std::string p = devengine::numbered("output", i++);
            cfg.setText(p + "port", port);
            for (std::size_t j = 0; j < msgs.size(); ++j)
                cfg.setText(p + "block_" + std::to_string(j) + "_msg", msgs[j]);
        }
    }
};

} // namespace fake_rx

#endif
