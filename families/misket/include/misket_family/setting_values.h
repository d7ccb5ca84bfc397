#ifndef MISKET_FAMILY_SETTING_VALUES_H
#define MISKET_FAMILY_SETTING_VALUES_H

// The values of the misket settings both halves name, as the device
// messages carry them (one byte each). The driver's family traits derive
// from this struct, so its messages and the shared message templates read
// the enumerations as members of the traits; the application's records and
// pages name the same enumerations (misketDiffMode_t, ...). Header-only, no
// dependencies.

namespace misket_family {

struct setting_values {
    // Differential modes: five rover modes, then the base modes.
    enum diff_mode_t : unsigned char {
        rover_rtcm = 0, rover_cmr, rover_cmr_plus, rover_zod, rover_rtcm3,
        base_rtcm1, base_rtcm9, base_rtcm1001, base_rtcm1002, base_rtcm1003, base_rtcm1004,
        base_msm3, base_msm4, base_cmr, base_cmr_plus, base_62,
    };
    static constexpr unsigned diff_mode_count = base_62 + 1;
    // Modes above this one are base modes.
    static constexpr unsigned last_rover_mode = rover_rtcm3;
    static constexpr diff_mode_t default_diff_mode = rover_rtcm;
    // A base mode's message carries the base output port and the automatic
    // schedule; found by argument-dependent lookup on the mode.
    friend constexpr bool is_base_mode(diff_mode_t mode) { return mode > last_rover_mode; }

    // A virtual serial port over Ethernet.
    enum vcom_mode_t : unsigned char { udp_any = 0, udp_restrict = 1, tcp_regular = 2, tcp_keep_alive = 3 };

    enum geoidal_model_t : unsigned char { none = 0, ggm02 = 1, geoidal99 = 2, egm2008 = 3, default_model = 4 };

    // How an output message is sent: never, on a change, at an interval.
    enum output_method_t : unsigned char { off = 0, change = 1, interval = 2 };
    // An output block carries its interval for this method.
    static constexpr unsigned output_interval_method = interval;

    // The link an NTRIP connection uses.
    struct ntrip_devices {
        enum device_t : unsigned char { ethernet = 0, wifi = 1, modem = 2 };
    };
    // What an NTRIP command asks: the client connects, disconnects, or
    // fetches the source table it has or a new one; a server connects,
    // disconnects or reconnects.
    struct ntrip_cmds {
        enum cmd_t : unsigned char { connect = 0, disconnect = 1, reconnect = 2, source_table = 3, new_source_table = 4 };
    };
};

} // namespace misket_family

#endif
