#ifndef DEVENGINE_MAKER_FRAMES_H
#define DEVENGINE_MAKER_FRAMES_H

// The receiver's replies that the maker's families answer alike, by the
// views and identifiers of the family's protocol (Traits::reply_frames_t,
// DEVENGINE_MAKER_REPLY_FRAMES) and the family's messages to the
// application named in its traits:
//   using version_msg_t, profile_list_msg_t;                  // identity
//   using active_port_msg_t, output_msg_t, monitor_rate_msg_t; // link
// The device names maker_frames_t its friend and gives its query rows,
// whether SFSTATUS1B is one of its inputs and whether it answers the link
// replies alike:
//   static constexpr devengine::maker_rows_t maker_rows{...};
//   static constexpr bool maker_sf_input, maker_link_replies;

#include "devengine/profile_replies.h"

#include <string>

namespace devengine {

// The query rows the shared replies answer.
struct maker_rows_t {
    unsigned version, product_info, profile, monitor_rate;
};

// The input kinds of a frame that the input watchdog tells apart
// (Traits::watched_inputs).
enum maker_input_t : unsigned { input_pvt = 0, input_chnl = 1, input_sf = 2, input_other = 3 };

struct maker_frames_t {
    // A frame a running firmware update or web upload takes (input_other),
    // and the navigation frames: PVT1B, CHNLSTATUS1B, SFSTATUS1B where the
    // family takes it, ALM1B. True with the frame's input kind when the
    // frame was one of them.
    template <class Device, class Frame, class List>
    static bool settle_input(Device& d, const Frame& m, List& out, unsigned& kind)
    {
        using F = typename Device::traits_t::reply_frames_t;
        kind = input_other;
        if (d.handle_job_frame(m, out))
            return true;
        switch (m.msg_id()) {
        case F::pvt1b:
            d.handle_dev_pvt1b(m, out);
            kind = input_pvt;
            return true;
        case F::chnlstatus1b:
            d.handle_dev_chnlstatus1b(m, out);
            kind = input_chnl;
            return true;
        case F::alm1b:
            d.handle_dev_alm1b(m, out);
            return true;
        default:
            break;
        }
        if constexpr (Device::maker_sf_input) {
            if (m.msg_id() == F::sfstatus1b) {
                d.handle_dev_sfstatus1b(m, out);
                kind = input_sf;
                return true;
            }
        }
        return false;
    }

    // VERSION, PRODUCTINFO, a PROFILE entry and the ends of a profile
    // listing, and the link replies (settle_link) where the family answers
    // them alike. True when the frame was one of them.
    template <class Device, class Frame, class List>
    static bool settle(Device& d, const Frame& m, List& out)
    {
        using T = typename Device::traits_t;
        using F = typename T::reply_frames_t;
        constexpr maker_rows_t rows = Device::maker_rows;
        switch (m.msg_id()) {
        case F::version:
            d.template settle_version<typename T::version_msg_t>(typename F::version_t(m), d.version_components,
                                                                 rows.version, out);
            return true;
        case F::product_info:
            d.template settle_product_info<typename T::product_info_t>(
                typename F::product_info_t(m), T::type_t::product_info, rows.product_info, out);
            return true;
        case F::profile:
            if (auto msg = profile_list_entry<typename T::profile_list_msg_t>(typename F::profile_t(m))) {
                out.push_back(msg.release());
                d.remove_query(rows.profile);
                d.profile_reported();
            }
            return true;
        case F::profile_begin: {
            std::string name;
            typename F::profile_begin_t(m).get_name(name);
            d.profile_dump.begin_listing(name);
            return true;
        }
        case F::profile_end:
            d.profile_dump.end_listing(out);
            return true;
        default:
            if constexpr (Device::maker_link_replies)
                return settle_link(d, m, out);
            return false;
        }
    }

private:
    // PING, TXRXINFOA, USEPROFILE, NAK and an OUTPUT listing line; the
    // family's own handlers for the port load, the profile in use and a
    // refusal.
    template <class Device, class Frame, class List>
    static bool settle_link(Device& d, const Frame& m, List& out)
    {
        using T = typename Device::traits_t;
        using F = typename T::reply_frames_t;
        switch (m.msg_id()) {
        case F::ping:
            d.template settle_ping<typename T::active_port_msg_t>(typename F::ping_t(m), out);
            return true;
        case F::txrx_info_a:
            d.handle_dev_txrx_info_a(typename F::txrx_info_a_t(m), out);
            return true;
        case F::use_profile:
            d.handle_dev_use_profile(typename F::use_profile_t(m), out);
            return true;
        case F::nak:
            d.handle_dev_nak(typename F::nak_t(m));
            return true;
        case F::output:
            d.template settle_output<typename T::output_msg_t, typename T::monitor_rate_msg_t>(
                typename F::output_t(m), d.outputs, Device::maker_rows.monitor_rate, F::output_t::msg_none, out);
            return true;
        default:
            return false;
        }
    }
};

} // namespace devengine

// The views and identifiers of the shared replies in the protocol
// namespace `ns`, for a family's traits.
#define DEVENGINE_MAKER_REPLY_FRAMES(ns)                                                           \
    struct reply_frames_t {                                                                        \
        using version_t = ns::msg_version_t;                                                       \
        using product_info_t = ns::msg_product_info_t;                                             \
        using profile_t = ns::msg_profile_t;                                                       \
        using profile_begin_t = ns::msg_profile_begin_t;                                           \
        using ping_t = ns::msg_ping_t;                                                              \
        using txrx_info_a_t = ns::msg_txrx_info_a_t;                                               \
        using use_profile_t = ns::msg_use_profile_t;                                               \
        using nak_t = ns::msg_nak_t;                                                               \
        using output_t = ns::msg_output_t;                                                         \
        static constexpr auto pvt1b = ns::msg_id_pvt1b, chnlstatus1b = ns::msg_id_chnlstatus1b,       \
                              sfstatus1b = ns::msg_id_sfstatus1b, alm1b = ns::msg_id_alm1b;        \
        static constexpr auto version = ns::msg_id_version, product_info = ns::msg_id_product_info,  \
                              profile = ns::msg_id_profile, profile_begin = ns::msg_id_profile_begin, \
                              profile_end = ns::msg_id_profile_end, ping = ns::msg_id_ping,        \
                              txrx_info_a = ns::msg_id_txrx_info_a, use_profile = ns::msg_id_use_profile, \
                              nak = ns::msg_id_nak, output = ns::msg_id_output;                    \
    };

#endif
