#ifndef PANNIX_MSG_OWN_MESSAGES_H
#define PANNIX_MSG_OWN_MESSAGES_H

// The messages only the pannix line has (pannix and torvel): Iridium modem
// status, leap seconds, LTE modem, NTRIP precise point positioning.

#include <devmsg/msg_base.h>

#include <string>

namespace devmsg {

template <class F>
struct irdmstat_msg : message_t<irdmstat_msg<F>, F, F::type_t::irdmstat> {
    std::string imei;
    std::string provisioning_status;
    std::string modem_status;
    DEVMSG_CONSTRUCTORS(irdmstat_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("imei", m.imei);
        v.field("provisioning_status", m.provisioning_status);
        v.field("modem_status", m.modem_status);
    }
};

// The receiver's leap-second reply as the driver fills it: current and
// future leap seconds, GPS week, GPS day of week.
template <class F>
struct leapsecond_msg : message_t<leapsecond_msg<F>, F, F::type_t::leapsecond> {
    std::string first, second, third, fourth;
    DEVMSG_CONSTRUCTORS(leapsecond_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("first", m.first);
        v.field("second", m.second);
        v.field("third", m.third);
        v.field("fourth", m.fourth);
    }
};

// Members in the reverse of their wire order.
template <class F>
struct lte_modem_msg : message_t<lte_modem_msg<F>, F, F::type_t::lte_modem> {
    std::string rssi;
    std::string network_status;
    std::string modem_status;
    bool modem_on{};
    DEVMSG_CONSTRUCTORS(lte_modem_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("modem_on", m.modem_on);
        v.field("modem_status", m.modem_status);
        v.field("network_status", m.network_status);
        v.field("rssi", m.rssi);
    }
};

// The protocol travels only while the mode is on; the values are the
// family's (F::ntrip_ppp_values).
template <class F>
struct ntrip_ppp_msg : message_t<ntrip_ppp_msg<F>, F, F::type_t::ntrip_ppp>, F::ntrip_ppp_values {
    using mode_t = typename F::ntrip_ppp_values::mode_t;
    using protocol_t = typename F::ntrip_ppp_values::protocol_t;
    mode_t mode{};
    protocol_t protocol{};
    DEVMSG_CONSTRUCTORS(ntrip_ppp_msg)
    void init() { mode = mode_t::off, protocol = protocol_t::http; }
    void reset() { mode = mode_t::off; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("mode", m.mode);
        if (m.mode == mode_t::on)
            v.e8("protocol", m.protocol);
    }
};

} // namespace devmsg

#endif
