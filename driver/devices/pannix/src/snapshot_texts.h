#ifndef PANNIX_DRIVER_SNAPSHOT_TEXTS_H
#define PANNIX_DRIVER_SNAPSHOT_TEXTS_H

// The words the report shows for the values of the receiver's settings: the
// maker's shared tables (snapshot_words.h) where this line numbers its
// values alike, its own tables otherwise, and the differential modes of the
// family (its text header). Each takes its enumeration (or a plain number)
// and gives the core's unknown text for a value it does not list.

#include "family.h"

#include "devengine/snapshot.h"
#include "devengine/snapshot_sections.h"
#include "devengine/snapshot_words.h"

#include "vorn/str_consts.h"

#include <string>

namespace family_snapshot {

namespace sw = devengine::snapshot;

// The line's own tables.
DEVENGINE_SNAPSHOT_WORDS(geoidal_model_string, vorn::None_str, "EGM84", sw::default_text)
DEVENGINE_SNAPSHOT_WORDS(gga_scaling_string, "Unscaled", "Scaled (/10)", "Scaled (/60)")
DEVENGINE_SNAPSHOT_WORDS(ntrip_ppp_mode_string, vorn::Off_str, vorn::On_str)
DEVENGINE_SNAPSHOT_WORDS(ntrip_ppp_protocol_string, "HTTP", "HTTPS")
DEVENGINE_SNAPSHOT_WORDS(rtcm_version_string, "3.2", "2.3")
DEVENGINE_SNAPSHOT_WORDS(usb_mode_string, "Serial Port", "Mass Storage")
DEVENGINE_SNAPSHOT_WORDS(ethernet_vcom_mode_string, "UDP (Restrict)", "TCP")
DEVENGINE_SNAPSHOT_WORDS(ethernet_source_string, "COM1 Cable", "WiFi")

// The differential modes this family's driver knows (the message set has
// more; a receiver-set mode beyond them shows as unknown).
template <class E>
const char* diff_mode_string(E v)
{
    return sw::enum_text(family_texts.diff_modes, static_cast<unsigned>(v));
}

// Standard 0 is NMEA 3.0; every other value reads as the default, 4.10.
template <class E>
const char* nmea_std_string(E v)
{
    return static_cast<unsigned>(v) == 0 ? "3.0" : "4.10";
}

// A receiver port's name ("COM1" .. "ETH8"), the core's unknown text past
// the last.
std::string port_string(unsigned port);

// The label of an output list item: the receiver's refusal "??" reads "NAK".
std::string convert_nak_string(const std::string& name);

// An output item's schedule by this line's methods (0 off, 1 at an
// interval; no on-change method).
template <class Block>
std::string output_block_string(const Block& b)
{
    return sw::output_schedule_text(static_cast<unsigned>(b.method), b.interval, {0, ~0u, 1});
}

// The words of the engine's shared snapshot sections.
struct texts_t
    : devengine::snapshot::words_t<geoidal_model_string<unsigned>, diff_mode_string<unsigned>,
                                   ethernet_vcom_mode_string<unsigned>, usb_mode_string<unsigned>,
                                   ethernet_source_string<unsigned>, port_string, convert_nak_string> {
    template <class Block>
    static std::string output_block(const Block& b)
    {
        return output_block_string(b);
    }
};

} // namespace family_snapshot

#endif
