#ifndef VORN_DATA_TYPE_H
#define VORN_DATA_TYPE_H

// Kinds of data records (the type word of category 3). Values 0 .. 48; the
// NMEA parser keeps one generate switch per value.

#include <cstdint>

namespace vorn {

enum data_type_t : std::uint32_t {
    DATA_TYPE_DEVICE_RAW = 0,
    DATA_TYPE_COG = 1,
    DATA_TYPE_DIFF = 2,
    DATA_TYPE_DIFF_DETAIL = 3,
    DATA_TYPE_FIX_MODE = 4,
    DATA_TYPE_FIX_TYPE = 5,
    DATA_TYPE_FOM = 6,
    DATA_TYPE_GPS2UTC = 7,
    DATA_TYPE_H_DOP = 8,
    DATA_TYPE_HEIGHT = 9,
    DATA_TYPE_POS = 10,
    DATA_TYPE_PR_STATS = 11,
    DATA_TYPE_PV_DOP = 12,
    DATA_TYPE_SAT_TRACK = 13,
    DATA_TYPE_SAT_COUNT = 14,
    DATA_TYPE_SAT_USE = 15,
    DATA_TYPE_SOG = 16,
    DATA_TYPE_DUAL_FREQ = 17,
    DATA_TYPE_RXQ = 18,
    DATA_TYPE_SAT_HEALTH = 19,
    DATA_TYPE_CSV_EA = 20,
    DATA_TYPE_CSV_SNR = 21,
    DATA_TYPE_MBRTK_HEADING = 22,
    DATA_TYPE_MBRTK_BASELINE = 23,
    DATA_TYPE_VHD_INFO = 24,
    DATA_TYPE_QC = 27,
    DATA_TYPE_QC_MDE = 28,
    DATA_TYPE_QC_GBS = 29,
    DATA_TYPE_EXT_NAV_MODE = 30,
    DATA_TYPE_MOTION = 31,
    DATA_TYPE_ROT = 34,
    DATA_TYPE_HEADING = 35,
    DATA_TYPE_RANGE_BEARING = 37,
    DATA_TYPE_WIND_SPEED = 38,
    DATA_TYPE_WIND_DIRECTION = 39,
    DATA_TYPE_DEPTH = 40,
    DATA_TYPE_DATUM = 41,
    DATA_TYPE_POS_OFFSET_VESSEL = 42,
    DATA_TYPE_POS_OFFSET_CARDINAL = 43,
    DATA_TYPE_POS_TARGET_ACCURACY = 44,
    DATA_TYPE_POS_TARGET_DEPTH = 45,
    DATA_TYPE_POS_TARGET_STATUS = 46,
};

// One past the largest value; the parser's switch sets have this many bits.
constexpr unsigned DATA_TYPE_COUNT = 49;

// Short name of a record kind ("pos", "sat_track"); "unknown" for others.
const char* data_type_name(std::uint32_t t);

} // namespace vorn

#endif
