#ifndef DEVENGINE_MAKER_COMMANDS_H
#define DEVENGINE_MAKER_COMMANDS_H

// The application's requests that the maker's families turn into the same
// receiver commands (their protocols share the builders and words of
// rxp/builders_shared.inc): the one-off commands (restart, halt or reboot,
// self-survey, the new correction almanac) and the Ethernet virtual port.
// `P` names the family's builders and views: DEVENGINE_MAKER_COMMANDS(ns)
// inside a struct. The device is a receiver_t (push_cmd_dev,
// save_profile_now); the messages are the shared message templates.

#include "vorn/net_types.h"

#include <cstddef>
#include <string>

#define DEVENGINE_MAKER_COMMANDS(ns)                                                               \
    using cold_start_t = ns::build_cold_start_t;                                                   \
    using warm_start_t = ns::build_warm_start_t;                                                   \
    using shutdown_t = ns::build_shutdown_t;                                                       \
    using shutdown_words_t = ns::msg_shutdown_t;                                                   \
    using self_survey_t = ns::build_self_survey_t;                                                 \
    using output_t = ns::build_output_t;                                                           \
    using output_words_t = ns::msg_output_t;                                                       \
    using survey_status_t = ns::msg_self_survey_status_1a_t;                                       \
    using sf_alm_new_t = ns::build_sf_alm_enable_new_t;

namespace devengine {

template <class P>
struct maker_commands_t {
    // Cold start (with or without the default almanac) or warm start.
    template <class Dev, class Msg, class List>
    static void restart(Dev& dev, const Msg& m, List& out)
    {
        if (m.cold) {
            typename P::cold_start_t b(&dev);
            b.set_default_alm(m.default_alm);
            dev.push_cmd_dev(b, out);
            return;
        }
        typename P::warm_start_t b(&dev);
        dev.push_cmd_dev(b, out);
    }

    // Halt or reboot after a delay; a profile save still due goes out
    // first, so the receiver keeps the settings it was given.
    template <class Dev, class Msg, class List>
    static void shutdown(Dev& dev, const Msg& m, List& out)
    {
        using W = typename P::shutdown_words_t;
        const std::string* cmd = m.cmd == Msg::halt ? &W::cmd_halt : m.cmd == Msg::reboot ? &W::cmd_reboot : nullptr;
        if (!cmd)
            return;
        typename P::shutdown_t b(&dev);
        b.set_command(*cmd);
        b.set_delay(m.delay);
        dev.save_profile_now();
        dev.push_cmd_dev(b, out);
    }

    // Quick start or stop of the self-survey, with its status output every
    // second while it runs (the output names no port: the link's own).
    template <class Dev, class Msg, class List>
    static void self_survey(Dev& dev, const Msg& m, List& out)
    {
        using O = typename P::output_words_t;
        typename P::self_survey_t survey(&dev);
        typename P::output_t status(&dev);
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
        dev.push_cmd_dev(survey, out);
        dev.push_cmd_dev(status, out);
    }

    // The receiver switches to its newly received correction almanac.
    template <class Dev, class List>
    static void use_new_sf_alm(Dev& dev, List& out)
    {
        typename P::sf_alm_new_t b(&dev);
        dev.push_cmd_dev(b, out);
    }
};

// An Ethernet virtual port's ETHVCOM command: the port's name, the mode by
// the family's table of mode words (false: a mode outside it), the switch,
// the remote address as dotted text and the two port numbers.
template <class Builder, class Msg, std::size_t N>
bool write_vcom(Builder& b, const Msg& m, const std::string& port, const std::string* const (&modes)[N])
{
    const unsigned mode = m.mode;
    if (mode >= N)
        return false;
    b.set_virtual_port(port);
    b.set_mode(*modes[mode]);
    b.set_enabled(m.enabled);
    b.set_remote_ip_address(vorn::ipaddr_str_t(m.remote_ip_addr, 0));
    b.set_remote_port(m.remote_port);
    b.set_local_port(m.local_port);
    return true;
}

} // namespace devengine

#endif
