#ifndef MISKET_FAMILY_H
#define MISKET_FAMILY_H

// The misket receiver family: its message identifiers, shared constants and
// the traits through which the receiver-protocol engine serves it.

#include <cstdint>
#include <string>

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
struct msg_constants_t {
    static constexpr double PI = 3.14159265358979323846;
    static constexpr double D2R = PI / 180.0;
    static constexpr double PI2N43 = PI / 8796093022208.0;
    static constexpr double PI2N38 = PI / 274877906944.0;
    static constexpr double PI2N31 = PI / 2147483648.0;
    static constexpr double PI2N23 = PI / 8388608.0;
    static constexpr double PI2N20 = PI / 1048576.0;
    static constexpr double PI2N19 = PI / 524288.0;
    static constexpr double PI2N15 = PI / 32768.0;
    static constexpr double POW2N55 = 1.0 / 36028797018963968.0;
    static constexpr double POW2N43 = 1.0 / 8796093022208.0;
    static constexpr double POW2N38 = 1.0 / 274877906944.0;
    static constexpr double POW2N33 = 1.0 / 8589934592.0;
    static constexpr double POW2N31 = 1.0 / 2147483648.0;
    static constexpr double POW2N29 = 1.0 / 536870912.0;
    static constexpr double POW2N23 = 1.0 / 8388608.0;
    static constexpr double POW2N21 = 1.0 / 2097152.0;
    static constexpr double POW2N20 = 1.0 / 1048576.0;
    static constexpr double POW2N19 = 1.0 / 524288.0;
    static constexpr double POW2N18 = 1.0 / 262144.0;
    static constexpr double POW2N15 = 1.0 / 32768.0;
    static constexpr double POW2N14 = 1.0 / 16384.0;
    static constexpr double POW2N11 = 1.0 / 2048.0;
    static constexpr double POW2N10 = 1.0 / 1024.0;
    static constexpr double POW2N9 = 1.0 / 512.0;
    static constexpr double POW2N5 = 1.0 / 32.0;

    static inline const std::string on_str = "ON", off_str = "OFF";
    static inline const std::string enable_str = "ENABLE", disable_str = "DISABLE";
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
    static inline const std::string log_drive_a = "A:", log_drive_b = "B:";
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
    static unsigned ntrip_record_type(const char* data, unsigned& len)
    {
        return static_cast<unsigned>(vorn::decodeNtripRecordType(data, len));
    }
};

} // namespace misket

#endif
