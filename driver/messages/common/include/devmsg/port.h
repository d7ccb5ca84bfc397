/*
 * Defines messages about a device's ports as structs templated on a family F, which supplies the
 * port type, the message ids and some of the defaults. A struct hands its members to a visitor in
 * a static fields(), and the ones that are stored do the same with their keys in settings(), so
 * one list serves both directions. The visitor type decides whether values go into or out of the
 * message. Where a member is optional, the value that decides it is visited first, because the
 * test reads it back from the message; keep that order when adding members.
 */
#ifndef DEVMSG_PORT_H
#define DEVMSG_PORT_H

// Port and output messages.

#include "msg_base.h"

#include <devmsg/shared_setting_values.h>

#include <vorn/serial_types.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace devmsg {

// Ties one port to a list of outputs. The port belongs to the message and not to a block, so
// outputs for two ports need two messages.
template <class F>
struct output_msg : message_t<output_msg<F>, F, F::type_t::output> {
    using method_t = typename F::output_method_t;
    using type_t = method_t;
    struct block_t {
        method_t method{};
        std::string msg;
        // Visited by fields() only for the method the family names in F::output_interval_method.
        // With another method, a block being filled keeps the interval it had, which is 0 in a
        // fresh block.
        double interval{};
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            // The method has to come first: the test below decides from m.method whether an
            // interval follows, so a visitor filling m must already have set it.
            v.e8("method", m.method);
            v.field("msg", m.msg);
            if (static_cast<unsigned>(m.method) == F::output_interval_method)
                v.field("interval", m.interval);
        }
        template <class S, class M>
        static void settings(S& s, M& m)
        {
            // The interval is stored whatever the method.
            s.key(keys::named<F>::output_method, m.method);
            s.key(keys::KEY_OUTPUT_MSG, m.msg);
            s.key(keys::KEY_OUTPUT_INTERVAL, m.interval);
        }
    };
    using blocks_t = std::vector<block_t>;
    // Blocks are stored under "block_" + i + "_".
    static inline const std::string block_prefix{"block_"};
    typename F::port_t port{};
    blocks_t blocks;
    DEVMSG_CONSTRUCTORS(output_msg)
    void init() {}
    // Leaves the port alone, so the message still refers to the same port, now with no outputs.
    void reset() { blocks.clear(); }
    // Finds the first block whose msg equals name exactly, or gives blocks.end() if there is none.
    // The iterator is good only until blocks changes, for example through remove_blocks() or
    // reset().
    typename blocks_t::const_iterator block_iter(const std::string& name) const
    {
        return std::find_if(blocks.begin(), blocks.end(), [&](const block_t& b) { return b.msg == name; });
    }
    // Removes every block whose msg equals name, duplicates included, and returns how many went.
    // With msgs A, B, A and name A, before is 3, one block is left and the result is 2; with no
    // match it is 0.
    std::size_t remove_blocks(const std::string& name)
    {
        const std::size_t before = blocks.size();
        // remove_if moves the kept blocks to the front in their old order, and erase then cuts off
        // the tail. Without the erase the size would not change and the count would be 0.
        blocks.erase(std::remove_if(blocks.begin(), blocks.end(), [&](const block_t& b) { return b.msg == name; }),
                     blocks.end());
        return before - blocks.size();
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("port", m.port);
        v.template list<unsigned short>("blocks", m.blocks);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // Loads as soon as the port is read, also with no block.
        s.key(keys::KEY_OUTPUT_PORT, m.port);
        s.blocks(block_prefix, m.blocks, false);
    }
};

// A message whose one field is a port.
#define DEVMSG_PORT_ONLY(name)                                                                     \
    template <class F>                                                                             \
    struct name##_msg : message_t<name##_msg<F>, F, F::type_t::name> {                             \
        typename F::port_t port{};                                                                 \
        DEVMSG_CONSTRUCTORS(name##_msg)                                                            \
        void init() {}                                                                             \
        template <class V, class M>                                                                \
        static void fields(V& v, M& m)                                                             \
        {                                                                                          \
            v.e8("port", m.port);                                                                  \
        }                                                                                          \
    };

// The argument is used for both the struct and its id: output_off gives output_off_msg<F> with the
// id F::type_t::output_off, so the family's type_t needs an enumerator of exactly that name.
DEVMSG_PORT_ONLY(output_off)
DEVMSG_PORT_ONLY(active_port)

template <class F>
struct serial_port_config_msg : message_t<serial_port_config_msg<F>, F, F::type_t::serial_port_config> {
    typename F::port_t port{};
    unsigned baud{};
    vorn::char_size_t char_size{};
    vorn::parity_t parity{};
    vorn::stop_bits_t stop_bits{};
    DEVMSG_CONSTRUCTORS(serial_port_config_msg)
    void init() { reset(); }
    // Restores the line parameters but not the port. Only the baud rate depends on the family.
    void reset()
    {
        baud = F::serial_default_baud;
        // The three casts set raw codes, so these defaults rest on the numbering of the enums in
        // vorn/serial_types.h and would shift silently if that changed.
        char_size = static_cast<vorn::char_size_t>(1);
        parity = static_cast<vorn::parity_t>(2);
        stop_bits = static_cast<vorn::stop_bits_t>(0);
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("port", m.port);
        v.field("baud", m.baud);
        v.field("char_size", m.char_size);
        v.field("parity", m.parity);
        v.field("stop_bits", m.stop_bits);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // The port is not stored: the caller's prefix names it.
        s.key(keys::named<F>::serial_port_baud, m.baud);
        s.key(keys::named<F>::serial_port_data_bits, m.char_size);
        s.key(keys::named<F>::serial_port_parity, m.parity);
        s.key(keys::named<F>::serial_port_stop_bits, m.stop_bits);
    }
};

template <class F>
struct serial_rs232_mode_msg : message_t<serial_rs232_mode_msg<F>, F, F::type_t::serial_rs232_mode> {
    typename F::port_t port{};
    bool rs232{};
    DEVMSG_CONSTRUCTORS(serial_rs232_mode_msg)
    void init() { reset(); }
    // The default mode is true although the member initializer says false; init() goes through
    // here to get it.
    void reset() { rs232 = true; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("port", m.port);
        v.field("rs232", m.rs232);
    }
    // As with the serial configuration, the port is left out, so a load does not change m.port.
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_SERIAL_RS232, m.rs232);
    }
};

DEVMSG_SHARED_ENUM(usb_mode, usb_modes, mode_t, mode, serial_port, key, KEY_USB_MODE)

template <class F>
using bad_baud_msg = empty_message_t<F, F::type_t::bad_baud>;

template <class F>
struct txrx_info_msg : message_t<txrx_info_msg<F>, F, F::type_t::txrx_info> {
    // Each direction has its own validity flag, so one percentage can be present without the
    // other.
    struct info_t {
        bool tx_valid{};
        bool rx_valid{};
        float tx_percent{};
        float rx_percent{};
        template <class V, class M>
        static void fields(V& v, M& m)
        {
            // Both flags go ahead of both percentages, as the tests below need them. With tx_valid
            // true and rx_valid false, only tx_percent follows, and rx_percent stays 0 in a fresh
            // record.
            v.flags2("flags", m.tx_valid, m.rx_valid);
            if (m.tx_valid)
                v.field("tx_percent", m.tx_percent);
            if (m.rx_valid)
                v.field("rx_percent", m.rx_percent);
        }
    };
    // The length is fixed at compile time by the family, so the amount of data in this message
    // differs between families with different port counts.
    std::array<info_t, F::port_count> info{};
    DEVMSG_CONSTRUCTORS(txrx_info_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.array("info", m.info);
    }
};

template <class F>
struct pps_config_msg : message_t<pps_config_msg<F>, F, F::type_t::pps_config> {
    bool positive{};
    unsigned width{};
    unsigned interval{};
    unsigned delay_ms{};
    unsigned delay_ns{};
    DEVMSG_CONSTRUCTORS(pps_config_msg)
    void init() { reset(); }
    // Sets every member, so nothing of an earlier configuration is left. The delay is held in two
    // parts that are carried and stored separately; nothing here carries an excess of one over
    // into the other.
    void reset()
    {
        positive = true;
        width = 1000000;
        interval = 1000;
        delay_ms = 0;
        delay_ns = 0;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("positive", m.positive);
        v.field("width", m.width);
        v.field("interval", m.interval);
        v.field("delay_ms", m.delay_ms);
        v.field("delay_ns", m.delay_ns);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_PPS_POSITIVE, m.positive);
        s.key(keys::KEY_PPS_WIDTH, m.width);
        s.key(keys::KEY_PPS_INTERVAL, m.interval);
        s.key(keys::KEY_PPS_DELAY_MS, m.delay_ms);
        s.key(keys::KEY_PPS_DELAY_NS, m.delay_ns);
    }
};

DEVMSG_ONE_VALUE(greeting, bool, enabled, true, key, KEY_GREETING)
// The rate code is the rate in Hz; a stored code that is no rate is refused.
template <class F>
struct monitor_rate_msg : message_t<monitor_rate_msg<F>, F, F::type_t::monitor_rate>, monitor_rates<F> {
    using rate_t = typename monitor_rates<F>::rate_t;
    rate_t rate{};
    DEVMSG_CONSTRUCTORS(monitor_rate_msg)
    void init() { reset(); }
    // Takes the default from the family's own rate table, so it can differ from family to family.
    void reset() { rate = monitor_rates<F>::default_rate; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("rate", m.rate);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key_number(keys::KEY_MONITOR_RATE, m.rate, monitor_rates<F>::rates);
    }
};

DEVMSG_SHARED_ENUM(nmea_standard, nmea_standards, std_t, standard, v4_10, key, KEY_NMEA_STANDARD)
DEVMSG_SHARED_ENUM(talker_id, talker_ids, mode_t, mode, off, key, KEY_FORCE_TALKER_ID)

} // namespace devmsg

#endif
