#ifndef PANNIX_FAMILY_SETTING_VALUES_H
#define PANNIX_FAMILY_SETTING_VALUES_H

// The values of the pannix and torvel settings both halves name, as the
// device messages carry them (one byte each). The driver's family traits
// derive from this struct, so its messages and the shared message templates
// read the enumerations as members of the traits; the application's records
// and pages name the same enumerations (pannixDiffMode_t, torvelDiffMode_t,
// ...). Header-only, no dependencies.

namespace pannix_family {

struct setting_values {
    // Differential modes: the rover, then the base modes.
    enum diff_mode_t : unsigned char {
        rover_rtcm = 0, base_rtcm1, base_rtcm9, base_rtcm1003, base_rtcm1004, base_msm3, base_msm4,
    };
    static constexpr unsigned diff_mode_count = base_msm4 + 1;
    // Every mode above the rover is a base mode.
    static constexpr unsigned last_rover_mode = rover_rtcm;
    static constexpr diff_mode_t default_diff_mode = rover_rtcm;
    // A base mode's message carries the base output port and the automatic
    // schedule; found by argument-dependent lookup on the mode.
    friend constexpr bool is_base_mode(diff_mode_t mode) { return mode > last_rover_mode; }

    // A virtual serial port over Ethernet.
    enum vcom_mode_t : unsigned char { udp_restrict = 0, tcp_regular = 1 };

    enum geoidal_model_t : unsigned char { none = 0, egm84 = 1, default_model = 2 };

    // How an output message is sent: never, at an interval.
    enum output_method_t : unsigned char { off = 0, interval = 1 };
    // An output block carries its interval for this method.
    static constexpr unsigned output_interval_method = interval;

    // The NTRIP precise-point-positioning service: off or on, and the
    // protocol it uses while on.
    struct ntrip_ppp_values {
        enum mode_t : unsigned char { off = 0, on = 1 };
        enum protocol_t : unsigned char { http = 0, https = 1 };
    };
};

} // namespace pannix_family

#endif
