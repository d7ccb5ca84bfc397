#ifndef MISKET_FAMILY_H
#define MISKET_FAMILY_H

// The misket receiver family: its message identifiers, shared constants and
// the traits through which the receiver-protocol engine serves it.

#include <cstdint>
#include <string>

#include "rxp/constants.h"
#include "rxp/table.h"

#include "vorn-decode/nmea_format.h"
#include "vorn-decode/ntrip.h"

namespace misket {

enum msg_id_t : std::uint32_t {
    msg_id_none = 0,
#define RXP_MSG(stem, id, name, kind) msg_id_##stem = id,
#include "misket/messages.def"
#undef RXP_MSG
};

// Constants exported as static members of msg_t.
struct msg_constants_t : rxp::common_constants_t {
    static inline const std::string corr_name_rtcm1 = "RTCM1", corr_name_waas_egnos = "WAASEGNOS", corr_name_sf = "SF";
    static inline const std::string port_name_com1 = "1", port_name_com2 = "2", port_name_com3 = "3",
                                    port_name_com4 = "4";
    static inline const std::string port_name_usb1 = "USB1", port_name_usb2 = "USB2";
    static inline const std::string port_name_eth1 = "ETH1", port_name_eth2 = "ETH2", port_name_eth3 = "ETH3",
                                    port_name_eth4 = "ETH4", port_name_eth5 = "ETH5", port_name_eth6 = "ETH6",
                                    port_name_eth7 = "ETH7", port_name_eth8 = "ETH8";
    static inline const std::string port_name_bt = "BT";
    static inline const std::string port_name_user_log = "USERLOG", port_name_data_log = "DATALOG";
    static inline const std::string port_name_ntripc = "NTRIPC", port_name_ntrips = "NTRIPS";
    static inline const std::string wifi_security_open = "OPEN", wifi_security_wpa1 = "WPA1",
                                    wifi_security_wpa2 = "WPA2";
};

struct family_t {
    using msg_id_t = misket::msg_id_t;
    using constants = msg_constants_t;
    using sentence_t = vorn::nmeaFormat_t;
    static constexpr unsigned max_id = 124;
    static constexpr msg_id_t antlist_id = msg_id_ant_list;
    static const std::string& antlist_last_name();
    static const rxp::msg_def_t* defs();
    static std::size_t def_count();
    // The A2DA oscillator reading in degrees.
    static double osc_temperature(double raw) { return raw * 228.44024169921875; }
    static unsigned ntrip_record_type(const char* data, unsigned& len)
    {
        return static_cast<unsigned>(vorn::decodeNtripRecordType(data, len));
    }
};

} // namespace misket

#endif
