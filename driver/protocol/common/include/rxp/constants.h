#ifndef RXP_CONSTANTS_H
#define RXP_CONSTANTS_H

// Constants every family exports as static members of its msg_t: scale
// factors of the binary layouts and the words that all families share. A
// family's constants derive from these and add its port and correction names.

#include <string>

namespace rxp {

struct common_constants_t {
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
    static inline const std::string log_drive_a = "A:", log_drive_b = "B:";
};

} // namespace rxp

#endif
