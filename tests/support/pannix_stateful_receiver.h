#ifndef HOBRAK_TEST_PANNIX_STATEFUL_RECEIVER_H
#define HOBRAK_TEST_PANNIX_STATEFUL_RECEIVER_H

// The stateful receiver (stateful_receiver.h) of the pannix family: the
// misket bootloaders and web loader, the PVT1B and CHNLSTATUS1B streams of
// the misket frame layouts, the quality-control sentences (GST, $PNCTGST,
// GBS, $PNCTMDE), a receiver on
// its profile "DEFAULT" with the leap seconds and the Iridium modem's state
// to report. The torvel receiver is the pannix one with the heading
// sentences it can send (HDT, ROT and the VHD summary of PTPSR).

#include "dalrek_stateful_receiver.h"
#include "receiver_loaders.h"
#include "misket_receiver.h"
#include "stateful_receiver.h"

#include <cstdio>

namespace hobrak_test {

struct pannix_family_table_t {
    using loaders_t = misket_loaders_t;
    static constexpr unsigned serial_ports = 4;
    static bool streamed(const std::string& msg)
    {
        return msg == "PVT1B" || msg == "CHNLSTATUS1B" || misket_receiver_t::qc_output(msg);
    }
    static std::string frame(const std::string& msg, unsigned ms, unsigned week, bool sky)
    {
        if (misket_receiver_t::qc_output(msg))
            return misket_receiver_t::qc_sentence(msg, ms);
        if (msg == "PVT1B")
            return sky ? misket_receiver_t::pvt1b_sky(ms, week) : misket_receiver_t::pvt1b(ms, week);
        return sky ? misket_receiver_t::chnlstatus1b_sky(ms, week) : misket_receiver_t::chnlstatus1b(ms, week);
    }
};

// A sentence with its checksum.
inline std::string nmea_sentence(const std::string& body) { return misket_receiver_t::sentence(body); }

struct torvel_family_table_t : pannix_family_table_t {
    static std::string hdt(double heading) { return nmea_sentence("GPHDT," + std::to_string(heading) + ",T"); }
    static std::string rot(double rate) { return nmea_sentence("GPROT," + std::to_string(rate) + ",A"); }
    static std::string ptpsr_vhd(double heading)
    {
        return nmea_sentence("PTPSR,VHD,123519.00,A,1," + std::to_string(heading) + ",1.5,2.25,0.1,0.01,0.0,9,6,0,0,0");
    }
    // The summary of a receiver without attitude (V): no heading, no baseline.
    static std::string ptpsr_vhd_unavailable() { return nmea_sentence("PTPSR,VHD,123519.00,V,1,,,,,,,9,6,0,0,0"); }
};

template <class Table>
class pannix_line_receiver_t : public stateful_receiver_t<Table> {
public:
    explicit pannix_line_receiver_t(const std::string& port_name = "USB1") : stateful_receiver_t<Table>(port_name)
    {
        this->set("USEPROFILE", "DEFAULT");
        this->set("LEAPSECONDS", "18,18,0,0");
        this->set("IRDMSTAT", "300234010753370,ACTIVE");
        // ---- the configuration replies: geoid, GGA, NTRIP PPP, Ethernet,
        // and the settings kept per virtual port, serial port and
        // correction source ----
        this->set("GEOIDALMODEL", "DEFAULT");
        this->set("GGAMODE", "HP,RTK,NOSCALE");
        this->set("NTRIP_PPP", "OFF");
        this->set("ETHCONFIG", "AUTO,192.168.1.20,255.255.255.0,192.168.1.1,8.8.8.8,8.8.4.4");
        for (int i = 1; i <= 8; ++i)
            this->set("ETHVCOM", "OFF,0.0.0.0,0,TCP1," + std::to_string(5000 + i) + ",ETH" + std::to_string(i));
        for (const std::string source : {"RTCM1", "WAASEGNOS", "SF"}) {
            this->set("PRDGPSMODE", source + ",ON");
            this->set("PRDGPSTIMEOUT", source + ",60");
        }
        // ---- end of the configuration replies ----
    }
};

using pannix_stateful_receiver_t = pannix_line_receiver_t<pannix_family_table_t>;
using torvel_stateful_receiver_t = pannix_line_receiver_t<torvel_family_table_t>;

} // namespace hobrak_test

#endif
