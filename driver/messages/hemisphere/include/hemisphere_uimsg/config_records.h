#ifndef HEMISPHERE_UIMSG_CONFIG_RECORDS_H
#define HEMISPHERE_UIMSG_CONFIG_RECORDS_H

// Receiver settings that travel as records and that the driver keeps in its
// settings store: altitude aiding, dynamic mode, RAIM, SmartLink, the
// L-band satellite selection and the RTK positions. Each record has its
// message codec and the settings pair setCfg / loadCfg, whose keys are the
// caller's prefix followed by the record's settings words.

#include "hemisphere_uimsg/enums.h"

#include "hemisphere_family/record_masks.h"

#include <cstdint>
#include <string>

class ZQConfig;

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

namespace hemisphere {

// When altitude aiding is used, and the one threshold or height the mode
// uses. Only that field travels and is stored.
struct altitudeAidingConfig_t {
    altitudeAidingMode_t mode = ALT_AID_NEVER;
    double pdopThreshold = 0.0;          // mode 1
    std::uint8_t satCountThreshold = 0;  // mode 2
    double fixedHeight = 0.0;            // modes 3 and 4, metres

    void setCfg(ZQConfig& cfg, const std::string& prefix) const;
    // False when "mode" is missing or not a settings word, when the mode's
    // key is missing (the field is then unchanged) or the mode is unknown.
    bool loadCfg(ZQConfig& cfg, const std::string& prefix);
};

struct dynamicModeConfig_t {
    dynamicMode_t mode = DYN_MODE_DP;
    bool isVector = false;  // the device is a heading receiver

    void setCfg(ZQConfig& cfg, const std::string& prefix) const;
    // False when "Mode" is missing or unknown or "Is Vector Device" missing.
    bool loadCfg(ZQConfig& cfg, const std::string& prefix);
};

// Masked: a field travels and is stored only when its bit is set.
struct raimSettings_t : hemisphere_family::raim_settings_bits {
    std::uint8_t mask = 0;
    double hpr = 0.0;
    double outsideHprProbability = 0.0;
    double falseAlarmProbability = 0.0;

    void setCfg(ZQConfig& cfg, const std::string& prefix) const;
    // Clears the mask, then reads each key present and sets its bit. True.
    bool loadCfg(ZQConfig& cfg, const std::string& prefix);
};

struct smartLinkConfig_t {
    double fom = 0.0;  // figure-of-merit setting

    void setCfg(ZQConfig& cfg, const std::string& prefix) const;
    bool loadCfg(ZQConfig& cfg, const std::string& prefix);  // whether "fom" was there
};

// Masked: the L-band satellite selection in use. The driver sets the
// longitude and identifier bits together.
struct lbandSelectedSatInfo_t : hemisphere_family::lband_selected_sat_info_bits {
    std::uint8_t mask = 0;
    double requestedFrequency = 0.0;
    double frequency = 0.0;
    std::uint32_t baudRate = 0;
    double longitude = 0.0;
    bool autoMode = false;
    std::uint16_t satId = 0;  // derived from the longitude

    // Stores the set fields that have a settings word (requested frequency,
    // baud rate, automatic selection).
    void setCfg(ZQConfig& cfg, const std::string& prefix) const;
    // Clears the mask, reads "auto_mode", "freq", "baud_rate", setting the
    // bit of each one found. True.
    bool loadCfg(ZQConfig& cfg, const std::string& prefix);
};

// Latitude and longitude in radians, height in metres.
struct rtkPosition_t {
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0;

    void setCfg(ZQConfig& cfg, const std::string& prefix) const;
    // False at the first missing key, or for a latitude outside -pi..pi or a
    // longitude outside -2pi..2pi; values read before stay in the record.
    bool loadCfg(ZQConfig& cfg, const std::string& prefix);
};

msg_encoder_t& operator<<(msg_encoder_t& e, const altitudeAidingConfig_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, altitudeAidingConfig_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const dynamicModeConfig_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, dynamicModeConfig_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const raimSettings_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, raimSettings_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const smartLinkConfig_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, smartLinkConfig_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const lbandSelectedSatInfo_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, lbandSelectedSatInfo_t& r);
msg_encoder_t& operator<<(msg_encoder_t& e, const rtkPosition_t& r);
msg_decoder_t& operator>>(msg_decoder_t& d, rtkPosition_t& r);

} // namespace hemisphere
} // namespace vorn

#endif
