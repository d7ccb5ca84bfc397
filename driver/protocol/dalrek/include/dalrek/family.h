#ifndef DALREK_FAMILY_H
#define DALREK_FAMILY_H

// The dalrek receiver family: its message identifiers, constants and the
// traits through which the receiver-protocol engine serves it.

#include <cstdint>
#include <string>

#include "rxp/constants.h"
#include "rxp/table.h"

#include "vorn-decode/nmea_format.h"
#include "vorn-decode/ntrip.h"

namespace dalrek {

enum msg_id_t : std::uint32_t {
    msg_id_none = 0,
#define RXP_MSG(stem, id, name, kind) msg_id_##stem = id,
#include "dalrek/messages.def"
#undef RXP_MSG
    // Named by the receiver but never decoded: no registration.
    msg_id_erase_alm = 33,
    msg_id_erase_eph = 34,
};

// Constants exported as static members of msg_t.
struct msg_constants_t : rxp::common_constants_t {
    static inline const std::string corr_name_rtcm1 = "RTCM1", corr_name_waas_egnos = "WAASEGNOS",
                                    corr_name_sfrtg = "SFRTG";
    static inline const std::string port_name_com1 = "1", port_name_com2 = "2", port_name_usb1 = "USB1";
    static inline const std::string port_name_eth1 = "ETH1", port_name_eth2 = "ETH2", port_name_eth3 = "ETH3",
                                    port_name_eth4 = "ETH4";
    static inline const std::string port_name_bt = "BT", port_name_fh1 = "FH1", port_name_fh2 = "FH2",
                                    port_name_ntrip = "NTRIP";
};

struct family_t {
    using msg_id_t = dalrek::msg_id_t;
    using constants = msg_constants_t;
    using sentence_t = vorn::nmeaFormat_t;
    static constexpr unsigned max_id = 141;
    static constexpr msg_id_t antlist_id = msg_id_none;   // an ANTLIST reply is an ordinary frame
    static const std::string& antlist_last_name();
    static const rxp::msg_def_t* defs();
    static std::size_t def_count();
    // The A2DA oscillator reading in degrees Celsius.
    static double osc_temperature(double raw) { return raw * (-147.06) * 2.5 * (1.0 / 4096.0) + 228.53; }
    static unsigned ntrip_record_type(const char* data, unsigned& len)
    {
        return static_cast<unsigned>(vorn::decodeNtripRecordType(data, len));
    }
};

} // namespace dalrek

#endif
