#ifndef VORN_SIM_MSGS_H
#define VORN_SIM_MSGS_H

// Device messages of the simulated receiver: a query, the whole simulator
// configuration, and a live control command.

#include "vorn/msg.h"
#include "vorn/msg_codec.h"

#include <cstdint>
#include <string>
#include <vector>

class ZQConfig;

namespace vorn {

enum sim_type_t : std::uint8_t { SIM_QUERY = 1, SIM_CONFIG = 2, SIM_CONTROL = 3 };

// Motion model: random walk or vessel. Settings text "random" / "vessel".
enum simMode_t : std::uint8_t { SIM_MODE_RANDOM = 0, SIM_MODE_VESSEL = 1 };

const char* simModeToString(simMode_t m);   // "vessel" for 1, "random" otherwise
simMode_t simModeFromString(const std::string& s);  // 1 only for exactly "vessel"

// Settings of the vessel motion model.
struct simVesselModeConfig_t {
    float initialHeading = 0.0f;                       // radians
    std::uint32_t headingChangeInterval = 5;           // seconds
    float maxHeadingChange = 0.034906585f;             // radians (2 degrees)
    float initialSpeed = 1.03f;                        // metres per second
    std::uint32_t speedChangeInterval = 5;             // seconds
    float maxSpeedChange = 0.05f;                      // metres per second

    void save(ZQConfig& cfg, const std::string& prefix) const;
    // Reads each key that is present; absent keys, and keys whose text is
    // not of their field's form (noted in the store's dropped()), leave
    // their field alone.
    void load(ZQConfig& cfg, const std::string& prefix);
    bool operator==(const simVesselModeConfig_t& o) const;
};

// One fixed target for range and bearing reports.
struct simRangeBearingTargetConfig_t {
    static constexpr unsigned MAX_DESCRIPTION = 30;

    std::uint32_t targetNumber = 0;
    double latitude = 0.0;   // radians
    double longitude = 0.0;  // radians
    std::string description;

    void save(ZQConfig& cfg, const std::string& prefix) const;
    // False as soon as one of number, latitude, longitude is missing or does
    // not read (fields read until then keep their new values); the
    // description is optional.
    bool load(ZQConfig& cfg, const std::string& prefix);
    bool operator==(const simRangeBearingTargetConfig_t& o) const;
    bool operator!=(const simRangeBearingTargetConfig_t& o) const { return !(*this == o); }
};

msg_encoder_t& operator<<(msg_encoder_t& e, simMode_t m);
msg_decoder_t& operator>>(msg_decoder_t& d, simMode_t& m);
msg_encoder_t& operator<<(msg_encoder_t& e, const simVesselModeConfig_t& c);
msg_decoder_t& operator>>(msg_decoder_t& d, simVesselModeConfig_t& c);
msg_encoder_t& operator<<(msg_encoder_t& e, const simRangeBearingTargetConfig_t& t);
msg_decoder_t& operator>>(msg_decoder_t& d, simRangeBearingTargetConfig_t& t);

class sim_query_t : public msg_t {
public:
    sim_query_t();
    explicit sim_query_t(msg_decoder_t& dec);
    ~sim_query_t() override;
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    std::uint8_t type = 0;  // id of the message asked for, 0 for all
};

class sim_config_t : public msg_t {
public:
    // The start position of a fresh simulator, in degrees.
    static constexpr double DEFAULT_LATITUDE_DEG = 52.3731;
    static constexpr double DEFAULT_LONGITUDE_DEG = 4.8922;
    static constexpr unsigned MAX_TARGETS = 255;

    sim_config_t();
    explicit sim_config_t(msg_decoder_t& dec);
    ~sim_config_t() override;
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    void save(ZQConfig& cfg, const std::string& prefix) const;
    // Reads what the store holds over the fields as they are: a key that is
    // missing or does not read (noted in the store's dropped()) leaves its
    // field alone, a target that does not read is left out.
    void load(ZQConfig& cfg, const std::string& prefix);

    // Empty when the configuration can be applied; otherwise why not
    // (non-finite numbers, a position off the globe, min above max, zero
    // change intervals).
    std::string validate() const;

    double latitude;   // radians
    double longitude;  // radians
    simMode_t mode = SIM_MODE_RANDOM;
    simVesselModeConfig_t vesselMode;
    double prStatsMin = 0.1;
    double prStatsMax = 0.5;
    std::vector<simRangeBearingTargetConfig_t> targets;
};

class sim_control_t : public msg_t {
public:
    enum param_t : std::uint8_t { PARAM_NONE = 0, PARAM_HEADING = 1, PARAM_SPEED = 2 };

    sim_control_t();
    explicit sim_control_t(msg_decoder_t& dec);
    ~sim_control_t() override;
    void encodeContents(msg_encoder_t& enc) const override;
    void decodeContents(msg_decoder_t& dec) override;

    param_t param = PARAM_NONE;
    double value = 0.0;  // signed change: radians for heading, m/s for speed
};

} // namespace vorn

#endif
