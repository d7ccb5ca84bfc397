#ifndef RXP_MISKET_LINE_H
#define RXP_MISKET_LINE_H

// What the families of the misket line (misket and those rebuilt from it:
// pannix, torvel) share in their traits: the words of their msg_t and the
// few conversions the engine asks a family for. A family's traits derive
// from misket_line_traits_t, its constants from misket_line_constants_t.

#include <string>

#include "rxp/constants.h"

#include "vorn-decode/ntrip.h"

namespace rxp {

struct misket_line_constants_t : common_constants_t {
    static inline const std::string corr_name_rtcm1 = "RTCM1", corr_name_waas_egnos = "WAASEGNOS", corr_name_sf = "SF";
    static inline const std::string port_name_com1 = "1", port_name_com2 = "2", port_name_com3 = "3",
                                    port_name_com4 = "4";
    static inline const std::string port_name_usb1 = "USB1", port_name_usb2 = "USB2";
    static inline const std::string port_name_eth1 = "ETH1", port_name_eth2 = "ETH2", port_name_eth3 = "ETH3",
                                    port_name_eth4 = "ETH4", port_name_eth5 = "ETH5", port_name_eth6 = "ETH6",
                                    port_name_eth7 = "ETH7", port_name_eth8 = "ETH8";
    static inline const std::string wifi_security_open = "OPEN", wifi_security_wpa1 = "WPA1",
                                    wifi_security_wpa2 = "WPA2";
};

struct misket_line_traits_t {
    // The mount point sent for an empty one.
    static const std::string& empty_mount_point()
    {
        static const std::string blank = " ";
        return blank;
    }
    // The A2DA oscillator reading in degrees.
    static double osc_temperature(double raw) { return raw * 228.44024169921875; }
    static unsigned ntrip_record_type(const char* data, unsigned& len)
    {
        return static_cast<unsigned>(vorn::decodeNtripRecordType(data, len));
    }
};

} // namespace rxp

#endif
