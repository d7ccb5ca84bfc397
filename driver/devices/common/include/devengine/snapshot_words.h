#ifndef DEVENGINE_SNAPSHOT_WORDS_H
#define DEVENGINE_SNAPSHOT_WORDS_H

// The words a snapshot shows for setting values the maker's families number
// alike: one table each, indexed by value, the core's unknown text past its
// end (or where the table has no word). Each takes the family's enumeration
// (or a plain number). A family's own tables are made the same way with
// DEVENGINE_SNAPSHOT_WORDS in its snapshot source.

#include "devengine/snapshot.h"

#include "vorn/str_consts.h"

namespace devengine::snapshot {

#define DEVENGINE_SNAPSHOT_WORDS(fn, ...)                                                          \
    template <class E>                                                                             \
    const char* fn(E v)                                                                            \
    {                                                                                              \
        static const char* const texts[] = {__VA_ARGS__};                                          \
        return ::devengine::snapshot::enum_text(texts, static_cast<unsigned>(v));                  \
    }

inline constexpr const char* default_text = "Default";

DEVENGINE_SNAPSHOT_WORDS(corr_type_string, "RTCM", "SBAS", "WQL")
DEVENGINE_SNAPSHOT_WORDS(vert_mode_string, "Auto", "3D", "2D")
DEVENGINE_SNAPSHOT_WORDS(dyn_mode_string, "Static", "Low", "Medium", "High")
DEVENGINE_SNAPSHOT_WORDS(rtk_multipath_string, "Open Sky", "Typical Survey", "High", "Urban Canyon")
DEVENGINE_SNAPSHOT_WORDS(rtk_fix_mode_string, "Fixed", "Float")
DEVENGINE_SNAPSHOT_WORDS(ant_align_string, "Lateral", "Longitudinal", "User-specified")
DEVENGINE_SNAPSHOT_WORDS(gga_mode_string, "High", "Standard")
// 0: the receiver reported no quality
DEVENGINE_SNAPSHOT_WORDS(gga_quality_string, nullptr, "2", "5")
DEVENGINE_SNAPSHOT_WORDS(force_talker_string, vorn::No_str, "GP", "GL")
DEVENGINE_SNAPSHOT_WORDS(nmea_std_string, "3.0", "4.10")
DEVENGINE_SNAPSHOT_WORDS(rtcm_version_string, "2.2", "2.3")
DEVENGINE_SNAPSHOT_WORDS(rtg_use_string, "W1 (GPS Only)", "W2 (GNSS)", "Both")
DEVENGINE_SNAPSHOT_WORDS(ntrip_auto_conn_string, "Off", "Client", "Server")
DEVENGINE_SNAPSHOT_WORDS(ntrip_auth_string, "Basic", "Digest")
DEVENGINE_SNAPSHOT_WORDS(sf_alm_switch_mode_string, "Automatic", "Manual")
DEVENGINE_SNAPSHOT_WORDS(rtk_glonass_state_string, "Off", "On", "Auto")
// 5, the type a driver keeps when the receiver named none it knows, is unknown
DEVENGINE_SNAPSHOT_WORDS(rtk_glonass_type_string, "Novatel", "Trimble", "Javad", "Topcon", "Leica")
DEVENGINE_SNAPSHOT_WORDS(output_datum_string, default_text, "WGS84", "GDA94", "User-Defined")
DEVENGINE_SNAPSHOT_WORDS(net_priority_string, default_text, "Net1", "Net2")

} // namespace devengine::snapshot

#endif
