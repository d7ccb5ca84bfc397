// The words of a misket snapshot: one table per enumeration, indexed by
// value; the tables the families share are the engine's.

#include "snapshot_texts.h"

#include "misket/messages.h"
#include "misket_msg/settings.h"

#include "devengine/snapshot.h"
#include "devengine/snapshot_words.h"

#include <sstream>

namespace misket_snapshot {

namespace sw = devengine::snapshot;

// The texts every family shows alike (snapshot_words.h).
#define MISKET_SHARED_TEXTS(fn, type, shared) \
    const char* fn(type v) { return sw::shared(v); }

// Each line defines one function that forwards to the engine function named last. The two names
// may differ, as where rtg_use_mode_string calls rtg_use_string, or agree, as for
// force_talker_string. In the second case the sw:: in the macro is what keeps the function from
// calling itself. A new line also needs its declaration in the header, with the same enumeration
// type.
MISKET_SHARED_TEXTS(antenna_align_string, vorn::misket_ant_align_t::mode_t, ant_align_string)
MISKET_SHARED_TEXTS(correction_type_string, vorn::misket_corr_t, corr_type_string)
MISKET_SHARED_TEXTS(dynamic_mode_string, vorn::misket_dynamics_t::mode_t, dyn_mode_string)
MISKET_SHARED_TEXTS(force_talker_string, vorn::misket_talker_id_t::mode_t, force_talker_string)
MISKET_SHARED_TEXTS(gga_mode_string, vorn::misket_gga_mode_t::mode_t, gga_mode_string)
MISKET_SHARED_TEXTS(gga_quality_string, vorn::misket_gga_mode_t::quality_t, gga_quality_string)
MISKET_SHARED_TEXTS(net_priority_string, vorn::misket_correction_net_priority_t::priority_t, net_priority_string)
MISKET_SHARED_TEXTS(nmea_std_string, vorn::misket_nmea_standard_t::std_t, nmea_std_string)
MISKET_SHARED_TEXTS(ntrip_auto_conn_string, vorn::misket_ntrip_config_t::auto_conn_t, ntrip_auto_conn_string)
MISKET_SHARED_TEXTS(ntrip_auth_string, vorn::misket_ntrip_config_t::authentication_t, ntrip_auth_string)
MISKET_SHARED_TEXTS(output_datum_string, vorn::misket_datum_t::output_datum_t, output_datum_string)
MISKET_SHARED_TEXTS(rtg_use_mode_string, vorn::misket_rtg_use_mode_t::mode_t, rtg_use_string)
MISKET_SHARED_TEXTS(rtcm_version_string, vorn::misket_rtcm_version_t::mode_t, rtcm_version_string)
MISKET_SHARED_TEXTS(rtk_fix_mode_string, vorn::misket_rtk_fix_mode_t::mode_t, rtk_fix_mode_string)
MISKET_SHARED_TEXTS(rtk_multipath_string, vorn::misket_rtk_multipath_t::mode_t, rtk_multipath_string)
MISKET_SHARED_TEXTS(rtk_glonass_state_string, vorn::misket_rtk_glonass_t::state_t, rtk_glonass_state_string)
MISKET_SHARED_TEXTS(rtk_glonass_type_string, vorn::misket_rtk_glonass_t::type_t, rtk_glonass_type_string)
MISKET_SHARED_TEXTS(sf_alm_switch_mode_string, vorn::misket_sf_alm_switch_mode_t::mode_t, sf_alm_switch_mode_string)
// 1: 2D navigation never used; 2: always 2D
MISKET_SHARED_TEXTS(vertical_mode_string, vorn::misket_vertical_mode_t::mode_t, vert_mode_string)

#undef MISKET_SHARED_TEXTS

// The misket receivers' own.
#define MISKET_SNAPSHOT_TEXTS(fn, type, ...) \
    DEVENGINE_SNAPSHOT_WORDS(fn##_words, __VA_ARGS__) \
    const char* fn(type v) { return fn##_words(v); }

MISKET_SNAPSHOT_TEXTS(ethernet_source_string, vorn::misket_ethernet_config_t::ethernet_config_source_t,
                      "COM1 Cable", "WiFi")
MISKET_SNAPSHOT_TEXTS(ethernet_vcom_mode_string, vorn::misket_ethernet_vcom_t::mode_t, "UDP (Any)",
                      "UDP (Restrict)", "TCP", "TCP (Keep-alive)")
MISKET_SNAPSHOT_TEXTS(geoidal_model_string, vorn::misket_geoidal_model_t::model_t, vorn::None_str, "GGM02",
                      "Geoidal99", "EGM2008", sw::default_text)
MISKET_SNAPSHOT_TEXTS(usb_mode_string, vorn::misket_usb_mode_t::mode_t, "Serial Port", "Mass Storage")
MISKET_SNAPSHOT_TEXTS(correction_selection_string, vorn::misket_correction_selection_t::selection_t,
                      sw::default_text, "Secondary")
MISKET_SNAPSHOT_TEXTS(diff_mode_string, vorn::misket_diff_mode_t::mode_t, "Rover - RTCM", "Rover - CMR",
                      "Rover - CMR+", "Rover - ZOD", "Rover - RTCMv3", "Base - RTCM 1", "Base - RTCM 9",
                      "Base - RTCM 1001", "Base - RTCM 1002", "Base - RTCM 1003", "Base - RTCM 1004",
                      "Base - MSM3", "Base - MSM4", "Base - CMR", "Base - CMR+", "Base - ZOD 62")
MISKET_SNAPSHOT_TEXTS(correction_sat_stats_status_string, unsigned char, "Wait for power", "Processing disabled",
                      "Wait for AGC to settle", "Start of processing", "Signal detection",
                      "Signal detection failed", "Frequency verify", "Signal acquisition",
                      "AFC plus Costas pull-in", "Locked")

#undef MISKET_SNAPSHOT_TEXTS

std::string antenna_string(unsigned index) { return "Antenna " + std::to_string(index + 1u); }

// Takes a plain number instead of the port enumeration, so callers can pass a value straight from
// a port field. The range is therefore tested here, before the number is turned into an
// enumeration value.
std::string port_string(unsigned port)
{
    // misket_no_port itself counts as unknown, as does everything above it. A negative number
    // converted to unsigned becomes very large and ends here too.
    if (port >= vorn::misket_no_port)
        return vorn::Unknown_str;
    // The set's text form; the port type lives in the family data, so the
    // operator is named, not found by the argument.
    std::ostringstream os;
    // The cast comes after the range test, so only numbers below misket_no_port reach the
    // operator. Port 0 comes out as "COM1".
    vorn::operator<<(os, static_cast<vorn::misket_port_t>(port));
    // Returns a copy of the text, so nothing refers to the local stream once the function ends.
    return os.str();
}

// Used for the message names of the output list, which reach it through texts_t::output_msg.
std::string convert_nak_string(const std::string& name)
{
    // The refusal name is taken from the message type instead of being written out here, so the
    // test follows the protocol's own definition if that changes.
    return devengine::snapshot::nak_label(name, misket::msg_nak_t::msg_name);
}

// The arithmetic is the engine's. The result is unsigned, so a rate can be shown only as a whole
// number.
unsigned interval_to_rate(double interval) { return devengine::snapshot::interval_to_rate(interval); }

// Describes when an output block is sent, from its method and its interval. The engine's function
// knows no misket enumeration, so the method goes over as a number, together with the numbers that
// give it meaning.
std::string output_block_string(const vorn::misket_output_t::block_t& block)
{
    using F = vorn::misket_family_t;
    // The codes in braces go by position: off, then change, then interval. Swapping two would
    // still compile, but schedules would be put into the wrong words. The interval is passed
    // whatever the method is, and the engine's function decides on its use.
    return devengine::snapshot::output_schedule_text(static_cast<unsigned>(block.method), block.interval,
                                                     {F::off, F::change, F::interval});
}

// Both arguments are plain unsigned numbers, so the compiler cannot notice a caller that swaps
// them. Hours come first, here and in the engine's function.
std::string sf_alm_switch_time_string(unsigned hours, unsigned minutes)
{
    // No range is tested here before the two numbers are passed on.
    return devengine::snapshot::hh_mm_text(hours, minutes);
}

} // namespace misket_snapshot
