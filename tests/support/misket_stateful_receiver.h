#ifndef HOBRAK_TEST_MISKET_STATEFUL_RECEIVER_H
#define HOBRAK_TEST_MISKET_STATEFUL_RECEIVER_H

// The stateful receiver (stateful_receiver.h) of the misket family: its
// bootloader and web loader, its four serial ports, the PVT1B, MBRTK1B,
// CHNLSTATUS1B and PSEUDORANGESTATSB streams and the quality-control
// sentences ($PNCTGST, GBS, $PNCTMDE), and its antenna list.

#include "receiver_loaders.h"
#include "misket_receiver.h"
#include "stateful_receiver.h"

namespace hobrak_test {

struct misket_family_table_t {
    using loaders_t = misket_loaders_t;
    static constexpr unsigned serial_ports = 4;
    static bool streamed(const std::string& msg)
    {
        return msg == "PVT1B" || msg == "MBRTK1B" || msg == "CHNLSTATUS1B" || msg == "PSEUDORANGESTATSB"
            || misket_receiver_t::qc_output(msg);
    }
    static std::string frame(const std::string& msg, unsigned ms, unsigned week, bool sky)
    {
        if (msg == "PVT1B")
            return sky ? misket_receiver_t::pvt1b_sky(ms, week) : misket_receiver_t::pvt1b(ms, week);
        if (msg == "MBRTK1B")
            return misket_receiver_t::mbrtk1b(ms, week);
        if (misket_receiver_t::qc_output(msg))
            return misket_receiver_t::qc_sentence(msg, ms);
        if (msg == "PSEUDORANGESTATSB")
            return misket_receiver_t::pseudorangestatsb(ms, week);
        return sky ? misket_receiver_t::chnlstatus1b_sky(ms, week) : misket_receiver_t::chnlstatus1b(ms, week);
    }
};

class misket_stateful_receiver_t : public stateful_receiver_t<misket_family_table_t> {
public:
    explicit misket_stateful_receiver_t(const std::string& port_name = "USB1")
        : stateful_receiver_t<misket_family_table_t>(port_name)
    {
        answer_antenna_list({"AG25 GNSS       NONE", "USER DEFINED TYPE  2"});
    }
};

} // namespace hobrak_test

#endif
