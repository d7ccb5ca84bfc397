// The words of a misket snapshot: one table per enumeration, indexed by
// value.

#include "snapshot_texts.h"

#include "misket/messages.h"
#include "misket_msg/settings.h"

#include "devengine/snapshot.h"

#include <sstream>

namespace misket_snapshot {

using devengine::snapshot::enum_text;

namespace {

const char* const default_text = "Default";
const char* const net1_text = "Net1";
const char* const net2_text = "Net2";

template <class E, std::size_t N>
const char* text_of(const char* const (&texts)[N], E v)
{
    return enum_text(texts, static_cast<unsigned>(v));
}

} // namespace

#define MISKET_SNAPSHOT_TEXTS(fn, type, ...)                                                       \
    const char* fn(type v)                                                                         \
    {                                                                                              \
        static const char* const texts[] = {__VA_ARGS__};                                          \
        return text_of(texts, v);                                                                  \
    }

MISKET_SNAPSHOT_TEXTS(antenna_align_string, vorn::misket_ant_align_t::mode_t, "Lateral", "Longitudinal",
                      "User-specified")
MISKET_SNAPSHOT_TEXTS(correction_type_string, vorn::misket_corr_t, "RTCM", "SBAS", "WQL")
MISKET_SNAPSHOT_TEXTS(dynamic_mode_string, vorn::misket_dynamics_t::mode_t, "Static", "Low", "Medium", "High")
MISKET_SNAPSHOT_TEXTS(ethernet_source_string, vorn::misket_ethernet_config_t::ethernet_config_source_t,
                      "COM1 Cable", "WiFi")
MISKET_SNAPSHOT_TEXTS(ethernet_vcom_mode_string, vorn::misket_ethernet_vcom_t::mode_t, "UDP (Any)",
                      "UDP (Restrict)", "TCP", "TCP (Keep-alive)")
MISKET_SNAPSHOT_TEXTS(force_talker_string, vorn::misket_talker_id_t::mode_t, vorn::No_str, "GP", "GL")
MISKET_SNAPSHOT_TEXTS(geoidal_model_string, vorn::misket_geoidal_model_t::model_t, vorn::None_str, "GGM02",
                      "Geoidal99", "EGM2008", default_text)
MISKET_SNAPSHOT_TEXTS(gga_mode_string, vorn::misket_gga_mode_t::mode_t, "High", "Standard")
// 0: the receiver reported no quality
MISKET_SNAPSHOT_TEXTS(gga_quality_string, vorn::misket_gga_mode_t::quality_t, nullptr, "2", "5")
MISKET_SNAPSHOT_TEXTS(net_priority_string, vorn::misket_correction_net_priority_t::priority_t, default_text,
                      net1_text, net2_text)
MISKET_SNAPSHOT_TEXTS(nmea_std_string, vorn::misket_nmea_standard_t::std_t, "3.0", "4.10")
MISKET_SNAPSHOT_TEXTS(ntrip_auto_conn_string, vorn::misket_ntrip_config_t::auto_conn_t, "Off", "Client",
                      "Server")
MISKET_SNAPSHOT_TEXTS(ntrip_auth_string, vorn::misket_ntrip_config_t::authentication_t, "Basic", "Digest")
MISKET_SNAPSHOT_TEXTS(output_datum_string, vorn::misket_datum_t::output_datum_t, default_text, "WGS84", "GDA94",
                      "User-Defined")
MISKET_SNAPSHOT_TEXTS(rtg_use_mode_string, vorn::misket_rtg_use_mode_t::mode_t, "W1 (GPS Only)", "W2 (GNSS)",
                      "Both")
MISKET_SNAPSHOT_TEXTS(rtcm_version_string, vorn::misket_rtcm_version_t::mode_t, "2.2", "2.3")
MISKET_SNAPSHOT_TEXTS(rtk_fix_mode_string, vorn::misket_rtk_fix_mode_t::mode_t, "Fixed", "Float")
MISKET_SNAPSHOT_TEXTS(rtk_multipath_string, vorn::misket_rtk_multipath_t::mode_t, "Open Sky", "Typical Survey",
                      "High", "Urban Canyon")
MISKET_SNAPSHOT_TEXTS(rtk_glonass_state_string, vorn::misket_rtk_glonass_t::state_t, "Off", "On", "Auto")
// 5, the type the driver keeps when the receiver named none it knows, is unknown
MISKET_SNAPSHOT_TEXTS(rtk_glonass_type_string, vorn::misket_rtk_glonass_t::type_t, "Novatel", "Trimble", "Javad",
                      "Topcon", "Leica")
MISKET_SNAPSHOT_TEXTS(sf_alm_switch_mode_string, vorn::misket_sf_alm_switch_mode_t::mode_t, "Automatic",
                      "Manual")
MISKET_SNAPSHOT_TEXTS(usb_mode_string, vorn::misket_usb_mode_t::mode_t, "Serial Port", "Mass Storage")
// 1: 2D navigation never used; 2: always 2D
MISKET_SNAPSHOT_TEXTS(vertical_mode_string, vorn::misket_vertical_mode_t::mode_t, "Auto", "3D", "2D")
MISKET_SNAPSHOT_TEXTS(correction_selection_string, vorn::misket_correction_selection_t::selection_t,
                      default_text, "Secondary")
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

std::string port_string(unsigned port)
{
    if (port >= vorn::misket_no_port)
        return vorn::Unknown_str;
    std::ostringstream os;
    os << static_cast<vorn::misket_port_t>(port);
    return os.str();
}

std::string convert_nak_string(const std::string& name)
{
    return devengine::snapshot::nak_label(name, misket::msg_nak_t::msg_name);
}

unsigned interval_to_rate(double interval) { return devengine::snapshot::interval_to_rate(interval); }

std::string output_block_string(const vorn::misket_output_t::block_t& block)
{
    using F = vorn::misket_family_t;
    return devengine::snapshot::output_schedule_text(static_cast<unsigned>(block.method), block.interval,
                                                     {F::off, F::change, F::interval});
}

std::string sf_alm_switch_time_string(unsigned hours, unsigned minutes)
{
    return devengine::snapshot::hh_mm_text(hours, minutes);
}

} // namespace misket_snapshot
