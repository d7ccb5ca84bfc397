/*
 * Converts the simulator's mode, vessel settings and range/bearing targets to and from two outside
 * forms: keyed values in a ZQConfig store and the binary message stream. The store functions put
 * the caller's prefix before each key, so several records can share one store. The stream
 * operators write bare values without names, so each encoder and its decoder must list the same
 * fields in the same order.
 */
#include "vorn/sim_msgs.h"

#include <ZQConfig.h>

namespace vorn {

const char* simModeToString(simMode_t m) { return m == SIM_MODE_VESSEL ? "vessel" : "random"; }

// Any text but the exact word "vessel" gives the random mode, so a caller that must refuse unknown
// words has to convert the result back and compare.
simMode_t simModeFromString(const std::string& s) { return s == "vessel" ? SIM_MODE_VESSEL : SIM_MODE_RANDOM; }

void simVesselModeConfig_t::save(ZQConfig& cfg, const std::string& prefix) const
{
    cfg.set(prefix + "initial_heading", initialHeading);
    cfg.set(prefix + "heading_change_interval", headingChangeInterval);
    cfg.set(prefix + "max_heading_change", maxHeadingChange);
    cfg.set(prefix + "initial_speed", initialSpeed);
    cfg.set(prefix + "speed_change_interval", speedChangeInterval);
    cfg.set(prefix + "max_speed_change", maxSpeedChange);
}

// The results of the reads are not checked, so one missing key does not stop the others from
// loading.
void simVesselModeConfig_t::load(ZQConfig& cfg, const std::string& prefix)
{
    cfg.read(prefix + "initial_heading", initialHeading);
    cfg.read(prefix + "heading_change_interval", headingChangeInterval);
    cfg.read(prefix + "max_heading_change", maxHeadingChange);
    cfg.read(prefix + "initial_speed", initialSpeed);
    cfg.read(prefix + "speed_change_interval", speedChangeInterval);
    cfg.read(prefix + "max_speed_change", maxSpeedChange);
}

// The comparison is exact, without a tolerance; a NaN in a floating-point field makes a record
// unequal even to itself.
bool simVesselModeConfig_t::operator==(const simVesselModeConfig_t& o) const
{
    return initialHeading == o.initialHeading && headingChangeInterval == o.headingChangeInterval
        && maxHeadingChange == o.maxHeadingChange && initialSpeed == o.initialSpeed
        && speedChangeInterval == o.speedChangeInterval && maxSpeedChange == o.maxSpeedChange;
}

void simRangeBearingTargetConfig_t::save(ZQConfig& cfg, const std::string& prefix) const
{
    cfg.set(prefix + "target_number", targetNumber);
    cfg.set(prefix + "latitude", latitude);
    cfg.set(prefix + "longitude", longitude);
    cfg.set(prefix + "description", description);
}

// Stops at the first required value that fails, and the fields read before it keep their new
// values. Load into a temporary, as sim_config_t::load() does, if a half-read target must not
// show.
bool simRangeBearingTargetConfig_t::load(ZQConfig& cfg, const std::string& prefix)
{
    if (!cfg.read(prefix + "target_number", targetNumber))
        return false;
    if (!cfg.read(prefix + "latitude", latitude))
        return false;
    if (!cfg.read(prefix + "longitude", longitude))
        return false;
    cfg.read(prefix + "description", description);
    return true;
}

bool simRangeBearingTargetConfig_t::operator==(const simRangeBearingTargetConfig_t& o) const
{
    return targetNumber == o.targetNumber && latitude == o.latitude && longitude == o.longitude
        && description == o.description;
}

msg_encoder_t& operator<<(msg_encoder_t& e, simMode_t m)
{
    e.encodeAs<std::uint8_t>(m);
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, simMode_t& m)
{
    // Must stay the same width as in the encoder, or every field after the mode would be read from
    // the wrong place.
    d.decodeAs<std::uint8_t>(m);
    return d;
}

msg_encoder_t& operator<<(msg_encoder_t& e, const simVesselModeConfig_t& c)
{
    return e << c.initialHeading << c.headingChangeInterval << c.maxHeadingChange << c.initialSpeed
             << c.speedChangeInterval << c.maxSpeedChange;
}

msg_decoder_t& operator>>(msg_decoder_t& d, simVesselModeConfig_t& c)
{
    return d >> c.initialHeading >> c.headingChangeInterval >> c.maxHeadingChange >> c.initialSpeed
             >> c.speedChangeInterval >> c.maxSpeedChange;
}

// Only the copy sent is shortened: a 40-character description stays whole in memory, but the
// decoded target has 30 characters and no longer compares equal to the one sent.
msg_encoder_t& operator<<(msg_encoder_t& e, const simRangeBearingTargetConfig_t& t)
{
    e << t.targetNumber << t.latitude << t.longitude;
    // The wire carries at most 30 characters of the description.
    e.encodeString(t.description.substr(0, simRangeBearingTargetConfig_t::MAX_DESCRIPTION),
                   simRangeBearingTargetConfig_t::MAX_DESCRIPTION);
    return e;
}

msg_decoder_t& operator>>(msg_decoder_t& d, simRangeBearingTargetConfig_t& t)
{
    d >> t.targetNumber >> t.latitude >> t.longitude;
    d.decodeString(t.description, simRangeBearingTargetConfig_t::MAX_DESCRIPTION);
    return d;
}

} // namespace vorn
