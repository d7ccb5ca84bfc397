#ifndef DEVENGINE_OUTPUT_SETUP_H
#define DEVENGINE_OUTPUT_SETUP_H

// The receiver's output on the driver's own port, set up from the family's
// lists: on connection all output off, then the acknowledgements, the
// messages sent on change and the monitor messages; the monitor messages
// again when the monitor rate changes; the diagnostic messages while
// diagnostic logging runs. Also the check of a serial link too slow for
// the monitor output.
//
// One OUTPUT builder serves a whole sequence and keeps its message, method
// and interval from one command to the next, as the receiver reads them.
// What the driver asks of its own port by a method that runs an output is
// kept (the device's own_outputs(), an own_output_check_t), to be held
// against the receiver's listing of that port and asked again.
//
// Traits:
//   using output_builder_t;   // constructed from the device; set_none,
//                             // set_msg, set_method, set_interval
//   using port_cfg_t;         // serial settings of the port (field baud)
//   using bad_baud_t;         // the message that reports a slow link
//   static constexpr unsigned bad_baud_below;
//   method_off, method_once, method_onchange, method_ontime  (the words)
//   using profile_save_t;     // PROFILE, with set_output
//   acks[], on_change[], monitor_at_rate[], monitor_at_1s[],
//   diagnostics_on[], diagnostics_off[]        (message names)
//   static constexpr unsigned monitor_rates[]; // accepted rates, Hz
//
// The device offers push_cmd_dev(builder, out), request_almanacs(out),
// query(out), get_port_cfg(cfg) and own_outputs().

#include "devengine/own_output_check.h"

#include <iterator>
#include <string>

namespace devengine {

namespace detail {
inline const std::string& text_of(const std::string* s) { return *s; }
inline std::string text_of(const char* s) { return s; }
} // namespace detail

template <class Traits>
struct output_setup_t {
    using builder_t = typename Traits::output_builder_t;

    static bool valid_monitor_rate(unsigned hz)
    {
        for (unsigned r : Traits::monitor_rates)
            if (r == hz)
                return true;
        return false;
    }

    // The receiver has just answered on this port: its output set up, the
    // almanacs asked for and every query row pending.
    template <class Dev, class List>
    static void connection(Dev& d, unsigned monitor_rate, List& out)
    {
        builder_t b(&d);
        b.set_none();
        d.push_cmd_dev(b, out);
        each(d, b, Traits::acks, out);
        ask_each(d, b, *Traits::method_onchange, 0.0, Traits::on_change, out);
        monitor(d, monitor_rate, out);
        d.request_almanacs(out);
        d.query(out);
    }

    // The monitor messages at the monitor rate (1 Hz for a rate the driver
    // does not accept), the slower ones once a second.
    template <class Dev, class List>
    static void monitor(Dev& d, unsigned rate, List& out)
    {
        builder_t b(&d);
        ask_each(d, b, *Traits::method_ontime, 1.0 / (valid_monitor_rate(rate) ? rate : 1), Traits::monitor_at_rate, out);
        ask_each(d, b, *Traits::method_ontime, 1.0, Traits::monitor_at_1s, out);
    }

    template <class Dev, class List>
    static void diagnostics_on(Dev& d, List& out)
    {
        with_method(d, *Traits::method_ontime, 1.0, Traits::diagnostics_on, out);
    }

    template <class Dev, class List>
    static void diagnostics_off(Dev& d, List& out)
    {
        with_method(d, *Traits::method_off, 0.0, Traits::diagnostics_off, out);
    }

    // One message once and then whenever it changes (almanacs,
    // ephemerides), or at `method` (with `interval` when ONTIME).
    template <class Dev, class List>
    static void once_then(Dev& d, const char* msg, const std::string& method, double interval, List& out)
    {
        builder_t b(&d);
        b.set_msg(msg);
        b.set_method(*Traits::method_once);
        d.push_cmd_dev(b, out);
        b.set_method(method);
        if (&method == Traits::method_ontime)
            b.set_interval(interval);
        if (d.push_cmd_dev(b, out))
            asked(d, msg, method, interval);
    }
    template <class Dev, class List>
    static void once_then_on_change(Dev& d, const char* msg, List& out)
    {
        once_then(d, msg, *Traits::method_onchange, 0.0, out);
    }
    // One message once.
    template <class Dev, class List>
    static void once(Dev& d, const char* msg, List& out)
    {
        builder_t b(&d);
        b.set_msg(msg);
        b.set_method(*Traits::method_once);
        d.push_cmd_dev(b, out);
    }

    // New log files: the profile listing into the log, the almanacs and
    // the ephemerides now and on change.
    template <class Dev, class List>
    static void new_log_files(Dev& d, List& out)
    {
        typename Traits::profile_save_t p(&d);
        p.set_output(std::string());
        d.push_cmd_dev(p, out);
        d.request_almanacs(out);
        once_then_on_change(d, "EPHEM1B", out);
    }

    // The output list of another port of the receiver: one command per
    // block by the message set's method numbers (`output_methods`; a block
    // of another method is skipped), an on-time block with its interval.
    template <class Dev, class Blocks, class List>
    static void port_outputs(Dev& d, const std::string& port, const Blocks& blocks, List& out)
    {
        constexpr unsigned methods = std::size(Traits::output_methods);
        for (const auto& block : blocks) {
            const unsigned method = static_cast<unsigned>(block.method);
            if (method >= methods)
                continue;
            const std::string* word = Traits::output_methods[method];
            builder_t b(&d);
            b.set_msg(block.msg);
            b.set_method(*word);
            if (word == Traits::method_ontime)
                b.set_interval(block.interval);
            b.set_port(port);
            d.push_cmd_dev(b, out);
        }
    }
    // Every output of another port off.
    template <class Dev, class List>
    static void port_off(Dev& d, const std::string& port, List& out)
    {
        builder_t b(&d);
        b.set_none();
        b.set_port(port);
        d.push_cmd_dev(b, out);
    }

    // A serial link below the family's limit is reported; a network port
    // has no serial settings.
    template <class Dev, class List>
    static void check_bad_baud(const Dev& d, List& out)
    {
        typename Traits::port_cfg_t cfg;
        if (d.get_port_cfg(cfg) && cfg.baud < Traits::bad_baud_below)
            out.push_back(new typename Traits::bad_baud_t);
    }

    // One command per name, the builder's other fields as they stand.
    template <class Dev, class Names, class List>
    static void each(Dev& d, builder_t& b, const Names& names, List& out)
    {
        for (const auto& n : names) {
            b.set_msg(detail::text_of(n));
            d.push_cmd_dev(b, out);
        }
    }

    // One command per name from a fresh builder at one method (and
    // interval, when positive).
    template <class Dev, class Names, class List>
    static void with_method(Dev& d, const std::string& method, double interval, const Names& names, List& out)
    {
        builder_t b(&d);
        ask_each(d, b, method, interval, names, out);
    }
    // The same on a builder of a sequence: each output sent is kept.
    template <class Dev, class Names, class List>
    static void ask_each(Dev& d, builder_t& b, const std::string& method, double interval, const Names& names,
                         List& out)
    {
        b.set_method(method);
        if (interval > 0)
            b.set_interval(interval);
        for (const auto& n : names) {
            b.set_msg(detail::text_of(n));
            if (d.push_cmd_dev(b, out))
                asked(d, detail::text_of(n), method, interval);
        }
    }

    // The value an own output is kept at by its method word: the interval
    // on time, own_output_check_t::on_event for another method that runs
    // it (on change), 0 when it is off.
    static double own_value(const std::string& method, double interval)
    {
        if (method == *Traits::method_off)
            return 0.0;
        return method == *Traits::method_ontime ? interval : own_output_check_t::on_event;
    }
    template <class Dev>
    static void asked(Dev& d, const std::string& msg, const std::string& method, double interval)
    {
        d.own_outputs().ask(msg, method, own_value(method, interval));
    }
    // An own output the receiver's listing lacked, asked again as it was
    // asked (kept again).
    template <class Dev, class List>
    static void reask(Dev& d, const own_output_check_t::output_t& o, List& out)
    {
        std::string method, msg;
        if (!own_output_check_t::split(o.key, method, msg))
            return;
        builder_t b(&d);
        b.set_msg(msg);
        b.set_method(method);
        if (method == *Traits::method_ontime)
            b.set_interval(o.rate);
        if (d.push_cmd_dev(b, out))
            asked(d, msg, method, o.rate);
    }
};

} // namespace devengine

#endif
