#ifndef DEVENGINE_MAKER_REQUESTS_H
#define DEVENGINE_MAKER_REQUESTS_H

// The application's requests that the maker's families turn into the same
// receiver commands: restart, halt or reboot, self-survey, the web
// interface switch, the Bluetooth module, the Ethernet virtual ports, the
// correction sources, the user-defined correction satellite and the datum.
// A family names its protocol types once in its traits with
// DEVENGINE_MAKER_COMMANDS(namespace) and calls
// `maker_requests_t<Traits::commands_t>` with its own rows and keyword
// tables. An enumerated value outside its table sends nothing, re-arms no
// row and asks for no profile save.

#include "vorn/net_types.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace devengine {

// The setter of a request whose one enumeration value picks the command's
// keyword; a value outside the table, or a gap (null) in it, refuses the
// request.
template <class B, std::size_t N, class Set>
auto keyword_setter(unsigned value, const std::string* const (&names)[N], Set set)
{
    return [value, &names, set](B& b) {
        if (value >= N || !names[value])
            return false;
        set(b, *names[value]);
        return true;
    };
}

// The protocol types of a family of the maker, by the names every such
// protocol library gives them.
#define DEVENGINE_MAKER_COMMANDS(ns)                                                               \
    struct commands_t {                                                                            \
        using cold_start_t = ns::build_cold_start_t;                                               \
        using warm_start_t = ns::build_warm_start_t;                                               \
        using shutdown_t = ns::build_shutdown_t;                                                   \
        using shutdown_words_t = ns::msg_shutdown_t;                                               \
        using self_survey_t = ns::build_self_survey_t;                                             \
        using survey_status_t = ns::msg_self_survey_status_1a_t;                                   \
        using output_t = ns::build_output_t;                                                       \
        using output_words_t = ns::msg_output_t;                                                   \
        using web_control_t = ns::build_web_control_t;                                             \
        using web_control_words_t = ns::msg_web_control_t;                                         \
        using btset_t = ns::build_btset_t;                                                         \
        using btset_words_t = ns::msg_btset_t;                                                     \
        using ethvcom_t = ns::build_ethvcom_t;                                                     \
        using ethvcom_words_t = ns::msg_ethvcom_t;                                                 \
        using pr_dgps_mode_t = ns::build_pr_dgps_mode_t;                                           \
        using pr_dgps_mode_words_t = ns::msg_pr_dgps_mode_t;                                       \
        using pr_dgps_timeout_t = ns::build_pr_dgps_timeout_t;                                     \
        using define_sf_sat_t = ns::build_define_sf_sat_t;                                         \
        using define_sf_sat_words_t = ns::msg_define_sf_sat_t;                                     \
        using datum_t = ns::build_datum_t;                                                         \
        using sf_alm_enable_new_t = ns::build_sf_alm_enable_new_t;                                 \
    };

template <class P>
struct maker_requests_t {
    // A cold start (with the receiver's default almanac when asked) or a
    // warm start.
    template <class Dev, class Msg, class List>
    static void restart(Dev& d, const Msg& m, List& out)
    {
        if (m.cold) {
            typename P::cold_start_t b(&d);
            b.set_default_alm(m.default_alm);
            d.push_cmd_dev(b, out);
        } else {
            typename P::warm_start_t b(&d);
            d.push_cmd_dev(b, out);
        }
    }

    // HALT or REBOOT after the delay; a profile save still due reaches the
    // receiver before it goes down.
    template <class Dev, class Msg, class List>
    static void shutdown(Dev& d, const Msg& m, List& out)
    {
        using W = typename P::shutdown_words_t;
        const std::string* cmd = m.cmd == Msg::halt ? &W::cmd_halt : m.cmd == Msg::reboot ? &W::cmd_reboot : nullptr;
        if (!cmd)
            return;
        typename P::shutdown_t b(&d);
        b.set_command(*cmd);
        b.set_delay(m.delay);
        d.save_profile_now();
        d.push_cmd_dev(b, out);
    }

    // A quick start of the self-survey with its status every second, or
    // its stop with the status switched off.
    template <class Dev, class Msg, class List>
    static void self_survey(Dev& d, const Msg& m, List& out)
    {
        using O = typename P::output_words_t;
        typename P::self_survey_t survey(&d);
        typename P::output_t status(&d);
        status.set_msg(P::survey_status_t::msg_name);
        if (m.cmd == Msg::quick_start) {
            survey.set_quick_start();
            status.set_method(O::method_ontime);
            status.set_interval(1.0);
        } else if (m.cmd == Msg::stop) {
            survey.set_stop();
            status.set_method(O::method_off);
        } else {
            return;
        }
        d.push_cmd_dev(survey, out);
        d.push_cmd_dev(status, out);
    }

    // The switch to the correction service's new almanac.
    template <class Dev, class List>
    static void use_new_sf_alm(Dev& d, List& out)
    {
        typename P::sf_alm_enable_new_t b(&d);
        d.push_cmd_dev(b, out);
    }

    // The receiver's own web interface on or off (not an OEM host's).
    template <class Dev, class List>
    static void web_control(Dev& d, bool enabled, unsigned row, List& out)
    {
        using B = typename P::web_control_t;
        d.template request<B>(row, false, out, [&](B& b) {
            b.set_enabled(enabled);
            b.set_source(P::web_control_words_t::source_oem);
            return true;
        });
    }

    // ---- the Bluetooth module: a command (`cmds` by the message's
    // values), the PIN (empty: deleted) and the module on or off ----
    template <class Dev, std::size_t N, class List>
    static void bluetooth_command(Dev& d, unsigned cmd, const std::string* const (&cmds)[N], unsigned pin_row,
                                  unsigned state_row, List& out)
    {
        using B = typename P::btset_t;
        bool sent = false;
        d.template request<B>(pin_row, false, out, keyword_setter<B>(cmd, cmds, [&](B& b, const std::string& k) {
                                  b.set_command(k);
                                  sent = true;
                              }));
        if (sent)
            d.add_query(state_row);
    }
    template <class Dev, class List>
    static void bluetooth_pin(Dev& d, const std::string& pin, unsigned row, List& out)
    {
        using B = typename P::btset_t;
        d.template request<B>(row, false, out, [&](B& b) {
            if (pin.empty())
                b.set_command(P::btset_words_t::cmd_delpin);
            else
                b.set_pin(pin);
            return true;
        });
    }
    template <class Dev, class List>
    static void bluetooth_state(Dev& d, bool on, unsigned row, List& out)
    {
        using B = typename P::btset_t;
        d.template request<B>(row, true, out, [&](B& b) {
            b.set_state(on);
            return true;
        });
    }

    // An Ethernet virtual serial port: its name (a port without one sends
    // nothing), mode, remote end and local port; `row` the port's query
    // row (none for a port outside the virtual ones).
    template <class Dev, class Msg, class List>
    static void ethvcom(Dev& d, const Msg& m, unsigned row, List& out)
    {
        using W = typename P::ethvcom_words_t;
        using B = typename P::ethvcom_t;
        const std::string* name = Dev::port_to_string(m.port);
        if (!name)
            return;
        d.template request<B>(row, true, out, [&](B& b) {
            static const std::string* const modes[] = {&W::mode_udp1, &W::mode_udp2, &W::mode_tcp1, &W::mode_tcp2};
            const unsigned mode = m.mode;
            if (mode >= 4)
                return false;
            b.set_virtual_port(*name);
            b.set_mode(*modes[mode]);
            b.set_enabled(m.enabled);
            b.set_remote_ip_address(vorn::ipaddr_str_t(m.remote_ip_addr, 0));
            b.set_remote_port(m.remote_port);
            b.set_local_port(m.local_port);
            return true;
        });
    }

    // ---- corrections: `names` the receiver's names of the sources by the
    // message set's values, `row` the first source's row (one a source) ----
    template <class Dev, std::size_t N, class Msg, class List>
    static void correction_max_age(Dev& d, const Msg& m, const std::string* const (&names)[N], unsigned row, List& out)
    {
        const unsigned corr = static_cast<unsigned>(m.corr);
        if (corr >= N)
            return;
        using B = typename P::pr_dgps_timeout_t;
        d.template request<B>(row + corr, true, out, [&](B& b) {
            b.set_timeout(*names[corr], m.max_age);
            return true;
        });
    }
    // With the correction service's corrections coming in from outside,
    // the NTRIP ports (`ntrip_ports`) stop their outputs first.
    template <class Dev, std::size_t N, std::size_t K, class Msg, class List>
    static void correction_enable(Dev& d, const Msg& m, const std::string* const (&names)[N], unsigned row,
                                  const std::string* const (&ntrip_ports)[K], List& out)
    {
        using W = typename P::pr_dgps_mode_words_t;
        using B = typename P::pr_dgps_mode_t;
        const unsigned corr = static_cast<unsigned>(m.corr);
        if (corr >= N)
            return;
        d.template request<B>(row + corr, true, out, [&](B& b) {
            if (m.corr == decltype(m.corr)::starfire) {
                if (m.sf_source == Msg::internal) {
                    b.set_sf_source(W::sf_src_internal);
                } else if (m.sf_source == Msg::external) {
                    b.set_sf_source(W::sf_src_external);
                    typename P::output_t o(&d);
                    o.set_none();
                    for (const std::string* port : ntrip_ports) {
                        o.set_port(*port);
                        d.push_cmd_dev(o, out);
                    }
                } else {
                    return false;
                }
            }
            b.set_enabled(*names[corr], m.enabled);
            return true;
        });
    }

    // A user-defined correction satellite defined or deleted; the
    // alternative satellite (`alt_row`) may change with it.
    template <class Dev, class Msg, class List>
    static void user_defined_sat(Dev& d, const Msg& m, unsigned row, unsigned alt_row, List& out)
    {
        using W = typename P::define_sf_sat_words_t;
        using B = typename P::define_sf_sat_t;
        bool taken = false;
        d.template request<B>(row, true, out, [&](B& b) {
            if (m.op == Msg::remove) {
                b.set_operation(W::op_delete);
                return taken = true;
            }
            // the receiver's satellite number is unsigned
            if (m.op != Msg::define || m.sat_id < 0)
                return false;
            b.set_operation(W::op_define);
            b.set_sat_id(static_cast<std::uint32_t>(m.sat_id));
            b.set_frequency(m.frequency);
            return taken = true;
        });
        if (taken)
            d.add_query(alt_row);
    }

    // The output datum by the family's words (the user datum's parameters
    // are the receiver's own).
    template <class Dev, class Msg, class List>
    static void datum(Dev& d, const Msg& m, unsigned row, List& out)
    {
        const std::string* name = Dev::output_datum_to_string(m.output_datum);
        if (!name)
            return;
        using B = typename P::datum_t;
        d.template request<B>(row, true, out, [&](B& b) {
            b.set_datum(*name);
            return true;
        });
    }
};

} // namespace devengine

#endif
