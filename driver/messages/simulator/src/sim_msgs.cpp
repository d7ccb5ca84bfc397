/*
 * Implements the simulator's query, configuration and control messages. Building one from a
 * decoder first runs the default constructor, which sets the category, type and starting values,
 * and then decodeContents() reads the fields in the order encodeContents() wrote them. The
 * configuration can also be saved to and loaded from a settings store, using the record functions
 * for its vessel settings and targets. Neither decoding nor loading calls validate(); that is a
 * separate step.
 */
#include "vorn/sim_msgs.h"

#include <ZQConfig.h>

#include <cmath>

namespace vorn {

namespace {
constexpr double pi = 3.14159265358979323846;
double deg2rad(double d) { return d * pi / 180.0; }
} // namespace

sim_query_t::sim_query_t() : msg_t(CATEGORY_DEVICE, SIM_QUERY) {}
sim_query_t::sim_query_t(msg_decoder_t& dec) : sim_query_t() { decodeContents(dec); }
sim_query_t::~sim_query_t() = default;
void sim_query_t::encodeContents(msg_encoder_t& enc) const { enc << type; }
void sim_query_t::decodeContents(msg_decoder_t& dec) { dec >> type; }

// The default position is given in degrees but the fields hold radians, the unit validate() checks
// against, so it is converted here.
sim_config_t::sim_config_t()
    : msg_t(CATEGORY_DEVICE, SIM_CONFIG),
      latitude(deg2rad(DEFAULT_LATITUDE_DEG)),
      longitude(deg2rad(DEFAULT_LONGITUDE_DEG))
{
}

sim_config_t::sim_config_t(msg_decoder_t& dec) : sim_config_t() { decodeContents(dec); }
sim_config_t::~sim_config_t() = default;

void sim_config_t::encodeContents(msg_encoder_t& enc) const
{
    enc << latitude << longitude << mode << vesselMode << prStatsMin << prStatsMax;
    // The count travels as one byte: send at most 255 targets, never a
    // wrapped count that would lose the tail silently on the other end.
    const std::size_t n = targets.size() < MAX_TARGETS ? targets.size() : MAX_TARGETS;
    // The cast loses nothing because n is already capped; 300 targets without the cap would be
    // announced as 300 - 256 = 44.
    enc << static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < n; ++i)
        enc << targets[i];
}

void sim_config_t::decodeContents(msg_decoder_t& dec)
{
    dec >> latitude >> longitude >> mode >> vesselMode >> prStatsMin >> prStatsMax;
    // each target takes at least 4 + 8 + 8 + 4 bytes
    const auto n = dec.decodeCount<std::uint8_t>(24);
    for (unsigned i = 0; i < n; ++i) {
        simRangeBearingTargetConfig_t t;
        dec >> t;
        targets.push_back(t);
    }
}

void sim_config_t::save(ZQConfig& cfg, const std::string& prefix) const
{
    cfg.set(prefix + "latitude", latitude);
    cfg.set(prefix + "longitude", longitude);
    cfg.set(prefix + "mode", std::string(simModeToString(mode)));
    cfg.set(prefix + "pr_stats_min", prStatsMin);
    cfg.set(prefix + "pr_stats_max", prStatsMax);
    vesselMode.save(cfg, prefix + "vessel_mode_");
    // Numbers the targets from 0 without gaps, because load() stops at the first missing number.
    // The second target's latitude goes under "range_bearing_target_1_latitude" after the prefix.
    // The wire's limit of 255 does not apply here.
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i].save(cfg, prefix + "range_bearing_target_" + std::to_string(i) + "_");
}

void sim_config_t::load(ZQConfig& cfg, const std::string& prefix)
{
    cfg.read(prefix + "latitude", latitude);
    cfg.read(prefix + "longitude", longitude);
    // a word that names no motion model does not read as the random walk
    cfg.readWith(prefix + "mode", mode, [](const std::string& word, simMode_t& m) {
        // Converting back exposes unknown words: "Vessel" becomes the random mode, whose word is
        // "random", so the comparison fails, while "random" itself passes.
        m = simModeFromString(word);
        return word == simModeToString(m);
    });
    cfg.read(prefix + "pr_stats_min", prStatsMin);
    cfg.read(prefix + "pr_stats_max", prStatsMax);
    vesselMode.load(cfg, prefix + "vessel_mode_");
    // the targets up to the first without a number; one whose values do not
    // read is left out
    targets.clear();
    for (unsigned i = 0;; ++i) {
        const std::string p = prefix + "range_bearing_target_" + std::to_string(i) + "_";
        if (!cfg.has(p + "target_number"))
            break;
        // A fresh record each round means a target that fails halfway is dropped whole and leaves
        // nothing behind for the next one.
        simRangeBearingTargetConfig_t t;
        if (t.load(cfg, p))
            targets.push_back(t);
    }
}

// Returns the text of the first check that fails, or an empty string when all pass.
std::string sim_config_t::validate() const
{
    // The finite test is needed because every comparison with NaN is false, so NaN would pass the
    // range test. The limit is about 1.5708, so 1.6 is refused.
    if (!std::isfinite(latitude) || std::fabs(latitude) > pi / 2)
        return "latitude out of range";
    if (!std::isfinite(longitude) || std::fabs(longitude) > pi)
        return "longitude out of range";
    if (mode != SIM_MODE_RANDOM && mode != SIM_MODE_VESSEL)
        return "unknown motion model " + std::to_string(static_cast<unsigned>(mode));
    // Equal bounds pass. The maximum needs no sign test of its own, since it may not be below a
    // minimum that is at least 0.
    if (!std::isfinite(prStatsMin) || !std::isfinite(prStatsMax) || prStatsMin < 0.0 || prStatsMin > prStatsMax)
        return "pseudorange statistics bounds invalid";
    const simVesselModeConfig_t& v = vesselMode;
    if (!std::isfinite(v.initialHeading) || !std::isfinite(v.maxHeadingChange) || !std::isfinite(v.initialSpeed)
        || !std::isfinite(v.maxSpeedChange))
        return "vessel settings not finite";
    if (v.initialSpeed < 0.0f)
        return "vessel initial speed negative";
    if (v.headingChangeInterval < 1 || v.speedChangeInterval < 1)
        return "vessel change intervals must be at least 1 s";
    // The text names the target by its targetNumber, not by its position in the list.
    for (const auto& t : targets) {
        if (!std::isfinite(t.latitude) || std::fabs(t.latitude) > pi / 2 || !std::isfinite(t.longitude)
            || std::fabs(t.longitude) > pi)
            return "target " + std::to_string(t.targetNumber) + " position out of range";
    }
    return std::string();
}

sim_control_t::sim_control_t() : msg_t(CATEGORY_DEVICE, SIM_CONTROL) {}
sim_control_t::sim_control_t(msg_decoder_t& dec) : sim_control_t() { decodeContents(dec); }
sim_control_t::~sim_control_t() = default;
void sim_control_t::encodeContents(msg_encoder_t& enc) const { enc << param << value; }
void sim_control_t::decodeContents(msg_decoder_t& dec) { dec >> param >> value; }

} // namespace vorn
