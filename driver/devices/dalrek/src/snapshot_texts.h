#ifndef DALREK_SNAPSHOT_TEXTS_H
#define DALREK_SNAPSHOT_TEXTS_H

// The words a dalrek snapshot shows for the values of the receiver's
// settings: the maker's shared tables (snapshot_words.h) and the dalrek
// receivers' own. Each table takes its enumeration (or a plain number) and
// gives the core's unknown text for a value it does not list.

#include "devengine/snapshot.h"
#include "devengine/snapshot_words.h"

#include "dalrek_family/family_data.h"

#include <string>

namespace dalrek_snapshot {

using devengine::snapshot::ant_align_string;
using devengine::snapshot::corr_type_string;
using devengine::snapshot::dyn_mode_string;
using devengine::snapshot::force_talker_string;
using devengine::snapshot::gga_mode_string;
using devengine::snapshot::gga_quality_string;
using devengine::snapshot::net_priority_string;
using devengine::snapshot::nmea_std_string;
using devengine::snapshot::ntrip_auth_string;
using devengine::snapshot::ntrip_auto_conn_string;
using devengine::snapshot::output_datum_string;
using devengine::snapshot::rtcm_version_string;
using devengine::snapshot::rtg_use_string;
using devengine::snapshot::rtk_fix_mode_string;
using devengine::snapshot::rtk_glonass_state_string;
using devengine::snapshot::rtk_glonass_type_string;
using devengine::snapshot::rtk_multipath_string;
using devengine::snapshot::sf_alm_switch_mode_string;
using devengine::snapshot::vert_mode_string;

// The dalrek receivers' own: 0 to 2 are the rover modes, 3 to 9 the base modes.
DEVENGINE_SNAPSHOT_WORDS(diff_mode_string, "Rover - ZOD", "Rover - RTCM", "Rover - RTCMv3", "Base - ZOD 62",
                         "Base - RTCM 1", "Base - RTCM 9", "Base - RTCM 1001", "Base - RTCM 1002",
                         "Base - RTCM 1003", "Base - RTCM 1004")
DEVENGINE_SNAPSHOT_WORDS(geoidal_model_string, vorn::None_str, "GGM02", "Geoidal99",
                         devengine::snapshot::default_text)
DEVENGINE_SNAPSHOT_WORDS(eth_vcom_mode_string, "UDP (any)", "UDP (restrict)", "TCP", "TCP (keep-alive)")
DEVENGINE_SNAPSHOT_WORDS(usb_mode_string, "Host", "Serial Port", "Mass Storage")

// A receiver port as the message set writes it; "unknown" past the last.
inline std::string port_string(unsigned port)
{
    return port < dalrek_family::no_port ? dalrek_family::port_names[port] : dalrek_family::no_port_name;
}

// The label of an output list item: the receiver's refusal "??" reads "NAK".
inline std::string output_msg_string(const std::string& name)
{
    return devengine::snapshot::nak_label(name, "??");
}

// An output item's schedule by the dalrek methods (0 off, 1 on change,
// 2 at an interval).
template <class Block>
std::string output_block_string(const Block& b)
{
    return devengine::snapshot::output_schedule_text(static_cast<unsigned>(b.method), b.interval, {0, 1, 2});
}

inline std::string sf_alm_switch_time_string(unsigned hours, unsigned minutes)
{
    return devengine::snapshot::hh_mm_text(hours, minutes);
}

// The dalrek words of the engine's shared snapshot sections.
struct texts_t {
    template <class E>
    static const char* geoidal_model(E v)
    {
        return geoidal_model_string(v);
    }
    template <class E>
    static const char* diff_mode(E v)
    {
        return diff_mode_string(v);
    }
    template <class E>
    static const char* vcom_mode(E v)
    {
        return eth_vcom_mode_string(v);
    }
    static std::string port(unsigned p) { return port_string(p); }
    static std::string output_msg(const std::string& name) { return output_msg_string(name); }
    template <class Block>
    static std::string output_block(const Block& b)
    {
        return output_block_string(b);
    }
};

} // namespace dalrek_snapshot

#endif
