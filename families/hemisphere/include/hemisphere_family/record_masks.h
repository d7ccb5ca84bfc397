#ifndef HEMISPHERE_FAMILY_RECORD_MASKS_H
#define HEMISPHERE_FAMILY_RECORD_MASKS_H

// The masks of the Hemisphere records and messages both halves carry, whose
// fields travel only when their bits are set, and the flag bytes some of
// them hold. The driver's records and messages (vorn::hemisphere::
// raimSettings_t, ...) take these structs as bases, so the bits are their
// members (raimSettings_t::HPR); the application's records and messages,
// aggregates its pages and tests fill by braces, name them as their member
// type `bits` (hemisphereRaimSettings_t::bits::HPR). Both codecs walk the
// fields by them. Header-only, no dependencies.

#include <cstdint>

namespace hemisphere_family {

struct raim_settings_bits {
    enum : std::uint8_t { HPR = 0x01, OUTSIDE_HPR = 0x02, FALSE_ALARM = 0x04 };
};

struct receiver_info_bits {
    enum : std::uint8_t {
        SERIAL_NUMBER = 0x01,
        FLEET_NUMBER = 0x02,
        HARDWARE_VERSION = 0x04,
        PRODUCTION_DATE = 0x08,
        APP_VERSION = 0x10,
        DSP_VERSION = 0x20,
    };
};

// One satellite of the L-band satellite list.
struct lband_sat_info_bits {
    enum : std::uint8_t { FREQUENCY = 0x01, BAUD_RATE = 0x02, LONGITUDE = 0x04, SAT_ID = 0x08 };
};

// The L-band satellite in use: the frequency asked for, the one used.
struct lband_selected_sat_info_bits {
    enum : std::uint8_t {
        REQUESTED_FREQUENCY = 0x01,
        FREQUENCY = 0x02,
        BAUD_RATE = 0x04,
        LONGITUDE = 0x08,
        AUTO_MODE = 0x10,
        SAT_ID = 0x20,
    };
};

struct lband_stats_bits {
    enum : std::uint8_t { AGC = 0x01, BER1 = 0x02, BER2 = 0x04 };
};

// The RTK fix's progress. The flags byte travels when either of its flags
// is known (bits 0 and 1), the base's constellations under bit 6: the mask
// bits do not follow the field order.
struct rtk_fix_progress_bits {
    enum : std::uint8_t {
        FIX_READY_KNOWN = 0x01,
        FIX_RUNNING_KNOWN = 0x02,
        SAT_COUNT = 0x04,
        SUM1 = 0x08,
        SUM2 = 0x10,
        SUM3 = 0x20,
        BASE_CONSTELLATIONS = 0x40,
    };
    // The flags byte.
    enum : std::uint8_t { FLAG_FIX_READY = 0x01, FLAG_FIX_RUNNING = 0x02 };
    // The base's constellations byte.
    enum : std::uint8_t { BASE_GPS = 0x01, BASE_GLONASS = 0x02 };
};

// The RTK statistics (a 16-bit mask): the slip flags byte travels when
// either slip is known.
struct rtk_stats_bits {
    enum : std::uint16_t {
        ROVER_SLIP_KNOWN = 0x001,
        BASE_SLIP_KNOWN = 0x002,
        FIX_MODE = 0x004,
        DIFF_TYPE = 0x008,
        ACCURACY_STATUS = 0x010,
        DIFF_AGE = 0x020,
        BASE_DISTANCE = 0x040,
        HORIZONTAL_ACCURACY = 0x080,
        SCINTILLATION = 0x100,
    };
    // The slip flags byte.
    enum : std::uint8_t { FLAG_ROVER_SLIP = 0x01, FLAG_BASE_SLIP = 0x02 };
};

// The differential source and type message: the source under bit 0, the
// type under bit 1.
struct diff_source_type_bits {
    enum : std::uint8_t { SOURCE = 0x01, TYPE = 0x02 };
};

// The excluded PRNs: the GPS list under bit 0, the GLONASS list under bit 1.
struct prns_excluded_bits {
    enum : std::uint8_t { GPS = 0x01, GLONASS = 0x02 };
};

} // namespace hemisphere_family

#endif
