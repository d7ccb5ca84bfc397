#ifndef HOBRAK_TEST_DALREK_STATEFUL_RECEIVER_H
#define HOBRAK_TEST_DALREK_STATEFUL_RECEIVER_H

// The stateful receiver (stateful_receiver.h) of the dalrek family: its
// bootloaders and web loader (receiver_loaders.h), the misket frame layouts of
// PVT1B, MBRTK1B, CHNLSTATUS1B and PSEUDORANGESTATSB, the quality-control
// sentences ($PNCTGST, GBS, $PNCTMDE),
// and the StarFire status SFSTATUS1B that
// the dalrek driver's watchdog also waits for. The receiver starts on its
// profile "DEFAULT", its serial ports COM1 and COM2 at 115200 baud.

#include "receiver_loaders.h"
#include "misket_receiver.h"
#include "stateful_receiver.h"

namespace hobrak_test {

// A receiver without a bootloader or web loader: nothing is taken as a
// loader frame.
struct no_loaders_t {
    static bool takes(const std::string&) { return false; }
    static std::size_t frame_length(const std::string&, std::size_t) { return 0; }
    std::string binary(const std::string&, const std::string&) { return {}; }
    bool ascii(const std::string&, const std::string&, std::string&) { return false; }
    bool rebooting() const { return false; }
};

struct dalrek_family_table_t {
    using loaders_t = dalrek_loaders_t;
    static constexpr unsigned serial_ports = 2;
    static bool streamed(const std::string& msg)
    {
        return msg == "PVT1B" || msg == "MBRTK1B" || msg == "CHNLSTATUS1B" || msg == "SFSTATUS1B"
            || msg == "PSEUDORANGESTATSB" || misket_receiver_t::qc_output(msg);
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
        if (msg == "SFSTATUS1B")
            return misket_receiver_t::bin("SFSTATUS1B", std::string(24, '\0'), week, ms);
        return sky ? misket_receiver_t::chnlstatus1b_sky(ms, week) : misket_receiver_t::chnlstatus1b(ms, week);
    }
};

class dalrek_stateful_receiver_t : public stateful_receiver_t<dalrek_family_table_t> {
public:
    explicit dalrek_stateful_receiver_t(const std::string& port_name = "USB1")
        : stateful_receiver_t<dalrek_family_table_t>(port_name)
    {
        set("USEPROFILE", "DEFAULT");
        // ---- logging, drives, equipment and clock: the answers to the
        // driver's queries of them ----
        set("LOGFILE", "A: READY,B: STOPPED");
        set("LOGFILEAUTOSTART", "OFF");
        set("USBMODE", "DEVICE,COMPORT");
        set("WEBCONTROL", "ENABLE,OEM");
        set("BTSET", "ON");
        answer_to("BTSET", "ADDR", R::ascii("BTSET", "BT BDADDR 00:0A:3A:12:34:56"));
        answer_to("BTSET", "PIN", R::ascii("BTSET", "BT AUTH # 1234"));
        set("SETTIME", "2026,12,14,7,43,18,1,0");
        set("SETPOSITION", "45,30,0,-2,15,0,100.5");
        set("TRACKINGMODE", "L2,ON,L2C,ON,L5,OFF,WAASEGNOS,ON,STARFIRE,ON,G1,ON,G2,ON");
        answer_to("ANTLIST", "",
                  R::ascii("ANTLIST", "AG25 GNSS       NONE")
                      + R::ascii("ANTLIST", "...Use keyword LAST200 for remaining antennas"));
        answer_to("ANTLIST", "LAST200", R::ascii("ANTLIST", "USER DEFINED TYPE  2"));
        // ---- end of logging, drives, equipment and clock ----
    }
};

} // namespace hobrak_test

#endif
